// Story event 10312 of dungeon 10: the finale. Speakers 216 and 201, one line from every character in the formation,
// the last battle, a flaring picture, light bursts, the town music and then the title music, and closing captions on
// black. Only its own flag is written.
#include "events/d10/StoryEvents_D10.h"

#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event10312 {

using namespace storyframe;

// Plays a long scripted scene from a table. On each Update the frame is begun and drawn under
// kSetup, then RunScript works through kScript with the event's current step and frame. The
// callbacks named in the table read those same two counters, change portraits, music and screen
// fills, and move the scene on with GoTo or a step helper. Layers hangs on kSetup instead and
// picks its effects by step range. Its ranges and the table therefore share one numbering, and a
// step moved in one has to be moved in the other.
constexpr ExtraImage kImages[] = {{1, "Content/img1/Event/Graph01.png"}};
constexpr Colour kCyan = {100, 255, 255};
constexpr Colour kPale = {128, 255, 255};
constexpr HandOver kBattle = OrnamentBattle(kPale, true);
constexpr int kMultiply = 11;

// Both ends count, so In(e, 2150, 2160) still holds at step 2160.
bool In(const CEvent& e, int first, int last) {
    return e.step >= first && e.step <= last;
}

// A mote's numbers, drawn in the order of the particle's arguments (a braced list is evaluated in order).
struct MoteDraw {
    // The order of the fields fixes the order of the random draws. Passing the same calls as plain
    // function arguments would leave that order unspecified.
    int x, y, speed, speedDivisor, turn, scale, scaleDivisor, alpha, alphaStep;
};

// The numbers every mote draws the same way, after its x, y and speed.
int MoteSpeedDivisor() {
    return 108 + plat::Rand(7);
}
int MoteScaleDivisor() {
    return 102 + plat::Rand(2);
}
int MoteAlpha() {
    return 1000 + plat::Rand(2000);
}
int MoteAlphaStep() {
    return -20 - plat::Rand(20);
}

// x and y come in whole screen units and are passed on times 100, so 960 becomes 96000. The
// caller's braced list is evaluated first, so the random numbers are used up even when there is no
// system.
void Mote(CEvent& e, const MoteDraw& d) {
    if (!e.system) return;
    e.system->SpawnSceneParticle(d.x * 100, d.y * 100, kCyan.r, kCyan.g, kCyan.b, kCyan.r, kCyan.g, kCyan.b, d.speed,
                                 d.speedDivisor, -9000, d.turn, d.scale, d.scaleDivisor, d.alpha, d.alphaStep, 1);
}

void Layers(CEvent& e) {
    const int s = e.step, f = e.frame;
    if (In(e, 771, 1300) || (s == 1301 && f <= 200))
        Mote(e, {plat::Rand(1920), 1188, 500 + plat::Rand(20000), MoteSpeedDivisor(), CGameSystem::RandomSigned(33),
                 100 + plat::Rand(2000), MoteScaleDivisor(), MoteAlpha(), MoteAlphaStep()});
    if (In(e, 771, 941))
        for (int i = 0; i < 2; ++i)
            Mote(e, {960 + CGameSystem::RandomSigned(384), 540 + CGameSystem::RandomSigned(384), 500 + plat::Rand(5000),
                     MoteSpeedDivisor(), CGameSystem::RandomSigned(60), 50 + plat::Rand(2000), MoteScaleDivisor(),
                     MoteAlpha(), MoteAlphaStep()});
    if (In(e, 1011, 1200))
        for (int i = 0; i < 2; ++i)
            Mote(e, {240 + CGameSystem::RandomSigned(384), 540 + CGameSystem::RandomSigned(540), 500 + plat::Rand(5000),
                     MoteSpeedDivisor(), CGameSystem::RandomSigned(60), 50 + plat::Rand(2000), MoteScaleDivisor(),
                     MoteAlpha(), MoteAlphaStep()});
    // The value -1 means no veil. The black rises by 1 a frame in step 2111, which the script
    // leaves at frame 180, and stays at 180 behind the first captions. Step 2161 starts from that
    // same 180 and reaches 255 at frame 150, so no jump shows between the steps.
    int64_t veil = -1;
    if (s == 2111) veil = f;
    if (In(e, 2150, 2160)) veil = 180;
    if (s == 2161) veil = f / 2 + 180;
    if (In(e, 2180, 2220)) veil = 255;
    if (veil >= 0) FillScreen(e, {0, 0, 0}, plat::kBlendAlpha, veil, 0);
    if (In(e, 2111, 2220))
        for (int i = 0; i < 2; ++i)
            SpawnDriftingSpark(e, kCyan, true);
    // Resets the blend mode the veil may have changed, so it does not carry over into later
    // drawing.
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void Arrives(CEvent& e) {
    e.SetPortrait(0, 216);
    e.currentLine = 0;
}
constexpr LightBurst kArrival = {.colour = kPale, .atPeak = Arrives, .end = 160, .next = 10};

// Each character standing in the formation says its own line; the others are passed over at once.
void RollCall(CEvent& e) {
    // Ten steps belong to each character: step 110 gives character 1 and step 580 gives character
    // 48. A skip from 580 lands on 590, where the table clears the portraits.
    const int character = (e.step - 100) / 10;
    CParty* party = e.manager && e.manager->party ? e.manager->party : (e.system ? e.system->party : nullptr);
    // Presence is checked on the first frame only, so a line already begun is not cut short. With
    // no party at all, every character is skipped.
    if (e.frame == 1 && (!party || party->FindFormationSlot(character) < 0)) {
        GoTo(e, e.step + 10);
        return;
    }
    e.StepDialogue(e.step, 10);
}

void AfterLastBattle(CEvent& e) {
    const int f = e.frame;
    // The black thins by 2 a frame: 253 at frame 1, 1 at frame 127, below zero from 128 on. The
    // step still lasts until frame 180.
    FillScreen(e, {0, 0, 0}, plat::kBlendAlpha, 255 - int64_t{2} * f, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    if (f == 1 && e.system) e.system->PlayBgm(501);
    if (f >= 180) {
        if (e.system) e.system->secondaryFrameCounter = 0;
        GoTo(e, 694);
    }
}

// Needs a system, which the caller checks. The clamp matters because the strengths passed in run
// outside 0 to 255. Image 1 is the entry in kImages.
void DrawPicture(CEvent& e, int blend, int strength, double scale) {
    plat::SetDrawBlendMode(blend, std::clamp(strength, 0, 255));
    e.system->DrawRotatedImage(960, 486, scale, 0, e.images[1], 1, 0, 1);
}

void Flare(CEvent& e) {
    const int f = e.frame;
    if (f <= 30) FillScreen(e, kCyan, plat::kBlendAdd, int64_t{4} * f, 0);
    // At frame 31 the strengths are 147 for the enlarged copy and 295, clamped to 255, for the
    // others. The enlarged copy is gone at frame 80, the others at frame 90.
    if (f >= 31 && f <= 90 && e.system) {
        DrawPicture(e, kMultiply, 240 - 3 * f, 1.33);
        DrawPicture(e, plat::kBlendAdd, 450 - 5 * f, 1.0);
        e.system->BeginScreenBlend();
        DrawPicture(e, plat::kBlendAdd, 450 - 5 * f, 1.0);
        e.system->EndScreenBlend();
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    if (e.system) {
        // Written on every frame, so the shake falls from 19 at frame 31 to 0 and is not left on
        // afterwards.
        e.system->shakeRequest = f >= 31 && f <= 70 ? (70 - f) / 2 : 0;
        if (f == 31) e.system->PlaySe(e.system->seHandles[SE_ENCOUNT]);
    }
    if (f >= 120) GoTo(e, 772);
}

// Run at the peak of the burst, so the portrait goes while the light is strongest. SecondArrive
// and SecondLeave do the same for slot 7.
void FirstLeave(CEvent& e) {
    e.SetPortrait(9, 0);
    e.currentLine = 0;
    e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1);
}
void SecondArrive(CEvent& e) {
    e.SetPortrait(7, 224);
    e.currentLine = 0;
}
void SecondLeave(CEvent& e) {
    e.SetPortrait(7, 0);
    e.currentLine = 0;
    e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
}
// The next value has to be a step with a row in kScript; 970 is where the following dialogue
// begins.
constexpr LightBurst kLeave216 = {
    .colour = kPale, .lastSparkFrame = 199, .rate = 3, .atPeak = FirstLeave, .end = 300, .next = 970};
constexpr LightBurst kArrive224 = {.colour = kPale, .atPeak = SecondArrive, .end = 160, .next = 1040};
constexpr LightBurst kLeave224 = {
    .colour = kPale, .lastSparkFrame = 239, .rate = 3, .atPeak = SecondLeave, .end = 300, .next = 1240};

void IntoTheTown(CEvent& e) {
    const int f = e.frame;
    // One point every third frame makes 120 steps down by frame 360, which is half of the 720
    // given to StepFlash. The background and the music change on that frame.
    if (f <= 360 && f % 3 == 0) LowerMusic(e, 1);
    if (f == 360) {
        e.LoadBackground(0);
        if (e.system) e.system->PlayBgm(BGM_TOWN);
    }
    // A rise from 0 would reach 100 at frame 660, before the 720 frames are over.
    if (f > 360 && f % 3 == 0 && e.system) e.system->bgmPercent = std::min(100, e.system->bgmPercent + 1);
    e.StepFlash(720, 1302, 0, plat::kBlendAlpha);
}

void IntoTheTitleMusic(CEvent& e) {
    if (e.frame <= 120) LowerMusic(e, 1);
    // On frame 120 both calls run, so the old music is lowered for the last time before the new
    // one starts.
    if (e.frame == 120) StartMusic(e, BGM_TITLE);
    e.StepFlash(240, 1892, 0, plat::kBlendAlpha);
}

void EveryoneLeaves(CEvent& e) {
    for (int slot = 11; slot >= 7; --slot)
        e.SetPortrait(slot, 0);
}

// Without a system the captions get font handle 0.
int CaptionFont(const CEvent& e) {
    return e.system ? e.system->fonts[FONT_EDGE_26] : 0;
}
void FirstCaptions(CEvent& e) {
    e.StepCaption(960, 540, 0xFFFFFF, CaptionFont(e), 2160, 60, 1);
}
void LastCaptions(CEvent& e) {
    e.StepCaption(960, 540, 0xFFFFFF, CaptionFont(e), 2200, 60, EVENT_STEP_ENDING);
}

// The images entry supplies the picture that Flare draws, and overText hooks in Layers.
constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true,
                               .images = kImages,
                               .overText = Layers};

// Where a Dialogue row ends in a small number, that is the distance from its last step to the next
// one: 30 plus 80 gives 110, the first step of RollCall. Inserting or renumbering steps means
// checking these distances, the GotoAt targets and the next values of the bursts.
constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    LightBurstRow(1, &kArrival),
    Dialogue(10, 10, 1),
    Portrait(11, 1, 11, 201),
    GotoAt(11, 40, 20),
    Dialogue(20, 30, 80),
    CallThrough(110, 580, RollCall),
    Portrait(590, 1, 11, 0),
    Portrait(590, 11, 10, 0),
    Portrait(590, 21, 9, 0),
    Portrait(590, 81, 11, 201),
    GotoAt(590, 141, 620),
    Dialogue(620, 690, 1),
    BuildUp(691, kPale, kPale),
    HandOverRow(692, &kBattle),
    Call(693, AfterLastBattle),
    Portrait(694, 1, 9, 216),
    EnableSlots(694, 1, Slots({10, 11})),
    GotoAt(694, 60, 770),
    Dialogue(770, 770, 1),
    Call(771, Flare),
    Portrait(772, 1, 7, 201),
    GotoAt(772, 60, 810),
    Dialogue(810, 940, 1),
    LightBurstRow(941, &kLeave216),
    Dialogue(970, 1010, 1),
    LightBurstRow(1011, &kArrive224),
    Dialogue(1040, 1200, 1),
    LightBurstRow(1201, &kLeave224),
    Dialogue(1240, 1300, 1),
    Call(1301, IntoTheTown),
    Portrait(1302, 1, 7, 200),
    EnableSlots(1302, 1, Slots({8, 9, 10, 11})),
    GotoAt(1302, 60, 1360),
    Dialogue(1360, 1890, 1),
    Call(1891, IntoTheTitleMusic),
    Portrait(1892, 60, 7, 200),
    GotoAt(1892, 120, 1950),
    Dialogue(1950, 1980, 1),
    Portrait(1981, 20, 11, 1),
    GotoAt(1981, 80, 1990),
    Dialogue(1990, 2110, 1),
    CallAt(2111, 1, EveryoneLeaves),
    GotoAt(2111, 180, 2150),
    CallThrough(2150, 2160, FirstCaptions),
    GotoAt(2161, 180, 2180),
    CallThrough(2180, 2200, LastCaptions),
    EndingRow(nullptr, EVENT_STEP_ENDING),
};

class CEvent_10312 final : public CEvent {
public:
    CEvent_10312(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 10312);
    }

    // Drawing comes before the script, so a step change made by a row shows in the picture only on
    // the next call.
    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event10312

// The class stays inside its namespace; this function is the way to create it from other files,
// and the caller owns the result.
std::unique_ptr<CEvent> MakeEvent_10312(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event10312::CEvent_10312>(manager, x, y, number, param, slot);
}
