// Story event 01027 of dungeon 1, floor 1: the prologue's last battle, the vision of the two pictures with rising
// particles, shake and a white-out, then the new start (the party moved, money and experience reset, character 1
// alone in the formation) and the talk in the town backgrounds before the return to the dungeon.
#include "events/d01/StoryEvents_D01.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01027 {

using namespace storyframe;

constexpr Colour kPurple{150, 0, 255};
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr int kScreenW = 1920, kScreenH = 1080;

// Images and sounds of the set-up.
constexpr int kVisionImage = 0;
constexpr int kCrestImage = 1;
constexpr int kPulseSound = 0;
constexpr int kBurstSound = 1;
constexpr int kWhiteOutSound = 2;
constexpr ExtraImage kImages[] = {{kVisionImage, "Content/img1/Event/Graph03.png"},
                                  {kCrestImage, "Content/img1/Title/Graph01.png"}};
constexpr const char* kSounds[] = {"Content/se1/Event/00018.ogg", "Content/se1/Event/00012.ogg",
                                   "Content/se1/Event/00017.ogg"};
constexpr FrameSetup kSetup{.slotMask = kSlots7To11,
                            .background = 96,
                            .clearParticles = true,
                            .drawParticles = true,
                            .advanceTownCounter = true,
                            .images = kImages,
                            .sounds = kSounds};

// Music after the battle, from the new start, and back in the dungeon.
constexpr int kMusicAfterBattle = 502;
constexpr int kMusicNewStart = 101;
constexpr int kMusicDungeon = 201;
// Where the new start puts the party on the same floor.
constexpr int kNewStartX = 76, kNewStartY = 74;
// Kill counts the prologue's battles added that the new start takes back.
struct KillRefund {
    int kind;
    int count;
};
constexpr KillRefund kKillRefunds[] = {{112, 6}, {206, 8}};
constexpr int64_t kStartMoney = 100;

// The vision picture's column, and its resting row.
constexpr int kVisionX = 1536, kVisionY = 540;
constexpr int kCentreX = 960, kCentreY = 540;
constexpr double kVisionScale = 0.7;

// ---- Particles

// A particle recipe: the random parts are `base + random 0..spread`.
struct Spread {
    int base;
    int spread;
};
struct ParticleKind {
    Spread speed;
    Spread speedDivisor;
    int turn; // random -turn..turn
    Spread scale;
    Spread alpha;
    // The alpha step is -(base + random 0..spread).
    Spread fade;
};
// Rising from below the screen, small and large.
constexpr ParticleKind kRisingSmall{{1000, 20000}, {115, 0}, 33, {100, 2400}, {1200, 0}, {40, 0}};
constexpr ParticleKind kRisingLarge{{8000, 22000}, {107, 0}, 33, {100, 4800}, {1200, 0}, {40, 0}};
// Drifting up around the vision picture.
constexpr ParticleKind kAroundVision{{500, 5000}, {108, 7}, 60, {50, 2000}, {1000, 2000}, {20, 20}};
// Below the screen, in hundredths of a pixel.
constexpr int kRisingStartY = 118800;
constexpr int kAroundSpread = 320;

int Pick(Spread s) {
    return s.spread > 0 ? s.base + plat::Rand(s.spread) : s.base;
}

enum class Pool { Scene, Overlay };

void Spawn(CEvent& e, Pool pool, int x, int y, const ParticleKind& k) {
    if (!e.system) return;
    CGameSystem& s = *e.system;
    const int speed = Pick(k.speed);
    const int speedDivisor = Pick(k.speedDivisor);
    const int turn = CGameSystem::RandomSigned(k.turn);
    const int scale = Pick(k.scale);
    const int scaleDivisor = 102 + plat::Rand(2);
    const int alpha = Pick(k.alpha);
    const int fade = -Pick(k.fade);
    const Colour c = kPurple;
    if (pool == Pool::Scene)
        s.SpawnSceneParticle(x, y, c.r, c.g, c.b, c.r, c.g, c.b, speed, speedDivisor, -9000, turn, scale, scaleDivisor,
                             alpha, fade, 1);
    else
        s.SpawnOverlayParticle(x, y, c.r, c.g, c.b, c.r, c.g, c.b, speed, speedDivisor, -9000, turn, scale,
                               scaleDivisor, alpha, fade, 1);
}

void SpawnRising(CEvent& e, Pool pool, const ParticleKind& k) {
    const int x = plat::Rand(kScreenW) * 100;
    Spawn(e, pool, x, kRisingStartY, k);
}

void SpawnAroundVision(CEvent& e, int imageY) {
    const int x = (kVisionX + CGameSystem::RandomSigned(kAroundSpread)) * 100;
    const int y = (imageY + CGameSystem::RandomSigned(kAroundSpread)) * 100;
    Spawn(e, Pool::Overlay, x, y, kAroundVision);
}

// ---- Scene layers, drawn before the step's work

void DrawPicture(CEvent& e, int image, int x, int y, double scale) {
    if (e.system) e.system->DrawRotatedImage(x, y, scale, 0.0, e.images[image], 1, 0, 1);
}

void DrawPictureFaded(CEvent& e, int image, int x, int y, double scale, int opacity) {
    plat::SetDrawBlendMode(plat::kBlendAlpha, std::clamp(opacity, 0, 255));
    DrawPicture(e, image, x, y, scale);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void FullScreenBox(CEvent& e, uint32_t colour, int blend, int strength) {
    if (e.system) e.system->FillBox(0, 0, kScreenW, kScreenH, colour, blend, std::clamp(strength, 0, 255));
}

bool Within(int f, int first, int last) {
    return f >= first && f <= last;
}

int ShakeFor(int step, int f) {
    if (step == 221 && Within(f, 1, 60)) return f / 10;
    if (step >= 230 && step <= 251) return 6;
    if (step == 252 && Within(f, 61, 180)) return f / 10;
    if (step == 253 && Within(f, 1, 120)) return 18 - f / 7;
    return 0;
}

void DrawSceneLayers(CEvent& e) {
    const int step = e.step, f = e.frame;
    const bool whiteOut = step == 254 && Within(f, 1, 240);

    // The light swells, holds, and covers the screen.
    if (step == 252 && Within(f, 61, 180)) FullScreenBox(e, kWhite, plat::kBlendAdd, 3 * f - 180);
    if (step == 253 || whiteOut) FullScreenBox(e, kWhite, plat::kBlendNone, 255);

    if ((step == 221 && Within(f, 1, 60)) || (step >= 230 && step <= 253)) {
        SpawnRising(e, Pool::Scene, kRisingSmall);
        SpawnRising(e, Pool::Scene, kRisingSmall);
    }
    if (step == 252 && Within(f, 61, 180)) SpawnRising(e, Pool::Scene, kRisingLarge);
    if (step == 253) SpawnRising(e, Pool::Overlay, kRisingLarge);
    if (whiteOut) {
        SpawnRising(e, Pool::Overlay, kRisingLarge);
        SpawnRising(e, Pool::Overlay, kRisingLarge);
    }
    if (e.system) e.system->shakeRequest = ShakeFor(step, f);

    // The vision descends into view, stays, leaves upwards and returns larger at the centre.
    if (step == 181 && Within(f, 1, 120)) {
        const int y = CGameSystem::Tween(kVisionY, 80, TWEEN_EASE_OUT, 2.0, f);
        DrawPictureFaded(e, kVisionImage, kVisionX, y, kVisionScale, 4 * f);
        SpawnAroundVision(e, y);
    }
    if (step >= 190 && step <= 250) {
        DrawPicture(e, kVisionImage, kVisionX, kVisionY, kVisionScale);
        SpawnAroundVision(e, kVisionY);
    }
    if (step == 251 && Within(f, 1, 120)) {
        const int y = kVisionY - CGameSystem::Tween(kVisionY, 60, TWEEN_EASE_IN, 2.0, f);
        DrawPictureFaded(e, kVisionImage, kVisionX, y, kVisionScale, 255 - 6 * f);
        SpawnAroundVision(e, y);
    }
    if (step == 251 && Within(f, 121, 240)) {
        const int y = CGameSystem::Tween(kCentreY, 80, TWEEN_EASE_OUT, 2.0, f - 120);
        DrawPictureFaded(e, kVisionImage, kCentreX, y, 1.0, 3 * (f - 120));
    }
    if (step == 252 || step == 253 || whiteOut) DrawPicture(e, kVisionImage, kCentreX, kCentreY, 1.0);

    // The crest closes in over the vision and stays.
    if (step == 253 && Within(f, 1, 120)) DrawPictureFaded(e, kCrestImage, kCentreX, kCentreY, 3.2 - 0.01 * f, f);
    if ((step == 253 && Within(f, 121, 360)) || whiteOut) DrawPicture(e, kCrestImage, kCentreX, kCentreY, 2.0);
}

// ---- Work of single steps

CParty* PartyOf(CEvent& e) {
    if (e.manager && e.manager->party) return e.manager->party;
    return e.system ? e.system->party : nullptr;
}

// Everyone in the formation enters the last battle with full MP.
void RefillFormationMp(CEvent& e) {
    CParty* party = PartyOf(e);
    if (!party) return;
    for (int id : party->formation) {
        if (id == 0) continue;
        if (CCharacter* c = party->Character(id)) c->mp = c->stats[STAT_MAX_MP];
    }
}

constexpr HandOver kHandOver{.colour = kPurple, .style = kIntroLong, .beforeSetup = RefillFormationMp};
constexpr ReturnFade kReturnFade{.music = kMusicAfterBattle};

// The vision's pulses, then the light and the sound that opens the white-out.
void PulseStep(CEvent& e) {
    const int f = e.frame;
    if (!Within(f, 1, 45)) return;
    FullScreenBox(e, plat::GetColour(200, 0, 255), plat::kBlendAdd, 100 - 10 * (f % 15));
    if (f % 15 == 1 && e.system) e.system->PlaySe(e.sounds[kPulseSound]);
}

// The game proper begins: the party's own sprite, a new place on the floor, money and experience from nothing.
void NewStart(CEvent& e) {
    if (CDungeon* d = e.dungeon) {
        for (int& image : d->partySprite) {
            plat::DeleteImage(image);
            image = 0;
        }
        plat::LoadDivImage("Content/img1/Dungeon/CharaDot00.png", 32, 8, 4, 96, 128, d->partySprite);
        d->x = kNewStartX;
        d->y = kNewStartY;
        d->facing = FACING_UP;
    }
    CParty* party = PartyOf(e);
    if (!party) return;
    for (const KillRefund& r : kKillRefunds)
        party->killCounts[r.kind] = std::max(0, AddSaturate(party->killCounts[r.kind], -int64_t{r.count}));
    party->money = kStartMoney;
    party->totalMoney = kStartMoney;
    party->totalExp = 0;
    for (int id = 1; id <= PLAYABLE_CHARACTER_COUNT; ++id)
        if (CCharacter* c = party->Character(id)) c->exp = 0;
}

void WhiteOutStep(CEvent& e) {
    const int f = e.frame;
    if (f % 2 == 0 && f <= 240) LowerMusic(e, 1);
    if (f == 360) {
        e.LoadBackground(0);
        StartMusic(e, kMusicNewStart);
        NewStart(e);
    }
    e.StepFlash(660, 309, kBlack, plat::kBlendAlpha);
}

void ToTownSquareStep(CEvent& e) {
    if (e.frame == 60) e.LoadBackground(5);
    e.StepFlash(120, 392, kBlack, plat::kBlendAlpha);
}

void BackToDungeonStep(CEvent& e) {
    const int f = e.frame;
    if (f <= 120) LowerMusic(e, 1);
    if (f == 120) {
        e.LoadBackground(100);
        StartMusic(e, kMusicDungeon);
    }
    e.StepFlash(240, 982, kBlack, plat::kBlendAlpha);
}

void OnlyRightSlots(CEvent& e) {
    e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1);
}

void AllRightSlots(CEvent& e) {
    e.EnablePortraitSlots(0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1);
}

void WhiteFlashFade(CEvent& e, int next) {
    e.StepFade(next, 20, static_cast<int>(kWhite), 128, -12);
}
void Fade681(CEvent& e) {
    WhiteFlashFade(e, 690);
}
void Fade691(CEvent& e) {
    WhiteFlashFade(e, 700);
}
void Fade701(CEvent& e) {
    WhiteFlashFade(e, 710);
}

// Character 15 leaves and character 1 stands alone on a floor seen afresh.
void PartyReset(CEvent& e) {
    if (CDungeon* d = e.dungeon) {
        for (auto& column : d->automap)
            std::fill(std::begin(column), std::end(column), 0);
        d->RevealAround(d->x, d->y);
    }
    CParty* party = PartyOf(e);
    if (!party) return;
    party->joined[15] = 0;
    party->joined[1] = 1;
    std::fill(std::begin(party->formation), std::end(party->formation), 0);
    std::fill(std::begin(party->formationBackup), std::end(party->formationBackup), 0);
    party->formation[0] = 1;
    party->formationBackup[0] = 1;
}

constexpr FlagWrite kEndingWrites[] = {{1030, 1030, EVENT_FLAG_LOCKED}};
constexpr Ending kEnding{.writes = kEndingWrites};

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 7, 227),
    GotoAt(1, 60, 10),
    Dialogue(10, 10, 1),
    Portrait(11, 1, 11, 200),
    GotoAt(11, 60, 20),
    Dialogue(20, 30, 1),
    BuildUp(31, kPurple, kPurple),
    HandOverRow(32, &kHandOver),
    ReturnFadeRow(33, &kReturnFade),
    Portrait(34, 1, 11, 200),
    GotoAt(34, 60, 70),
    Dialogue(70, 80, 1),
    Portrait(81, 1, 7, 202),
    GotoAt(81, 60, 90),
    Dialogue(90, 180, 1),
    GotoAt(181, 120, 190),
    Dialogue(190, 220, 1),
    GotoAt(221, 60, 230),
    Dialogue(230, 250, 1),
    GotoAt(251, 240, 252),
    Call(252, PulseStep),
    Sound(252, 61, kBurstSound),
    GotoAt(252, 180, 253),
    Sound(253, 55, kWhiteOutSound),
    GotoAt(253, 360, 254),
    Call(254, WhiteOutStep),
    Portrait(309, 60, 11, 4),
    GotoAt(309, 120, 310),
    Dialogue(310, 390, 1),
    Call(391, ToTownSquareStep),
    Portrait(392, 1, 11, 1),
    GotoAt(392, 60, 420),
    Dialogue(420, 510, 1),
    Portrait(511, 1, 7, 6),
    GotoAt(511, 10, 520),
    Dialogue(520, 520, 1),
    Portrait(521, 1, 8, 9),
    CallAt(521, 30, OnlyRightSlots),
    GotoAt(521, 30, 530),
    Dialogue(530, 680, 1),
    Call(681, Fade681),
    Dialogue(690, 690, 1),
    Call(691, Fade691),
    Dialogue(700, 700, 1),
    Call(701, Fade701),
    Dialogue(710, 740, 1),
    Portrait(741, 1, 8, 0),
    CallAt(741, 60, AllRightSlots),
    GotoAt(741, 60, 750),
    Dialogue(750, 980, 1),
    Call(981, BackToDungeonStep),
    Portrait(982, 30, 10, 1),
    GotoAt(982, 90, 1040),
    Dialogue(1040, 1060, EVENT_STEP_ENDING),
    CallThroughAt(EVENT_STEP_ENDING, INT32_MAX, 1, PartyReset),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01027 final : public CEvent {
public:
    CEvent_01027(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1027);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        DrawSceneLayers(*this);
        return RunScript(*this, kScript);
    }
};

} // namespace event01027

std::unique_ptr<CEvent> MakeEvent_01027(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01027::CEvent_01027>(manager, x, y, number, param, slot);
}
