// Story event 01036 of dungeon 1, floor 1: the first-floor boss. The scene darkens into new music, bursts into a
// purple storm, talks over a column of sparks rising on the right, calls up the boss battle and, after the victory,
// ends the talk and arms town event 00109.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01036 {

using namespace storyframe;

constexpr Colour kPurple = {150, 0, 255};
constexpr int kFigure = 203;
constexpr int kTalkMusic = 206;
constexpr int kFloorMusic = 201;

constexpr int kStormSound = 1;
constexpr int kColumnSound = 0;
constexpr const char* kSounds[] = {"Content/se1/Event/00005.ogg", "Content/se1/Event/00020.ogg"};
constexpr FrameSetup kSetup = {
    .slotMask = Slots({9, 10, 11}),
    .background = kFirstDungeonPicture,
    .clearParticles = true,
    .drawParticles = true,
    .sounds = kSounds,
};

// The column of sparks rises through these steps, the dialogue between them included.
constexpr int kColumnFirstStep = 171;
constexpr int kColumnLastStep = 421;
constexpr int kStormFrames = 24;
constexpr int kStormShake = 20;

// One spark of the column on the right side of the screen.
void SpawnColumnSpark(CEvent& e) {
    if (!e.system) return;
    const int x = (1680 + CGameSystem::RandomSigned(240)) * 100;
    SpawnSparkRanged(e, x, 118800, kPurple, 100, 10000, 100, 2400, 115);
}

// Sparks blown in from the left edge by the storm.
void SpawnStormSpark(CEvent& e) {
    if (!e.system) return;
    const int y = plat::Rand(1080) * 100;
    const int speed = 3200 + plat::Rand(32000);
    const int turn = CGameSystem::RandomSigned(33);
    const int scale = 100 + plat::Rand(4000);
    const int scaleDivisor = 102 + plat::Rand(2);
    const Colour c = kPurple;
    e.system->SpawnSceneParticle(-19200, y, c.r, c.g, c.b, c.r, c.g, c.b, speed, 115, 0, turn, scale, scaleDivisor,
                                 1200, -40, 1);
}

void Column(CEvent& e) {
    SpawnColumnSpark(e);
}

void Storm(CEvent& e) {
    SpawnStormSpark(e);
    SpawnStormSpark(e);
    if (e.system) e.system->shakeRequest = e.frame < kStormShake ? kStormShake - e.frame : 0;
    e.StepFade(110, kStormFrames, static_cast<int>(plat::GetColour(kPurple.r, kPurple.g, kPurple.b)), 250, -16);
}

// The advance from line 69 also takes the portrait of slot 11 away.
void LeaveSlot11OnAdvance(CEvent& e) {
    if (e.frame >= 5 && e.system && e.system->IsTriggered(BUTTON_OK)) e.SetPortrait(11, 0);
}

constexpr Curtain kDarkening = {.rate = 6, .pivot = 60, .change = 50, .end = 120, .next = 42};
constexpr Flash kColumnFlash = {.rise = 6, .pivot = 60, .base = 720, .fall = 6, .colour = kPurple};
constexpr HandOver kBattle = {
    .colour = kPurple, .style = kIntroLong, .turningRings = true, .slotMaskAtHandOver = kSlots7To11};
constexpr Pause kPause = {.musicAtEnd = kFloorMusic, .next = 510};
constexpr FlagWrite kWrites[] = {{109, 109, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr ScriptRow kScript[] = {
    CallThrough(kColumnFirstStep, kColumnLastStep, Column),
    Opening(0, 10, kOpeningFrames),
    NextLine(10, 40, 1),
    CurtainRow(41, &kDarkening),
    MusicFade(41, 2, 60),
    FullMusic(41, 60, kTalkMusic),
    Sound(42, 1, kStormSound),
    Call(42, Storm),
    Dialogue(110, 110, 1),
    Portrait(111, 1, 7, kFigure),
    EnableSlots(111, 1, Slots({7, 8, 9})),
    GotoAt(111, 60, 120),
    Dialogue(120, 150, 1),
    Portrait(151, 1, 7, 0),
    Portrait(151, 1, 10, kFigure),
    GotoAt(151, 40, 160),
    Dialogue(160, 170, 1),
    Sparks(171, 2, 99, kPurple),
    FlashRow(171, &kColumnFlash),
    Sound(171, 1, kColumnSound),
    GotoAt(171, 160, 180),
    Dialogue(180, 290, 1),
    Portrait(291, 1, 10, 0),
    GotoAt(291, 40, 300),
    Dialogue(300, 420, 1),
    BuildUp(421, kPurple, kPurple),
    HandOverRow(422, &kBattle),
    PauseRow(423, &kPause),
    Call(690, LeaveSlot11OnAdvance),
    Dialogue(510, 730, EVENT_STEP_ENDING - 730),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01036 final : public CEvent {
public:
    CEvent_01036(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1036);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event01036

std::unique_ptr<CEvent> MakeEvent_01036(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01036::CEvent_01036>(manager, x, y, number, param, slot);
}
