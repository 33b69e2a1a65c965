// The training facility's rules: levels bought and given back with stored exp, everyone brought to one level, stat
// items and growth allocation. The screens (TrainingDisplay.cpp, TrainingScreens.cpp) read the fields set here.
#include "town/CTown.h"
#include "town/FacilityPieces.h"
#include "town/FacilitySteps.h"
#include "town/ScreenEffects.h"

#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace training_rules {

using town_update::Triggered;

// UpdateMenu computes the first state of an entry as (entry + 1) * 10, so entry 2 leads to 30. The
// tens therefore have to follow the order of the menu.
enum TrainingState : int {
    TRAIN_MENU = 0,
    TRAIN_LEAVING = 2,
    TRAIN_LEVEL_UP_PICK = 10,
    TRAIN_LEVEL_UP_AMOUNT = 11,
    TRAIN_LEVEL_UP_DONE = 12,
    TRAIN_LEVEL_UP_GROWTH = 13,
    TRAIN_LEVEL_ALL = 20,
    TRAIN_LEVEL_DOWN_PICK = 30,
    TRAIN_LEVEL_DOWN_AMOUNT = 31,
    TRAIN_LEVEL_DOWN_DONE = 32,
    TRAIN_SET_LEVEL = 40,
    TRAIN_SET_LEVEL_DONE = 41,
    TRAIN_ITEM_PICK = 50,
    TRAIN_ITEM_TARGET = 51,
    TRAIN_NO_ITEMS = 59,
    TRAIN_GROWTH_PICK = 60,
    TRAIN_GROWTH_EDIT = 61,
};

constexpr int kMenuEntries = 6;
constexpr int kGrowthEntry = 5;
constexpr int kStatItemEntry = 4;
// Growth allocation and its menu entry open once this scene is done.
constexpr int kGrowthFlag = 120;
// Characters recomputed when the menu settles.
constexpr int kRecomputedLast = 89;

// The item numbers must stay contiguous: UpdateMenu walks from ITEM_STAT_FIRST to ITEM_BOND, and
// UseStatItem turns 807..816 into the indexes 0..9 of statItemUses.
constexpr int ITEM_STAT_FIRST = 807;
constexpr int ITEM_STAT_LAST = 816;
constexpr int ITEM_SKILL_POINT = 817;
constexpr int ITEM_BOND = 818;
// Counted per character, and for each stat item separately.
constexpr int kItemUseLimit = 10;
constexpr int kBondPerItem = 100;

constexpr int kGrowthRows = 6;
// Shares move in steps of 5 against a total of 100, so there are 20 steps to hand out among the
// six rows.
constexpr int kGrowthStep = 5;
constexpr int kGrowthTotal = 100;

constexpr int kCelebrationFrames = 45;
constexpr int kLevelAllCloseFrame = 20;
constexpr int kSetLevelCloseFrame = 30;
constexpr int kNoItemsCloseFrame = 10;
constexpr int kItemEffectFrames = 30;

constexpr int kBurstParticles = 128;

bool Done(const CTown& town, int flag) {
    return town_pieces::Flag(town, flag) >= EVENT_FLAG_DONE;
}

// The record of character n (1..99) when it has joined, else null.
CCharacter* Member(const CTown& town, int n) {
    // Joined is asked first, so a character who is not in the party yields null even if a record
    // exists.
    return town_pieces::Joined(town, n) ? town.party->Character(n) : nullptr;
}

// The character under the roster cursor.
int PickedId(const CTown& town) {
    // The roster cursor counts from 0 and characters from 1, so cursor 0 is character 1.
    return town.rosterCursor + 1;
}
CCharacter* Picked(const CTown& town) {
    return Member(town, PickedId(town));
}

// Returns a reference so that callers can store a new count through it. The index is not checked
// and must be below CHARACTER_COUNT.
int& AffordableOf(CTown& town, int n) {
    return town.affordableLevels[n];
}

void Recompute(CCharacter& c) {
    c.RecalcStats(1, 0, 0, 0, 0);
}

// The preview copy shows character n at `level`.
void PreviewAtLevel(CTown& town, int n, int64_t level) {
    // The copy has to come first, as it would overwrite the level set below. The real character is
    // not changed, which lets the amount screens try out levels freely.
    town.party->CopyToPreview(0, n);
    CCharacter* preview = town_pieces::Preview(town);
    if (!preview) return;
    preview->level = SaturateInt(level);
    preview->RecalcStats(1, 1, 0, 0, 0);
}

// Rising sparks across the whole width with the forge sound.
void CelebrationBurst(CTown& town) {
    CGameSystem& s = *town.system;
    s.PlaySystemSe(SE_FORGE);
    const AttributeColor& c = town.facilityColors[FACILITY_TRAINING];
    town_effects::SpawnRisingBurst(s, kBurstParticles, c.red, c.green, c.blue);
}

// Stored exp pays for single levels from the present one until `target` or the exp runs out.
void BuyLevelsUpTo(CParty& party, int id, int target) {
    // The record is used without a check, so callers must have made sure that character `id`
    // exists.
    CCharacter& c = *party.Character(id);
    const int64_t gap = int64_t{target} - c.level;
    if (gap <= 0) return;
    // The smaller of the two limits wins: a gap of 10 with exp for 4 levels buys 4, and the
    // character stops short of the target.
    const int levels = SaturateInt(std::min<int64_t>(gap, party.CountAffordableLevels(id)));
    if (levels <= 0) return;
    // The price depends on the present level, so it is taken before GainLevels runs.
    c.exp = AddSaturate64(c.exp, -party.GetExpForLevels(c.level, levels, c.expRate));
    party.GainLevels(id, levels);
}

// Gives levels back down to `target` (at least 1) for exactly the exp they cost.
void GiveLevelsBack(CParty& party, CCharacter& c, int target) {
    // Does nothing when the character is already at or below the target, so UpdateSetLevel can
    // call it for everyone.
    if (target < 1 || c.level <= target) return;
    // Priced from the lower level upwards with the function used for buying: going from 12 to 10
    // returns the cost of two levels starting at 10. It must run before c.level changes, or the
    // difference would be zero.
    c.exp = AddSaturate64(c.exp, party.GetExpForLevels(target, c.level - target, c.expRate));
    c.level = target;
    Recompute(c);
}

// Choosing an entry prepares the fields its states rely on: cursors and timers go to zero, the
// affordable level counts are taken and, for stat items, the list is built.
void UpdateMenu(CTown& town) {
    CGameSystem& s = *town.system;
    if (town_update::FirstFrameOfBase(town, town.trainingState)) return;
    // Compares with a single frame so that the recalculation runs once per visit and not on every
    // update.
    if (s.frameCounter == 2)
        for (int id = 1; id <= kRecomputedLast; ++id)
            if (CCharacter* c = Member(town, id)) Recompute(*c);
    if (Triggered(s, BUTTON_UP) || Triggered(s, BUTTON_DOWN)) {
        town.menuCursor = std::clamp(town.menuCursor, 0, kMenuEntries - 1);
        s.MoveCursorUpDown(town.menuCursor, kMenuEntries - 1, town.menuTimer);
    }
    if (Triggered(s, BUTTON_OK)) {
        const int entry = std::clamp(town.menuCursor, 0, kMenuEntries - 1);
        // The locked entry stays selectable but answers with the error sound and leaves the state
        // alone.
        if (entry == kGrowthEntry && !Done(town, kGrowthFlag)) {
            s.PlaySystemSe(SE_ERROR);
        } else {
            town.trainingState = (entry + 1) * 10;
            // UpdateLevelAll and UpdateSetLevel do their one-time work when this counter reads 1,
            // so a new state has to start from zero.
            s.frameCounter = 0;
            town.effectTimer = 0;
            town.statItemTimer = 0;
            town.statItemCursor = 0;
            town.rosterCursor = 0;
            // The level-up states and UpdateLevelAll read these counts instead of recalculating
            // them each frame. Characters who are not joined keep whatever count they had.
            for (int id = 0; id < CHARACTER_COUNT; ++id)
                if (town.party->joined[id] != 0) AffordableOf(town, id) = town.party->CountAffordableLevels(id);
            if (entry == kStatItemEntry) {
                std::fill(std::begin(town.statItemList), std::end(town.statItemList), 0);
                // statItemLast is the index of the last filled place, so -1 means empty. The
                // increment comes before the store, which puts the first item at index 0.
                town.statItemLast = -1;
                // An item is listed once it has been seen, even if none is left; UpdateItemPick
                // refuses it then. At most 12 numbers are visited, so the list must have room for
                // 12.
                for (int item = ITEM_STAT_FIRST; item <= ITEM_BOND; ++item)
                    if (itemSeen[item] >= 1) town.statItemList[++town.statItemLast] = item;
                // With nothing to list the item picker is skipped altogether, and the error sound
                // below follows from this state.
                if (town.statItemLast < 0) town.trainingState = TRAIN_NO_ITEMS;
            }
            s.PlaySystemSe(town.trainingState == TRAIN_NO_ITEMS ? SE_ERROR : SE_DECISION);
        }
    }
    if (Triggered(s, BUTTON_CANCEL)) town_update::StartLeaving(s, town.trainingState);
}

// The roster cursor of a pick state and its way back to the menu; true when the input was taken.
bool PickCancelOrMove(CTown& town) {
    CGameSystem& s = *town.system;
    if (Triggered(s, BUTTON_CANCEL)) {
        town.trainingState = TRAIN_MENU;
        town.rosterTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
        return true;
    }
    // Reached when Cancel was not pressed; callers come here after ruling out OK, so OK takes
    // precedence over Cancel and Cancel over movement.
    s.MoveRosterCursor(town.rosterCursor, town.rosterTimer);
    return false;
}

// Cost and preview both depend on levelChoice, so they are renewed together after each change;
// otherwise the screen could show the price of one amount and the stats of another.
void RefreshLevelUpChoice(CTown& town, int n, const CCharacter& c) {
    town.levelExpCost = town.party->GetExpForLevels(c.level, town.levelChoice, c.expRate);
    PreviewAtLevel(town, n, int64_t{c.level} + town.levelChoice);
}

void UpdateLevelUpPick(CTown& town) {
    CGameSystem& s = *town.system;
    town.rosterTimer = AddSaturate(town.rosterTimer, 1);
    if (!Triggered(s, BUTTON_OK)) {
        PickCancelOrMove(town);
        return;
    }
    const int n = PickedId(town);
    CCharacter* c = Picked(town);
    // The null test comes first, though the count alone would not do: someone who has left may
    // still have an old positive count.
    if (!c || AffordableOf(town, n) <= 0) {
        s.PlaySystemSe(SE_ERROR);
        return;
    }
    town.trainingState = TRAIN_LEVEL_UP_AMOUNT;
    town.growthTimer = 0;
    town.growthCursor = 0;
    s.frameCounter = 0;
    // Starts at the highest amount the exp pays for, so an immediate OK buys everything and Down
    // lowers it.
    town.levelChoice = AffordableOf(town, n);
    s.PlaySystemSe(SE_DECISION);
    RefreshLevelUpChoice(town, n, *c);
}

void UpdateLevelUpAmount(CTown& town) {
    CGameSystem& s = *town.system;
    const int n = PickedId(town);
    CCharacter* c = Picked(town);
    // The character can no longer be picked, so there is nothing to price; the state falls back to
    // the roster without a sound.
    if (!c) {
        town.trainingState = TRAIN_LEVEL_UP_PICK;
        return;
    }
    const bool up = Triggered(s, BUTTON_UP), down = Triggered(s, BUTTON_DOWN);
    if (up) {
        // The choice stays between 1 and the affordable count. At either end the number is kept
        // and the error sound plays.
        const bool more = town.levelChoice < AffordableOf(town, n);
        if (more) ++town.levelChoice;
        s.PlaySystemSe(more ? SE_SELECT : SE_ERROR);
    }
    if (down) {
        const bool fewer = town.levelChoice > 1;
        if (fewer) --town.levelChoice;
        s.PlaySystemSe(fewer ? SE_SELECT : SE_ERROR);
    }
    if (up || down) RefreshLevelUpChoice(town, n, *c);
    // Down ends the frame, whereas Up lets an OK in the same frame through, which then buys the
    // amount just raised.
    if (down) return;
    if (Triggered(s, BUTTON_OK)) {
        town.trainingState = TRAIN_LEVEL_UP_DONE;
        town.effectTimer = 0;
        s.PlaySystemSe(SE_DECISION);
        // Paid before the levels are gained, because the price is worked out from the present
        // level.
        c->exp = AddSaturate64(c->exp, -town.party->GetExpForLevels(c->level, town.levelChoice, c->expRate));
        town.party->GainLevels(n, town.levelChoice);
        town.levelChoice = 0;
        // The purchase has used up exp, so the stored count is renewed; the roster would otherwise
        // offer levels that can no longer be paid.
        AffordableOf(town, n) = town.party->CountAffordableLevels(n);
        // Replaces the trial preview with the real result. If growth allocation follows,
        // UpdateGrowthEdit works on this copy.
        town.party->CopyToPreview(0, n);
    } else if (Triggered(s, BUTTON_CANCEL)) {
        town.trainingState = TRAIN_LEVEL_UP_PICK;
        town.rosterTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
    }
}

// The result with its burst; after `kCelebrationFrames` or a button it moves on to `next`, silently.
void UpdateCelebration(CTown& town, int next) {
    CGameSystem& s = *town.system;
    town.effectTimer = AddSaturate(town.effectTimer, 1);
    // The states that lead here set effectTimer to 0, so it reads 1 exactly once and the burst
    // does not repeat.
    if (town.effectTimer == 1) CelebrationBurst(town);
    if (town.effectTimer >= kCelebrationFrames || Triggered(s, BUTTON_OK) || Triggered(s, BUTTON_CANCEL)) {
        town.trainingState = next;
        town.rosterTimer = 0;
        s.frameCounter = 0;
    }
}

void UpdateGrowthPick(CTown& town) {
    CGameSystem& s = *town.system;
    town.rosterTimer = AddSaturate(town.rosterTimer, 1);
    if (!Triggered(s, BUTTON_OK)) {
        PickCancelOrMove(town);
        return;
    }
    CCharacter* c = Picked(town);
    if (!c) {
        s.PlaySystemSe(SE_ERROR);
        return;
    }
    town.trainingState = TRAIN_GROWTH_EDIT;
    town.growthTimer = 0;
    town.growthCursor = 0;
    s.frameCounter = 0;
    s.PlaySystemSe(SE_DECISION);
    // Recalculated before the copy, so that the preview starts from up-to-date stats.
    Recompute(*c);
    town.party->CopyToPreview(0, PickedId(town));
}

// The edits change the preview; leaving (OK on the last row, or Cancel) keeps them in the character.
void UpdateGrowthEdit(CTown& town) {
    CGameSystem& s = *town.system;
    CCharacter* c = Picked(town);
    CCharacter* preview = town_pieces::Preview(town);
    // Two states share this function, one after a level up and one from the menu. The state itself
    // tells which roster to go back to.
    const int back = town.trainingState == TRAIN_LEVEL_UP_GROWTH ? TRAIN_LEVEL_UP_PICK : TRAIN_GROWTH_PICK;
    if (!c || !preview) {
        town.trainingState = back;
        return;
    }
    town.growthTimer = AddSaturate(town.growthTimer, 1);
    // Kept from before the cursor moves, so the branches below act on the row that was selected
    // when the frame began.
    const int row = town.growthCursor;
    const bool onShare = row >= 0 && row < kGrowthRows;
    if (Triggered(s, BUTTON_UP) || Triggered(s, BUTTON_DOWN)) {
        // There are seven positions: six shares and a last row to finish. Adding 6 modulo 7 is one
        // step up, so row 2 goes to 1 and row 0 wraps to 6.
        const int step = Triggered(s, BUTTON_UP) ? kGrowthRows : 1;
        town.growthCursor = (std::clamp(row, 0, kGrowthRows) + step) % (kGrowthRows + 1);
        town.growthTimer = 0;
        s.PlaySystemSe(SE_SELECT);
    } else if (onShare && Triggered(s, BUTTON_RIGHT)) {
        // Asks whether another 5 would still fit: a total of 95 may grow to 100, while 96 or more
        // is refused.
        if (preview->GetGrowthTotal() > kGrowthTotal - kGrowthStep) {
            s.PlaySystemSe(SE_ERROR);
        } else {
            preview->growthAlloc[row] += kGrowthStep;
            preview->RecalcStats(1, 1, 0, 0, 0);
            s.PlaySystemSe(SE_SELECT);
        }
    } else if (onShare && Triggered(s, BUTTON_LEFT)) {
        // A share below 5 cannot give up a whole step, which keeps it from becoming negative.
        if (preview->growthAlloc[row] < kGrowthStep) {
            s.PlaySystemSe(SE_ERROR);
        } else {
            preview->growthAlloc[row] -= kGrowthStep;
            preview->RecalcStats(1, 1, 0, 0, 0);
            s.PlaySystemSe(SE_SELECT);
        }
    } else if (const bool finish = !onShare && Triggered(s, BUTTON_OK); finish || Triggered(s, BUTTON_CANCEL)) {
        // An OK on the last row finishes with its own sound, whatever else was pressed.
        s.PlaySystemSe(finish ? SE_DECISION : SE_CANCEL);
        town.trainingState = back;
        town.rosterTimer = 0;
        // Just the shares are taken over, since the preview's stats were worked out for display.
        // The character's own stats are then recalculated from them, and this happens for Cancel
        // as well as for OK.
        std::copy(std::begin(preview->growthAlloc), std::end(preview->growthAlloc), std::begin(c->growthAlloc));
        Recompute(*c);
    }
}

void UpdateLevelAll(CTown& town) {
    CGameSystem& s = *town.system;
    // The purchase happens on this one frame; the later frames merely wait for a button.
    if (s.frameCounter == 1) {
        bool any = false;
        for (int id = 0; id < CHARACTER_COUNT; ++id) {
            CCharacter* c = town.party->Character(id);
            if (!c) continue;
            // The counts are those of the menu's last choice, and one who has left since keeps an old count: never
            // buy more than the exp still pays for, or the exp goes negative and the save is refused.
            const int levels = std::min(AffordableOf(town, id), town.party->CountAffordableLevels(id));
            if (levels < 1) continue;
            c->exp = AddSaturate64(c->exp, -town.party->GetExpForLevels(c->level, levels, c->expRate));
            // Runs after the payment above, which is priced from the level before the gain.
            town.party->GainLevels(id, levels);
            any = true;
        }
        if (any) CelebrationBurst(town);
    }
    // Buttons are ignored until frame 20, so the press that chose the entry cannot close the
    // result at once.
    if (s.frameCounter < kLevelAllCloseFrame) return;
    if (Triggered(s, BUTTON_OK) || Triggered(s, BUTTON_CANCEL)) {
        s.PlaySystemSe(Triggered(s, BUTTON_OK) ? SE_DECISION : SE_CANCEL);
        town.trainingState = TRAIN_MENU;
    }
}

// Shows the refund with the same formula GiveLevelsBack pays: at level 12 with 2 levels chosen it
// prices two levels starting at 10.
void RefreshLevelDownChoice(CTown& town, const CCharacter& c) {
    const int64_t target = int64_t{c.level} - town.levelChoice;
    town.levelExpCost = town.party->GetExpForLevels(SaturateInt(target), town.levelChoice, c.expRate);
    PreviewAtLevel(town, PickedId(town), target);
}

void UpdateLevelDownPick(CTown& town) {
    CGameSystem& s = *town.system;
    town.rosterTimer = AddSaturate(town.rosterTimer, 1);
    if (!Triggered(s, BUTTON_OK)) {
        PickCancelOrMove(town);
        return;
    }
    CCharacter* c = Picked(town);
    // Level 1 is the floor, so at least level 2 is needed to give one back.
    if (!c || c->level < 2) {
        s.PlaySystemSe(SE_ERROR);
        return;
    }
    town.trainingState = TRAIN_LEVEL_DOWN_AMOUNT;
    s.frameCounter = 0;
    // Begins with the smallest amount, unlike the level-up choice, which begins with the largest.
    town.levelChoice = 1;
    s.PlaySystemSe(SE_DECISION);
    RefreshLevelDownChoice(town, *c);
}

void UpdateLevelDownAmount(CTown& town) {
    CGameSystem& s = *town.system;
    CCharacter* c = Picked(town);
    if (!c) {
        town.trainingState = TRAIN_LEVEL_DOWN_PICK;
        return;
    }
    // Up means a higher resulting level and so fewer levels given back; Down is the opposite.
    if (Triggered(s, BUTTON_UP)) {
        const bool fewer = town.levelChoice >= 2;
        if (fewer) --town.levelChoice;
        s.PlaySystemSe(fewer ? SE_SELECT : SE_ERROR);
        RefreshLevelDownChoice(town, *c);
    } else if (Triggered(s, BUTTON_DOWN)) {
        // The level left over stays at least 1.
        const bool more = int64_t{c->level} - town.levelChoice >= 2;
        // At level 5 with 4 chosen, one level is left and 1 >= 2 fails, so the choice stays at 4.
        if (more) ++town.levelChoice;
        s.PlaySystemSe(more ? SE_SELECT : SE_ERROR);
        RefreshLevelDownChoice(town, *c);
    } else if (Triggered(s, BUTTON_OK)) {
        town.trainingState = TRAIN_LEVEL_DOWN_DONE;
        town.effectTimer = 0;
        s.PlaySystemSe(SE_DECISION);
        // Needs levelChoice as it stands, so the reset to 0 has to follow it.
        GiveLevelsBack(*town.party, *c, SaturateInt(int64_t{c->level} - town.levelChoice));
        town.levelChoice = 0;
        town.party->CopyToPreview(0, PickedId(town));
    } else if (Triggered(s, BUTTON_CANCEL)) {
        town.trainingState = TRAIN_LEVEL_DOWN_PICK;
        town.rosterTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
    }
}

// The first frame works out the range, later frames move the choice within it, and OK applies it
// to every joined character.
void UpdateSetLevel(CTown& town) {
    CGameSystem& s = *town.system;
    CParty& party = *town.party;
    if (s.frameCounter == 1) {
        // The offered range: up to the highest level anyone's exp reaches, starting at the highest present level.
        town.maxReachableLevel = 1;
        town.levelChoice = 1;
        for (int id = 0; id < CHARACTER_COUNT; ++id) {
            const CCharacter* c = party.joined[id] != 0 ? party.Character(id) : nullptr;
            // Writing 0 for those who are not joined clears counts left over from earlier.
            AffordableOf(town, id) = c ? party.CountAffordableLevels(id) : 0;
            if (!c) continue;
            town.maxReachableLevel =
                std::max(town.maxReachableLevel, SaturateInt(int64_t{c->level} + AffordableOf(town, id)));
            // With one character at level 10 who can afford 5 more and another at level 20 who can
            // afford 2, the choice starts at 20 and may rise to 22.
            town.levelChoice = std::max(town.levelChoice, c->level);
        }
        // Buttons are not read on the frame that sets the range, so the choice has its limits
        // before it can move.
        return;
    }
    if (Triggered(s, BUTTON_RIGHT)) {
        const bool more = town.levelChoice < town.maxReachableLevel;
        if (more) ++town.levelChoice;
        s.PlaySystemSe(more ? SE_SELECT : SE_ERROR);
    } else if (Triggered(s, BUTTON_LEFT)) {
        const bool fewer = town.levelChoice > 1;
        if (fewer) --town.levelChoice;
        s.PlaySystemSe(fewer ? SE_SELECT : SE_ERROR);
    } else if (Triggered(s, BUTTON_OK)) {
        town.trainingState = TRAIN_SET_LEVEL_DONE;
        town.effectTimer = 0;
        s.PlaySystemSe(SE_DECISION);
        const int target = std::max(town.levelChoice, 1);
        for (int id = 0; id < CHARACTER_COUNT; ++id) {
            CCharacter* c = party.joined[id] != 0 ? party.Character(id) : nullptr;
            if (!c) continue;
            // For a given character at most one of these two calls has an effect. With target 20,
            // level 25 gives back five levels; level 10 buys up to ten and stops earlier if the
            // exp runs out.
            GiveLevelsBack(party, *c, target);
            BuyLevelsUpTo(party, id, target);
        }
    } else if (Triggered(s, BUTTON_CANCEL)) {
        town.trainingState = TRAIN_MENU;
        s.PlaySystemSe(SE_CANCEL);
    }
}

// A result screen that closes with OK or Cancel once the frame counter reaches `closeFrame`. Set all's counter runs
// on from its choice, so a result reached after a slow choice closes at once.
void UpdateResult(CTown& town, int closeFrame) {
    CGameSystem& s = *town.system;
    town.effectTimer = AddSaturate(town.effectTimer, 1);
    if (s.frameCounter < closeFrame) return;
    if (Triggered(s, BUTTON_OK) || Triggered(s, BUTTON_CANCEL)) {
        s.PlaySystemSe(Triggered(s, BUTTON_OK) ? SE_DECISION : SE_CANCEL);
        town.trainingState = TRAIN_MENU;
        town.rosterTimer = 0;
        s.frameCounter = 0;
    }
}

void CountDownEffect(CTown& town) {
    // In the item states effectTimer counts down to 0 after a use, while the celebration and
    // result states count it up. That is why entering a state sets it anew.
    if (town.effectTimer > 0) --town.effectTimer;
}

int ChosenItem(const CTown& town) {
    const int cursor = town.statItemCursor;
    // An index outside the list gives 0, which lies below ITEM_STAT_FIRST and is therefore refused
    // by both users of this function.
    return cursor >= 0 && cursor < static_cast<int>(std::size(town.statItemList)) ? town.statItemList[cursor] : 0;
}

void UpdateItemPick(CTown& town) {
    CGameSystem& s = *town.system;
    town.rosterTimer = AddSaturate(town.rosterTimer, 1);
    town.statItemTimer = AddSaturate(town.statItemTimer, 1);
    CountDownEffect(town);
    // Never below 0, so the modulo further down always divides by at least 1.
    const int last = std::clamp(town.statItemLast, 0, static_cast<int>(std::size(town.statItemList)) - 1);
    if (Triggered(s, BUTTON_UP) || Triggered(s, BUTTON_DOWN)) {
        // Adding `last` modulo last + 1 is one step back: with five items, cursor 0 goes to 4 and
        // cursor 3 goes to 2.
        const int step = Triggered(s, BUTTON_UP) ? last : 1;
        town.statItemCursor = (std::clamp(town.statItemCursor, 0, last) + step) % (last + 1);
        town.statItemTimer = 0;
        s.PlaySystemSe(SE_SELECT);
    } else if (Triggered(s, BUTTON_OK)) {
        const int item = ChosenItem(town);
        // The range test also protects the itemCount index, and the count test turns away items
        // that are listed but used up.
        if (item >= ITEM_STAT_FIRST && item <= ITEM_BOND && itemCount[item] > 0) {
            town.trainingState = TRAIN_ITEM_TARGET;
            town.effectTimer = 0;
            town.rosterTimer = 0;
            s.PlaySystemSe(SE_DECISION);
        } else {
            s.PlaySystemSe(SE_ERROR);
        }
    } else if (Triggered(s, BUTTON_CANCEL)) {
        town.trainingState = TRAIN_MENU;
        s.PlaySystemSe(SE_CANCEL);
    }
}

// Uses the item on c; false when refused (no item left, or its uses are at the limit).
bool UseStatItem(CCharacter& c, int item) {
    // This test comes before the counters are touched because the item number becomes an array
    // index below.
    if (item < ITEM_STAT_FIRST || item > ITEM_BOND || itemCount[item] <= 0) return false;
    // The bond item has no use limit; its value just stops at the top of the int range.
    if (item == ITEM_BOND) {
        c.bond = AddSaturate(c.bond, kBondPerItem);
    } else {
        // A reference, so the increment below reaches the character's own counter: items 807 to
        // 816 map to 0..9, and item 817 has a counter to itself.
        int& uses = item <= ITEM_STAT_LAST ? c.statItemUses[item - ITEM_STAT_FIRST] : c.skillItemUses;
        if (uses >= kItemUseLimit) return false;
        // The enhancement's reset takes a point back for every use: a point the balance cannot hold would be lost.
        if (item == ITEM_SKILL_POINT && c.treeMPoints == INT_MAX) return false;
        ++uses;
        if (item == ITEM_SKILL_POINT) ++c.treeMPoints;
    }
    // Taken off after the refusals above, so a refused use costs no item.
    --itemCount[item];
    if (item != ITEM_BOND) Recompute(c);
    return true;
}

void UpdateItemTarget(CTown& town) {
    CGameSystem& s = *town.system;
    town.rosterTimer = AddSaturate(town.rosterTimer, 1);
    CountDownEffect(town);
    if (Triggered(s, BUTTON_OK)) {
        CCharacter* c = Picked(town);
        // The state does not change after a use, so OK can be pressed again for the same character
        // or another until the item or its limit runs out.
        if (c && UseStatItem(*c, ChosenItem(town))) {
            s.PlaySystemSe(SE_DECISION);
            town.effectTimer = kItemEffectFrames;
        } else {
            s.PlaySystemSe(SE_ERROR);
        }
    } else if (Triggered(s, BUTTON_CANCEL)) {
        town.trainingState = TRAIN_ITEM_PICK;
        // rosterTimer is left running here, as the list is the part that is entered anew.
        town.statItemTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
    } else {
        s.MoveRosterCursor(town.rosterCursor, town.rosterTimer);
    }
}

} // namespace training_rules

// Runs one step of the current state. The functions above use town.system, and mostly town.party,
// without a test, so both checks here have to stay ahead of the switch.
void CTown::UpdateTraining() {
    using namespace training_rules;
    if (!system) return;
    facilityTimer = AddSaturate(facilityTimer, 1);
    menuTimer = AddSaturate(menuTimer, 1);
    // Handled before the party check, so that leaving also works when there is no party.
    if (trainingState == TRAIN_LEAVING) {
        town_update::ReturnWhenCovered(*this);
        return;
    }
    // Every other state works on the party's records.
    if (!party) {
        // Without a party the menu is handled by the plain facility step, while the other states
        // do nothing.
        if (trainingState == TRAIN_MENU) town_update::UpdatePlainFacility(*this, trainingState);
        return;
    }
    switch (trainingState) {
    case TRAIN_MENU:
        UpdateMenu(*this);
        break;
    case TRAIN_LEVEL_UP_PICK:
        UpdateLevelUpPick(*this);
        break;
    case TRAIN_LEVEL_UP_AMOUNT:
        UpdateLevelUpAmount(*this);
        break;
    case TRAIN_LEVEL_UP_DONE:
        // Growth allocation follows a level up once its scene is done; before that the roster
        // comes back directly.
        UpdateCelebration(*this, Done(*this, kGrowthFlag) ? TRAIN_LEVEL_UP_GROWTH : TRAIN_LEVEL_UP_PICK);
        break;
    case TRAIN_LEVEL_UP_GROWTH:
    case TRAIN_GROWTH_EDIT:
        UpdateGrowthEdit(*this);
        break;
    case TRAIN_LEVEL_ALL:
        UpdateLevelAll(*this);
        break;
    case TRAIN_LEVEL_DOWN_PICK:
        UpdateLevelDownPick(*this);
        break;
    case TRAIN_LEVEL_DOWN_AMOUNT:
        UpdateLevelDownAmount(*this);
        break;
    case TRAIN_LEVEL_DOWN_DONE:
        UpdateCelebration(*this, TRAIN_LEVEL_DOWN_PICK);
        break;
    case TRAIN_SET_LEVEL:
        UpdateSetLevel(*this);
        break;
    case TRAIN_SET_LEVEL_DONE:
        UpdateResult(*this, kSetLevelCloseFrame);
        break;
    case TRAIN_ITEM_PICK:
        UpdateItemPick(*this);
        break;
    case TRAIN_ITEM_TARGET:
        UpdateItemTarget(*this);
        break;
    case TRAIN_NO_ITEMS:
        UpdateResult(*this, kNoItemsCloseFrame);
        break;
    case TRAIN_GROWTH_PICK:
        UpdateGrowthPick(*this);
        break;
    default:
        break;
    }
}
