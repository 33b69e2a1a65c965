// The enhancement facility's rules: stat boosts bought with money, and resets that take them away and pay part or all
// of their price back, counted into the money over several frames. EnhancementDisplay.cpp draws what is set here.
#include "town/CTown.h"
#include "town/FacilityPieces.h"
#include "town/FacilitySteps.h"

#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CSkillData.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace enhancement_rules {

using town_update::Triggered;

enum EnhanceState : int {
    ENHANCE_MENU = 0,
    ENHANCE_LEAVING = 2,
    ENHANCE_BUY_PICK = 10,
    ENHANCE_BUY = 11,
    ENHANCE_RESET_PICK = 20,
    ENHANCE_RESET_MODE = 21,
    ENHANCE_REFUND = 22,
    // The third menu entry's state: nothing is offered there yet, Cancel goes back to the menu.
    ENHANCE_EXTRA = 30,
};

enum ResetMode : int {
    RESET_PARTIAL = 0,
    RESET_HALF = 1,
    RESET_FULL = 2,
};

constexpr int kMenuEntries = 3;
constexpr int kExtraEntry = 2;
constexpr int kExtraFlag = 140;
constexpr int kBoostRows = 6;
constexpr int kResetModes = 3;

constexpr int ITEM_FULL_RESET = 806;
constexpr int ITEM_STAT_FIRST = 807;
constexpr int ITEM_SKILL_POINT = 817;
constexpr int kStatItemKinds = 10;

constexpr int kPurchaseEffectFrames = 30;
constexpr int kRefundEffectFrames = 60;

// Held money at or above this is folded into moneyOverflow, one fold per kOverflowUnit.
constexpr int64_t kOverflowLimit = 100000000000000000LL;
constexpr int64_t kOverflowUnit = 10000000000000000LL;

// The character under the roster cursor when it has joined, else null.
CCharacter* Picked(const CTown& town) {
    const int n = town.rosterCursor + 1;
    return town_pieces::Joined(town, n) ? town.party->Character(n) : nullptr;
}

void Recompute(CCharacter& c) {
    c.RecalcStats(1, 0, 0, 0, 0);
}

// The preview copy: the picked character with one more step of boost `row`.
void PreviewOneMoreStep(CTown& town, int row) {
    town.party->CopyToPreview(0, town.rosterCursor + 1);
    CCharacter* preview = town_pieces::Preview(town);
    if (!preview) return;
    preview->boosts[row] = AddSaturate(preview->boosts[row], 1);
    preview->RecalcStats(1, 1, 0, 0, 0);
}

// The preview copy: the picked character after a reset in `mode`.
void PreviewReset(CTown& town, int mode) {
    town.party->CopyToPreview(0, town.rosterCursor + 1);
    CCharacter* preview = town_pieces::Preview(town);
    if (!preview) return;
    std::fill(std::begin(preview->boosts), std::end(preview->boosts), 0);
    if (mode != RESET_PARTIAL) std::fill(std::begin(preview->statItemUses), std::end(preview->statItemUses), 0);
    preview->RecalcStats(1, 1, 0, 0, 0);
}

// What the steps 0..bought - 1 of one boost cost together.
int64_t BoostTotal(const CParty& party, int bought, int rate) {
    constexpr int64_t kCap = 999999999999LL;
    int64_t total = 0;
    for (int step = 0; step < bought; ++step) {
        const int64_t price = party.GetBoostCost(step, rate);
        // The price only grows with the steps, so past the cap every further step costs the cap.
        if (price >= kCap) return AddSaturate64(total, MulSaturate64(price, int64_t{bought} - step));
        total = AddSaturate64(total, price);
    }
    return total;
}

// The money one frame of a refund pays out of `pending`.
int64_t RefundStep(int64_t pending) {
    struct Step {
        int64_t upTo, paid;
    };
    constexpr Step kSteps[] = {{10, 1}, {110, 11}, {1110, 111}, {11110, 1111}, {111110, 11111}, {1111110, 111111}};
    for (const Step& step : kSteps)
        if (pending <= step.upTo) return step.paid;
    return pending / 10;
}

// The refund of a reset in `mode` from the total price of the boosts taken away.
int64_t ModeRefund(int64_t total, int mode) {
    switch (mode) {
    case RESET_PARTIAL:
        return total / 3 * 2;
    case RESET_HALF:
        return total / 2;
    default:
        return total;
    }
}

void UpdateMenu(CTown& town) {
    CGameSystem& s = *town.system;
    if (town_update::FirstFrameOfBase(town, town.enhanceState)) return;
    if (Triggered(s, BUTTON_UP) || Triggered(s, BUTTON_DOWN)) {
        town.menuCursor = std::clamp(town.menuCursor, 0, kMenuEntries - 1);
        s.MoveCursorUpDown(town.menuCursor, kMenuEntries - 1, town.menuTimer);
    } else if (Triggered(s, BUTTON_OK)) {
        const int entry = std::clamp(town.menuCursor, 0, kMenuEntries - 1);
        if (entry == kExtraEntry && town_pieces::Flag(town, kExtraFlag) < EVENT_FLAG_DONE) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        town.enhanceState = (entry + 1) * 10;
        town.effectTimer = 0;
        town.rosterTimer = 0;
        town.rosterCursor = 0;
        s.frameCounter = 0;
        s.PlaySystemSe(SE_DECISION);
    } else if (Triggered(s, BUTTON_CANCEL)) {
        town_update::StartLeaving(s, town.enhanceState);
    }
}

void UpdatePick(CTown& town) {
    CGameSystem& s = *town.system;
    town.rosterTimer = AddSaturate(town.rosterTimer, 1);
    if (Triggered(s, BUTTON_OK)) {
        CCharacter* c = Picked(town);
        if (!c) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        town.enhanceCursorTimer = 0;
        town.enhanceCursor = 0;
        s.frameCounter = 0;
        s.PlaySystemSe(SE_DECISION);
        if (town.enhanceState == ENHANCE_BUY_PICK) {
            town.enhanceState = ENHANCE_BUY;
            PreviewOneMoreStep(town, 0);
        } else {
            // The total is what every bought step cost.
            town.enhanceState = ENHANCE_RESET_MODE;
            town.pendingRefund = 0;
            for (const int bought : c->boosts)
                town.pendingRefund =
                    AddSaturate64(town.pendingRefund, BoostTotal(*town.party, bought, c->boostCostRate));
            PreviewReset(town, RESET_PARTIAL);
        }
    } else if (Triggered(s, BUTTON_CANCEL)) {
        town.enhanceState = ENHANCE_MENU;
        town.rosterTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
    } else {
        s.MoveRosterCursor(town.rosterCursor, town.rosterTimer);
    }
}

void UpdateBuy(CTown& town) {
    CGameSystem& s = *town.system;
    CCharacter* c = Picked(town);
    if (!c) {
        town.enhanceState = ENHANCE_BUY_PICK;
        return;
    }
    town.enhanceCursorTimer = AddSaturate(town.enhanceCursorTimer, 1);
    if (town.effectTimer > 0) --town.effectTimer;
    const int row = std::clamp(town.enhanceCursor, 0, kBoostRows - 1);
    if (Triggered(s, BUTTON_UP) || Triggered(s, BUTTON_DOWN)) {
        const int step = Triggered(s, BUTTON_UP) ? kBoostRows - 1 : 1;
        town.enhanceCursor = (row + step) % kBoostRows;
        town.effectTimer = 0;
        town.enhanceCursorTimer = 0;
        s.PlaySystemSe(SE_SELECT);
        PreviewOneMoreStep(town, town.enhanceCursor);
    } else if (Triggered(s, BUTTON_OK)) {
        const int64_t price = town.party->GetBoostCost(c->boosts[row], c->boostCostRate);
        // A count at its largest takes no further step: the money would buy nothing.
        if (town.party->money < price || c->boosts[row] == INT_MAX) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        town.party->money = AddSaturate64(town.party->money, -price);
        c->boosts[row] = AddSaturate(c->boosts[row], 1);
        Recompute(*c);
        s.PlaySystemSe(SE_DECISION);
        PreviewOneMoreStep(town, row);
        town.effectTimer = kPurchaseEffectFrames;
    } else if (Triggered(s, BUTTON_CANCEL)) {
        town.enhanceState = ENHANCE_BUY_PICK;
        town.rosterTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
    }
}

// Takes c's boosts away (and in modes 1 and 2 its stat and skill-point items back into the stock) and sets the refund.
void Reset(CTown& town, CCharacter& c, int mode) {
    std::fill(std::begin(c.boosts), std::end(c.boosts), 0);
    town.pendingRefund = ModeRefund(town.pendingRefund, mode);
    if (mode == RESET_FULL) --itemCount[ITEM_FULL_RESET];
    if (mode != RESET_PARTIAL) {
        for (int i = 0; i < kStatItemKinds; ++i) {
            if (c.statItemUses[i] == 0) continue;
            itemCount[ITEM_STAT_FIRST + i] = AddSaturate(itemCount[ITEM_STAT_FIRST + i], c.statItemUses[i]);
            c.statItemUses[i] = 0;
        }
        // The skill points the items gave may already be spent: the whole tree is unlearned first.
        if (c.skillItemUses >= 1) {
            for (int row = 0; row < TREE_ROWS; ++row)
                for (int column = 0; column < TREE_COLUMNS; ++column) {
                    if (c.treeMLearned[row][column] < 1) continue;
                    c.treeMLearned[row][column] = 0;
                    c.treeMPoints = AddSaturate(c.treeMPoints, SkillCost(c.treeM[row][column]));
                    Recompute(c);
                }
            c.treeMPoints = AddSaturate(c.treeMPoints, -int64_t{c.skillItemUses});
            itemCount[ITEM_SKILL_POINT] = AddSaturate(itemCount[ITEM_SKILL_POINT], c.skillItemUses);
            c.skillItemUses = 0;
        }
    }
    Recompute(c);
}

void UpdateResetMode(CTown& town) {
    CGameSystem& s = *town.system;
    CCharacter* c = Picked(town);
    if (!c) {
        town.enhanceState = ENHANCE_RESET_PICK;
        return;
    }
    town.enhanceCursorTimer = AddSaturate(town.enhanceCursorTimer, 1);
    const int mode = std::clamp(town.enhanceCursor, 0, kResetModes - 1);
    if (Triggered(s, BUTTON_UP) || Triggered(s, BUTTON_DOWN)) {
        const int step = Triggered(s, BUTTON_UP) ? kResetModes - 1 : 1;
        town.enhanceCursor = (mode + step) % kResetModes;
        town.enhanceCursorTimer = 0;
        s.PlaySystemSe(SE_SELECT);
        PreviewReset(town, town.enhanceCursor);
    } else if (Triggered(s, BUTTON_OK)) {
        if (mode == RESET_FULL && itemCount[ITEM_FULL_RESET] <= 0) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        s.PlaySystemSe(SE_DECISION);
        town.enhanceState = ENHANCE_REFUND;
        town.effectTimer = kRefundEffectFrames;
        Reset(town, *c, mode);
    } else if (Triggered(s, BUTTON_CANCEL)) {
        town.enhanceState = ENHANCE_RESET_PICK;
        town.rosterTimer = 0;
        s.PlaySystemSe(SE_CANCEL);
    }
}

// One frame of the refund; back to the roster once it is paid and its timer has run out.
void UpdateRefund(CTown& town) {
    CGameSystem& s = *town.system;
    CParty& party = *town.party;
    town.enhanceCursorTimer = AddSaturate(town.enhanceCursorTimer, 1);
    if (town.effectTimer > 0) --town.effectTimer;
    if (town.pendingRefund <= 0 && town.effectTimer <= 0) {
        town.enhanceState = ENHANCE_RESET_PICK;
        s.frameCounter = 0;
        return;
    }
    if (town.pendingRefund < 1) return;
    const int64_t paid = RefundStep(town.pendingRefund);
    town.pendingRefund -= paid;
    // Only the held money: the total earned is not a refund's business.
    party.money = AddSaturate64(party.money, paid);
    while (party.money >= kOverflowLimit) {
        party.money -= kOverflowUnit;
        party.moneyOverflow = AddSaturate(party.moneyOverflow, 1);
    }
}

void UpdateExtra(CTown& town) {
    CGameSystem& s = *town.system;
    if (!Triggered(s, BUTTON_CANCEL)) return;
    town.enhanceState = ENHANCE_MENU;
    s.PlaySystemSe(SE_CANCEL);
}

} // namespace enhancement_rules

void CTown::UpdateEnhancement() {
    using namespace enhancement_rules;
    if (!system) return;
    menuTimer = AddSaturate(menuTimer, 1);
    facilityTimer = AddSaturate(facilityTimer, 1);
    if (enhanceState == ENHANCE_LEAVING) {
        town_update::ReturnWhenCovered(*this);
        return;
    }
    // Every other state works on the party's records.
    if (!party) {
        if (enhanceState == ENHANCE_MENU) town_update::UpdatePlainFacility(*this, enhanceState);
        return;
    }
    switch (enhanceState) {
    case ENHANCE_MENU:
        UpdateMenu(*this);
        break;
    case ENHANCE_BUY_PICK:
    case ENHANCE_RESET_PICK:
        UpdatePick(*this);
        break;
    case ENHANCE_BUY:
        UpdateBuy(*this);
        break;
    case ENHANCE_RESET_MODE:
        UpdateResetMode(*this);
        break;
    case ENHANCE_REFUND:
        UpdateRefund(*this);
        break;
    case ENHANCE_EXTRA:
        UpdateExtra(*this);
        break;
    default:
        break;
    }
}
