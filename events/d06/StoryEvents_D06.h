// The story events of dungeon 6: the factories of their classes (one CEvent_<number>.cpp each).
#pragma once

#include <memory>

// Forward declarations suffice because the factories only name pointers and a return type; code
// that calls one and destroys the result needs the full CEvent.
class CEvent;
class CEventManager;

// Ownership of the new event passes to the caller. The digits in each name fill five places, so
// event 6010 appears as 06010.
std::unique_ptr<CEvent> MakeEvent_06010(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_06011(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_06110(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_06111(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_06210(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_06211(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_06212(CEventManager* manager, int x, int y, int number, int param, int slot);
