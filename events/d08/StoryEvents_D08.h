// The story events of dungeon 8: the factories of their classes (one CEvent_<number>.cpp each).
#pragma once

#include <memory>

// Lets code build the events of dungeon 8 without seeing their classes; forward declarations are
// enough here because both types appear just as pointers or as a template argument.
class CEvent;
class CEventManager;

// The caller owns the returned event, while manager is passed as a plain pointer. Code that
// destroys the result needs the full definition of CEvent, because the default deleter of
// std::unique_ptr rejects an incomplete type.
std::unique_ptr<CEvent> MakeEvent_08010(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_08011(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_08015(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_08110(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_08111(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_08112(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_08113(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_08210(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_08211(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_08212(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_08213(CEventManager* manager, int x, int y, int number, int param, int slot);
