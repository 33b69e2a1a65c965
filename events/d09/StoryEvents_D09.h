// The story events of dungeon 9: the factories of their classes (one CEvent_<number>.cpp each).
#pragma once

#include <memory>

// Lets callers create the dungeon's events without seeing their classes. The forward declarations
// are enough for the signatures, but code that destroys a returned pointer needs the full CEvent,
// since unique_ptr deletes through it.
class CEvent;
class CEventManager;

// The factories share one signature, so they can be used through one function pointer type; each
// hands ownership to the caller.
std::unique_ptr<CEvent> MakeEvent_09010(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_09011(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_09012(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_09110(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_09111(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_09210(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_09211(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_09310(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_09311(CEventManager* manager, int x, int y, int number, int param, int slot);
