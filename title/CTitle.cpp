#include "title/CTitle.h"

#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "menu/CMenu.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "system/io/Path.h"
#include "town/CTown.h"

#include <algorithm>
#include <iterator>

namespace title_scene {

constexpr int kTitleEntries = 5;
constexpr int kMenuNewGame = 1;
constexpr int kMenuLoad = 2;
constexpr int kMenuOptions = 3;
constexpr int kMenuHelp = 4;
constexpr int kMenuQuit = 5;

// The new-game sequence: the second sound stops on kEncounterFrame, every frame from kSlowMotionFrame on is held
// longer.
constexpr int kEncounterFrame = 360;
constexpr int kSlowMotionFrame = 363;
constexpr int kSlowMs = 35;
constexpr int kStartX = 57;
constexpr int kStartY = 123;
constexpr int kStartEntry = 1;
constexpr int kProloguePosition = 100;

constexpr int kLoadTransitionFrame = 60;
constexpr int kQuitFrames = 60;
constexpr int kQuitFadeStep = 2;
constexpr int kHelpScrollStep = 30;

struct ImageFile {
    int index;
    const char* path;
};
// The logo (entry 0) depends on the language and is loaded apart.
constexpr ImageFile kImageFiles[] = {
    {1, "Content/img1/Title/01.png"},  {3, "Content/img1/Title/03.png"},  {4, "Content/img1/Title/04.png"},
    {5, "Content/img1/Title/05.png"},  {6, "Content/img1/Title/06.png"},  {7, "Content/img1/Title/07.png"},
    {8, "Content/img1/Title/08.png"},  {9, "Content/img1/Title/09.png"},  {10, "Content/img1/Title/10.png"},
    {11, "Content/img1/Title/11.png"}, {12, "Content/img1/Title/12.png"},
};

void ReadAllSlotHeaders(CGameSystem& s) {
    for (int k = 1; k <= CGameSystem::SAVE_SLOT_COUNT; ++k)
        s.ReadSlotHeader(k);
}

} // namespace title_scene

CTitle::CTitle(CGameSystem* system_) : system(system_) {
    using namespace title_scene;
    const bool english = system->language == LANG_ENGLISH;
    images[0] = plat::LoadImage(english ? "Content/img1/Title/00_EN.png" : "Content/img1/Title/00.png");
    for (const ImageFile& file : kImageFiles)
        images[file.index] = plat::LoadImage(file.path);
    sounds[0] = plat::LoadSound("Content/se1/Title/00000.ogg", 3);
    sounds[1] = plat::LoadSound("Content/se1/Title/00001.ogg", 3);
    // One header line, then lines 2..9999; lines past the end of a short file stay empty.
    text.LoadLines(io::TextPath(system->language, "Title.tsv"), 1, 9998, 2);
}

void CTitle::Update() {
    Draw();
    switch (state) {
    case TITLE_INTRO:
        UpdateIntro();
        break;
    case TITLE_MENU:
        UpdateMenu();
        break;
    case TITLE_NEW_GAME:
        UpdateNewGame();
        break;
    case TITLE_LOAD_LIST:
        UpdateLoadList();
        break;
    case TITLE_LOAD_START:
        UpdateLoadStart();
        break;
    case TITLE_OPTIONS:
        if (system->menu) system->menu->UpdateOptions();
        break;
    case TITLE_HELP:
        UpdateHelp();
        break;
    case TITLE_QUIT:
        UpdateQuit();
        break;
    default:
        break;
    }
}

void CTitle::UpdateIntro() {
    CGameSystem& s = *system;
    ++stateFrame;
    if (stateFrame == 1) s.PlayBgm(BGM_TITLE);
    if (stateFrame >= kIntroFrames || s.IsTriggered(BUTTON_OK) || s.IsTriggered(BUTTON_CANCEL)) {
        state = TITLE_MENU;
        stateFrame = 0;
    }
}

void CTitle::UpdateMenu() {
    using namespace title_scene;
    CGameSystem& s = *system;
    // The menu, the load list and help wait for a key without end, and the highlight and list timers carry on into
    // the next state, so the counters stop at the top instead of overflowing.
    stateFrame = AddSaturate(stateFrame, 1);
    highlightTimer = AddSaturate(highlightTimer, 1);
    if (s.IsTriggered(BUTTON_UP)) {
        menuCursor = menuCursor <= 1 ? kTitleEntries : menuCursor - 1;
        highlightTimer = 0;
        s.PlaySystemSe(SE_SELECT);
    } else if (s.IsTriggered(BUTTON_DOWN)) {
        menuCursor = menuCursor >= kTitleEntries ? 1 : menuCursor + 1;
        highlightTimer = 0;
        s.PlaySystemSe(SE_SELECT);
    } else if (s.IsTriggered(BUTTON_OK)) {
        switch (menuCursor) {
        case kMenuNewGame:
            state = TITLE_NEW_GAME;
            selectedSlot = 1;
            stateFrame = 0;
            s.PlaySe(sounds[0]);
            s.PlaySe(sounds[1]);
            s.frameCounter = 0;
            listTimer = 0;
            ReadAllSlotHeaders(s);
            break;
        case kMenuLoad:
            state = TITLE_LOAD_LIST;
            selectedSlot = 1;
            s.frameCounter = 0;
            listTimer = 0;
            ReadAllSlotHeaders(s);
            break;
        case kMenuOptions:
            state = TITLE_OPTIONS;
            s.frameCounter = 0;
            break;
        case kMenuHelp:
            state = TITLE_HELP;
            listTimer = 0;
            if (town) town->textScrollMax = town->textScroll = 0;
            break;
        case kMenuQuit:
            state = TITLE_QUIT;
            s.frameCounter = 0;
            break;
        default:
            // A cursor written from outside the menu's range: show the menu again from Load.
            menuCursor = kMenuLoad;
            return;
        }
        s.PlaySystemSe(SE_DECISION);
    } else if (s.IsTriggered(BUTTON_CANCEL)) {
        menuCursor = kMenuQuit;
        highlightTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
    }
}

void CTitle::UpdateNewGame() {
    using namespace title_scene;
    CGameSystem& s = *system;
    ++stateFrame;
    highlightTimer = AddSaturate(highlightTimer, 1);
    listTimer = AddSaturate(listTimer, 1);
    if (stateFrame == kEncounterFrame) {
        plat::StopSound(sounds[1]);
        s.PlaySystemSe(SE_ENCOUNT);
    }
    // The last frames before the switch are held longer: a slow-motion effect (instant under the virtual clock).
    if (stateFrame >= kSlowMotionFrame) plat::WaitMs(kSlowMs);
    if (stateFrame == kNewGameFrames) StartNewGame();
}

void CTitle::StartNewGame() {
    using namespace title_scene;
    CGameSystem& s = *system;
    // Floors that cannot be made unseen leave the game as it was: the menu comes back with the error sound.
    if (!s.LoadGame(CGameSystem::NEW_GAME_SLOT)) {
        state = TITLE_MENU;
        stateFrame = 0;
        s.PlaySystemSe(SE_ERROR);
        return;
    }
    s.currentSlot = selectedSlot;
    if (CEventManager* events = s.eventManager)
        events->current = events->CreateEvent(kProloguePosition, kProloguePosition, EVENT_PROLOGUE, 0, -1);
    if (party) std::copy(std::begin(party->formation), std::end(party->formation), std::begin(party->formationBackup));
    s.scene = SCENE_DUNGEON;
    if (town) town->SetEntryPosition(kStartEntry);
    if (dungeon) {
        dungeon->x = kStartX;
        dungeon->y = kStartY;
        dungeon->facing = FACING_RIGHT;
        dungeon->EnterFloor(dungeon->dungeonNo, dungeon->floorNo);
        dungeon->RevealAround(kStartX, kStartY);
    }
}

void CTitle::UpdateLoadList() {
    CGameSystem& s = *system;
    stateFrame = AddSaturate(stateFrame, 1);
    highlightTimer = AddSaturate(highlightTimer, 1);
    listTimer = AddSaturate(listTimer, 1);
    const int before = selectedSlot;
    s.MoveCursorInRange(selectedSlot, 1, CGameSystem::SAVE_SLOT_COUNT, listTimer);
    if (selectedSlot != before) return;
    if (s.IsTriggered(BUTTON_OK)) {
        const bool inRange = selectedSlot >= 1 && selectedSlot <= CGameSystem::SAVE_SLOT_COUNT;
        if (!inRange || s.slotSummaries[selectedSlot].used == 0) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        state = TITLE_LOAD_START;
        stateFrame = 0;
        s.secondaryFrameCounter = s.choiceTimer = s.choiceCursor = 0;
        s.PlaySystemSe(SE_DECISION);
        s.PlaySe(sounds[0]);
    } else if (s.IsTriggered(BUTTON_CANCEL)) {
        state = TITLE_MENU;
        listTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
    }
}

void CTitle::UpdateLoadStart() {
    using namespace title_scene;
    CGameSystem& s = *system;
    ++stateFrame;
    highlightTimer = AddSaturate(highlightTimer, 1);
    listTimer = AddSaturate(listTimer, 1);
    if (stateFrame == kLoadTransitionFrame) {
        s.transitionStyle = 0;
        s.transitionCounter = TRANSITION_START;
        return;
    }
    if (s.transitionCounter != TRANSITION_COVERED) return;
    // A slot that turns out damaged changes nothing: the list comes back behind the transition.
    if (!s.LoadGame(selectedSlot)) {
        state = TITLE_LOAD_LIST;
        listTimer = 0;
        s.PlaySystemSe(SE_ERROR);
        return;
    }
    s.scene = SCENE_TOWN;
    s.PlayBgm(BGM_TOWN);
    s.frameCounter = 0;
    // The story's ending reaches the title from the dungeon with the hub still leaving for the gate, a state that
    // waits for a transition no one starts again: the loaded game opens on the idle hub, as after the archive's load.
    if (town) {
        town->facility = FACILITY_HUB;
        town->hubState = 0;
    }
}

void CTitle::UpdateHelp() {
    using namespace title_scene;
    CGameSystem& s = *system;
    listTimer = AddSaturate(listTimer, 1);
    if (s.IsHeld(BUTTON_UP)) {
        if (town) town->textScroll = std::max(0, town->textScroll - kHelpScrollStep);
    } else if (s.IsHeld(BUTTON_DOWN)) {
        if (town) town->textScroll = std::min(town->textScrollMax, town->textScroll + kHelpScrollStep);
    } else if (s.IsTriggered(BUTTON_CANCEL)) {
        state = TITLE_MENU;
        listTimer = 0;
        if (town) town->textScrollMax = town->textScroll = 0;
        s.PlaySystemSe(SE_CANCEL);
    }
}

void CTitle::UpdateQuit() {
    using namespace title_scene;
    CGameSystem& s = *system;
    ++stateFrame;
    highlightTimer = AddSaturate(highlightTimer, 1);
    s.bgmPercent = std::max(0, s.bgmPercent - kQuitFadeStep);
    if (s.frameCounter >= kQuitFrames) s.scene = SCENE_QUIT;
}
