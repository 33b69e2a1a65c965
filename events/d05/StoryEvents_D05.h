// The story events of dungeon 5: the factories of their classes (one CEvent_<number>.cpp each).
#pragma once

#include <memory>

// Lets other code create dungeon 5's events and obstacles through one kind of call, with the
// concrete classes kept inside their own source files. Each factory gives the caller sole
// ownership through a unique_ptr to the base class. The forward declarations are enough for these
// prototypes, but code that destroys a returned event needs the full CEvent.
class CEvent;
class CEventManager;

// The arguments go on unchanged to the constructor, which adds a fixed number of its own, 5010
// here. The function called therefore decides the class, not `number`.
std::unique_ptr<CEvent> MakeEvent_05010(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_05011(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_05012(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_05013(CEventManager* manager, int x, int y, int number, int param, int slot);
// Event 05010 arms 5110 to 5119 with a single range write, so a number added inside that range is
// armed along with the rest.
std::unique_ptr<CEvent> MakeEvent_05110(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_05111(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_05112(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_05113(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_05114(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_05115(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_05116(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_05117(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_05118(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_05119(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_05210(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_05211(CEventManager* manager, int x, int y, int number, int param, int slot);
