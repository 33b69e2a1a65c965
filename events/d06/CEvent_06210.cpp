// Story event 06210 of dungeon 6, floor 3: a scene on black; a violet strike removes a figure, three figures come
// in a light burst, are blown away by a stream of orange sparks and come back.
#include "events/d06/StoryEvents_D06.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event06210 {

using namespace storyframe;

// The order is fixed by the users: entry 0 serves VioletStrike and OrangeGale, entry 1 both light
// bursts through .sound, entry 2 OrangeGale. A path inserted anywhere but at the end shifts these
// indices.
constexpr const char* kSounds[] = {"Content/se1/Event/00014.ogg", "Content/se1/Event/00010.ogg",
                                   "Content/se1/Event/00005.ogg"};

// Steps 11 and 210 tie the curtain to kScript: the flash at 11 and the last dialogue step before
// the flash at 211. If those rows are renumbered, these numbers must follow.
void Curtain(CEvent& e) {
    DrawBlackCurtain(e, 11, 210, 120);
}

void VioletStrike(CEvent& e) {
    const int f = e.frame;
    if (f <= 4)
        for (int i = 0; i < 10; ++i)
            SpawnSpark(e, kViolet, 32000, {0, 3600});
    if (f == 1) {
        e.SetPortrait(2, 0);
        if (e.system) e.system->PlaySe(e.sounds[0]);
    }
    // Falls by one per frame, from 14 at frame 1 to 4 at frame 11, then drops to 0.
    if (e.system) e.system->shakeRequest = f <= 11 ? 15 - f : 0;
    e.StepFade(90, 60, static_cast<int>(plat::GetColour(255, 255, 255)), 250, -16);
}

// Shared by both bursts: it refills slot 2 after VioletStrike emptied it, and slots 1 to 3 after
// OrangeGale.
void FiguresArrive(CEvent& e) {
    for (int slot = 1; slot <= 3; ++slot)
        e.SetPortrait(slot, 227);
}
constexpr LightBurst kArrival = {
    .colour = kViolet, .speedB = true, .scaleB = true, .atPeak = FiguresArrive, .sound = 1, .end = 150, .next = 120};
// Differs from kArrival only in .next, since each burst leads to its own dialogue, at 120 or at
// 180.
constexpr LightBurst kReturn = {
    .colour = kViolet, .speedB = true, .scaleB = true, .atPeak = FiguresArrive, .sound = 1, .end = 150, .next = 180};

void OrangeGale(CEvent& e) {
    const int f = e.frame;
    if (f <= 99 && e.system)
        for (int i = 0; i < 2; ++i) {
            // Each random number has a statement of its own because C++ leaves the evaluation
            // order of call arguments open; this keeps the sequence of draws fixed. Positions are
            // pixels times 100, so the sparks start at x = 1920 or further right.
            const int x = (1920 + plat::Rand(192)) * 100;
            const int y = plat::Rand(1080) * 100;
            const int speed = 6000 + plat::Rand(36000);
            const int turn = CGameSystem::RandomSigned(33);
            const int scale = 100 + plat::Rand(4800);
            const int scaleDivisor = 102 + plat::Rand(2);
            e.system->SpawnSceneParticle(x, y, 255, 100, 0, 255, 100, 0, speed, 112, 18000, turn, scale, scaleDivisor,
                                         1200, -40, 1);
        }
    if (f == 1) {
        for (int slot = 1; slot <= 3; ++slot)
            e.SetPortrait(slot, 0);
        if (e.system) {
            e.system->PlaySe(e.sounds[0]);
            e.system->PlaySe(e.sounds[2]);
        }
    }
    // Integer division lowers the shake by one every two frames: 19 at frame 1, 1 at frame 38, 0
    // at frame 39.
    if (e.system) e.system->shakeRequest = f <= 39 ? (40 - f) / 2 : 0;
    e.StepFade(150, 60, static_cast<int>(plat::GetColour(255, 255, 255)), 300, -10);
}

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11,
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .sounds = kSounds,
                               .behindPortraits = Curtain};

// Rows with the same step work together: on step 12, frame 1 fills slots 11 and 2, and frame 60
// moves on to step 70.
constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 10, 1),
    StepFlash(11, 120, 12),
    Portrait(12, 1, 11, 31),
    Portrait(12, 1, 2, 227),
    GotoAt(12, 60, 70),
    Dialogue(70, 70, 1),
    Call(71, VioletStrike),
    Dialogue(90, 90, 1),
    Portrait(91, 1, 0, 131),
    GotoAt(91, 60, 100),
    Dialogue(100, 100, 1),
    LightBurstRow(101, &kArrival),
    Dialogue(120, 130, 1),
    Call(131, OrangeGale),
    Dialogue(150, 160, 1),
    LightBurstRow(161, &kReturn),
    Dialogue(180, 210, 1),
    StepFlash(211, 240, 270),
    Dialogue(270, 320, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_06210 final : public CEvent {
public:
    CEvent_06210(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 6210);
    }

    // The script runs last, so what its functions draw lies over the frame, and a portrait they
    // change is first drawn by the next call's DrawFrame.
    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event06210

std::unique_ptr<CEvent> MakeEvent_06210(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event06210::CEvent_06210>(manager, x, y, number, param, slot);
}
