// Story event 09210 of dungeon 9: a long talk in many acts over three town backgrounds, with white pulses, an
// orange burst under a shaking screen, speakers coming and going, rainbow pulses and the dungeon again at the end.
#include "events/d09/StoryEvents_D09.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <climits>
#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event09210 {

using namespace storyframe;

constexpr const char* kSounds[] = {nullptr,
                                   "Content/se1/Event/00001.ogg",
                                   "Content/se1/Event/00002.ogg",
                                   "Content/se1/Event/00003.ogg",
                                   "Content/se1/Event/00004.ogg",
                                   "Content/se1/Event/00005.ogg"};

void WhiteBox(CEvent& e, int64_t strength) {
    FillScreen(e, kWhite, plat::kBlendAdd, strength);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

// Three short white pulses; only the first has a sound.
void TripleFlash(CEvent& e, int end, int next) {
    const int f = e.frame;
    if (f == 1 && e.system) e.system->PlaySe(e.sounds[1]);
    int64_t p = 0;
    if (f >= 1 && f <= 10) p = 120 - int64_t{12} * f;
    if (f >= 18 && f <= 28) p = 120 - int64_t{12} * (f - 18);
    if (f >= 48 && f <= 58) p = 120 - int64_t{12} * (f - 48);
    WhiteBox(e, p);
    if (f >= end) GoTo(e, next);
}
void FirstPulses(CEvent& e) {
    TripleFlash(e, 160, 160);
}
void LaterPulses(CEvent& e) {
    TripleFlash(e, 120, 950);
}

void PulsesAfterLeaving(CEvent& e) {
    if (e.frame == 1) e.ReplacePortrait(200, 0);
    TripleFlash(e, 120, 850);
}

void OrangeBurst(CEvent& e) {
    const int f = e.frame;
    if (f == 1) {
        e.ShowLine(34);
        if (e.system) e.system->PlaySe(e.sounds[4]);
    }
    if (f <= 69)
        for (int i = 0; i < 5; ++i)
            SpawnSparkRanged(e, plat::Rand(1920) * 100, 118800, {255, 100, 0}, 4000, 36000, 100, 2000);
    if (f <= 79) WhiteBox(e, 100 - int64_t{15} * (f % 6));
    if (e.system) e.system->shakeRequest = f <= 9 ? f : (f <= 69 ? 10 : (f <= 79 ? 80 - f : 0));
    if (f >= 81) GoTo(e, 302);
}

void WhiteGlow(CEvent& e) {
    const int f = e.frame;
    WhiteBox(e, f < 30 ? int64_t{10} * f : 600 - int64_t{10} * f);
    if (f == 1 && e.system) e.system->PlaySe(e.sounds[5]);
    if (f >= 90) GoTo(e, 540);
}

void Appears(CEvent& e) {
    e.SetPortrait(0, 223);
}
void Vanishes(CEvent& e) {
    e.SetPortrait(0, 0);
}
constexpr LightBurst kAppear = {.atPeak = Appears, .clearLineAtPeak = true, .end = 160, .next = 660};
constexpr LightBurst kVanish = {.atPeak = Vanishes, .clearLineAtPeak = true, .end = 160, .next = 720};

void VioletGlow(CEvent& e) {
    const int f = e.frame;
    if (f <= 99) SpawnRisingSparks(e, 1, f);
    FillScreen(e, kViolet, plat::kBlendAdd, f < 60 ? int64_t{3} * f : 540 - int64_t{6} * f);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    if (f >= 120) GoTo(e, 1140);
}

constexpr Colour kPulses[] = {{255, 0, 0},   {255, 127, 0}, {255, 255, 0}, {0, 255, 85},
                              {0, 255, 255}, {0, 85, 255},  {170, 0, 255}};

void RainbowPulses(CEvent& e) {
    const int f = e.frame;
    if (f >= 1 && f <= 70) {
        const int k = (f - 1) / 10;
        FillScreen(e, kPulses[k], plat::kBlendAdd, 120 - int64_t{15} * (f - 10 * k));
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }
    if (f >= 90) GoTo(e, 1190);
}

void LongGlow(CEvent& e) {
    const int f = e.frame;
    if (f <= 179)
        SpawnRisingSparks(e, 2, f);
    else if (f <= 249)
        SpawnRisingSparks(e, 1, f);
    WhiteBox(e, f < 120 ? int64_t{3} * f : 720 - int64_t{3} * f);
    if (f == 120) e.LoadBackground(96);
    if (f >= 300) GoTo(e, 1230);
}

constexpr FrameSetup kSetup = {
    .background = kCurrentDungeonPicture, .clearParticles = true, .drawParticles = true, .sounds = kSounds};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 10},
    {.step = 10, .lastStep = 10, .kind = Row::Dialogue, .a = 10, .b = 1},
    {.step = 11, .kind = Row::Background, .frame = 60, .a = 98},
    {.step = 11, .kind = Row::StepFlash, .a = 120, .b = 12},
    {.step = 12, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 226},
    {.step = 12, .kind = Row::Goto, .frame = 60, .a = 60},
    {.step = 60, .lastStep = 120, .kind = Row::Dialogue, .a = 120, .b = 1},
    {.step = 121, .kind = Row::Call, .call = FirstPulses},
    {.step = 160, .lastStep = 180, .kind = Row::Dialogue, .a = 180, .b = 1},
    {.step = 181, .kind = Row::Sound, .frame = 1, .a = 2},
    {.step = 181, .kind = Row::Goto, .frame = 60, .a = 220},
    {.step = 220, .lastStep = 260, .kind = Row::Dialogue, .a = 260, .b = 1},
    {.step = 261, .kind = Row::Sound, .frame = 1, .a = 3},
    {.step = 261, .kind = Row::Sound, .frame = 10, .a = 3},
    {.step = 261, .kind = Row::Goto, .frame = 30, .a = 300},
    {.step = 300, .lastStep = 300, .kind = Row::Dialogue, .a = 300, .b = 1},
    {.step = 301, .kind = Row::Call, .call = OrangeBurst},
    {.step = 302, .kind = Row::StepFlash, .a = 240, .b = 400},
    {.step = 400, .lastStep = 440, .kind = Row::Dialogue, .a = 440, .b = 1},
    {.step = 441, .kind = Row::Sound, .frame = 1, .a = 2},
    {.step = 441, .kind = Row::Goto, .frame = 40, .a = 450},
    {.step = 450, .lastStep = 500, .kind = Row::Dialogue, .a = 500, .b = 1},
    {.step = 501, .kind = Row::Call, .call = WhiteGlow},
    {.step = 540, .lastStep = 540, .kind = Row::Dialogue, .a = 540, .b = 1},
    {.step = 541, .kind = Row::Background, .frame = 60, .a = 97},
    {.step = 541, .kind = Row::StepFlash, .a = 120, .b = 600},
    {.step = 600, .lastStep = 630, .kind = Row::Dialogue, .a = 630, .b = 1},
    {.step = 631, .kind = Row::LightBurst, .lightBurst = &kAppear},
    {.step = 660, .lastStep = 680, .kind = Row::Dialogue, .a = 680, .b = 1},
    {.step = 681, .kind = Row::LightBurst, .lightBurst = &kVanish},
    {.step = 720, .lastStep = 780, .kind = Row::Dialogue, .a = 780, .b = 1},
    {.step = 781, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 226},
    {.step = 781, .kind = Row::Goto, .frame = 30, .a = 790},
    {.step = 790, .lastStep = 800, .kind = Row::Dialogue, .a = 800, .b = 1},
    {.step = 801, .kind = Row::Call, .call = PulsesAfterLeaving},
    {.step = 850, .lastStep = 860, .kind = Row::Dialogue, .a = 860, .b = 1},
    {.step = 861, .kind = Row::Portrait, .frame = 1, .a = 1, .b = 216},
    {.step = 861, .kind = Row::Goto, .frame = 24, .a = 870},
    {.step = 870, .lastStep = 910, .kind = Row::Dialogue, .a = 910, .b = 1},
    {.step = 911, .kind = Row::Call, .call = LaterPulses},
    {.step = 950, .lastStep = 1040, .kind = Row::Dialogue, .a = 1040, .b = 1},
    {.step = 1041, .kind = Row::StepFlash, .a = 120, .b = 1100},
    {.step = 1100, .lastStep = 1100, .kind = Row::Dialogue, .a = 1100, .b = 1},
    {.step = 1101, .kind = Row::Call, .call = VioletGlow},
    {.step = 1140, .lastStep = 1150, .kind = Row::Dialogue, .a = 1150, .b = 1},
    {.step = 1151, .kind = Row::Call, .call = RainbowPulses},
    {.step = 1190, .lastStep = 1190, .kind = Row::Dialogue, .a = 1190, .b = 1},
    {.step = 1191, .kind = Row::Call, .call = LongGlow},
    {.step = 1230, .lastStep = 1250, .kind = Row::Dialogue, .a = 1250, .b = 1},
    {.step = 1251, .kind = Row::Portrait, .frame = 1, .a = 0, .b = 227},
    {.step = 1251, .kind = Row::Goto, .frame = 60, .a = 1300},
    {.step = 1300, .lastStep = 1330, .kind = Row::Dialogue, .a = 1330, .b = 1},
    {.step = 1331, .kind = Row::Background, .frame = 120, .a = 100},
    {.step = 1331, .kind = Row::StepFlash, .a = 240, .b = 1332},
    {.step = 1332, .kind = Row::Portrait, .frame = 1, .a = 11, .b = 200},
    {.step = 1332, .kind = Row::Goto, .frame = 50, .a = 1390},
    {.step = 1390, .lastStep = 1760, .kind = Row::Dialogue, .a = 1760, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending},
};

class CEvent_09210 final : public CEvent {
public:
    CEvent_09210(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 9210);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        return RunScript(*this, kScript);
    }
};

} // namespace event09210

std::unique_ptr<CEvent> MakeEvent_09210(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event09210::CEvent_09210>(manager, x, y, number, param, slot);
}
