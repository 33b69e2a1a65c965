// The story events of dungeon 1: the factories of their classes (one CEvent_<number>.cpp each).
#pragma once

#include <memory>

// Forward declarations are enough here, since the factories only name these types in pointers and
// return types. A caller that lets the returned unique_ptr destroy its event needs the full
// definition from events/CEvent.h.
class CEvent;
class CEventManager;

// The caller owns the event it gets back. The five int arguments share one type, so two of them
// swapped still compile; the order x, y, number, param, slot has to be kept at each call.
std::unique_ptr<CEvent> MakeEvent_01025(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01026(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01027(CEventManager* manager, int x, int y, int number, int param, int slot);
// The leading zero belongs to the names only. As a C++ literal 01214 would be octal and mean 652,
// and 01028 would not compile, so the classes write their numbers as 1214 or 1215.
std::unique_ptr<CEvent> MakeEvent_01028(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01029(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01030(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01031(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01032(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01033(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01034(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01035(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01036(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01037(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01038(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01039(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01040(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01110(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01111(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01112(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01113(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01114(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01115(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01116(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01211(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01212(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01213(CEventManager* manager, int x, int y, int number, int param, int slot);
// The class behind this factory sits in namespace event01214, but the factory itself is defined at
// global scope. Moved into the namespace, it would no longer be the function declared here and the
// link would fail.
std::unique_ptr<CEvent> MakeEvent_01214(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_01215(CEventManager* manager, int x, int y, int number, int param, int slot);
// It takes the same arguments as the others and still runs ConstructEvent, although the event's
// Update does nothing but report the end.
std::unique_ptr<CEvent> MakeEvent_01216(CEventManager* manager, int x, int y, int number, int param, int slot);
