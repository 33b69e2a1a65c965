// Story event 08113 of dungeon 8, floor 2: character 36 and a burst of magic circles, the battle, and character 36
// joins. Motes drift through the talk around the burst.
#include "events/d08/StoryEvents_D08.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event08113 {

using namespace storyframe;

// The first number of each entry is the index that CircleBurst passes to Circle.
constexpr ExtraImage kImages[] = {{0, "Content/img1/Spell/MagicCircle06_SP1.png"},
                                  {1, "Content/img1/Spell/MagicCircle02_CY.png"},
                                  {2, "Content/img1/Spell/MagicCircle02_BL.png"}};
constexpr const char* kSounds[] = {"Content/se1/Event/00012.ogg"};
constexpr Colour kGold = {212, 160, 0};
constexpr HandOver kBattle = OrnamentBattle(kGold, false);
// One degree in radians; the factor 0.001745329 in CircleBurst is a tenth of it.
constexpr double kDegree = 0.01745329;

// The range takes in the burst at step 41 and the dialogue from 80 to 230, and ends before the
// build-up at step 231. It has to follow those rows if they are renumbered.
void Motes(CEvent& e) {
    if (e.step >= 41 && e.step <= 230) SpawnDriftingSpark(e, {100, 255, 255}, false);
}

// Uses e.system without a check, so the caller must have made one. The strength may lie outside 0
// to 255, as it is clamped here, but the blend mode stays additive for the caller to reset.
void Circle(CEvent& e, int64_t strength, int image, double sx, double sy, double angle) {
    plat::SetDrawBlendMode(plat::kBlendAdd, static_cast<int>(std::clamp<int64_t>(strength, 0, 255)));
    e.system->DrawTransformedImage(960, 648, sx, sy, angle, e.images[image]);
}

void CircleBurst(CEvent& e) {
    const int f = e.frame;
    if (e.system) {
        if (f == 1) e.system->PlaySe(e.sounds[0]);
        FillScreen(e, kWhite, plat::kBlendAdd, 250 - int64_t{12} * f, 0);
        // Two copies of image 0 turn against each other by one degree a frame. The first stays at
        // full strength through frame 57 (600 - 342 = 258) and is gone at frame 100; the second is
        // gone at frame 50.
        Circle(e, 600 - int64_t{6} * f, 0, 1.2, 0.4, kDegree * f);
        Circle(e, 300 - int64_t{6} * f, 0, 1.2, 0.4, -kDegree * f);
        // The tween supplies the fast opening, and the linear term adds a slow growth of its own,
        // 1.0 by frame 100. Dividing by 3 for the height gives the same flattening as 1.2 to 0.4
        // above, so all the circles seem to lie on one plane.
        const double s1 = 1 + CGameSystem::TweenReal(3, 30, TWEEN_EASE_OUT, 3.0, f) + 0.01 * f;
        // The angle grows with the square of the frame, so the spin speeds up: 90 degrees by frame
        // 30, 360 by frame 60. Image 2 turns the other way.
        Circle(e, 600 - int64_t{6} * f, 1, s1, s1 / 3, -0.001745329 * f * f);
        const double s2 = 1 + CGameSystem::TweenReal(4.5, 60, TWEEN_EASE_OUT, 3.0, f) + 0.012 * f;
        Circle(e, 600 - int64_t{6} * f, 2, s2, s2 / 3, 0.001745329 * f * f);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    // Sparks stop at frame 89, while the step lasts until frame 132, which leaves them time to
    // rise after the circles have faded.
    if (f <= 89) SpawnRisingSparks(e, kViolet, 3, f);
    if (f >= 132) GoTo(e, 80);
}

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true,
                               .images = kImages,
                               .sounds = kSounds,
                               .overText = Motes};

// Step 232 hands over to the battle, and step 233 starts the music again and waits 60 frames.
// Character 36 stands in slot 0 before the battle and is set in slot 7 after it.
constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 0, 36),
    GotoAt(1, 50, 10),
    Dialogue(10, 40, 1),
    Call(41, CircleBurst),
    Dialogue(80, 230, 1),
    BuildUp(231, kGold, kGold),
    HandOverRow(232, &kBattle),
    Music(233, 1, 208),
    GotoAt(233, 60, 234),
    Portrait(234, 1, 7, 36),
    EnableSlots(234, 1, Slots({8, 9, 10, 11})),
    GotoAt(234, 90, 300),
    Dialogue(300, 770, 1),
    JoinClearingText(771, 36, EVENT_STEP_ENDING),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_08113 final : public CEvent {
public:
    CEvent_08113(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 8113);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event08113

std::unique_ptr<CEvent> MakeEvent_08113(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event08113::CEvent_08113>(manager, x, y, number, param, slot);
}
