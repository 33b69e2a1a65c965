// The story events of dungeon 4: the factories of their classes (one CEvent_<number>.cpp each).
#pragma once

#include <memory>

// Lets other code create dungeon 4's events without seeing their classes: each function hands the
// new event to the caller through a unique_ptr to the base class. The forward declarations are
// enough for these prototypes, but code that destroys a returned event needs the full CEvent.
class CEvent;
class CEventManager;

// The signature is the same throughout, so one function pointer type fits all of these factories.
std::unique_ptr<CEvent> MakeEvent_04010(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_04011(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_04110(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_04111(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_04112(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_04113(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_04210(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_04211(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_04212(CEventManager* manager, int x, int y, int number, int param, int slot);
