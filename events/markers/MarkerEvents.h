// The generic dungeon markers, the obstacles and the inspection point: the factories of their classes (one
// CEvent_<number>.cpp each).
#pragma once

#include <memory>

// Lets other code build a marker event without seeing its class. The factories share one
// signature, so a single function pointer type fits them all, and the returned unique_ptr gives
// the caller ownership. The forward declarations are enough for these signatures, but code that
// destroys a returned event needs the full CEvent definition. The five ints stand in a row, so the
// compiler will not notice two swapped arguments.
class CEvent;
class CEventManager;

std::unique_ptr<CEvent> MakeEvent_00001(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00002(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00003(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00004(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00005(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00006(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00009(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00010(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00011(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00012(CEventManager* manager, int x, int y, int number, int param, int slot);
// Markers 13 and 14 run through the same RunMover and differ in the target function they pass,
// WarpTarget or PushTarget, so a change to RunMover reaches both.
std::unique_ptr<CEvent> MakeEvent_00013(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00014(CEventManager* manager, int x, int y, int number, int param, int slot);
// The param picks the text line as well as the condition, so the lines of the text and the cases
// of the class must keep the same numbering.
std::unique_ptr<CEvent> MakeEvent_00015(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00016(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00017(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00018(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00019(CEventManager* manager, int x, int y, int number, int param, int slot);
// Shares RunMovableObject with marker 26. What differs is the ObjectKind: this one lists five hole
// tiles, marker 26 just tile 91, and tile 13 is a slide tile for 26 alone.
std::unique_ptr<CEvent> MakeEvent_00020(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00021(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00022(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00023(CEventManager* manager, int x, int y, int number, int param, int slot);
// Markers 24 and 25 share RunMovingFloor and differ in the facing they pass.
std::unique_ptr<CEvent> MakeEvent_00024(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00025(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00026(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00027(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00901(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00902(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00903(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00904(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00905(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00906(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00907(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00908(CEventManager* manager, int x, int y, int number, int param, int slot);
// The param packs two values: the last decimal digit is the value to store and the rest is the
// flag number. A param of 11142 stores 2 in flag 1114.
std::unique_ptr<CEvent> MakeEvent_00921(CEventManager* manager, int x, int y, int number, int param, int slot);
