// The story events of dungeon 10: the factories of their classes (one CEvent_<number>.cpp each).
#pragma once

#include <memory>

// Declares factories that share one signature and hand the new event to the caller, who owns it
// through the unique_ptr. Both classes are only forward declared here, so code that destroys a
// returned pointer must include the full definition of CEvent first.
class CEvent;
class CEventManager;

std::unique_ptr<CEvent> MakeEvent_10010(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_10011(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_10111(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_10211(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_10310(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_10311(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_10312(CEventManager* manager, int x, int y, int number, int param, int slot);
