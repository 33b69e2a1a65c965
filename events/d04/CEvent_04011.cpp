// Story event 04011 of dungeon 4, floor 1: a magic circle opens on the floor with a fountain of sparks, speaker 113
// enters, a second fountain, a spinning circle bursts at the centre, and speaker 113 leaves in a white glow.
#include "events/d04/StoryEvents_D04.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "events/d04/Dungeon4Effects.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event04011 {

using namespace storyframe;
using namespace dungeon4;

constexpr ExtraImage kImages[] = {{0, "Content/img1/Spell/MagicCircle02_SP1.png"}};
// Radians in a tenth of a degree (pi / 1800), so work[0] counts tenths and 3600 is a full turn.
constexpr double kTenthDegree = 0.001745329;

// Stretched 3 to 1 so that the circle looks laid on the floor. Each call turns it by 120 tenths,
// or 12 degrees; the angle stays in work[0], which the other circle steps share, so the turn
// carries on across steps.
void DrawFloorCircle(CEvent& e, int64_t strength) {
    if (!e.system) return;
    plat::SetDrawBlendMode(plat::kBlendAdd, static_cast<int>(std::clamp<int64_t>(strength, 0, 255)));
    e.system->DrawTransformedImage(960, 756, 3.0, 1.0, e.work[0] * kTenthDegree, e.images[0]);
    e.work[0] = AddSaturate(e.work[0], 120);
}

// The circle, drawn before the text window.
void CircleLayer(CEvent& e) {
    const int f = e.frame;
    switch (e.step) {
    case 1:
        // Only the growing half of the bloom is used, so the circle is still lit when step 10
        // takes over at full strength.
        if (f <= 60) DrawCircleBloom(e, {.target = 3, .rate = 6});
        break;
    case 10:
        DrawFloorCircle(e, 255);
        break;
    case 11:
        // The clamp holds 255 up to frame 57 (600 - 342 = 258); frame 58 gives 252 and frame 100
        // reaches 0.
        if (f <= 120) DrawFloorCircle(e, 600 - int64_t{6} * f);
        break;
    case 221:
        DrawCircleBloom(e, {.target = 3, .rate = 10});
        break;
    case 251:
        if (f <= 120 && e.system) {
            const bool growing = f <= 60;
            // At full strength from frame 26 (260, clamped), fading from frame 68 (300 - 48 = 252)
            // to 0 at frame 110.
            plat::SetDrawBlendMode(
                plat::kBlendAdd,
                static_cast<int>(std::clamp<int64_t>(growing ? int64_t{10} * f : 300 - int64_t{6} * (f - 60), 0, 255)));
            const double scale = growing ? CGameSystem::TweenReal(2.0, 40, TWEEN_EASE_OUT, 3.0, f) : 2.0;
            e.system->DrawRotatedImage(960, 540, scale, e.work[0] * kTenthDegree, e.images[0], 1, 0, 1);
            // At frame 60 the growing turn is 2 * 60 = 120, equal to the constant one after it, so
            // the spin doesn't jerk.
            e.work[0] = AddSaturate(e.work[0], growing ? 2 * f : 120);
        }
        break;
    default:
        break;
    }
}

// Blending goes back to none so that later drawing isn't added to the screen.
void WhiteBox(CEvent& e, int64_t strength) {
    FillScreen(e, kWhite, plat::kBlendAdd, strength, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void CircleOpens(CEvent& e) {
    if (e.frame <= 14) WhiteBox(e, 250 - int64_t{16} * e.frame);
}

void FirstFountain(CEvent& e) {
    RunSparkFountain(e, 40000, 30);
}

void SecondFountain(CEvent& e) {
    RunSparkFountain(e, 20000, 240);
}

void CentreBurst(CEvent& e) {
    const int f = e.frame;
    if (f <= 14) WhiteBox(e, 250 - int64_t{16} * f);
    FadingShake(e, 50);
    // From 13 sparks at frame 1 (79 / 8 + 4) down to 4 at frame 79.
    if (f <= 79)
        for (int i = 0; i < (80 - f) / 8 + 4; ++i)
            SpawnEmitterSpark(e, Emitter::Centre, kViolet, 0);
    if (f >= 120) GoTo(e, 270);
}

void Strike(CEvent& e) {
    const int f = e.frame;
    if (f <= 14) WhiteBox(e, 200 - int64_t{15} * f);
    if (f <= 9)
        for (int i = 0; i < 6; ++i)
            if (e.system) {
                const int x = plat::Rand(1920) * 100;
                SpawnSparkRanged(e, x, 118800, kViolet, 1000, 24000, 100, 2400, 110);
            }
    if (f >= 30) GoTo(e, 350);
}

void Departure(CEvent& e) {
    const int f = e.frame;
    if (f <= 89) WhiteBox(e, f <= 44 ? int64_t{8} * f : 720 - int64_t{8} * f);
    // The portrait goes at the peak of the white (352 at frame 44, 360 at frame 45), which hides
    // the change.
    if (f == 45) {
        e.SetPortrait(0, 0);
        e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
    }
    if (f <= 89) SpawnRisingSparks(e, kViolet, 2, f);
    if (f >= 120) GoTo(e, 370);
}

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .images = kImages,
                               .inFront = CircleLayer};

// Steps 11, 221, 251, 341 and 351 are left by their own functions, to 30, 240, 270, 350 and 370.
// Renumbering a row means changing those targets and the cases in CircleLayer too.
constexpr ScriptRow kScript[] = {
    CallAt(0, 1, ResetCircleAngle),
    Opening(0, 1, kOpeningFrames),
    Call(1, CircleOpens),
    GotoAt(1, 60, 10),
    Dialogue(10, 10, 1),
    Call(11, FirstFountain),
    Dialogue(30, 70, 1),
    Portrait(71, 1, 0, 113),
    GotoAt(71, 60, 80),
    Dialogue(80, 220, 1),
    Call(221, SecondFountain),
    Dialogue(240, 250, 1),
    Call(251, CentreBurst),
    Dialogue(270, 340, 1),
    Call(341, Strike),
    Dialogue(350, 350, 1),
    Call(351, Departure),
    Dialogue(370, 620, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_04011 final : public CEvent {
public:
    CEvent_04011(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 4011);
    }

    // The script runs last, so a step change reaches CircleLayer on the next call, and the white
    // fills drawn by its functions land over the frame.
    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event04011

std::unique_ptr<CEvent> MakeEvent_04011(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event04011::CEvent_04011>(manager, x, y, number, param, slot);
}
