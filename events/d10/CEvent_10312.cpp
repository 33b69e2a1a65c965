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
#include <climits>
#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event10312 {

using namespace storyframe;

constexpr ExtraImage kImages[] = {{1, "Content/img1/Event/Graph01.png"}};
constexpr Colour kCyan = {100, 255, 255};
constexpr Colour kPale = {128, 255, 255};
constexpr HandOver kBattle = OrnamentBattle(kPale, true);
constexpr int kMultiply = 11;

bool In(const CEvent& e, int first, int last) {
    return e.step >= first && e.step <= last;
}

// A mote's numbers, drawn in the order of the particle's arguments (a braced list is evaluated in order).
struct MoteDraw {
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
    int64_t veil = -1;
    if (s == 2111) veil = f;
    if (In(e, 2150, 2160)) veil = 180;
    if (s == 2161) veil = f / 2 + 180;
    if (In(e, 2180, 2220)) veil = 255;
    if (veil >= 0) FillScreen(e, {0, 0, 0}, plat::kBlendAlpha, veil);
    if (In(e, 2111, 2220))
        for (int i = 0; i < 2; ++i)
            SpawnDriftingSpark(e, kCyan, true);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void Arrives(CEvent& e) {
    e.SetPortrait(0, 216);
    e.currentLine = 0;
}
constexpr LightBurst kArrival = {.colour = kPale, .atPeak = Arrives, .end = 160, .next = 10};

// Each character standing in the formation says its own line; the others are passed over at once.
void RollCall(CEvent& e) {
    const int character = (e.step - 100) / 10;
    CParty* party = e.manager && e.manager->party ? e.manager->party : (e.system ? e.system->party : nullptr);
    if (e.frame == 1 && (!party || party->FindFormationSlot(character) < 0)) {
        GoTo(e, e.step + 10);
        return;
    }
    e.StepDialogue(e.step, 10);
}

void AfterLastBattle(CEvent& e) {
    const int f = e.frame;
    FillScreen(e, {0, 0, 0}, plat::kBlendAlpha, 255 - int64_t{2} * f);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    if (f == 1 && e.system) e.system->PlayBgm(501);
    if (f >= 180) {
        if (e.system) e.system->secondaryFrameCounter = 0;
        GoTo(e, 694);
    }
}

void DrawPicture(CEvent& e, int blend, int strength, double scale) {
    plat::SetDrawBlendMode(blend, std::clamp(strength, 0, 255));
    e.system->DrawRotatedImage(960, 486, scale, 0, e.images[1], 1, 0, 1);
}

void Flare(CEvent& e) {
    const int f = e.frame;
    if (f <= 30) FillScreen(e, kCyan, plat::kBlendAdd, int64_t{4} * f);
    if (f >= 31 && f <= 90 && e.system) {
        DrawPicture(e, kMultiply, 240 - 3 * f, 1.33);
        DrawPicture(e, plat::kBlendAdd, 450 - 5 * f, 1.0);
        e.system->BeginScreenBlend();
        DrawPicture(e, plat::kBlendAdd, 450 - 5 * f, 1.0);
        e.system->EndScreenBlend();
    }
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    if (e.system) {
        e.system->shakeRequest = f >= 31 && f <= 70 ? (70 - f) / 2 : 0;
        if (f == 31) e.system->PlaySe(e.system->seHandles[SE_ENCOUNT]);
    }
    if (f >= 120) GoTo(e, 772);
}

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
constexpr LightBurst kLeave216 = {
    .colour = kPale, .lastSparkFrame = 199, .rate = 3, .atPeak = FirstLeave, .end = 300, .next = 970};
constexpr LightBurst kArrive224 = {.colour = kPale, .atPeak = SecondArrive, .end = 160, .next = 1040};
constexpr LightBurst kLeave224 = {
    .colour = kPale, .lastSparkFrame = 239, .rate = 3, .atPeak = SecondLeave, .end = 300, .next = 1240};

void IntoTheTown(CEvent& e) {
    const int f = e.frame;
    if (f <= 360 && f % 3 == 0) LowerMusic(e, 1);
    if (f == 360) {
        e.LoadBackground(0);
        if (e.system) e.system->PlayBgm(BGM_TOWN);
    }
    if (f > 360 && f % 3 == 0 && e.system) e.system->bgmPercent = std::min(100, e.system->bgmPercent + 1);
    e.StepFlash(720, 1302, 0, plat::kBlendAlpha);
}

void IntoTheTitleMusic(CEvent& e) {
    if (e.frame <= 120) LowerMusic(e, 1);
    if (e.frame == 120) StartMusic(e, BGM_TITLE);
    e.StepFlash(240, 1892, 0, plat::kBlendAlpha);
}

void EveryoneLeaves(CEvent& e) {
    for (int slot = 11; slot >= 7; --slot)
        e.SetPortrait(slot, 0);
}

int CaptionFont(const CEvent& e) {
    return e.system ? e.system->fonts[FONT_EDGE_26] : 0;
}
void FirstCaptions(CEvent& e) {
    e.StepCaption(960, 540, 0xFFFFFF, CaptionFont(e), 2160, 60, 1);
}
void LastCaptions(CEvent& e) {
    e.StepCaption(960, 540, 0xFFFFFF, CaptionFont(e), 2200, 60, EVENT_STEP_ENDING);
}

constexpr FrameSetup kSetup = {.slotMask = Slots({9, 10, 11}),
                               .background = kCurrentDungeonPicture,
                               .clearParticles = true,
                               .drawParticles = true,
                               .advanceTownCounter = true,
                               .images = kImages,
                               .overText = Layers};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 1},
    {.step = 1, .kind = Row::LightBurst, .lightBurst = &kArrival},
    {.step = 10, .lastStep = 10, .kind = Row::Dialogue, .a = 10, .b = 1},
    {.step = 11, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 201},
    {.step = 11, .kind = Row::Goto, .frame = 40, .a = 20},
    {.step = 20, .lastStep = 30, .kind = Row::Dialogue, .a = 30, .b = 80},
    {.step = 110, .lastStep = 580, .kind = Row::Call, .call = RollCall},
    {.step = 590, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 0},
    {.step = 590, .kind = Row::Portrait, .frame = 11, .a = 10, .b = 0},
    {.step = 590, .kind = Row::Portrait, .frame = 21, .a = 9, .b = 0},
    {.step = 590, .kind = Row::Portrait, .frame = 81, .a = 11, .b = 201},
    {.step = 590, .kind = Row::Goto, .frame = 141, .a = 620},
    {.step = 620, .lastStep = 690, .kind = Row::Dialogue, .a = 690, .b = 1},
    {.step = 691, .kind = Row::BuildUp, .colour = kPale, .tint = kPale},
    {.step = 692, .kind = Row::HandOver, .handOver = &kBattle},
    {.step = 693, .kind = Row::Call, .call = AfterLastBattle},
    {.step = 694, .kind = Row::Portrait, .frame = 1, .a = 9, .b = 216},
    {.step = 694, .kind = Row::SlotMask, .frame = 1, .a = Slots({10, 11})},
    {.step = 694, .kind = Row::Goto, .frame = 60, .a = 770},
    {.step = 770, .lastStep = 770, .kind = Row::Dialogue, .a = 770, .b = 1},
    {.step = 771, .kind = Row::Call, .call = Flare},
    {.step = 772, .kind = Row::Portrait, .frame = 1, .a = 7, .b = 201},
    {.step = 772, .kind = Row::Goto, .frame = 60, .a = 810},
    {.step = 810, .lastStep = 940, .kind = Row::Dialogue, .a = 940, .b = 1},
    {.step = 941, .kind = Row::LightBurst, .lightBurst = &kLeave216},
    {.step = 970, .lastStep = 1010, .kind = Row::Dialogue, .a = 1010, .b = 1},
    {.step = 1011, .kind = Row::LightBurst, .lightBurst = &kArrive224},
    {.step = 1040, .lastStep = 1200, .kind = Row::Dialogue, .a = 1200, .b = 1},
    {.step = 1201, .kind = Row::LightBurst, .lightBurst = &kLeave224},
    {.step = 1240, .lastStep = 1300, .kind = Row::Dialogue, .a = 1300, .b = 1},
    {.step = 1301, .kind = Row::Call, .call = IntoTheTown},
    {.step = 1302, .kind = Row::Portrait, .frame = 1, .a = 7, .b = 200},
    {.step = 1302, .kind = Row::SlotMask, .frame = 1, .a = Slots({8, 9, 10, 11})},
    {.step = 1302, .kind = Row::Goto, .frame = 60, .a = 1360},
    {.step = 1360, .lastStep = 1890, .kind = Row::Dialogue, .a = 1890, .b = 1},
    {.step = 1891, .kind = Row::Call, .call = IntoTheTitleMusic},
    {.step = 1892, .kind = Row::Portrait, .frame = 60, .a = 7, .b = 200},
    {.step = 1892, .kind = Row::Goto, .frame = 120, .a = 1950},
    {.step = 1950, .lastStep = 1980, .kind = Row::Dialogue, .a = 1980, .b = 1},
    {.step = 1981, .kind = Row::Portrait, .frame = 20, .a = 11, .b = 1},
    {.step = 1981, .kind = Row::Goto, .frame = 80, .a = 1990},
    {.step = 1990, .lastStep = 2110, .kind = Row::Dialogue, .a = 2110, .b = 1},
    {.step = 2111, .kind = Row::Call, .frame = 1, .call = EveryoneLeaves},
    {.step = 2111, .kind = Row::Goto, .frame = 180, .a = 2150},
    {.step = 2150, .lastStep = 2160, .kind = Row::Call, .call = FirstCaptions},
    {.step = 2161, .kind = Row::Goto, .frame = 180, .a = 2180},
    {.step = 2180, .lastStep = 2200, .kind = Row::Call, .call = LastCaptions},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_10312 final : public CEvent {
public:
    CEvent_10312(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 10312);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event10312

std::unique_ptr<CEvent> MakeEvent_10312(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event10312::CEvent_10312>(manager, x, y, number, param, slot);
}
