// The story events of dungeon 3: the factories of their classes (one CEvent_<number>.cpp each).
#pragma once

#include <memory>

// Forward declarations are enough for these signatures, but code that destroys a returned pointer
// needs the full CEvent, because unique_ptr's default deleter won't compile on an incomplete type.
class CEvent;
class CEventManager;

// Ownership passes to the caller. The seven factories share one signature, so a single function
// pointer type fits them all.
std::unique_ptr<CEvent> MakeEvent_03011(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_03012(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_03013(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_03014(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_03015(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_03016(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_03017(CEventManager* manager, int x, int y, int number, int param, int slot);
