// The story events of dungeon 7: the factories of their classes (one CEvent_<number>.cpp each).
#pragma once

#include <memory>

// Lets the rest of the program create dungeon 7's events without knowing their classes: each
// factory hands back a base-class pointer that the caller owns. CEvent is only forward-declared
// here, so code that uses or destroys a returned event needs its full definition.
class CEvent;
class CEventManager;

std::unique_ptr<CEvent> MakeEvent_07010(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_07011(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_07110(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_07111(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_07210(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_07211(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_07212(CEventManager* manager, int x, int y, int number, int param, int slot);
