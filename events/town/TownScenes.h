// The town scenes: the factories of their classes (one CEvent_<number>.cpp each).
#pragma once

#include <memory>

// Declares one factory per town scene, so that code which starts events can create a scene without
// seeing its class. The factories share one signature, which lets them sit side by side in a table
// of function pointers keyed by scene number. In scenes 152 to 159 the factory builds a class
// private to its own .cpp file, and the caller drives the result through CEvent alone. Ownership
// passes to the caller with the returned unique_ptr.
class CEvent;
// Forward declarations are enough to declare the factories, but a caller that lets a returned
// unique_ptr be destroyed needs the full CEvent from events/CEvent.h.
class CEventManager;

std::unique_ptr<CEvent> MakeEvent_00101(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00102(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00103(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00104(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00105(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00106(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00107(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00108(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00109(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00110(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00111(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00112(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00113(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00114(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00115(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00116(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00117(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00118(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00119(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00120(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00121(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00122(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00123(CEventManager* manager, int x, int y, int number, int param, int slot);
// The numbers are not contiguous: 125 follows 123 here and 148 follows 145 below, so a scene's
// place in this list can't be worked out from its number.
std::unique_ptr<CEvent> MakeEvent_00125(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00126(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00127(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00128(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00129(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00130(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00131(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00132(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00133(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00134(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00135(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00136(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00137(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00138(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00139(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00140(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00141(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00142(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00143(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00144(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00145(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00148(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00149(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00150(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00151(CEventManager* manager, int x, int y, int number, int param, int slot);
// The scene number 152 is fixed inside the class and handed to ConstructEvent beside the caller's
// number argument, so the two are separate values. Scenes 153 to 159 do the same.
std::unique_ptr<CEvent> MakeEvent_00152(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00153(CEventManager* manager, int x, int y, int number, int param, int slot);
// Starts at step 1 rather than 10, so that the portrait of 210 is up for a 50-frame pause before
// the first line.
std::unique_ptr<CEvent> MakeEvent_00154(CEventManager* manager, int x, int y, int number, int param, int slot);
// The one scene from 152 to 159 that carries a flag write: flag 10010 gets EVENT_FLAG_ARMED.
// HoldBannerTimer is hooked to the talk just before the banner step, as in scene 159.
std::unique_ptr<CEvent> MakeEvent_00155(CEventManager* manager, int x, int y, int number, int param, int slot);
// The wave needs sceneParticles set in the scene, and its hook spawns 7 - frame / 7 particles a
// frame in whole numbers: 7 on frames 1 to 6, 6 on frames 7 to 13, down to 1 on frames 42 to 48
// and none on 49, which makes 189 in all.
std::unique_ptr<CEvent> MakeEvent_00156(CEventManager* manager, int x, int y, int number, int param, int slot);
std::unique_ptr<CEvent> MakeEvent_00157(CEventManager* manager, int x, int y, int number, int param, int slot);
// Also starts at step 1. In its spark step the portrait change and the hiding of the text share
// kSparkChangeFrame, so both fall on the same frame; moving one cue means moving the other.
std::unique_ptr<CEvent> MakeEvent_00158(CEventManager* manager, int x, int y, int number, int param, int slot);
// The banner entry covers steps 230 to 240, which gives two lines because text steps go up by ten;
// scene 155 has first and last both at 190 and so shows one.
std::unique_ptr<CEvent> MakeEvent_00159(CEventManager* manager, int x, int y, int number, int param, int slot);
