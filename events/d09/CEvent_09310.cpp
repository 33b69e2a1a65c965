// Story event 09310 of dungeon 9: speakers 200 and 226, three full-screen pictures in a violet storm of sparks, white
// and violet fades under a shaking screen, two changes of music and background, then character 1 speaks. It arms town
// event 00154.
#include "events/d09/StoryEvents_D09.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "events/d09/Dungeon9Effects.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event09310 {

using namespace storyframe;
using namespace dungeon9;

// Plays a vision between two talks, drawn in layers by hooks in kSetup. PicturesBehind, Storm and
// PictureOverText read the step and frame to decide what to show, while functions called from
// kScript handle fades, shake, music and background and move the step on. The two sides share no
// other signal, so a renumbered step has to be changed in both. The numbers 50 to 52 are the
// indices under which the hooks find the pictures in e.images.
constexpr ExtraImage kImages[] = {{50, "Content/img1/Event/Graph00.png"},
                                  {51, "Content/img1/Event/Graph01.png"},
                                  {52, "Content/img1/Event/Graph03.png"}};
constexpr const char* kSounds[] = {"Content/se1/Event/00006.ogg"};
constexpr int kMultiply = 11;

// Draws around the screen point 960, 540 and leaves its blend mode set; PicturesBehind and
// PictureOverText reset it once after their last picture.
void DrawPicture(CEvent& e, int image, double scale, int blend, int strength) {
    if (!e.system) return;
    plat::SetDrawBlendMode(blend, std::clamp(strength, 0, 255));
    e.system->DrawRotatedImage(960, 540, scale, 0, e.images[image], 1, 0, 1);
}

// A picture drawn as a multiplied shade and then added light.
void DrawGlowingPicture(CEvent& e, int image, int shade, int light) {
    // The shade has to come first, or it would also darken the light that the second call adds.
    DrawPicture(e, image, 1.0, kMultiply, shade);
    DrawPicture(e, image, 1.0, plat::kBlendAdd, light);
}

void PicturesBehind(CEvent& e) {
    const int s = e.step, f = e.frame;
    // The picture goes at frame 80 of step 232, the frame on which OutOfTheVision loads the next
    // background under a full violet screen.
    if (s >= 131 && s <= 232) DrawPicture(e, 52, 0.66, plat::kBlendAlpha, s == 232 && f >= 80 ? 0 : 255);
    if (s >= 171 && s <= 231) {
        // For the first 40 frames of step 171 the picture adds no light; it lights up at frame 40,
        // when Gathering plays its sound and is about to turn from violet to white.
        const bool early = s == 171 && f <= 39;
        DrawGlowingPicture(e, 50, early ? 1 : 75, early ? 0 : 255);
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// A violet spark's numbers, drawn by the caller in the order of the particle's arguments (a braced list is evaluated
// in order): the turn and the scale divisor are the usual ones.
struct SparkDraw {
    int x, y, speed, divisor, direction, turn, scale, scaleDivisor;
};

int Turn() {
    return CGameSystem::RandomSigned(33);
}

int ScaleDivisor() {
    return 102 + plat::Rand(2);
}

// Both branches pass the same numbers; the flag just chooses the overlay particles over the scene
// ones.
void Spark(CEvent& e, const SparkDraw& d, bool overlay) {
    if (!e.system) return;
    if (overlay)
        e.system->SpawnOverlayParticle(d.x, d.y, 150, 0, 255, 150, 0, 255, d.speed, d.divisor, d.direction, d.turn,
                                       d.scale, d.scaleDivisor, 1200, -40, 1);
    else
        e.system->SpawnSceneParticle(d.x, d.y, 150, 0, 255, 150, 0, 255, d.speed, d.divisor, d.direction, d.turn,
                                     d.scale, d.scaleDivisor, 1200, -40, 1);
}

// The step ranges overlap on purpose of the sums: step 171 spawns 2 + 6 sparks a frame, and step
// 231 spawns 2 + 6 + 6 from frame 20 on.
void Storm(CEvent& e) {
    const int s = e.step, f = e.frame;
    if (s >= 131 && s <= 232)
        for (int i = 0; i < 2; ++i)
            Spark(e,
                  {plat::Rand(1920) * 100, 118800, 1000 + plat::Rand(40000), 115, -9000, Turn(), 100 + plat::Rand(4000),
                   ScaleDivisor()},
                  false);
    // Begins on the step where the denser rain above ends and lasts through the talk up to 660, so
    // the sparks thin out instead of stopping.
    if (s >= 232 && s <= 660)
        Spark(e,
              {plat::Rand(1920) * 100, 118800, 600 + plat::Rand(6000), 112, -9000, Turn(), 100 + plat::Rand(1600),
               ScaleDivisor()},
              false);
    // Starts within 192 pixels across and 108 down of the centre, and the top speed grows with the
    // frame: the random part is 1000 at frame 0 and 8000 at frame 70.
    if (s == 171)
        for (int i = 0; i < 6; ++i)
            Spark(e,
                  {96000 + CGameSystem::RandomSigned(19200), 54000 + CGameSystem::RandomSigned(10800),
                   1000 + plat::Rand(100 * f + 1000), 110, plat::Rand(35999), Turn(), 100 + plat::Rand(600),
                   ScaleDivisor()},
                  false);
    if (s >= 172 && s <= 231)
        for (int i = 0; i < 6; ++i)
            Spark(e,
                  {96000, 54000, 1000 + plat::Rand(16000), 110, plat::Rand(35999), Turn(), 100 + plat::Rand(1600),
                   ScaleDivisor()},
                  false);
    if (s == 231 && f >= 20)
        for (int i = 0; i < 6; ++i)
            Spark(e,
                  {96000, 54000, 1000 + plat::Rand(300 * f + 10000), 110, plat::Rand(35999), Turn(),
                   100 + plat::Rand(30 * f + 1000), ScaleDivisor()},
                  true);
    // Carries on from step 231 without a jump: at its frame 80 the speed range was 300 * 80 +
    // 10000 = 34000 and the size range 30 * 80 + 1000 = 3400, the values used here at frame 0. The
    // count grows from 6 to 25 a frame.
    if (s == 232 && f <= 59)
        for (int i = 0; i < f / 3 + 6; ++i)
            Spark(e,
                  {96000, 54000, 1000 + plat::Rand(300 * f + 34000), 110, plat::Rand(35999), Turn(),
                   100 + plat::Rand(30 * f + 3400), ScaleDivisor()},
                  true);
    // kSetup does not set .drawParticles, so the scene particles are drawn here, after this
    // frame's sparks have been added.
    if (e.system) e.system->DrawSceneParticles(50, 50);
}

void PictureOverText(CEvent& e) {
    const int s = e.step, f = e.frame;
    if (s == 231 || s == 232) {
        const bool gone = s == 232 && f >= 80;
        DrawGlowingPicture(e, 51, gone ? 0 : 75, gone ? 0 : 255);
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void Shake(CEvent& e, int amount) {
    if (e.system) e.system->shakeRequest = amount;
}

// The music fade ends and the background changes at frame 60, the middle of the 120-frame flash;
// the three numbers belong together.
void IntoTheVision(CEvent& e) {
    FadeMusicInto(e, 2, 60, 206);
    if (e.frame == 60) e.LoadBackground(96);
    e.StepFlash(120, 12, 0, plat::kBlendAlpha);
}

void WhiteFade(CEvent& e) {
    e.StepFade(171, 30, static_cast<int>(plat::GetColour(255, 255, 255)), 250, -16);
}

// Violet rises to 80 at frame 40, then white takes over at 250 on frame 41 and falls by 10 a
// frame. The shake climbs in steps of five frames from 0 to 7 and then holds 8.
void Gathering(CEvent& e) {
    const int f = e.frame;
    if (f <= 40) FillScreen(e, {170, 0, 255}, plat::kBlendAdd, int64_t{2} * f, 0);
    if (f == 40 && e.system) e.system->PlaySe(e.sounds[0]);
    if (f >= 41 && f <= 70) FillScreen(e, kWhite, plat::kBlendAdd, 660 - int64_t{10} * f, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    Shake(e, f <= 39 ? f / 5 : 8);
    if (f >= 70) GoTo(e, 210);
}

// Keeps the shake at 8 through the talk of steps 210 to 220, between Gathering and VioletFade,
// which request the same amount.
void HeldShake(CEvent& e) {
    Shake(e, 8);
}

void VioletFade(CEvent& e) {
    Shake(e, 8);
    e.StepFade(231, 30, static_cast<int>(plat::GetColour(170, 0, 255)), 250, -16);
}

void Storming(CEvent& e) {
    const int f = e.frame;
    if (f == 1 && e.system) e.system->PlaySe(e.system->seHandles[SE_ENCOUNT]);
    if (f <= 30) FillScreen(e, kWhite, plat::kBlendAdd, 300 - int64_t{10} * f, 0);
    // Starts at 4 on frame 21, is 170 at frame 60 and reaches 15 + 320 - 80 = 255 at frame 80, so
    // the full violet of OutOfTheVision follows without a visible jump.
    if (f >= 21) FillScreen(e, {170, 0, 255}, plat::kBlendAdd, (f - 20) / 4 + 4 * int64_t{f} - 80, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    // Holds 8 up to frame 19, then grows with half the frame number, from 10 at frame 20 to 39 at
    // frame 79.
    Shake(e, f <= 19 ? 8 : (f <= 79 ? f / 2 : 0));
    if (f >= 80) GoTo(e, 232);
}

// Frame 80 is the middle of the 160-frame flash and the point where the music fade ends, the
// background changes, the shake stops and the hooks drop their pictures. Full violet covers the
// screen up to and including that frame, so moving one of these means moving the others.
void OutOfTheVision(CEvent& e) {
    const int f = e.frame;
    if (f <= 80) {
        FillScreen(e, {170, 0, 255}, plat::kBlendAdd, 255, 0);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    FadeMusicInto(e, 1, 80, 203);
    if (f == 80) e.LoadBackground(95);
    Shake(e, f <= 79 ? 40 : 0);
    e.StepFlash(160, 233, 0, plat::kBlendAlpha);
}

// Same pattern with 90 of 180 frames; the background returns to the one kSetup started with.
void BackToTheDungeon(CEvent& e) {
    FadeMusicInto(e, 1, 90, 209);
    if (e.frame == 90) e.LoadBackground(kCurrentDungeonPicture);
    e.StepFlash(180, 662, 0, plat::kBlendAlpha);
}

constexpr FlagWrite kWrites[] = {{154, 154, EVENT_FLAG_ARMED}};
constexpr Ending kEnding = {.writes = kWrites};

constexpr FrameSetup kSetup = {.slotMask = kSlots7To11,
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .images = kImages,
                               .sounds = kSounds,
                               .behindPortraits = PicturesBehind,
                               .inFront = Storm,
                               .overText = PictureOverText};

// Steps 131, 171, 221, 231 and 232 have no GotoAt row: the called functions name the next step
// themselves.
constexpr ScriptRow kScript[] = {
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 10, 1),
    Call(11, IntoTheVision),
    Portrait(12, 1, 11, 200),
    GotoAt(12, 60, 70),
    Dialogue(70, 80, 1),
    Portrait(81, 1, 0, 226),
    GotoAt(81, 60, 90),
    Dialogue(90, 130, 1),
    Call(131, WhiteFade),
    Call(171, Gathering),
    CallThrough(210, 220, HeldShake),
    Dialogue(210, 220, 1),
    Call(221, VioletFade),
    Call(231, Storming),
    Call(232, OutOfTheVision),
    Portrait(233, 60, 11, 226),
    GotoAt(233, 120, 290),
    Dialogue(290, 660, 1),
    Call(661, BackToTheDungeon),
    Portrait(662, 20, 11, 1),
    GotoAt(662, 80, 700),
    Dialogue(700, 940, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_09310 final : public CEvent {
public:
    CEvent_09310(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 9310);
    }

    // The script runs last, so the hooks draw with the step and frame as they stood before the
    // rows of this call could change them.
    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event09310

std::unique_ptr<CEvent> MakeEvent_09310(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event09310::CEvent_09310>(manager, x, y, number, param, slot);
}
