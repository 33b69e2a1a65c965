// The story events of dungeon 2: the factories of their classes (one CEvent_<number>.cpp each).
#pragma once

#include <memory>

class CEvent;
class CEventManager;

std::unique_ptr<CEvent> MakeEvent_02010(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_02011(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_02110(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_02111(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_02112(CEventManager* manager, int x, int y, int number, int param, int slot);
