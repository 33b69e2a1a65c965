// The archive's rules: saving into slots 1..5, loading any of the six slots, reading tips, browsing the achievement
// board and claiming the milestone rewards. Every state acts on one frame's input; the draw reads what is left.
#include "town/CTown.h"

#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"
#include "title/CTitle.h"

namespace town_archive {

// The tens digit is the service: OpenService turns menu row r into state (r + 1) * 10, so the
// first state of each service must stay at 10, 20, 30, 40 and 50. DrawArchive and its helpers
// compare the same values as plain numbers, so renumbering a state means changing them too.
enum ArchiveState : int {
    kMenu = 0,
    kLeaving = 2,
    kSaveList = 10,
    kOverwriteQuestion = 11,
    kSaved = 12,
    kLoadList = 20,
    kLoading = 21,
    kTipsList = 30,
    kTipReader = 31,
    kBoard = 40,
    kRewardList = 50,
    kRewardClaim = 51,
};

constexpr int kMenuRows = 5;
constexpr int kSaveSlots = 5;
constexpr int kBoardColumns = 20;
constexpr int kBoardCells = 100;
constexpr int kRewardRows = 20;
// Reward row r needs (r + 1) * 5 achievements: row 0 needs 5 and row 19 needs 100, which equals
// the number of board cells.
constexpr int kAchievementsPerReward = 5;
// The "yes" of the overwrite question waits this long after it opened or its cursor moved.
constexpr int kOverwriteWait = 180;
// Frames the claim notice runs before it can be dismissed; it must stay above 54, the later of the
// two sound cues in UpdateRewardClaim, or a quick press would cut that sound off.
constexpr int kClaimReady = 60;
constexpr int kScrollStep = 10;

// Tips unlocked by story events, in the order they are tested; the last one that is done sets the count.
struct TipUnlock {
    int flag, count;
};
// Keep the counts rising, because CountTips lets a later entry replace an earlier one instead of
// taking the larger.
constexpr TipUnlock kTipUnlocks[] = {{1036, 6}, {1110, 7}, {1114, 8}, {1215, 9}, {2110, 11}};
constexpr int kBaseTips = 5;

bool Pressed(const CGameSystem& s, int button) {
    return s.IsTriggered(button) != 0;
}

// A missing event manager or a flag outside the array counts as not done, so callers need no check
// of their own.
bool EventDone(const CTown& town, int flag) {
    return town.eventManager && flag >= 0 && flag < CEventManager::FLAG_COUNT &&
           town.eventManager->flags[flag] >= EVENT_FLAG_DONE;
}

// The range test comes first because the slot also indexes slotSummaries.
bool SlotUsed(const CGameSystem& s, int slot) {
    return slot >= 1 && slot <= CGameSystem::SAVE_SLOT_COUNT && s.slotSummaries[slot].used >= 1;
}

void ReadAllHeaders(CGameSystem& s) {
    for (int slot = 1; slot <= CGameSystem::SAVE_SLOT_COUNT; ++slot)
        s.ReadSlotHeader(slot);
}

void PlayTitleSound(CGameSystem& s) {
    if (s.title) s.PlaySe(s.title->sounds[0]);
}

// menuCursor is left alone, so the menu reopens on the row of the service just closed.
void BackToMenu(CTown& town) {
    town.archiveState = kMenu;
    town.menuTimer = 0;
    town.system->PlaySystemSe(SE_CANCEL);
}

// The result is a total, not a sum: with flags 1036 and 1114 done it is 8, even if 1110 is not.
// With none done it is 5, so the tips list is never empty.
int CountTips(const CTown& town) {
    int count = kBaseTips;
    for (const TipUnlock& u : kTipUnlocks)
        if (EventDone(town, u.flag)) count = u.count;
    return count;
}

void OpenService(CTown& town, int row) {
    CGameSystem& s = *town.system;
    // Row 0 gives 10 (save), row 1 gives 20 (load) and row 4 gives 50 (rewards).
    town.archiveState = (row + 1) * 10;
    // Zero is the first row of the reward list, which counts from 0; the save, load and tips lists
    // count from 1 and set their own start below. boardCursor is not reset here, so the board
    // keeps its last cell.
    town.rosterCursor = town.rosterTimer = town.rowCursor = town.rowPage = town.rowTimer = 0;
    s.frameCounter = 0;
    town.stageTimer = town.subTimer = 0;
    s.choiceTimer = s.choiceCursor = 0;
    s.PlaySystemSe(SE_DECISION);
    if (town.archiveState == kSaveList || town.archiveState == kLoadList) {
        // The lists and SlotUsed work from slotSummaries, so the headers are read before the first
        // frame of the list.
        ReadAllHeaders(s);
        town.rowCursor = s.currentSlot;
        // The save list never reaches the autosave: a game loaded from it starts the list on slot 1.
        if (town.archiveState == kSaveList && town.rowCursor == CGameSystem::AUTOSAVE_SLOT) town.rowCursor = 1;
        // A game that has no slot yet (or a stray value) starts on slot 1 as well.
        const int last = town.archiveState == kSaveList ? kSaveSlots : CGameSystem::SAVE_SLOT_COUNT;
        if (town.rowCursor < 1 || town.rowCursor > last) town.rowCursor = 1;
    } else if (town.archiveState == kTipsList) {
        town.rowCursor = 1;
        // Counted once on opening; the list's wrap-around and its column width both use this
        // stored value.
        town.tipsUnlocked = CountTips(town);
    }
}

// Only starts the transition. UpdateLeaving and UpdateLoading then wait until the counter reads
// TRANSITION_COVERED before they change anything the player could see.
void StartTransition(CGameSystem& s) {
    s.transitionStyle = 0;
    s.transitionCounter = TRANSITION_START;
}

// Saves the running game into `slot`; on success the saved message opens, otherwise the list stays.
void Save(CTown& town, int slot) {
    CGameSystem& s = *town.system;
    s.PlaySystemSe(SE_DECISION);
    const bool saved = s.SaveGame(slot);
    // Read again on failure as well, so the list shows what the slots hold after the attempt.
    ReadAllHeaders(s);
    if (!saved) {
        s.PlaySystemSe(SE_ERROR);
        // Set explicitly because the call may come from the overwrite question, which would
        // otherwise stay open.
        town.archiveState = kSaveList;
        return;
    }
    PlayTitleSound(s);
    town.archiveState = kSaved;
    // The saved banner is drawn from secondaryFrameCounter, so zero starts its animation from the
    // beginning.
    s.secondaryFrameCounter = s.choiceTimer = s.choiceCursor = 0;
}

void UpdateMenu(CTown& town) {
    CGameSystem& s = *town.system;
    // The test runs only on the frame where the counter reads 1. If an event is due it becomes the
    // current one and this frame's input is dropped.
    if (s.frameCounter == 1 && town.eventManager) {
        const int due = town.eventManager->PickTownEvent();
        if (due > 0) {
            town.eventManager->current = town.eventManager->CreateEvent(0, 0, due, 0, -1);
            return;
        }
    }
    if (Pressed(s, BUTTON_UP)) {
        town.menuCursor = town.menuCursor <= 0 ? kMenuRows - 1 : town.menuCursor - 1;
        town.menuTimer = 0;
        s.PlaySystemSe(SE_SELECT);
    } else if (Pressed(s, BUTTON_DOWN)) {
        town.menuCursor = town.menuCursor >= kMenuRows - 1 ? 0 : town.menuCursor + 1;
        town.menuTimer = 0;
        s.PlaySystemSe(SE_SELECT);
    } else if (Pressed(s, BUTTON_OK)) {
        // The range check keeps a stray cursor from producing a state the switch in UpdateArchive
        // does not know, where no button would work any more.
        if (town.menuCursor >= 0 && town.menuCursor < kMenuRows) OpenService(town, town.menuCursor);
    } else if (Pressed(s, BUTTON_CANCEL)) {
        town.archiveState = kLeaving;
        StartTransition(s);
        s.PlaySystemSe(SE_CANCEL);
    }
}

void UpdateLeaving(CTown& town) {
    CGameSystem& s = *town.system;
    // Until the screen is covered the archive stays the current facility and buttons are ignored.
    if (s.transitionCounter != TRANSITION_COVERED) return;
    town.facility = FACILITY_HUB;
    s.frameCounter = 0;
    // State 0 is kMenu, so the next visit begins at the menu and not in kLeaving.
    town.archiveState = town.hubTimer = town.hubState = 0;
}

void UpdateSaveList(CTown& town) {
    CGameSystem& s = *town.system;
    town.rowTimer = AddSaturate(town.rowTimer, 1);
    // Slots 1 to 5 only; the load list uses the same call with SAVE_SLOT_COUNT as its upper end.
    s.MoveCursorInRange(town.rowCursor, 1, kSaveSlots, town.rowTimer);
    if (Pressed(s, BUTTON_OK)) {
        const int slot = town.rowCursor;
        // A used slot asks first unless it already holds this very game.
        if (SlotUsed(s, slot) && (slot != s.currentSlot || s.currentSlotOwned == 0)) {
            town.archiveState = kOverwriteQuestion;
            // Cleared so that the wait in UpdateOverwriteQuestion starts at zero and the cursor
            // starts on yes, which is choice 0.
            s.secondaryFrameCounter = s.choiceTimer = s.choiceCursor = 0;
            s.PlaySystemSe(SE_ERROR);
        } else {
            Save(town, slot);
        }
    } else if (Pressed(s, BUTTON_CANCEL)) {
        BackToMenu(town);
    }
}

void UpdateOverwriteQuestion(CTown& town) {
    CGameSystem& s = *town.system;
    town.rowTimer = AddSaturate(town.rowTimer, 1);
    s.secondaryFrameCounter = AddSaturate(s.secondaryFrameCounter, 1);
    s.UpdateChoiceCursor(2);
    const bool ok = Pressed(s, BUTTON_OK);
    // A yes that is still waiting does nothing, so a Cancel on the same frame is heard.
    if (ok && s.choiceCursor == 0 && s.choiceTimer >= kOverwriteWait) {
        Save(town, town.rowCursor);
    } else if (Pressed(s, BUTTON_CANCEL) || (ok && s.choiceCursor != 0)) {
        town.archiveState = kSaveList;
        town.rowTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
    }
}

void UpdateSaved(CTown& town) {
    CGameSystem& s = *town.system;
    town.rowTimer = AddSaturate(town.rowTimer, 1);
    // Only OK closes the message; Cancel does nothing in this state.
    if (Pressed(s, BUTTON_OK)) {
        town.archiveState = kSaveList;
        s.PlaySystemSe(SE_DECISION);
    }
}

void UpdateLoadList(CTown& town) {
    CGameSystem& s = *town.system;
    town.rowTimer = AddSaturate(town.rowTimer, 1);
    s.MoveCursorInRange(town.rowCursor, 1, CGameSystem::SAVE_SLOT_COUNT, town.rowTimer);
    if (Pressed(s, BUTTON_OK)) {
        const int slot = town.rowCursor;
        // Loading wants used to be exactly 1, which is stricter than SlotUsed: a larger value
        // still triggers the overwrite question but gets the error sound here.
        if (slot >= 1 && slot <= CGameSystem::SAVE_SLOT_COUNT && s.slotSummaries[slot].used == 1) {
            PlayTitleSound(s);
            // rowCursor must not change from here on, since UpdateLoading reads the slot number
            // from it once the screen is covered.
            town.archiveState = kLoading;
            StartTransition(s);
        } else {
            s.PlaySystemSe(SE_ERROR);
        }
    } else if (Pressed(s, BUTTON_CANCEL)) {
        BackToMenu(town);
    }
}

// The slot is loaded while the transition covers the screen; a slot that turns out damaged leaves the game as it
// was and the load list back on screen.
void UpdateLoading(CTown& town) {
    CGameSystem& s = *town.system;
    if (s.transitionCounter != TRANSITION_COVERED) return;
    if (!s.LoadGame(town.rowCursor)) {
        town.archiveState = kLoadList;
        s.PlaySystemSe(SE_ERROR);
        return;
    }
    // Reached only after a successful load; the cursors and timers still belong to the load list
    // and are cleared so the hub opens fresh.
    s.frameCounter = 0;
    town.facility = FACILITY_HUB;
    town.rowTimer = town.rowCursor = town.menuTimer = town.menuCursor = 0;
    town.archiveState = town.hubTimer = town.hubState = 0;
}

void UpdateTipsList(CTown& town) {
    CGameSystem& s = *town.system;
    town.rowTimer = AddSaturate(town.rowTimer, 1);
    // Rows run from 1 to last and wrap at both ends: with 5 tips, Up on row 1 goes to 5 and Down
    // on row 5 goes to 1.
    const int last = town.tipsUnlocked;
    if (Pressed(s, BUTTON_UP)) {
        town.rowCursor = town.rowCursor <= 1 ? last : town.rowCursor - 1;
        town.rowTimer = 0;
        s.PlaySystemSe(SE_SELECT);
    } else if (Pressed(s, BUTTON_DOWN)) {
        town.rowCursor = town.rowCursor >= last ? 1 : town.rowCursor + 1;
        town.rowTimer = 0;
        s.PlaySystemSe(SE_SELECT);
    } else if (Pressed(s, BUTTON_OK)) {
        town.archiveState = kTipReader;
        // Each tip opens at its top. With the limit at 0 as well, Down cannot scroll until
        // DrawTipReader has measured the new text.
        town.rowTimer = town.textScroll = town.textScrollMax = 0;
        s.PlaySystemSe(SE_DECISION);
    } else if (Pressed(s, BUTTON_CANCEL)) {
        BackToMenu(town);
    }
}

// Scrolling follows the held buttons, silently; the limit was written by this frame's draw.
void UpdateTipReader(CTown& town) {
    CGameSystem& s = *town.system;
    town.rowTimer = AddSaturate(town.rowTimer, 1);
    if (s.IsHeld(BUTTON_UP)) {
        town.textScroll = town.textScroll - kScrollStep < 0 ? 0 : town.textScroll - kScrollStep;
    } else if (s.IsHeld(BUTTON_DOWN)) {
        const int next = AddSaturate(town.textScroll, kScrollStep);
        // The last step is shortened to land on the limit: from 95 with a limit of 100 the result
        // is 100, not 105. Up stops at 0 in the same way.
        town.textScroll = next > town.textScrollMax ? town.textScrollMax : next;
    } else if (Pressed(s, BUTTON_CANCEL)) {
        town.archiveState = kTipsList;
        // rowCursor is kept, so the list returns to the tip that was being read.
        town.rowTimer = town.textScroll = town.textScrollMax = 0;
        s.PlaySystemSe(SE_CANCEL);
    }
}

// Clearing subTimer restarts the cursor's animation on the new cell, while stageTimer, which times
// the opening of the board, runs on.
void MoveBoardCursor(CTown& town, int cell) {
    town.boardCursor = cell;
    town.subTimer = 0;
    town.system->PlaySystemSe(SE_SELECT);
}

void UpdateBoard(CTown& town) {
    CGameSystem& s = *town.system;
    town.subTimer = AddSaturate(town.subTimer, 1);
    town.stageTimer = AddSaturate(town.stageTimer, 1);
    const int cell = town.boardCursor;
    // The 100 cells form 5 rows of 20, numbered from 0 along each row, so cell 39 is row 1, column
    // 19.
    const int row = cell / kBoardColumns;
    const int column = cell % kBoardColumns;
    const int lastRow = kBoardCells / kBoardColumns - 1;
    if (Pressed(s, BUTTON_UP)) {
        // Each direction wraps within its own column or row: Up from cell 7 goes to 87, and Right
        // from cell 39 goes to 20.
        MoveBoardCursor(town, row == 0 ? cell + lastRow * kBoardColumns : cell - kBoardColumns);
    } else if (Pressed(s, BUTTON_DOWN)) {
        MoveBoardCursor(town, row == lastRow ? cell - lastRow * kBoardColumns : cell + kBoardColumns);
    } else if (Pressed(s, BUTTON_RIGHT)) {
        MoveBoardCursor(town, column == kBoardColumns - 1 ? cell - (kBoardColumns - 1) : cell + 1);
    } else if (Pressed(s, BUTTON_LEFT)) {
        MoveBoardCursor(town, column == 0 ? cell + (kBoardColumns - 1) : cell - 1);
    } else if (Pressed(s, BUTTON_CANCEL)) {
        BackToMenu(town);
    }
}

// Guards the lookups into milestoneClaimed and milestoneRewards.
bool RewardRowValid(int row) {
    return row >= 0 && row < kRewardRows;
}

void UpdateRewardList(CTown& town) {
    CGameSystem& s = *town.system;
    town.subTimer = AddSaturate(town.subTimer, 1);
    town.stageTimer = AddSaturate(town.stageTimer, 1);
    if (Pressed(s, BUTTON_UP)) {
        town.rowCursor = town.rowCursor <= 0 ? kRewardRows - 1 : town.rowCursor - 1;
        town.subTimer = 0;
        s.PlaySystemSe(SE_SELECT);
    } else if (Pressed(s, BUTTON_DOWN)) {
        town.rowCursor = town.rowCursor >= kRewardRows - 1 ? 0 : town.rowCursor + 1;
        town.subTimer = 0;
        s.PlaySystemSe(SE_SELECT);
    } else if (Pressed(s, BUTTON_OK)) {
        const int row = town.rowCursor;
        // The order matters: party and row are checked before either is used. An already claimed
        // row fails just like one with too few achievements.
        const bool claimable = town.party && RewardRowValid(row) && town.party->milestoneClaimed[row] < 1 &&
                               town.party->CountAchievements() >= (row + 1) * kAchievementsPerReward;
        if (!claimable) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        town.archiveState = kRewardClaim;
        // The notice has its own pair of timers, so it can start from zero while the list behind
        // it keeps its own.
        town.subTimer2 = town.stageTimer2 = 0;
        s.PlaySystemSe(SE_DECISION);
    } else if (Pressed(s, BUTTON_CANCEL)) {
        BackToMenu(town);
        town.rowCursor = 0;
    }
}

// The reward is granted only when the player dismisses the notice.
void UpdateRewardClaim(CTown& town) {
    CGameSystem& s = *town.system;
    town.subTimer2 = AddSaturate(town.subTimer2, 1);
    town.stageTimer2 = AddSaturate(town.stageTimer2, 1);
    // The list's timers go on too, so the window behind the notice keeps moving.
    town.subTimer = AddSaturate(town.subTimer, 1);
    town.stageTimer = AddSaturate(town.stageTimer, 1);
    // The counter rises by one a frame, so each equality test fires once per notice.
    if (town.subTimer2 == 20) s.PlaySystemSe(SE_ITEM_GET2);
    if (town.subTimer2 == 54) s.PlaySystemSe(SE_ITEM_GET);
    if (town.subTimer2 < kClaimReady) return;
    const bool ok = Pressed(s, BUTTON_OK);
    // Cancel dismisses the notice and still grants the reward; only the sound differs.
    if (!ok && !Pressed(s, BUTTON_CANCEL)) return;
    const int row = town.rowCursor;
    if (RewardRowValid(row)) {
        // Marking the row makes the claimable test in UpdateRewardList fail from now on, so the
        // item is given once.
        if (town.party) town.party->milestoneClaimed[row] = 1;
        // The code packs two numbers, the last two digits being the second argument: 1203 becomes
        // AddItem(12, 3). DrawRewards splits it in the same way for the info panel and the notice.
        const int code = town.milestoneRewards[row];
        if (town.itemData) town.itemData->AddItem(code / 100, code % 100);
    }
    town.archiveState = kRewardList;
    s.PlaySystemSe(ok ? SE_DECISION : SE_CANCEL);
}

} // namespace town_archive

// Runs one frame: the shared timers step first, then exactly one state handler. A handler that
// changes archiveState takes effect on the next call, so one press cannot act in two states.
void CTown::UpdateArchive() {
    using namespace town_archive;
    if (!system) return;
    if (effectTimer >= 1) --effectTimer;
    menuTimer = AddSaturate(menuTimer, 1);
    facilityTimer = AddSaturate(facilityTimer, 1);
    switch (archiveState) {
    case kMenu:
        UpdateMenu(*this);
        break;
    case kLeaving:
        UpdateLeaving(*this);
        break;
    case kSaveList:
        UpdateSaveList(*this);
        break;
    case kOverwriteQuestion:
        UpdateOverwriteQuestion(*this);
        break;
    case kSaved:
        UpdateSaved(*this);
        break;
    case kLoadList:
        UpdateLoadList(*this);
        break;
    case kLoading:
        UpdateLoading(*this);
        break;
    case kTipsList:
        UpdateTipsList(*this);
        break;
    case kTipReader:
        UpdateTipReader(*this);
        break;
    case kBoard:
        UpdateBoard(*this);
        break;
    case kRewardList:
        UpdateRewardList(*this);
        break;
    case kRewardClaim:
        UpdateRewardClaim(*this);
        break;
    default:
        break;
    }
}
