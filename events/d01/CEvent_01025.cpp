// The prologue of a new game: character 15 alone on the first floor, a battle at once, the story in three runs of
// dialogue, a second battle with the same set-up, and an ending that arms the first dungeon's next events.
#include "events/d01/StoryEvents_D01.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/EventRegistry.h"
#include "events/StoryFrame.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"

// A namespace of its own per class: the event folders are compiled as unity batches.
namespace event01025 {

using namespace storyframe;

constexpr Colour kEncounter = {150, 0, 255};
constexpr int kAfterBattleMusic = 502;
constexpr int kHero = 15;
constexpr int kTownBackground = 96;

constexpr FrameSetup kSetup = {
    .slotMask = Slots({9, 10}),
    .background = 100,
    .clearParticles = true,
    .drawParticles = true,
    .advanceTownCounter = true,
};

// The party's sprite sheet of the prologue: the cell size differs from the usual sheet.
void SwapPartySprite(CEvent& e) {
    if (!e.dungeon) return;
    for (int& handle : e.dungeon->partySprite) {
        plat::DeleteImage(handle);
        handle = 0;
    }
    plat::LoadDivImage("Content/img1/Dungeon/CharaDot01.png", 32, 8, 4, 108, 144, e.dungeon->partySprite);
}

// The first hand-over copies the screen with its first flash and swaps the sprite before the battle is set up.
void BeforeFirstBattle(CEvent& e) {
    CaptureScreen(e);
    SwapPartySprite(e);
}

// The first battle's intro plays the encounter sound on its frame 10; without the sound it stays silent.
void SilenceEncounter(CEvent& e) {
    if (!e.system) return;
    int& handle = e.system->seHandles[SE_ENCOUNT];
    plat::DeleteSound(handle);
    handle = 0;
}

void ReloadEncounter(CEvent& e) {
    if (!e.system) return;
    int& handle = e.system->seHandles[SE_ENCOUNT];
    plat::DeleteSound(handle);
    handle = plat::LoadSound("Content/se1/Encount.wav", 3);
}

void RefillHeroTp(CEvent& e) {
    if (!e.system || !e.system->party) return;
    CCharacter* hero = e.system->party->characters[kHero].get();
    if (hero) hero->tp = hero->stats[STAT_MAX_TP];
}

constexpr HandOver kFirstBattle = {
    .colour = kEncounter,
    .style = kIntroQuick,
    .beforeSetup = BeforeFirstBattle,
    .afterSetup = SilenceEncounter,
};
constexpr HandOver kSecondBattle = {.colour = kEncounter, .style = kIntroQuick};
constexpr ReturnFade kFade = {.music = kAfterBattleMusic, .atStart = RefillHeroTp};

constexpr FlagWrite kArmed[] = {
    {1026, 1029, EVENT_FLAG_ARMED},
    {1039, 1039, EVENT_FLAG_ARMED},
    {0, 99, EVENT_FLAG_ARMED},
    {901, 929, EVENT_FLAG_ARMED},
};
constexpr Ending kEnding = {.writes = kArmed};

constexpr ScriptRow kScript[] = {
    HandOverRow(0, &kFirstBattle),
    Background(1, 1, kTownBackground),
    Capture(1, 30),
    GotoAt(1, 90, 2),
    Portrait(2, 1, 11, 200),
    CallAt(2, 1, ReloadEncounter),
    GotoAt(2, 60, 10),
    Dialogue(10, 30, 1),
    Portrait(31, 1, 0, 202),
    GotoAt(31, 75, 40),
    Dialogue(40, 40, 1),
    Portrait(41, 1, 9, 227),
    Portrait(41, 10, 8, 227),
    GotoAt(41, 50, 50),
    Dialogue(50, 110, 1),
    BuildUp(111, kEncounter, kEncounter),
    HandOverRow(112, &kSecondBattle),
    ReturnFadeRow(113, &kFade),
    Portrait(114, 1, 10, 200),
    GotoAt(114, 60, 150),
    Dialogue(150, 170, EVENT_STEP_ENDING),
    EndingRow(&kEnding, EVENT_STEP_ENDING),
};

class CEvent_01025 final : public CEvent {
public:
    CEvent_01025(CEventManager* manager_, int x_, int y_, int number_, int param_, int slot_) {
        ConstructEvent(*this, manager_, x_, y_, number_, param_, slot_, 1025);
    }

    // The still copy drawn whole over the first hand-over hides the dungeon beneath it.
    bool CoversNextFrame() const override {
        return CEvent::CoversNextFrame() || (step == 0 && CaptureIsOpaqueScreen());
    }

    int Update() override {
        BeginFrame(*this, kSetup);
        // What the still copy hides, and the copy itself once the intro's wipe hides the whole screen, is drawn into
        // the sink.
        const bool underCopy = step == 0 && CaptureIsOpaqueScreen();
        const bool underWipe =
            step == 0 && frame != 1 && dungeon && battle && dungeon->BattleIntroCovers(frame, kFirstBattle.style);
        const bool frameHidden = dungeon && (underCopy || underWipe) && dungeon->BeginHiddenDraws();
        DrawFrame(*this, kSetup);
        if (frameHidden) dungeon->EndHiddenDraws();
        // The still copy of the screen taken on the first frame stays under the first hand-over.
        if (step == 0 && system) {
            const bool copyHidden = underWipe && dungeon->BeginHiddenDraws();
            system->DrawImage(0, 0, images[EVENT_IMAGE_CAPTURE], 1, 0);
            if (copyHidden) dungeon->EndHiddenDraws();
        }
        return RunScript(*this, kScript);
    }
};

} // namespace event01025

std::unique_ptr<CEvent> MakeEvent_01025(CEventManager* manager, int x, int y, int number, int param, int slot) {
    return std::make_unique<event01025::CEvent_01025>(manager, x, y, number, param, slot);
}
