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
    .background = kFirstDungeonPicture,
    .clearParticles = true,
    .drawParticles = true,
    .imagesBeforeBackground = kImages,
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
        SpawnDriftingSpark(e, kSparkTint, false);
        SpawnDriftingSpark(e, kSparkTint, false);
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
    Opening(0, 10, kOpeningFrames),
    Dialogue(10, 30, 1),
    Portrait(31, 1, 0, kVoice),
    MusicFade(31, 2, 59),
    FullMusic(31, 60, kTalkMusic),
    GotoAt(31, 60, 40),
    Dialogue(40, 340, 1),
    BuildUp(341, kFirstEncounter, kFirstEncounter),
    HandOverRow(342, &kFirstHandOver),
    PauseRow(343, &kFirstPause),
    Dialogue(410, 420, 10),
    Portrait(430, 1, 0, kVoice),
    Dialogue(430, 430, 10),
    Dialogue(440, 500, 1),
    GotoAt(501, 120, 510),
    Dialogue(510, 520, 1),
    Sparks(521, 2, 179, kViolet),
    FlashRow(521, &kLongFlash),
    Sound(521, 1, 0),
    Portrait(521, 120, 9, kFigure),
    GotoAt(521, 240, 530),
    Dialogue(530, 650, 1),
    CallAt(651, 60, BringBackCharacter),
    Introduction(651, kReturning, 652),
    HandOverRow(652, &kSecondHandOver),
    PauseRow(653, &kSecondPause),
    Portrait(710, 1, 0, kVoice),
    Dialogue(710, 740, 1),
    FlashRow(741, &kFadingFlash),
    Sound(741, 1, 1),
    GotoAt(741, 60, 750),
    Dialogue(750, 800, 1),
    FlashRow(801, &kLongFlash),
    Sound(801, 1, 2),
    GotoAt(801, 240, 810),
    Dialogue(810, 910, 1),
    Sparks(911, 2, 179, kViolet),
    FlashRow(911, &kQuickFlash),
    Sound(911, 1, 1),
    Portrait(911, 60, 11, 12),
    Portrait(911, 60, 10, 11),
    GotoAt(911, 240, 920),
    Dialogue(920, 950, 1),
    FlashRow(951, &kFadingFlash),
    Sound(951, 1, 3),
    GotoAt(951, 40, 960),
    Dialogue(960, 1110, 1),
    GotoAt(1111, 40, 1120),
    Dialogue(1120, 1120, 1),
    FlashRow(1121, &kLongFlash),
    Call(1121, FadeOnEvenFrames),
    Sound(1121, 1, 4),
    Portrait(1121, 120, 0, 0),
    CallAt(1121, 120, HideText),
    EnableSlots(1121, 300, kSlots7To11),
    FullMusic(1121, 300, kVictoryMusic),
    GotoAt(1121, 300, 1130),
    Dialogue(1130, 1300, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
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
