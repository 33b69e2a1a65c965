// Story event 06010 of dungeon 6, floor 1: a title card, figures of speaker 227 struck down by orange shocks, a
// light burst and a fade; it arms the dungeon's other events.
#include "events/d06/StoryEvents_D06.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "events/d06/Dungeon6Effects.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event06010 {

using namespace storyframe;
using namespace dungeon6;

// Plays a long scene in which groups of figures appear and are cleared three times by a shock and
// once by a light burst. The script table drives it: Call rows enter small wrappers that give the
// shared effects their clearing callback and the step to continue at. The callbacks change the
// portrait slots in the middle of an effect, and the ending row carries the flags that arm the
// later events. The burst picks its sound by index, so the order of this list matters.
constexpr const char* kSounds[] = {"Content/se1/Event/00011.ogg", "Content/se1/Event/00005.ogg"};

void ParticlesBehind(CEvent& e) {
    if (e.system) e.system->DrawSceneParticles(50, 50);
}

void Card(CEvent& e) {
    RunTitleCard(e, 300);
}

void ClearFigures(CEvent& e) {
    for (int slot = 0; slot <= 2; ++slot)
        e.SetPortrait(slot, 0);
}
// The last argument is the step that follows the shock: 230 is where the next Dialogue row starts.
// The other two shocks are tied to 410 and 590 in the same way.
void FirstShock(CEvent& e) {
    RunOrangeShock(e, ClearFigures, 80, 230);
}
// Besides the three figures, this removes speaker 13, who has stood in slot 11 since step 3, and
// puts 31 in slot 7 for the talk from step 410.
void ClearFiguresMeetThirtyOne(CEvent& e) {
    ClearFigures(e);
    e.SetPortrait(11, 0);
    e.SetPortrait(7, 31);
}
void SecondShock(CEvent& e) {
    RunOrangeShock(e, ClearFiguresMeetThirtyOne, 100, 410);
}
// Serves both the burst and the third shock. Before the burst the script fills only slots 11 and
// 9, before the shock all three. The current line is reset here because kBurst does not set
// clearLineAtPeak.
void ClearRightFigures(CEvent& e) {
    for (int slot : {11, 10, 9})
        e.SetPortrait(slot, 0);
    e.currentLine = 0;
}
void ThirdShock(CEvent& e) {
    RunOrangeShock(e, ClearRightFigures, 100, 590);
}
constexpr LightBurst kBurst = {
    .colour = {255, 75, 0}, .atPeak = ClearRightFigures, .sound = 1, .end = 150, .next = 520};

// Both ends of a range are included: 6110 to 6111 covers two events, and a single event is written
// with its number twice.
constexpr FlagWrite kWrites[] = {
    {6011, 6011, EVENT_FLAG_ARMED}, {6110, 6111, EVENT_FLAG_ARMED}, {6210, 6212, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .sounds = kSounds,
                               .behindPortraits = ParticlesBehind};

// Figures arrive one after another within a step, for example at frames 1, 10 and 20 of step 122,
// and GotoAt leaves at frame 60, after the last of them.
constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    CallThrough(1, 2, Card),
    Portrait(3, 1, 11, 13),
    GotoAt(3, 40, 50),
    Dialogue(50, 120, 1),
    StepFlash(121, 120, 122),
    Portrait(122, 1, 0, 227),
    Portrait(122, 10, 1, 227),
    Portrait(122, 20, 2, 227),
    GotoAt(122, 60, 210),
    Dialogue(210, 210, 1),
    Call(211, FirstShock),
    Dialogue(230, 270, 1),
    Portrait(271, 1, 0, 227),
    Portrait(271, 10, 1, 227),
    Portrait(271, 20, 2, 227),
    GotoAt(271, 60, 290),
    Dialogue(290, 370, 1),
    Call(371, SecondShock),
    Dialogue(410, 430, 1),
    Portrait(431, 1, 11, 227),
    Portrait(431, 10, 9, 227),
    GotoAt(431, 60, 450),
    Dialogue(450, 490, 1),
    LightBurstRow(491, &kBurst),
    Dialogue(520, 520, 1),
    Portrait(521, 1, 11, 227),
    Portrait(521, 10, 10, 227),
    Portrait(521, 20, 9, 227),
    GotoAt(521, 60, 550),
    Dialogue(550, 570, 1),
    Call(571, ThirdShock),
    Dialogue(590, 590, 1),
    StepFlash(591, 240, 710),
    Dialogue(710, 810, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_06010 final : public CEvent {
public:
    CEvent_06010(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 6010);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event06010

std::unique_ptr<CEvent> MakeEvent_06010(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event06010::CEvent_06010>(manager, x, y, number, param, slot);
}
