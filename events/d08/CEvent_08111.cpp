// Story event 08111 of dungeon 8, floor 2: a group of speakers shown twice, a white flash brings character 36, and a
// shock of orange light.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08111 {

using namespace storyframe;

// Draws the scene particles from the behindPortraits hook; kSetup therefore leaves drawParticles
// unset.
void ParticlesBehind(CEvent& e) {
    if (e.system) e.system->DrawSceneParticles(50, 50);
}

constexpr const char* kSounds[] = {"Content/se1/Event/00011.ogg"};

// Runs on each frame of its step and lets StepFlash make the jump to next after 120 frames. The
// twelve arguments of SetPortraits are slots 0 to 11, so 229 stands in slot 7, 210 in slot 10 and
// 213 in slot 11.
void Group(CEvent& e, int next) {
    // One frame after the flash's midpoint emptied the portraits, under full cover.
    if (e.frame == 61) e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 229, 0, 0, 210, 213);
    e.StepFlash(120, next, 0, plat::kBlendAlpha);
}
// A Call row takes a function with the event as its one parameter, so the target step is fixed in
// a small wrapper.
void FirstGroup(CEvent& e) {
    Group(e, 80);
}
void SecondGroup(CEvent& e) {
    Group(e, 222);
}

// Slot 9 is one that Group leaves empty, so 36 appears among the group without replacing a
// speaker.
void Arrives(CEvent& e) {
    e.SetPortrait(9, 36);
}
constexpr Colour kGreen = {0, 255, 175};
constexpr LightBurst kFlash = {.colour = kGreen, .atPeak = Arrives, .clearLineAtPeak = true, .end = 160, .next = 260};

// A 120-frame shock: an orange flash, sparks for 44 frames, and a white wave whose peak hides the
// removal of slot 7.
void Shock(CEvent& e) {
    const int f = e.frame;
    // Falls from 180 on frame 1 to 20 on frame 9; frame 10 would give 0.
    if (f <= 9) FillScreen(e, {255, 75, 0}, plat::kBlendAdd, 200 - int64_t{20} * f, 0);
    if (f <= 44) {
        for (int i = 0; i < 2; ++i)
            SpawnSpark(e, kGreen, SpeedRangeA(f), ScaleA(f));
        if (e.system) {
            // The random values go into locals first because C++ does not fix the order in which
            // arguments are evaluated; this keeps the order of the draws. Positions are in
            // hundredths of a pixel, so 118800 is 1188, below the bottom edge of a 1080-line
            // screen.
            const int x = plat::Rand(1920) * 100;
            const int speed = 1000 + plat::Rand(SpeedRangeA(f));
            const int turn = CGameSystem::RandomSigned(33);
            const int scale = 100 + ScaleRangeA(f);
            const int scaleDivisor = 102 + plat::Rand(2);
            e.system->SpawnOverlayParticle(x, 118800, kGreen.r, kGreen.g, kGreen.b, kGreen.r, kGreen.g, kGreen.b, speed,
                                           115, -9000, turn, scale, scaleDivisor, 1200, -40, 1);
        }
    }
    // Climbs to 348 at frame 29, is 360 at frame 30 and falls to 0 at frame 60. It is above 255
    // from frame 22 to frame 38 (264 at both ends).
    FillScreen(e, kWhite, plat::kBlendAdd, f < 30 ? int64_t{12} * f : 720 - int64_t{12} * f, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    // Follows the same rise and fall, with 30 as its peak, and writes 0 from frame 60 on, so no
    // shake is left over at the jump.
    if (e.system) e.system->shakeRequest = f < 30 ? f : (f < 60 ? 60 - f : 0);
    // Frame 30 is the peak of the white, so the portrait leaves unseen.
    if (f == 30) e.SetPortrait(7, 0);
    if (f == 1 && e.system) e.system->PlaySe(e.sounds[0]);
    if (f >= 120) GoTo(e, 320);
}

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11,
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .sounds = kSounds,
                               .behindPortraits = ParticlesBehind};

constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 40, 1),
    Call(41, FirstGroup),
    Dialogue(80, 120, 1),
    StepFlash(121, 120, 160),
    Dialogue(160, 220, 1),
    Call(221, SecondGroup),
    LightBurstRow(222, &kFlash),
    Dialogue(260, 280, 1),
    Call(281, Shock),
    Dialogue(320, 330, 1),
    StepFlash(331, 180, 370),
    Dialogue(370, 510, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_08111 final : public CEvent {
public:
    CEvent_08111(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 8111);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event08111

std::unique_ptr<CEvent> MakeEvent_08111(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event08111::CEvent_08111>(manager, x, y, number, param, slot);
}
