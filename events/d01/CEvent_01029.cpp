// Story event 01029 of dungeon 1, floor 1: characters 3 and 2 join character 1. A long talk in the dungeon and the
// town backgrounds, a cyan burst with particles falling from the top of the screen, three introductions with their
// joins, and a fade to black after which the party of 1, 2 and 3 leaves the dungeon for the town.
#include "events/d01/StoryEvents_D01.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "town/CTown.h"

#include <algorithm>
#include <cstdint>

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01029 {

using namespace storyframe;

constexpr Colour kCyan{0, 200, 255};
constexpr uint32_t kBlack = 0x000000;
constexpr int kScreenW = 1920, kScreenH = 1080;

constexpr int kBurstSound = 0;
constexpr const char* kSounds[] = {"Content/se1/Event/00008.wav"};
constexpr FrameSetup kSetup{
    .slotMask = kSlots7To11, .background = 100, .clearParticles = true, .drawParticles = true, .sounds = kSounds};

constexpr int kMusicMiddle = 206;
constexpr int kMusicAfterBurst = 201;
constexpr int kMusicTown = 101;

// The introductions: character, the step that shows it, and how far the step moves on after its join.
struct Introduction {
    int step;
    int character;
    int advance;
};
constexpr Introduction kIntroductions[] = {{1221, 1, 1}, {1222, 3, 1}, {1223, 2, EVENT_STEP_ENDING}};
// OK is looked at from this frame of an introduction on.
constexpr int kIntroductionWait = 120;
constexpr int kIntroductionClearFrame = 30;

// The party that leaves for the town, in front-row slots 0 to 2.
constexpr int kDepartingFormation[] = {1, 2, 3};
// Fewer wins than this start counting again from 0.
constexpr int kKeptWins = 10;
constexpr FlagWrite kDepartureFlags[] = {
    {1029, 1029, EVENT_FLAG_DONE},  {1030, 1030, EVENT_FLAG_ARMED}, {101, 106, EVENT_FLAG_ARMED},
    {1032, 1038, EVENT_FLAG_ARMED}, {1039, 1039, EVENT_FLAG_DONE},
};
constexpr int kDepartureFrame = 61;

CParty* PartyOf(CEvent& e) {
    if (e.manager && e.manager->party) return e.manager->party;
    return e.system ? e.system->party : nullptr;
}

void FullScreenBox(CEvent& e, uint32_t colour, int blend, int strength) {
    if (e.system) e.system->FillBox(0, 0, kScreenW, kScreenH, colour, blend, std::clamp(strength, 0, 255));
}

// Falling from just above the screen during the burst.
void SpawnFall(CEvent& e) {
    if (!e.system) return;
    const int x = plat::Rand(kScreenW) * 100;
    const int y = -plat::Rand(108) * 100;
    const int speed = 20000 + plat::Rand(40000);
    const int turn = CGameSystem::RandomSigned(33);
    const int scale = 100 + plat::Rand(10000);
    const int scaleDivisor = 102 + plat::Rand(2);
    const Colour c = kCyan;
    e.system->SpawnOverlayParticle(x, y, c.r, c.g, c.b, c.r, c.g, c.b, speed, 115, 9000, turn, scale, scaleDivisor,
                                   1200, -40, 1);
}

bool Within(int f, int first, int last) {
    return f >= first && f <= last;
}

// ---- Work of single steps

void FirstDarkStep(CEvent& e) {
    const int f = e.frame;
    if (f <= 60) LowerMusic(e, 2);
    if (f == 60) StartMusic(e, kMusicMiddle);
    e.StepFlash(120, 22, kBlack, plat::kBlendAlpha);
}

void BurstStep(CEvent& e) {
    const int f = e.frame;
    const uint32_t cyan = plat::GetColour(kCyan.r, kCyan.g, kCyan.b);
    if (Within(f, 1, 40)) FullScreenBox(e, cyan, plat::kBlendAdd, 3 * f);
    if (f == 41 && e.system) e.system->PlaySe(e.sounds[kBurstSound]);
    if (Within(f, 41, 160)) FullScreenBox(e, cyan, plat::kBlendAdd, 120);
    if (Within(f, 41, 140)) {
        SpawnFall(e);
        SpawnFall(e);
    }
    if (e.system) e.system->shakeRequest = Within(f, 41, 160) ? 10 : 0;
    if (Within(f, 100, 260)) FullScreenBox(e, kBlack, plat::kBlendAlpha, 5 * f - 500);
    if (f == 260) {
        GoTo(e, 252);
        e.SetPortraits(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        e.currentLine = 0;
    }
}

void AfterBurstStep(CEvent& e) {
    const int f = e.frame;
    if (Within(f, 1, 120)) FullScreenBox(e, kBlack, plat::kBlendAlpha, 300 - 3 * f);
    if (f <= 120) LowerMusic(e, 1);
    if (f == 121) StartMusic(e, kMusicAfterBurst);
}

void ToTownStep(CEvent& e) {
    const int f = e.frame;
    if (f <= 120) LowerMusic(e, 1);
    if (f == 120) {
        e.LoadBackground(0);
        StartMusic(e, kMusicTown);
    }
    e.StepFlash(240, 502, kBlack, plat::kBlendAlpha);
}

void ToTownSquareStep(CEvent& e) {
    if (e.frame == 45) e.LoadBackground(5);
    e.StepFlash(90, 732, kBlack, plat::kBlendAlpha);
}

void IntroductionStep(CEvent& e) {
    for (const Introduction& intro : kIntroductions) {
        if (intro.step != e.step) continue;
        const int f = e.frame;
        CParty* party = PartyOf(e);
        if (party) party->DrawCharacterIntro(intro.character, f, 1);
        if (f == kIntroductionClearFrame) {
            for (int slot = 11; slot >= 7; --slot)
                e.SetPortrait(slot, 0);
            e.currentLine = 0;
        }
        if (f >= kIntroductionWait && e.system && e.system->IsTriggered(BUTTON_OK)) {
            GoTo(e, e.step + intro.advance);
            if (CTown* town = e.system->town) {
                town->textScrollMax = 0;
                town->textScroll = 0;
            }
            // Joining someone who already belongs changes nothing.
            if (party) party->JoinCharacter(intro.character);
        }
        return;
    }
}

// The flags that open the town scenes and the next markers, the floor's map kept, and the new party.
void Depart(CEvent& e) {
    if (e.manager)
        for (const FlagWrite& w : kDepartureFlags)
            for (int n = w.first; n <= w.last; ++n)
                e.manager->SetFlag(n, w.value);
    if (CDungeon* d = e.dungeon) d->SaveAutomap(d->dungeonNo, d->floorNo);
    CParty* party = PartyOf(e);
    if (!party) return;
    for (int* row : {party->formationBackup, party->formation}) {
        std::fill(row, row + 12, 0);
        std::copy(std::begin(kDepartingFormation), std::end(kDepartingFormation), row);
    }
    if (party->battlesWon < kKeptWins) party->battlesWon = 0;
}

int RunDeparture(CEvent& e) {
    const int f = e.frame;
    FullScreenBox(e, kBlack, plat::kBlendAlpha, 5 * f);
    if (f == 1) e.currentLine = 0;
    if (f < kDepartureFrame) return EVENT_CONTINUE;
    Depart(e);
    return EVENT_FINISHED_LEAVE_DUNGEON;
}

constexpr ScriptRow kScript[] = {
    Opening(0, 1, kOpeningFrames),
    Portrait(1, 1, 11, 1),
    GotoAt(1, 40, 10),
    Dialogue(10, 20, 1),
    CallThrough(21, 21, FirstDarkStep),
    Portrait(22, 1, 10, 9),
    Portrait(22, 51, 9, 2),
    Portrait(22, 61, 8, 3),
    Portrait(22, 71, 7, 203),
    GotoAt(22, 131, 60),
    Dialogue(60, 200, 1),
    Portrait(201, 1, 7, 0),
    Portrait(201, 1, 11, 203),
    GotoAt(201, 40, 210),
    Dialogue(210, 250, 1),
    CallThrough(251, 251, BurstStep),
    CallThrough(252, 252, AfterBurstStep),
    Portrait(252, 181, 11, 1),
    GotoAt(252, 241, 330),
    Dialogue(330, 340, 1),
    Portrait(341, 1, 9, 2),
    Portrait(341, 31, 8, 3),
    GotoAt(341, 91, 350),
    Dialogue(350, 500, 1),
    CallThrough(501, 501, ToTownStep),
    Portrait(502, 1, 11, 1),
    GotoAt(502, 41, 560),
    Dialogue(560, 730, 1),
    CallThrough(731, 731, ToTownSquareStep),
    Portrait(732, 1, 11, 100),
    GotoAt(732, 41, 790),
    Dialogue(790, 1220, 1),
    CallThrough(1221, 1223, IntroductionStep),
};

class CEvent_01029 final : public CEvent {
public:
    CEvent_01029(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1029);
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        DrawFrame(*this, kSetup);
        if (step >= 252 && step <= 500) {
            // The sparkles that drift upwards over the middle of the scene.
            SpawnDriftingSpark(*this, kCyan, false);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
        }
        if (step >= EVENT_STEP_ENDING) return RunDeparture(*this);
        return RunScript(*this, kScript);
    }
};

} // namespace event01029

std::unique_ptr<CEvent> MakeEvent_01029(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01029::CEvent_01029>(manager, x, y, number, param, slot);
}
