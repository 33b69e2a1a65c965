// The workshop's rules: grade-ups, sub-equipment upgrades and crafting, timed orders, the dealer and selling.
// Item ids read from the save (orders, dealer offers) are checked against the item tables; an id outside them counts
// as no order or no offer.
#include "town/CTown.h"
#include "town/FacilitySteps.h"

#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>

namespace workshop_rules {

using town_update::Triggered;

// WorkshopState
constexpr int kMenu = 0;
constexpr int kLeaving = 2;
// Shown while slot 0 holds an unfinished order; the screen asks whether to drop it.
constexpr int kOrderRunning = 7;
// The first state of a menu entry is (entry + 1) * 10, and UpdateMenu reckons it that way: entry 1
// opens 20, entry 5 opens 60. Only the orders, entry 3, are chosen by OpenOrders instead, so these
// numbers can't be changed freely.
constexpr int kGradeRoster = 10;
constexpr int kGradeConfirm = 11;
constexpr int kForging = 12;
constexpr int kUpgradeList = 20;
constexpr int kUpgradeChoice = 21;
constexpr int kUpgrading = 22;
constexpr int kCraftList = 30;
constexpr int kCraftConfirm = 31;
constexpr int kCrafting = 32;
constexpr int kOrderList = 40;
constexpr int kOrderConfirm = 41;
constexpr int kOrderTooLarge = 45;
constexpr int kOrderHandedOver = 46;
constexpr int kDealer = 50;
constexpr int kSaleCategory = 60;
constexpr int kSaleList = 61;
constexpr int kLastCopy = 62;

constexpr int kMenuEntries = 6;
constexpr int kDealerRows = DEALER_LISTED_OFFERS;
// Ten rows of two cells. MovePageCursor's 18 is the first cell of the last row and has to change
// along with this.
constexpr int kPageCells = 20;
// Seven pages of twenty cells reach the ids 1 to 140.
constexpr int kSubEquipPages = 7;
// Four pages reach 80 ids past the category's offset, so 501 to 580 for category 2 and 701 to 780
// for category 3.
constexpr int kStockPages = 4;
// Frames of the forging animations, and of the messages before a key closes them.
constexpr int kForgeFrames = 60;
// Compared with secondaryFrameCounter, so whoever opens a message has to set that counter to 0.
constexpr int kMessageFrames = 10;
// Sell puts this into effectTimer and UpdateSale counts it down, while the forging screens count
// the same timer up from 0.
constexpr int kSaleFlash = 20;
constexpr int64_t kSalesTotalCap = 10000000000000000LL;
// Story flag after which the keepers need to have joined, and the keepers of the services.
constexpr int kKeepersAwayFlag = 2112;
// Character numbers, used as indexes into the party's joined table.
constexpr int kSmith = 6;
constexpr int kClerk = 5;
constexpr int kDealerKeeper = 9;

// Id 0 means "nothing here", which is why clearing an order or an offer is done by writing 0 to
// its itemId.
bool IsItem(int id) {
    return id >= 1 && id < ITEM_ID_COUNT;
}

// The range is checked before the table is read; without a party nobody counts as joined.
bool Joined(const CTown& town, int n) {
    return town.party && n >= 1 && n < CHARACTER_COUNT && town.party->joined[n] != 0;
}

// Without an event manager the keepers count as present, so the entries that depend on this stay
// open.
bool KeepersAway(const CTown& town) {
    return town.eventManager && town.eventManager->GetFlag(kKeepersAwayFlag) >= EVENT_FLAG_DONE;
}

// Whether menu entry k may open.
bool EntryOpen(const CTown& town, int k) {
    // Entries 3 and 4 need their keeper in the party at any time; the others ask for one only
    // after the story flag. With nobody joined and the flag not yet done, 0, 1, 2 and 5 open while
    // 3 and 4 are refused.
    switch (k) {
    case 0:
    case 2:
        return Joined(town, kSmith) || !KeepersAway(town);
    case 1:
        return Joined(town, kClerk) || !KeepersAway(town);
    case 3:
        return Joined(town, kClerk);
    case 4:
        return Joined(town, kDealerKeeper);
    case 5:
        // Selling is served by any one of the three keepers.
        return Joined(town, kClerk) || Joined(town, kSmith) || Joined(town, kDealerKeeper) || !KeepersAway(town);
    default:
        return false;
    }
}

// The item under the page cursor (before the offset of the sale lists).
int PageItem(const CTown& town) {
    // Ids start at 1, so page 2, cell 5 is 2 * 20 + 5 + 1 = 46.
    return town.rowPage * kPageCells + town.rowCursor + 1;
}

// First id before the page item of sale category k (1 sub-equipment, 2 materials, 3 provisions).
int SaleOffset(int category) {
    // Added to PageItem, whose first cell is already 1, so category 2 begins at item 501 and not
    // 500.
    return category == 2 ? 500 : category == 3 ? 700 : 0;
}
int SalePages(int category) {
    return category == 2 || category == 3 ? kStockPages : kSubEquipPages;
}

// The two- and three-choice toggles.
void ToggleChoice(CGameSystem& s, int choices) {
    // The cursor wraps at both ends: with three choices, Up from 0 gives 2 and Down from 2 gives
    // 0. Without a key the function returns early, so choiceTimer is not restarted.
    if (Triggered(s, BUTTON_UP))
        s.choiceCursor = s.choiceCursor <= 0 ? choices - 1 : s.choiceCursor - 1;
    else if (Triggered(s, BUTTON_DOWN))
        s.choiceCursor = s.choiceCursor >= choices - 1 ? 0 : s.choiceCursor + 1;
    else
        return;
    s.choiceTimer = 0;
    s.PlaySystemSe(SE_SELECT);
}

// The cursor passed in is the answer that OK would take at once. The grade-up question opens on 1,
// which declines; the other questions open on 0.
void ResetChoice(CGameSystem& s, int cursor) {
    s.choiceTimer = 0;
    s.choiceCursor = cursor;
    s.secondaryFrameCounter = 0;
}

// Two cells a row, the left column even; leaving a page sideways turns to the next or previous one.
void MovePageCursor(CTown& town, int pages, bool setMaterial) {
    CGameSystem& s = *town.system;
    // Taken before the cursor moves, because SetUpgradeMaterial below is called for the item being
    // left, not for the one reached.
    const int before = PageItem(town);
    int& cell = town.rowCursor;
    int& page = town.rowPage;
    if (Triggered(s, BUTTON_RIGHT)) {
        // An odd cell is the right column. Right from cell 7 goes to cell 6 of the next page, so
        // the row is kept; the last page turns to the first.
        if (cell % 2 != 0) {
            --cell;
            page = page >= pages - 1 ? 0 : page + 1;
        } else {
            ++cell;
        }
    } else if (Triggered(s, BUTTON_LEFT)) {
        if (cell % 2 == 0) {
            ++cell;
            page = page <= 0 ? pages - 1 : page - 1;
        } else {
            --cell;
        }
    } else if (Triggered(s, BUTTON_UP)) {
        // Up and Down stay on the page: from cell 1 Up gives 19, and from cell 19 Down gives 1.
        cell = cell < 2 ? cell + 18 : cell - 2;
    } else if (Triggered(s, BUTTON_DOWN)) {
        cell = cell >= 18 ? cell - 18 : cell + 2;
    } else {
        // No direction pressed: leave before rowTimer is reset, or it would never get past its
        // first frame.
        return;
    }
    town.rowTimer = 0;
    s.PlaySystemSe(SE_SELECT);
    if (setMaterial && town.itemData) town.itemData->SetUpgradeMaterial(before);
}

// Back from a question to the list it was asked over.
void BackToList(CTown& town, int list) {
    // Page and cursor are left alone, so the list comes back on the item that was asked about.
    town.workshopState = list;
    town.rowTimer = 0;
    town.system->PlaySystemSe(SE_CANCEL);
}

// The forging animation runs its frames, then the list comes back.
void FinishForging(CTown& town, int list) {
    // Only waits: the upgrade or craft was already carried out when the animation began. The
    // caller must have set effectTimer to 0, or the animation would be cut short.
    town.effectTimer = AddSaturate(town.effectTimer, 1);
    if (town.effectTimer < kForgeFrames) return;
    town.workshopState = list;
    town.system->PlaySystemSe(SE_SELECT);
}

// A message closes, once it has stood for its frames, with OK or Cancel, back to `back`.
void CloseMessage(CTown& town, int back) {
    CGameSystem& s = *town.system;
    // Keys pressed in the first ten frames are ignored, so a message can't vanish before it has
    // been seen.
    if (s.secondaryFrameCounter < kMessageFrames) return;
    if (Triggered(s, BUTTON_OK)) {
        town.workshopState = back;
        s.PlaySystemSe(SE_DECISION);
    } else if (Triggered(s, BUTTON_CANCEL)) {
        town.workshopState = back;
        s.PlaySystemSe(SE_CANCEL);
    }
}

// The party's page cache after an upgrade or a craft, so that the list shows the new states at once.
template <typename State> void RefreshPageStates(CTown& town, State state) {
    // The cache is indexed by cell, while the state is asked for by item id: on page 1 cell 0
    // takes the state of item 21. It must run after the change, or the old states would be stored
    // again.
    if (!town.party) return;
    for (int c = 0; c < kPageCells; ++c)
        town.party->workshopShades[c] = state(town.rowPage * kPageCells + c + 1);
}

// A missing party or record counts as grade 0, so UpdateGrade then asks about grade 1.
int WeaponGrade(const CTown& town, int character) {
    const CCharacter* record = town.party ? town.party->Character(character) : nullptr;
    return record ? record->weaponGrade : 0;
}

// Chooses the orders screen by slot 0: a finished order is handed over, an unfinished one leads to
// the question about dropping it, and an empty slot or an id outside the tables opens the list for
// a new order.
void OpenOrders(CTown& town) {
    CGameSystem& s = *town.system;
    WorkshopOrder& order = workshopOrders[0];
    if (IsItem(order.itemId) && order.workLeft <= 0) {
        // The copy is added as the message opens, once. The slot keeps its id until the message is
        // closed with OK, and has to be emptied there, or the next visit would hand the item over
        // again.
        itemCount[order.itemId] = AddSaturate(itemCount[order.itemId], 1);
        town.workshopState = kOrderHandedOver;
        s.secondaryFrameCounter = 0;
    } else if (IsItem(order.itemId)) {
        town.workshopState = kOrderRunning;
        ResetChoice(s, 0);
    } else {
        town.workshopState = kOrderList;
    }
}

void UpdateMenu(CTown& town) {
    CGameSystem& s = *town.system;
    if (town_update::FirstFrameOfBase(town, kMenu)) return;
    if (Triggered(s, BUTTON_UP) || Triggered(s, BUTTON_DOWN)) {
        // A cursor outside 0 to 5 is brought back before it moves. OK needs no clamp, since
        // EntryOpen refuses an unknown entry.
        town.menuCursor = std::clamp(town.menuCursor, 0, kMenuEntries - 1);
        s.MoveCursorUpDown(town.menuCursor, kMenuEntries - 1, town.menuTimer);
    } else if (Triggered(s, BUTTON_OK)) {
        const int k = town.menuCursor;
        if (!EntryOpen(town, k)) {
            s.PlaySystemSe(SE_ERROR);
            return;
        }
        // The screens share these cursors and timers; without the reset a list would open at the
        // page and cell last used by another one.
        town.rosterTimer = town.rosterCursor = 0;
        s.frameCounter = 0;
        town.rowTimer = town.rowPage = town.rowCursor = 0;
        s.PlaySystemSe(SE_DECISION);
        if (k == 3) {
            OpenOrders(town);
            return;
        }
        // Entry 0 gives 10, entry 4 gives 50; each result is the first state of that entry's
        // screens.
        town.workshopState = (k + 1) * 10;
        // On opening the upgrade list SetUpgradeMaterial runs for the whole sub-equipment range;
        // afterwards MovePageCursor calls it just for the item the cursor leaves.
        if (town.workshopState == kUpgradeList && town.itemData)
            for (int id = ITEM_SUB_EQUIP_FIRST; id <= ITEM_SUB_EQUIP_LAST; ++id)
                town.itemData->SetUpgradeMaterial(id);
    } else if (Triggered(s, BUTTON_CANCEL)) {
        town_update::StartLeaving(s, town.workshopState);
    }
}

void UpdateOrderRunning(CTown& town) {
    CGameSystem& s = *town.system;
    if (Triggered(s, BUTTON_UP) || Triggered(s, BUTTON_DOWN)) {
        // Two answers, so Up and Down do the same. Answer 0 drops the order, answer 1 keeps it.
        s.choiceCursor = s.choiceCursor == 0 ? 1 : 0;
        s.choiceTimer = 0;
        s.PlaySystemSe(SE_SELECT);
    } else if (Triggered(s, BUTTON_OK) && s.choiceCursor == 0) {
        // The clock goes on under the question: an order finished meanwhile is handed over, not thrown away.
        if (workshopOrders[0].workLeft <= 0) {
            // With no work left and a valid id this takes the hand-over branch, which adds the
            // item and opens its message.
            OpenOrders(town);
            s.PlaySystemSe(SE_DECISION);
            return;
        }
        // Placing it cost nothing, so dropping it gives nothing back.
        workshopOrders[0].workLeft = 0;
        // The id is what marks the slot as empty; workLeft at 0 with a valid id would mean a
        // finished order.
        workshopOrders[0].itemId = 0;
        town.workshopState = kOrderList;
        s.PlaySystemSe(SE_DECISION);
    } else if (Triggered(s, BUTTON_OK) || Triggered(s, BUTTON_CANCEL)) {
        // Cancel and answer 1 both leave the order as it is.
        town.workshopState = kMenu;
        s.PlaySystemSe(SE_CANCEL);
    }
}

void UpdateGrade(CTown& town) {
    CGameSystem& s = *town.system;
    // The roster cursor counts from 0, character numbers from 1. The cursor does not move during
    // the question or the forging, so this stays the same character until the weapon is graded up.
    const int c = town.rosterCursor + 1;
    switch (town.workshopState) {
    case kGradeRoster:
        town.rosterTimer = AddSaturate(town.rosterTimer, 1);
        if (Triggered(s, BUTTON_OK)) {
            // The check is for the next grade: a weapon at grade 2 is asked about with 3.
            if (town.itemData && town.itemData->CanGradeUpMainWeapon(c, WeaponGrade(town, c) + 1) >= 1) {
                town.workshopState = kGradeConfirm;
                // Opens on the declining answer, so pressing OK twice by mistake goes back to the
                // roster without forging.
                ResetChoice(s, 1);
                s.frameCounter = 0;
                s.PlaySystemSe(SE_DECISION);
            } else {
                s.PlaySystemSe(SE_ERROR);
            }
        } else if (Triggered(s, BUTTON_CANCEL)) {
            town.workshopState = kMenu;
            town.rosterTimer = 0;
            s.PlaySystemSe(SE_CANCEL);
        } else {
            s.MoveRosterCursor(town.rosterCursor, town.rosterTimer);
        }
        break;
    case kGradeConfirm:
        ToggleChoice(s, 2);
        if (Triggered(s, BUTTON_OK) && s.choiceCursor == 0) {
            town.workshopState = kForging;
            town.effectTimer = 0;
            s.frameCounter = 0;
            s.PlaySystemSe(SE_FORGE);
        } else if (Triggered(s, BUTTON_OK) || Triggered(s, BUTTON_CANCEL)) {
            town.workshopState = kGradeRoster;
            s.PlaySystemSe(SE_CANCEL);
        }
        break;
    case kForging:
        town.effectTimer = AddSaturate(town.effectTimer, 1);
        // This animation is timed by frameCounter, which the confirmation set to 0, and not by
        // effectTimer. The weapon is graded up at the end of it, whereas upgrades and crafts take
        // effect at the start.
        if (s.frameCounter >= kForgeFrames) {
            if (town.itemData) town.itemData->GradeUpMainWeapon(c);
            town.workshopState = kGradeRoster;
            s.frameCounter = 0;
        }
        break;
    default:
        break;
    }
}

// byDuplicates is 0 to pay with materials and 1 to pay with duplicate copies. The caller has
// already checked that the chosen way is open in upgradeState.
void Upgrade(CTown& town, int byDuplicates) {
    CGameSystem& s = *town.system;
    const int i = PageItem(town);
    if (town.itemData) town.itemData->UpgradeSubEquip(i, byDuplicates);
    town.workshopState = kUpgrading;
    town.effectTimer = 0;
    if (town.itemData) {
        CItemData& items = *town.itemData;
        // Asked again after the upgrade, since spending materials or copies can change the state
        // of other items on the page too.
        RefreshPageStates(town, [&](int id) { return items.GetSubEquipUpgradeState(id); });
    }
    s.PlaySystemSe(SE_FORGE);
}

void UpdateUpgrade(CTown& town) {
    CGameSystem& s = *town.system;
    const int i = PageItem(town);
    switch (town.workshopState) {
    case kUpgradeList:
        town.rowTimer = AddSaturate(town.rowTimer, 1);
        if (Triggered(s, BUTTON_OK)) {
            // The item data is asked only about ids in the sub-equipment range; cells past its end
            // get state 0 and are refused below.
            const int state =
                town.itemData && IsItem(i) && i <= ITEM_SUB_EQUIP_LAST ? town.itemData->GetSubEquipUpgradeState(i) : 0;
            // The range tests come first because itemSeen and subEquipLevel are indexed with i
            // right after them. Unseen items, items at the top level and items with no way to
            // upgrade are refused.
            if (!IsItem(i) || i > ITEM_SUB_EQUIP_LAST || itemSeen[i] == 0 || subEquipLevel[i] >= SUB_EQUIP_MAX_LEVEL ||
                state == 0) {
                s.PlaySystemSe(SE_ERROR);
                return;
            }
            town.workshopState = kUpgradeChoice;
            // Kept for the question, which tests its bits to see which of the two ways is open.
            town.upgradeState = state;
            ResetChoice(s, 0);
            s.PlaySystemSe(SE_DECISION);
        } else if (Triggered(s, BUTTON_CANCEL)) {
            town.workshopState = kMenu;
            s.PlaySystemSe(SE_CANCEL);
        } else {
            MovePageCursor(town, kSubEquipPages, true);
        }
        break;
    case kUpgradeChoice:
        ToggleChoice(s, 3);
        if (Triggered(s, BUTTON_OK)) {
            const int u = town.upgradeState;
            if (s.choiceCursor == 0) {
                // A way that isn't open only gives the error sound; the question stays, so the
                // other way can still be picked.
                if ((u & UPGRADE_BY_MATERIALS) == 0)
                    s.PlaySystemSe(SE_ERROR);
                else
                    Upgrade(town, 0);
            } else if (s.choiceCursor == 1) {
                if ((u & UPGRADE_BY_DUPLICATES) == 0)
                    s.PlaySystemSe(SE_ERROR);
                else
                    Upgrade(town, 1);
            } else {
                BackToList(town, kUpgradeList);
            }
        } else if (Triggered(s, BUTTON_CANCEL)) {
            BackToList(town, kUpgradeList);
        }
        break;
    case kUpgrading:
        FinishForging(town, kUpgradeList);
        break;
    default:
        break;
    }
}

void UpdateCraft(CTown& town) {
    CGameSystem& s = *town.system;
    const int i = PageItem(town);
    switch (town.workshopState) {
    case kCraftList:
        town.rowTimer = AddSaturate(town.rowTimer, 1);
        if (Triggered(s, BUTTON_OK)) {
            // Both must hold: the craft state is ready, and the held count has room for one more
            // copy.
            if (town.itemData && town.itemData->GetSubEquipCraftState(i) == CRAFT_READY && CountCanGrow(i)) {
                town.workshopState = kCraftConfirm;
                ResetChoice(s, 0);
                s.PlaySystemSe(SE_DECISION);
            } else {
                s.PlaySystemSe(SE_ERROR);
            }
        } else if (Triggered(s, BUTTON_CANCEL)) {
            town.workshopState = kMenu;
            s.PlaySystemSe(SE_CANCEL);
        } else {
            MovePageCursor(town, kSubEquipPages, false);
        }
        break;
    case kCraftConfirm:
        ToggleChoice(s, 2);
        if (Triggered(s, BUTTON_OK) && s.choiceCursor == 0) {
            town.workshopState = kCrafting;
            town.effectTimer = 0;
            if (town.itemData) {
                CItemData& items = *town.itemData;
                // The craft is done as the animation starts; the page states are then read again,
                // so the list already has them when it returns.
                items.CraftSubEquip(i);
                RefreshPageStates(town, [&](int id) { return items.GetSubEquipCraftState(id); });
            }
            s.PlaySystemSe(SE_FORGE);
        } else if (Triggered(s, BUTTON_OK) || Triggered(s, BUTTON_CANCEL)) {
            BackToList(town, kCraftList);
        }
        break;
    case kCrafting:
        FinishForging(town, kCraftList);
        break;
    default:
        break;
    }
}

void UpdateOrders(CTown& town) {
    CGameSystem& s = *town.system;
    const int i = PageItem(town);
    switch (town.workshopState) {
    case kOrderList:
        town.rowTimer = AddSaturate(town.rowTimer, 1);
        if (Triggered(s, BUTTON_OK)) {
            // The same seven pages as the upgrade list, so only ids up to 140 can be ordered, and
            // only those already seen.
            if (!IsItem(i) || itemSeen[i] == 0 || !town.itemData) {
                s.PlaySystemSe(SE_ERROR);
            } else if (town.itemData->GetPriceLimit() < town.itemData->GetPrice(i)) {
                // Reached only when the price is above the limit: with a limit of 5000, an item
                // priced 5000 can be ordered and one priced 5001 can't.
                town.workshopState = kOrderTooLarge;
                s.secondaryFrameCounter = 0;
                s.PlaySystemSe(SE_ERROR);
            } else {
                town.workshopState = kOrderConfirm;
                ResetChoice(s, 0);
                s.PlaySystemSe(SE_DECISION);
            }
        } else if (Triggered(s, BUTTON_CANCEL)) {
            town.workshopState = kMenu;
            s.PlaySystemSe(SE_CANCEL);
        } else {
            MovePageCursor(town, kSubEquipPages, false);
        }
        break;
    case kOrderConfirm:
        ToggleChoice(s, 2);
        if (Triggered(s, BUTTON_OK) && s.choiceCursor == 0) {
            // Slot 0 is free here, as the order list opens only when the slot holds no valid item
            // or has just been cleared. The price becomes the work to do: an item priced 3000
            // starts with workLeft 3000, and no money is taken.
            workshopOrders[0].itemId = i;
            workshopOrders[0].workLeft = town.itemData ? town.itemData->GetPrice(i) : 0;
            // Goes to the menu and not to the list, so a second order can't overwrite this one:
            // entry 3 now finds it in the slot.
            town.workshopState = kMenu;
            s.PlaySystemSe(SE_DECISION);
        } else if (Triggered(s, BUTTON_OK) || Triggered(s, BUTTON_CANCEL)) {
            BackToList(town, kOrderList);
        }
        break;
    case kOrderTooLarge:
        CloseMessage(town, kOrderList);
        break;
    case kOrderHandedOver:
        // The counter was set to 0 on opening, so testing for exactly 1 plays the sound on a
        // single frame.
        if (s.secondaryFrameCounter == 1) s.PlaySystemSe(SE_FORGE);
        if (s.secondaryFrameCounter >= kMessageFrames && Triggered(s, BUTTON_OK)) {
            // The item was already added in OpenOrders; closing the message only empties the slot.
            // Cancel doesn't close it.
            workshopOrders[0].workLeft = 0;
            workshopOrders[0].itemId = 0;
            town.workshopState = kOrderList;
            s.PlaySystemSe(SE_DECISION);
        }
        break;
    default:
        break;
    }
}

void Buy(CTown& town) {
    CGameSystem& s = *town.system;
    DealerOffer& offer = dealerOffers[std::clamp(town.rowCursor, 0, kDealerRows - 1)];
    const int64_t price = CTown::DealerPrice(offer);
    // Everything that can refuse the purchase is tested before the first write, so a refused one
    // changes neither money, counts nor the offer.
    if (!IsItem(offer.itemId) || !town.party || town.party->money < price || !CountCanGrow(offer.itemId)) {
        s.PlaySystemSe(SE_ERROR);
        return;
    }
    const int id = offer.itemId;
    itemSeen[id] = 1;
    itemCount[id] = AddSaturate(itemCount[id], 1);
    town.party->money -= price;
    town.party->purchases = AddSaturate(town.party->purchases, 1);
    // The offer is a reference into the dealer's table, so clearing it empties the row. The id and
    // price were copied before this.
    offer.pricePercent = 0;
    offer.itemId = 0;
    s.PlaySystemSe(SE_REGISTER);
}

void UpdateDealer(CTown& town) {
    CGameSystem& s = *town.system;
    town.rowTimer = AddSaturate(town.rowTimer, 1);
    if (Triggered(s, BUTTON_UP) || Triggered(s, BUTTON_DOWN)) {
        const int r = std::clamp(town.rowCursor, 0, kDealerRows - 1);
        // Wraps at both ends: Up from row 0 goes to the last row, Down from the last row to row 0.
        town.rowCursor = Triggered(s, BUTTON_UP) ? (r == 0 ? kDealerRows - 1 : r - 1) : (r + 1) % kDealerRows;
        town.rowTimer = 0;
        s.PlaySystemSe(SE_SELECT);
    } else if (Triggered(s, BUTTON_OK)) {
        Buy(town);
    } else if (Triggered(s, BUTTON_CANCEL)) {
        town.workshopState = kMenu;
        town.rowTimer = town.rowCursor = 0;
        s.PlaySystemSe(SE_CANCEL);
    }
}

void Sell(CTown& town, int g) {
    CGameSystem& s = *town.system;
    if (!IsItem(g) || itemCount[g] <= 0 || !town.party) {
        s.PlaySystemSe(SE_ERROR);
        return;
    }
    // From here on at least one copy is held, and the decrement below is reached only with two or
    // more.
    if (itemCount[g] == 1) {
        // The last copy stays.
        town.workshopState = kLastCopy;
        s.secondaryFrameCounter = 0;
        s.PlaySystemSe(SE_ERROR);
        return;
    }
    const int64_t value = CTown::SalePrice(g);
    --itemCount[g];
    town.party->AddMoney(value);
    // Saturated first and capped second, so the sum can't overflow before it is compared with the
    // cap.
    town.party->salesTotal = std::min(AddSaturate64(town.party->salesTotal, value), kSalesTotalCap);
    town.effectTimer = kSaleFlash;
    s.PlaySystemSe(SE_REGISTER);
}

void UpdateSale(CTown& town) {
    CGameSystem& s = *town.system;
    // Categories run from 1 to 3, but UpdateMenu opens the screen with the roster cursor at 0;
    // this moves it to the first category.
    if (town.workshopState == kSaleCategory && town.rosterCursor == 0) town.rosterCursor = 1;
    if (town.effectTimer > 0) --town.effectTimer;
    town.rosterTimer = AddSaturate(town.rosterTimer, 1);
    town.rowTimer = AddSaturate(town.rowTimer, 1);
    // The roster cursor holds the category here. The clamp keeps a value out of range from
    // reaching the offset and page lookups.
    const int k = std::clamp(town.rosterCursor, 1, 3);
    switch (town.workshopState) {
    case kSaleCategory:
        if (Triggered(s, BUTTON_LEFT) || Triggered(s, BUTTON_RIGHT)) {
            town.rosterCursor = Triggered(s, BUTTON_LEFT) ? (k == 1 ? 3 : k - 1) : (k == 3 ? 1 : k + 1);
            town.rosterTimer = 0;
            s.PlaySystemSe(SE_SELECT);
        } else if (Triggered(s, BUTTON_OK)) {
            town.workshopState = kSaleList;
            town.menuTimer = town.rowPage = town.rowCursor = town.rowTimer = 0;
            s.PlaySystemSe(SE_DECISION);
        } else if (Triggered(s, BUTTON_CANCEL)) {
            town.workshopState = kMenu;
            s.PlaySystemSe(SE_CANCEL);
        }
        break;
    case kSaleList:
        if (Triggered(s, BUTTON_OK)) {
            // Category 3, page 1, cell 4 is 25 + 700, so item 725.
            Sell(town, PageItem(town) + SaleOffset(k));
        } else if (Triggered(s, BUTTON_CANCEL)) {
            town.workshopState = kSaleCategory;
            town.rosterTimer = 0;
            s.PlaySystemSe(SE_CANCEL);
        } else {
            MovePageCursor(town, SalePages(k), false);
        }
        break;
    case kLastCopy:
        CloseMessage(town, kSaleList);
        break;
    default:
        break;
    }
}

} // namespace workshop_rules

// The full item value, with no percentage as at the dealer; a negative value or an id outside the
// tables gives 0.
int64_t CTown::SalePrice(int itemId) {
    if (itemId < 1 || itemId >= ITEM_ID_COUNT) return 0;
    return std::max(itemValue[itemId], 0);
}

// The percent is what is left to pay, not what is taken off: value 250 at 75 percent costs 18750 /
// 100 = 187, rounded down. An empty offer costs 0, so Buy has to check the id itself.
int64_t CTown::DealerPrice(const DealerOffer& offer) {
    if (offer.itemId < 1 || offer.itemId >= ITEM_ID_COUNT) return 0;
    // Reckoned in 64 bits so that no value and percent overflow; a negative value or percent asks nothing.
    return std::max<int64_t>(int64_t{itemValue[offer.itemId]} * offer.pricePercent / 100, 0);
}

void CTown::UpdateWorkshop() {
    namespace wr = workshop_rules;
    // Both timers count in each state and saturate, so a workshop left open for long can't make
    // them wrap round.
    menuTimer = AddSaturate(menuTimer, 1);
    facilityTimer = AddSaturate(facilityTimer, 1);
    switch (workshopState) {
    case wr::kMenu:
        wr::UpdateMenu(*this);
        break;
    case wr::kLeaving:
        // The state returns to the menu only once ReturnWhenCovered reports true, so the next
        // visit starts there.
        if (town_update::ReturnWhenCovered(*this)) workshopState = wr::kMenu;
        break;
    case wr::kOrderRunning:
        wr::UpdateOrderRunning(*this);
        break;
    case wr::kGradeRoster:
    case wr::kGradeConfirm:
    case wr::kForging:
        wr::UpdateGrade(*this);
        break;
    case wr::kUpgradeList:
    case wr::kUpgradeChoice:
    case wr::kUpgrading:
        wr::UpdateUpgrade(*this);
        break;
    case wr::kCraftList:
    case wr::kCraftConfirm:
    case wr::kCrafting:
        wr::UpdateCraft(*this);
        break;
    case wr::kOrderList:
    case wr::kOrderConfirm:
    case wr::kOrderTooLarge:
    case wr::kOrderHandedOver:
        wr::UpdateOrders(*this);
        break;
    case wr::kDealer:
        wr::UpdateDealer(*this);
        break;
    case wr::kSaleCategory:
    case wr::kSaleList:
    case wr::kLastCopy:
        wr::UpdateSale(*this);
        break;
    default:
        // A state no screen has (a damaged value) goes back to the menu.
        workshopState = wr::kMenu;
        break;
    }
}
