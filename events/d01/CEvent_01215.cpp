// Story event 01215 of dungeon 1, floor 3: the third floor's boss, fought twice. After a long talk the first battle;
// after its victory a purple veil falls, character 15 comes back into the formation with its introduction for the
// second battle against the same boss; after that victory a picture stays behind the talk through white flashes
// and sounds until the scene fades into the victory music. The ending takes character 15 out of the formation
// again, closes event 01112 and town events 00107 and 00116, and arms town event 00132.
#include "events/d01/StoryEvents_D01.h"

#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <climits>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01215 {

using namespace storyframe;

constexpr Colour kFirstEncounter = {40, 40, 255};
constexpr Colour kVeilColour = {200, 0, 255};
constexpr Colour kSparkTint = {150, 0, 255};
constexpr int kFirstBattle = 121501;
constexpr int kSecondBattle = 121502;
constexpr int kReturning = 15;
constexpr int kTalkMusic = 206;
constexpr int kVictoryMusic = 401;
constexpr int kFloorMusic = 201;
constexpr int kVoice = 116;
constexpr int kFigure = 201;

constexpr int kPicture = 10;
constexpr ExtraImage kImages[] = {{kPicture, "Content/img1/Event/Graph04.png"}};
constexpr const char* kSounds[] = {
    "Content/se1/Event/00016.ogg", "Content/se1/Event/00010.ogg", "Content/se1/Event/00017.ogg",
    "Content/se1/Event/00019.ogg", "Content/se1/Event/00011.ogg",
};
constexpr FrameSetup kSetup = {
    .slotMask = Slots({9, 10, 11}),
    .clearParticles = true,
    .drawParticles = true,
    .images = kImages,
    .sounds = kSounds,
};

constexpr int kScreenW = 1920, kScreenH = 1080;
// The picture stays behind the talk from its flash until the closing flash covers the screen.
constexpr int kPictureFirstStep = 741, kPictureLastStep = 1120, kPictureCloseStep = 1121, kPictureCloseFrame = 120;
// The sparks drift through the talk of these steps.
constexpr int kDriftFirstStep = 801, kDriftLastStep = 950;

bool PictureShown(const CEvent& e) {
    if (e.step >= kPictureFirstStep && e.step <= kPictureLastStep) return true;
    return e.step == kPictureCloseStep && e.frame >= 1 && e.frame < kPictureCloseFrame;
}

// The veil's additive strength for the step and frame; 0 where there is none.
int VeilStrength(const CEvent& e) {
    const int f = e.frame;
    const bool early = f >= 1 && f <= 120;
    if (e.step == 501 || e.step == 521) return early ? f : 0;
    if (e.step >= 502 && e.step <= 520) return 128;
    if (e.step == 1111) return f >= 1 && f <= 40 ? 3 * f : 0;
    if (e.step == 1120) return 128;
    if (e.step == 1121) return early ? 128 : 0;
    return 0;
}

void DrawScene(CEvent& e) {
    e.DrawBackdrop(1);
    CGameSystem* s = e.system;
    if (s && PictureShown(e)) {
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        s->DrawImage(0, 0, e.images[kPicture], 1, 0);
    }
    e.DrawPortraits();
    if (s) {
        const int veil = VeilStrength(e);
        plat::SetDrawBright(255, 255, 255);
        if (veil > 0)
            s->FillBox(0, 0, kScreenW, kScreenH, plat::GetColour(kVeilColour.r, kVeilColour.g, kVeilColour.b),
                       plat::kBlendAdd, veil);
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
        plat::SetDrawBright(255, 255, 255);
        s->DrawSceneParticles(50, 50);
    }
    e.DrawTextWindow(e.currentLine);
    if (e.step >= kDriftFirstStep && e.step <= kDriftLastStep) {
        SpawnDriftingSpark(e, kSparkTint);
        SpawnDriftingSpark(e, kSparkTint);
    }
}

// While the picture's own step lasts, the picture flares up over everything and fades.
void DrawPictureFlash(CEvent& e) {
    if (e.step != kPictureFirstStep || !e.system) return;
    plat::SetDrawBlendMode(plat::kBlendAdd, std::clamp(300 - 6 * e.frame, 0, 255));
    e.system->DrawImage(0, 0, e.images[kPicture], 1, 0);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

CParty* PartyOf(CEvent& e) {
    if (e.manager && e.manager->party) return e.manager->party;
    return e.system ? e.system->party : nullptr;
}

// Into the first empty entry, unless already in the formation or no entry is empty.
void BringBackCharacter(CEvent& e) {
    CParty* party = PartyOf(e);
    if (!party) return;
    for (int id : party->formation)
        if (id == kReturning) return;
    for (int& id : party->formation)
        if (id == 0) {
            id = kReturning;
            return;
        }
}

// Every entry that holds the character is left empty; the others stay where they are.
void SendCharacterAway(CEvent& e) {
    CParty* party = PartyOf(e);
    if (!party) return;
    for (int& id : party->formation)
        if (id == kReturning) id = 0;
}

void FadeOnEvenFrames(CEvent& e) {
    if (e.frame % 2 == 0) LowerMusic(e, 1);
}

void HideText(CEvent& e) {
    e.currentLine = 0;
}

constexpr HandOver kFirstHandOver = {
    .colour = kFirstEncounter, .style = kIntroLong, .battleId = kFirstBattle, .turningRings = true};
// No flash and no rings; the level of the first battle stays.
constexpr HandOver kSecondHandOver = {
    .style = kIntroLong,
    .battleId = kSecondBattle,
    .flash = false,
    .writeLevel = false,
    .ownIntroTint = true,
    .introColour = {170, 0, 255},
    .introHue = 280,
};
constexpr Pause kFirstPause = {.musicAtStart = kTalkMusic, .slotMaskAtEnd = Slots({10, 11}), .next = 410};
constexpr Pause kSecondPause = {.musicAtStart = kTalkMusic, .slotMaskAtEnd = Slots({9, 10, 11}), .next = 710};

constexpr Flash kLongFlash = {.rise = 3, .pivot = 120, .base = 720, .fall = 3};
constexpr Flash kFadingFlash = {.base = 160, .fall = 4};
constexpr Flash kQuickFlash = {.rise = 5, .pivot = 60, .base = 650, .fall = 5};

constexpr FlagWrite kWrites[] = {
    {132, 132, EVENT_FLAG_ARMED},
    {107, 107, EVENT_FLAG_DONE},
    {116, 116, EVENT_FLAG_DONE},
    {1112, 1112, EVENT_FLAG_DONE},
};
constexpr Ending kEnding = {.writes = kWrites, .music = kFloorMusic, .musicFade = 3, .effects = SendCharacterAway};

constexpr ScriptRow kScript[] = {
    {.step = 0, .kind = Row::Opening, .a = 10},
    {.step = 10, .lastStep = 30, .kind = Row::Dialogue, .a = 30, .b = 1},
    {.step = 31, .kind = Row::Portrait, .frame = 1, .a = 0, .b = kVoice},
    {.step = 31, .kind = Row::MusicFade, .a = 2, .b = 59},
    {.step = 31, .kind = Row::FullMusic, .frame = 60, .a = kTalkMusic},
    {.step = 31, .kind = Row::Goto, .frame = 60, .a = 40},
    {.step = 40, .lastStep = 340, .kind = Row::Dialogue, .a = 340, .b = 1},
    {.step = 341, .kind = Row::BuildUp, .colour = kFirstEncounter, .tint = kFirstEncounter},
    {.step = 342, .kind = Row::HandOver, .handOver = &kFirstHandOver},
    {.step = 343, .kind = Row::Pause, .pause = &kFirstPause},
    {.step = 410, .lastStep = 420, .kind = Row::Dialogue, .a = 420, .b = 10},
    {.step = 430, .kind = Row::Portrait, .frame = 1, .a = 0, .b = kVoice},
    {.step = 430, .kind = Row::Dialogue, .a = 430, .b = 10},
    {.step = 440, .lastStep = 500, .kind = Row::Dialogue, .a = 500, .b = 1},
    {.step = 501, .kind = Row::Goto, .frame = 120, .a = 510},
    {.step = 510, .lastStep = 520, .kind = Row::Dialogue, .a = 520, .b = 1},
    {.step = 521, .kind = Row::Sparks, .a = 2, .b = 179},
    {.step = 521, .kind = Row::Flash, .flash = &kLongFlash},
    {.step = 521, .kind = Row::Sound, .frame = 1, .a = 0},
    {.step = 521, .kind = Row::Portrait, .frame = 120, .a = 9, .b = kFigure},
    {.step = 521, .kind = Row::Goto, .frame = 240, .a = 530},
    {.step = 530, .lastStep = 650, .kind = Row::Dialogue, .a = 650, .b = 1},
    {.step = 651, .kind = Row::Call, .frame = 60, .call = BringBackCharacter},
    {.step = 651, .kind = Row::Introduction, .a = kReturning, .b = 652},
    {.step = 652, .kind = Row::HandOver, .handOver = &kSecondHandOver},
    {.step = 653, .kind = Row::Pause, .pause = &kSecondPause},
    {.step = 710, .kind = Row::Portrait, .frame = 1, .a = 0, .b = kVoice},
    {.step = 710, .lastStep = 740, .kind = Row::Dialogue, .a = 740, .b = 1},
    {.step = 741, .kind = Row::Flash, .flash = &kFadingFlash},
    {.step = 741, .kind = Row::Sound, .frame = 1, .a = 1},
    {.step = 741, .kind = Row::Goto, .frame = 60, .a = 750},
    {.step = 750, .lastStep = 800, .kind = Row::Dialogue, .a = 800, .b = 1},
    {.step = 801, .kind = Row::Flash, .flash = &kLongFlash},
    {.step = 801, .kind = Row::Sound, .frame = 1, .a = 2},
    {.step = 801, .kind = Row::Goto, .frame = 240, .a = 810},
    {.step = 810, .lastStep = 910, .kind = Row::Dialogue, .a = 910, .b = 1},
    {.step = 911, .kind = Row::Sparks, .a = 2, .b = 179},
    {.step = 911, .kind = Row::Flash, .flash = &kQuickFlash},
    {.step = 911, .kind = Row::Sound, .frame = 1, .a = 1},
    {.step = 911, .kind = Row::Portrait, .frame = 60, .a = 11, .b = 12},
    {.step = 911, .kind = Row::Portrait, .frame = 60, .a = 10, .b = 11},
    {.step = 911, .kind = Row::Goto, .frame = 240, .a = 920},
    {.step = 920, .lastStep = 950, .kind = Row::Dialogue, .a = 950, .b = 1},
    {.step = 951, .kind = Row::Flash, .flash = &kFadingFlash},
    {.step = 951, .kind = Row::Sound, .frame = 1, .a = 3},
    {.step = 951, .kind = Row::Goto, .frame = 40, .a = 960},
    {.step = 960, .lastStep = 1110, .kind = Row::Dialogue, .a = 1110, .b = 1},
    {.step = 1111, .kind = Row::Goto, .frame = 40, .a = 1120},
    {.step = 1120, .kind = Row::Dialogue, .a = 1120, .b = 1},
    {.step = 1121, .kind = Row::Flash, .flash = &kLongFlash},
    {.step = 1121, .kind = Row::Call, .call = FadeOnEvenFrames},
    {.step = 1121, .kind = Row::Sound, .frame = 1, .a = 4},
    {.step = 1121, .kind = Row::Portrait, .frame = 120, .a = 0, .b = 0},
    {.step = 1121, .kind = Row::Call, .frame = 120, .call = HideText},
    {.step = 1121, .kind = Row::SlotMask, .frame = 300, .a = kSlots7To11},
    {.step = 1121, .kind = Row::FullMusic, .frame = 300, .a = kVictoryMusic},
    {.step = 1121, .kind = Row::Goto, .frame = 300, .a = 1130},
    {.step = 1130, .lastStep = 1300, .kind = Row::Dialogue, .a = 1300, .b = EVENT_STEP_ENDING},
    {.step = EVENT_STEP_ENDING, .lastStep = INT_MAX, .kind = Row::Ending, .ending = &kEnding},
};

class CEvent_01215 final : public CEvent {
public:
    CEvent_01215(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1215);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawScene(*this);
        const int result = RunScript(*this, kScript);
        DrawPictureFlash(*this);
        return result;
    }
};

} // namespace event01215

std::unique_ptr<CEvent> MakeEvent_01215(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01215::CEvent_01215>(manager, x, y, number, param, slot);
}
