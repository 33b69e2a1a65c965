// The defeat step: a random encounter sends the party back by itself; an event battle offers retry, the menu, the
// formation editor and leaving.
#include "battle/ActionRules.h"
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "menu/CMenu.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/SafeMath.h"
#include "system/io/Path.h"
#include "town/CTown.h"

#include <algorithm>
#include <iterator>

namespace {

// Event flags count as done from 2 upward; lower values are treated as not done.
constexpr int kFlagDone = 2;
constexpr int kFlagRestartDone = 3016; // the scripted restart in dungeon 3 has been seen
constexpr int kFlagLeaveAllowed = 1030;
constexpr int kRestartDungeon = 3;
// Choosing to leave sets the transition counter to 100, and the scene change waits until it reads
// exactly 32.
constexpr int kLeaveAtTransition = 32;

// In these battles the menu, the formation editor and leaving all answer with the error sound.
bool IsRetryOnly(int battleId) {
    return battleId >= 301101 && battleId <= 301103;
}

// Without an event manager each flag reads 0, so leaving from the menu stays refused.
int Flag(const CBattle& battle, int number) {
    return battle.eventManager ? battle.eventManager->flags[number] : 0;
}

} // namespace

// menuCursor holds the phase (showing, menu, chosen) and listCursor the choice within it. Each
// call handles one phase and returns.
void CBattle::UpdateGameOver() {
    CGameSystem& s = *system;
    const int f = s.frameCounter;
    // For defeats that close without asking: it jumps straight to the chosen phase with the choice
    // filled in and starts the transition.
    auto startClosing = [&](int choice) {
        levelCap = boostCap = growthLevelCap = eventBattleLevel = 0;
        menuCursor = GAME_OVER_CHOSEN;
        listCursor = choice;
        s.transitionStyle = 0;
        s.transitionCounter = 100;
    };
    // Handles are zeroed after deletion, so a later call does not delete or draw a stale one.
    auto deleteImages = [&] {
        for (int i = 0; i < 3; ++i) {
            plat::DeleteImage(gameOverImages[i]);
            gameOverImages[i] = 0;
        }
    };

    if (menuCursor == GAME_OVER_SHOWING) {
        if (f == 1) {
            if (party) {
                party->gameOvers = AddSaturate(party->gameOvers, 1);
                // Puts back the formation saved earlier, which undoes the exchanges CommitSwap
                // made in the party's formation during the lost battle.
                std::copy(std::begin(savedFormation), std::end(savedFormation), std::begin(party->formation));
            }
            for (int i = 0; i < 3; ++i) {
                // The old handle is released first, because frame 1 can come round again with
                // images still loaded.
                plat::DeleteImage(gameOverImages[i]);
                gameOverImages[i] = plat::LoadImage(io::PathOf("Content/img1/Battle/GameOver%02d.png", {i}));
            }
        }
        // Applies to an encounter with battle number 0 in dungeon 3 until flag 3016 reaches 2. It
        // must be tested before the next branch, which also accepts battle number 0 and would send
        // the party to town.
        const bool restart = battleId == 0 && dungeon && dungeon->dungeonNo == kRestartDungeon &&
                             Flag(*this, kFlagRestartDone) < kFlagDone;
        if (restart) {
            if (f >= 170) startClosing(GAME_OVER_SCRIPTED_RESTART);
        } else if (battleId == 0 || battleId == 2) {
            // Battle numbers 0 and 2 leave by themselves after 170 frames; the others reach the
            // menu after 70.
            if (f >= 170) startClosing(GAME_OVER_LEAVE);
        } else if (f >= 70) {
            menuCursor = GAME_OVER_MENU;
            listCursor = GAME_OVER_RETRY;
            if (s.IsTriggered(BUTTON_OK)) s.PlaySystemSe(SE_SELECT);
        }
        return;
    }

    if (menuCursor == GAME_OVER_CHOSEN) {
        switch (listCursor) {
        case GAME_OVER_RETRY:
            targetTimer = AddSaturate(targetTimer, 1);
            // The battle is set up once, at count 15, while the defeat images are still loaded. At
            // 70 they are deleted and the intro is entered at frame 60, past its opening part.
            if (targetTimer == 15) SetupEventBattle(battleId);
            if (targetTimer >= 70) {
                deleteImages();
                state = BATTLE_INTRO;
                s.frameCounter = 60;
            }
            break;
        case GAME_OVER_FORMATION:
            UpdateGameOverFormation();
            break;
        case GAME_OVER_SCRIPTED_RESTART:
            if (s.transitionCounter != kLeaveAtTransition) break;
            levelCap = boostCap = growthLevelCap = eventBattleLevel = 0;
            deleteImages();
            battleStreak = 0;
            s.scene = SCENE_DUNGEON;
            s.frameCounter = 0;
            // The battle is reset before the dungeon takes over, and clearing the encounter gauge
            // makes the party start the next walk from zero.
            Reset(0);
            if (dungeon) {
                dungeon->state = DUNGEON_AFTER_BATTLE;
                dungeon->encounterGauge = 0;
                dungeon->ApplyScriptedRestart();
            }
            break;
        case GAME_OVER_LEAVE:
            if (s.transitionCounter != kLeaveAtTransition) break;
            // Needed here as well, since leaving from the menu does not pass through startClosing
            // and would otherwise keep the lost battle's level settings.
            levelCap = boostCap = growthLevelCap = eventBattleLevel = 0;
            deleteImages();
            if (s.scene == SCENE_TOWN_BATTLE && town) {
                town->listScroll = town->listCursor = town->listLast = 0;
                town->guildState = 0;
            }
            listCursor = 0;
            // Restores the first phase, so the next defeat starts by showing its images instead of
            // repeating this choice.
            menuCursor = GAME_OVER_SHOWING;
            state = BATTLE_INTRO;
            if (dungeon) dungeon->ReturnToTown();
            if (eventManager) eventManager->current.reset();
            break;
        default:
            break;
        }
        return;
    }

    // The menu.
    menuTimer = AddSaturate(menuTimer, 1);
    s.MoveCursorUpDown(listCursor, 3, listTimer);
    if (!s.IsTriggered(BUTTON_OK)) return;
    switch (listCursor) {
    case GAME_OVER_RETRY:
        // Saves the formation as it stands now, including changes made in the editor. Another
        // defeat then restores this one rather than the older arrangement.
        if (party) std::copy(std::begin(party->formation), std::end(party->formation), std::begin(savedFormation));
        menuCursor = GAME_OVER_CHOSEN;
        // The retry branch counts from here to 15 and 70, so a leftover value could skip the
        // setup.
        targetTimer = 0;
        s.PlaySystemSe(SE_DECISION);
        break;
    case GAME_OVER_OPEN_MENU:
        if (IsRetryOnly(battleId) || !menu) {
            s.PlaySystemSe(SE_ERROR);
            break;
        }
        // menuCursor is not touched, so the defeat step is still at its menu when the battle scene
        // continues.
        menu->Open(MENU_FROM_BATTLE);
        s.scene = SCENE_BATTLE_MENU;
        s.PlaySystemSe(SE_DECISION);
        break;
    case GAME_OVER_FORMATION:
        if (IsRetryOnly(battleId)) {
            s.PlaySystemSe(SE_ERROR);
            break;
        }
        // The editor runs as a chosen entry: listCursor stays on it, and targetCursor selects the
        // step inside UpdateGameOverFormation.
        menuCursor = GAME_OVER_CHOSEN;
        targetCursor = FORMATION_PICK_SLOT;
        formationCursor = rosterCursor = rosterScroll = 0;
        swapTimer = swapFrames = rosterTimer = rosterFrames = 0;
        s.PlaySystemSe(SE_DECISION);
        break;
    case GAME_OVER_LEAVE:
        if (Flag(*this, kFlagLeaveAllowed) < kFlagDone || IsRetryOnly(battleId)) {
            s.PlaySystemSe(SE_ERROR);
            break;
        }
        // listCursor already stands on the leave entry, so only the phase and the transition need
        // setting.
        menuCursor = GAME_OVER_CHOSEN;
        s.transitionStyle = 0;
        s.transitionCounter = 100;
        s.PlaySystemSe(SE_DECISION);
        break;
    default:
        break;
    }
}

void CBattle::UpdateGameOverFormation() {
    CGameSystem& s = *system;
    const int slot = std::clamp(formationCursor, 0, 11);
    switch (targetCursor) {
    case FORMATION_PICK_SLOT:
        swapTimer = AddSaturate(swapTimer, 1);
        swapFrames = AddSaturate(swapFrames, 1);
        if (s.IsTriggered(BUTTON_OK)) {
            targetCursor = FORMATION_PICK_CHARACTER;
            rosterTimer = 0;
            s.PlaySystemSe(SE_DECISION);
            const int c = party ? party->formation[slot] : 0;
            if (c <= 0) {
                rosterCursor = 0;
            } else if (c <= 24) {
                // Characters count from 1 and the cursor from 0. Up to 24 no scrolling is needed;
                // beyond that, character 25 gives scroll 1 with cursor 24, and 37 gives scroll 2
                // with cursor 36.
                rosterCursor = c - 1;
                rosterScroll = 0;
            } else {
                // The picker shows the whole roster and its cursor counts from its first character, so the scroll
                // is not taken off again: that put the cursor twelve or twenty-four characters early.
                rosterScroll = (c - 13) / 12;
                rosterCursor = c - 1;
            }
        } else if (s.IsTriggered(BUTTON_CANCEL)) {
            bool frontEmpty = true;
            for (int i = 0; i < SLOT_RESERVE_FIRST; ++i)
                if (party && party->formation[i] != 0) frontEmpty = false;
            // The editor cannot be left while the front slots are all 0, as a retry would then
            // start with nobody in front.
            if (frontEmpty) {
                targetCursor = FORMATION_FRONT_EMPTY;
                s.secondaryFrameCounter = 0;
                s.PlaySystemSe(SE_ERROR);
            } else {
                menuCursor = GAME_OVER_MENU;
                s.PlaySystemSe(SE_CANCEL);
            }
        }
        s.MoveFormationCursor(formationCursor, swapTimer);
        break;
    case FORMATION_FRONT_EMPTY:
        // The notice stays for at least 10 frames, so the press that raised it does not also
        // dismiss it.
        if (s.secondaryFrameCounter >= 10 && (s.IsTriggered(BUTTON_OK) || s.IsTriggered(BUTTON_CANCEL))) {
            targetCursor = FORMATION_PICK_SLOT;
            s.PlaySystemSe(SE_CANCEL);
        }
        break;
    case FORMATION_PICK_CHARACTER: {
        rosterTimer = AddSaturate(rosterTimer, 1);
        rosterFrames = AddSaturate(rosterFrames, 1);
        const int b = rosterCursor + 1;
        if (s.IsTriggered(BUTTON_OK) && party) {
            // The range test must come first, because b indexes the joined table.
            if (b < 1 || b >= CHARACTER_COUNT || party->joined[b] == 0) {
                s.PlaySystemSe(SE_ERROR);
            } else {
                // Picking the character already in the slot takes it out. Otherwise its old slot
                // is emptied first, so nobody stands in two places; the slot's former occupant
                // leaves the formation and is not moved to the vacated slot.
                if (party->formation[slot] == b) {
                    party->formation[slot] = 0;
                } else {
                    const int other = party->FindFormationSlot(b);
                    if (other >= 0 && other < 12) party->formation[other] = 0;
                    party->formation[slot] = b;
                }
                targetCursor = FORMATION_PICK_SLOT;
                rosterTimer = swapTimer = 0;
                s.PlaySystemSe(SE_DECISION);
            }
        } else if (s.IsTriggered(BUTTON_CANCEL)) {
            targetCursor = FORMATION_PICK_SLOT;
            rosterTimer = swapTimer = 0;
            s.PlaySystemSe(SE_CANCEL);
        }
        s.MoveRosterCursor(rosterCursor, rosterTimer);
        break;
    }
    default:
        break;
    }
}
