// Story event 08212 of dungeon 8, floor 3: speaker 19, a rainbow burst and a blast that turns the screen white, then
// speakers 2 and 12 and a last white flash.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08212 {

using namespace storyframe;

constexpr ExtraImage kImages[] = {{0, "Content/img1/Event/Graph07.png"}, {1, "Content/img1/Event/Graph08.png"}};
// Sound 0 belongs to kFlash, 1 to Blast, and 2 and 3 to RainbowBurst, so the order of the list
// matters.
constexpr const char* kSounds[] = {"Content/se1/Event/00010.ogg", "Content/se1/Event/00017.ogg",
                                   "Content/se1/Event/00018.ogg", "Content/se1/Event/00019.ogg"};
// Indexed by burst number; the eight entries must match the eight bursts of RainbowBurst.
constexpr Colour kRainbow[] = {{255, 0, 0},   {255, 191, 0}, {127, 255, 0}, {0, 255, 64},
                               {0, 255, 255}, {0, 64, 255},  {127, 0, 255}, {255, 0, 191}};

// Holds an opaque white behind the portraits once Blast has filled the screen. It ends at frame
// 120 of step 611, the midpoint of the 240-frame flash there, which is also the frame of the
// Background row.
void WhiteUnder(CEvent& e) {
    if ((e.step > 522 && e.step < 611) || (e.step == 611 && e.frame < 120))
        FillScreen(e, kWhite, plat::kBlendNone, 255, 0);
}

// A braced list is evaluated from left to right, so red, green and blue are drawn in that order.
Colour RandomColour() {
    return {plat::Rand(255), plat::Rand(255), plat::Rand(255)};
}

// A spark of burst k in the burst's colour, or (random tints) with each of its six tint channels drawn after x.
void RainbowSpark(CEvent& e, int k, bool randomTints) {
    if (!e.system) return;
    // Locals fix the order of the random draws, which a plain argument list would leave open.
    const int x = plat::Rand(1920) * 100;
    const Colour a = randomTints ? RandomColour() : kRainbow[k];
    const Colour b = randomTints ? RandomColour() : kRainbow[k];
    // Later bursts are faster and larger: the speed range grows from 24000 at k = 0 to 45000 at k
    // = 7, and the scale range below from 3200 to 6000.
    const int speed = 2500 + plat::Rand(24000 + 3000 * k);
    const int speedDivisor = 105 + plat::Rand(10);
    const int turn = CGameSystem::RandomSigned(33);
    const int scale = 100 + plat::Rand(3200 + 400 * k);
    const int scaleDivisor = 102 + plat::Rand(2);
    e.system->SpawnSceneParticle(x, 118800, a.r, a.g, a.b, b.r, b.g, b.b, speed, speedDivisor, -9000, turn, scale,
                                 scaleDivisor, 800, -40, 1);
}

// Eight bursts of 40 sparks, at frames 1, 20, 40 and so on to 140, one colour each; then the
// picture flashes up and fades, and Blast follows at step 522.
void RainbowBurst(CEvent& e) {
    const int f = e.frame;
    for (int k = 0; k < 8; ++k)
        if (f == (k == 0 ? 1 : 20 * k))
            for (int i = 0; i < 40; ++i)
                RainbowSpark(e, k, false);
    // Restarts with each burst: 100 at frame 20, 0 at frame 30, and below 0 for the rest of the
    // cycle.
    if (f < 160) FillScreen(e, kWhite, plat::kBlendAdd, 100 - int64_t{10} * (f % 20), 0);
    if (f >= 140 && e.system) {
        // Full strength at frame 140, 5 at frame 165, then 0.
        plat::SetDrawBlendMode(plat::kBlendAdd, std::clamp(255 - 10 * (f - 140), 0, 255));
        e.system->DrawRotatedImage(960, 540, 1.5, 0, e.images[0], 1, 0, 1);
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    // Integer division makes the shake fall in steps, from 5 at the start of a cycle to 0 in its
    // last three frames.
    if (f < 160 && e.system) e.system->shakeRequest = (20 - f % 20) / 4;
    if (e.system) {
        // Sounds at frames 1, 21, 41 and so on to 141, eight times in all.
        if (f <= 141 && f % 20 == 1) e.system->PlaySe(e.sounds[2]);
        if (f == 140) e.system->PlaySe(e.sounds[3]);
    }
    if (f >= 220) {
        if (e.system) e.system->shakeRequest = 0;
        GoTo(e, 522);
    }
}

// Builds up to full white over 180 frames, clears the stage under it and leaves for step 560,
// where WhiteUnder carries the white on.
void Blast(CEvent& e) {
    const int f = e.frame;
    for (int i = 0; i < 2; ++i)
        RainbowSpark(e, 0, true);
    // Passes 255 at frame 128. The fill below adds a short opening flash, from 150 at frame 1 to
    // 10 at frame 15.
    FillScreen(e, kWhite, plat::kBlendAdd, int64_t{2} * f, 0);
    if (f < 16) FillScreen(e, kWhite, plat::kBlendAdd, 160 - int64_t{10} * f, 0);
    // A purple veil that starts at 240 and thins to 4 at frame 139. The two images are drawn after
    // it, so it does not cover them.
    if (f >= 80 && f <= 139) FillScreen(e, {200, 0, 255}, plat::kBlendAlpha, 560 - int64_t{4} * f, 0);
    if (e.system) {
        plat::SetDrawBlendMode(plat::kBlendAdd, std::min(255, 6 * f));
        e.system->DrawRotatedImage(960, 540, 1.0, 0, e.images[0], 1, 0, 1);
        plat::SetDrawBlendMode(plat::kBlendAdd, std::min(255, 2 * f));
        // Grows by 0.0264 a frame (2.64 at frame 100) and spins ever faster, a fifth of a degree
        // times the frame squared: 180 degrees at frame 30.
        e.system->DrawRotatedImage(960, 540, 0.0264 * f, 2 * 0.001745329 * f * f, e.images[1], 1, 0, 1);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        e.system->shakeRequest = plat::Rand(f / 5);
        if (f == 1) e.system->PlaySe(e.sounds[1]);
    }
    // The white fill stands at 340 by now, so the text line and the portraits in slots 7 to 11 can
    // go unseen. Setting prevId to 0 also cuts the fade-out of slot 11.
    if (f == 170) {
        e.currentLine = 0;
        for (int slot = 11; slot >= 7; --slot)
            e.SetPortrait(slot, 0);
        e.portraits[11].prevId = 0;
    }
    if (f >= 180) {
        // Must come after the random shake set above, which would otherwise still be in force when
        // the step changes.
        if (e.system) e.system->shakeRequest = 0;
        GoTo(e, 560);
    }
}

// Takes away speaker 12, whom step 701 put in slot 0, and widens the enabled slots to 7 to 11
// again after the script had cut them to 9 to 11 at step 612.
void Leaves(CEvent& e) {
    e.SetPortrait(0, 0);
    e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
}
constexpr LightBurst kFlash = {.colour = kViolet,
                               .speedB = true,
                               .scaleB = true,
                               .atPeak = Leaves,
                               .clearLineAtPeak = true,
                               .sound = 0,
                               .end = 150,
                               .next = 1080};

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11,
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .images = kImages,
                               .sounds = kSounds,
                               .behindPortraits = WhiteUnder};

// The run from 521 to 611 depends on fixed numbers elsewhere: RainbowBurst jumps to 522, Blast to
// 560, and WhiteUnder tests 522 and 611. Change them together.
constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 10, 1),
    Background(11, 60, 99),
    StepFlash(11, 120, 12),
    Portrait(12, 1, 11, 19),
    GotoAt(12, 60, 60),
    Dialogue(60, 410, 1),
    StepFlash(411, 120, 450),
    Dialogue(450, 520, 1),
    Call(521, RainbowBurst),
    Call(522, Blast),
    Dialogue(560, 610, 1),
    Background(611, 120, 100),
    StepFlash(611, 240, 612),
    Portrait(612, 1, 11, 2),
    EnableSlots(612, 1, Slots({9, 10, 11})),
    GotoAt(612, 60, 680),
    Dialogue(680, 700, 1),
    Portrait(701, 1, 0, 12),
    GotoAt(701, 60, 710),
    Dialogue(710, 1040, 1),
    LightBurstRow(1041, &kFlash),
    Dialogue(1080, 1140, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_08212 final : public CEvent {
public:
    CEvent_08212(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 8212);
    }

    // The script draws after the frame, so the fills of RainbowBurst and Blast cover the
    // portraits, while WhiteUnder stays behind them.
    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event08212

std::unique_ptr<CEvent> MakeEvent_08212(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event08212::CEvent_08212>(manager, x, y, number, param, slot);
}
