// Menu screen 2: a member's equipment rows, the main weapon's SP slots with the install question, and the
// sub-equipment list or the filter panel, the lower band comparing the member with the preview copy that carries the
// highlighted candidate. The input keeps every item either in stock or in exactly one slot.
#include "menu/EquipmentScreen.h"
#include "menu/CMenu.h"

#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <algorithm>
#include <cstdint>

namespace equipment_screen {

// Runs the equipment screen as a state machine: UpdateEquipment advances two frame counters and
// calls the one handler that equipState selects, so a change of step takes effect on the next
// frame. From the member grid the path leads to the member's rows, then either through SP slots,
// SP items and the install question, or to the sub-equipment list with its optional filter panel.
// Cursors and steps live in CMenu, the filter's flags and results in CParty. Highlighting a
// candidate only alters the preview, character 0; the member and the stock change in Equip and in
// the confirmed SP install.
int WrapStep(int value, int delta, int count) {
    // The value is first brought into 0..count-1, even from a negative, and then stepped: with a
    // count of 12, 11 + 1 gives 0 and 0 - 1 gives 11. A step that overshoots lands on the nearest
    // end's opposite, so this suits steps of one.
    const int v = (value % count + count) % count + delta;
    return v < 0 ? count - 1 : (v >= count ? 0 : v);
}

void Play(CGameSystem& s, int se) {
    s.PlaySystemSe(se);
}

// The member's stats after a change of equipment: in the town MP and TP refill to the new maxima.
void Recalculate(const CMenu& m, CCharacter& member) {
    member.RecalcStats(m.origin == MENU_FROM_TOWN ? 1 : 0, 0, 0, 0, 0);
}

// The preview copy of the member; `candidate` -1 leaves it unchanged, 0 empties sub-equipment row `row`, an id puts
// that item there.
void BuildPreview(CMenu& m, int candidate) {
    CCharacter* member = Member(m);
    if (!member || !m.party) return;
    // The copy is made anew on every call, so an earlier candidate never lingers in the preview.
    m.party->CopyToPreview(0, member->id);
    CCharacter* preview = m.party->Character(0);
    if (!preview || candidate < 0 || !IsSubRow(m.equipRow)) return;
    // Writes to the copy only. Row 0 is the weapon, hence the - 1, and the IsSubRow check above
    // keeps the index valid.
    preview->subEquip[m.equipRow - 1] = candidate;
    preview->RecalcStats(1, 1, 0, 0, 0);
}

int PickerCandidate(const CMenu& m) {
    const int item = PickerItem(m);
    // Separates the two empty-looking cases: item 0 previews the row emptied, while an item not
    // yet seen returns -1 and leaves the preview as the member is now.
    return item == 0 ? 0 : (itemSeen[item] != 0 ? item : -1);
}

// Puts `item` (0: nothing) into sub-equipment row `row` of the member; what the slot held goes back to stock.
void Equip(CMenu& m, CCharacter& member, int item) {
    int& slot = member.subEquip[m.equipRow - 1];
    // The old item returns to stock before the slot is overwritten; an empty slot adds nothing.
    // Equipping the same item again balances out: a stock of 5 goes to 6 and back to 5.
    if (slot >= ITEM_SUB_EQUIP_FIRST && slot <= ITEM_SUB_EQUIP_LAST) itemCount[slot] = AddSaturate(itemCount[slot], 1);
    // Relies on the caller having checked that at least one is in stock; nothing here stops the
    // count from going below zero.
    if (item != 0) itemCount[item] -= 1;
    slot = item;
    Recalculate(m, member);
    m.system->frameCounter = 0;
    m.equipState = kView;
}

void UpdateMemberChoice(CMenu& m) {
    CGameSystem& s = *m.system;
    m.cursorFrame = AddSaturate(m.cursorFrame, 1);
    if (s.IsTriggered(BUTTON_OK)) {
        if (!Member(m)) return Play(s, SE_ERROR);
        s.frameCounter = 0;
        m.equipState = kViewOpening;
        m.equipCursorFrame = 0;
        m.equipFrame = 0;
        Play(s, SE_DECISION);
    } else if (s.IsTriggered(BUTTON_CANCEL)) {
        m.screen = MENU_BAR;
        s.frameCounter = 0;
        m.equipFrame = 0;
        // The slot cursor is shared with other menu screens, so leaving puts it back to the first
        // slot.
        m.slotCursor = 0;
        Play(s, SE_CANCEL);
    } else {
        s.MoveFormationCursor(m.slotCursor, m.equipFrame);
    }
}

void UpdateView(CMenu& m) {
    CGameSystem& s = *m.system;
    if (m.equipState == kViewOpening && s.frameCounter == kOpeningFrames) {
        s.frameCounter = 0;
        m.equipState = kView;
    }
    CCharacter* member = Member(m);
    if (s.IsTriggered(BUTTON_RIGHT) || s.IsTriggered(BUTTON_LEFT)) {
        m.slotCursor = WrapStep(m.slotCursor, s.IsTriggered(BUTTON_RIGHT) ? 1 : -1, kSlotCount);
        m.equipFrame = 0;
        Play(s, SE_SELECT);
    } else if (s.IsTriggered(BUTTON_UP) || s.IsTriggered(BUTTON_DOWN)) {
        m.equipRow = WrapStep(m.equipRow, s.IsTriggered(BUTTON_UP) ? -1 : 1, kRowCount);
        m.equipCursorFrame = 0;
        Play(s, SE_SELECT);
    } else if (s.IsTriggered(BUTTON_OK)) {
        if (!member) return Play(s, SE_ERROR);
        if (m.equipRow == 0) {
            // A weapon below grade 1 has no SP slot to fill, so its row does not open.
            if (member->weaponGrade < 1) return Play(s, SE_ERROR);
            m.equipState = kSpSlots;
            m.equipCursorFrame = 0;
            m.spSlotCursor = 0;
            s.frameCounter = 0;
            m.panelFrames[0] = m.cursorFrames[0] = 0;
        } else {
            m.equipState = kListOpening;
            m.equipCursorFrame = 0;
            s.frameCounter = 0;
            BuildPreview(m, PickerCandidate(m));
        }
        Play(s, SE_DECISION);
    } else if (s.IsTriggered(BUTTON_EXTRA1) && m.equipRow != 0) {
        // The weapon row has no filter: there Extra 1 is no button, and a Cancel with it still counts.
        if (!member) return Play(s, SE_ERROR);
        m.equipState = kListOpening;
        m.equipCursorFrame = 0;
        s.frameCounter = 0;
        // The panel starts on a criterion, where no item is highlighted, so the preview begins as
        // a plain copy of the member.
        BuildPreview(m, -1);
        m.party->filterPanelOpen = 1;
        m.party->filterCursor = 0;
        m.party->RunEquipFilter();
        Play(s, SE_DECISION);
    } else if (s.IsTriggered(BUTTON_CANCEL)) {
        m.equipCursorFrame = 0;
        m.equipFrame = 0;
        m.equipRow = 0;
        m.equipState = kMemberChoice;
        s.frameCounter = 0;
        Play(s, SE_CANCEL);
    }
}

// Levels counts the open panels from the outside in: 1 for the slots, 2 with the item page, 3 with
// the question. Outer panels keep counting while an inner one is open. On this screen the effect
// countdown runs only in these three steps, once a frame.
void CountSpFrames(CMenu& m, int levels) {
    for (int k = 0; k < levels; ++k) {
        m.cursorFrames[k] = AddSaturate(m.cursorFrames[k], 1);
        m.panelFrames[k] = AddSaturate(m.panelFrames[k], 1);
    }
    if (m.effectTimer >= 1) --m.effectTimer;
}

void UpdateSpSlots(CMenu& m) {
    CGameSystem& s = *m.system;
    CountSpFrames(m, 1);
    if (s.IsTriggered(BUTTON_UP) || s.IsTriggered(BUTTON_DOWN)) {
        m.spSlotCursor = WrapStep(m.spSlotCursor, s.IsTriggered(BUTTON_UP) ? -1 : 1, kSpSlotsOffered);
        m.cursorFrames[0] = 0;
        Play(s, SE_SELECT);
    } else if (s.IsTriggered(BUTTON_OK)) {
        const CCharacter* member = Member(m);
        // Each weapon grade opens one more slot: the third slot, cursor 2, needs grade 3.
        if (!member || member->weaponGrade < m.spSlotCursor + 1) return Play(s, SE_ERROR);
        m.equipState = kSpItems;
        m.panelFrames[1] = m.cursorFrames[1] = 0;
        Play(s, SE_DECISION);
    } else if (s.IsTriggered(BUTTON_CANCEL)) {
        m.equipState = kView;
        m.cursorFrames[0] = 0;
        s.frameCounter = 0;
        Play(s, SE_CANCEL);
    }
}

void UpdateSpItems(CMenu& m) {
    CGameSystem& s = *m.system;
    CountSpFrames(m, 2);
    if (s.IsTriggered(BUTTON_OK)) {
        const int item = SpItem(m);
        const int slot = std::clamp(m.spSlotCursor, 0, kSpSlotsOffered - 1);
        if (itemCount[item] <= 0) return Play(s, SE_ERROR);
        // SP item ids start at 1000, so the tables are indexed by id - 1000. Stock is tested
        // first, so an item that is out of stock gives the error sound alone, and only a slot
        // mismatch starts the notice.
        if (spItemSlots[item - 1000][slot] == 0) {
            m.effectTimer = kRefusedNotice;
            return Play(s, SE_ERROR);
        }
        m.equipState = kSpConfirm;
        // The question opens on its second answer, which declines.
        s.choiceCursor = 1;
        s.choiceTimer = 0;
        m.panelFrames[2] = m.cursorFrames[2] = 0;
        Play(s, SE_DECISION);
    } else if (s.IsTriggered(BUTTON_CANCEL)) {
        m.equipState = kSpSlots;
        Play(s, SE_CANCEL);
    } else {
        s.MovePagedListCursor(m.spItemCursor, m.spItemPage, kSpItemPages, m.cursorFrames[1]);
    }
}

void UpdateSpConfirm(CMenu& m) {
    CGameSystem& s = *m.system;
    CountSpFrames(m, 3);
    if (s.IsTriggered(BUTTON_OK) && s.choiceCursor == 0) {
        CCharacter* member = Member(m);
        // Reads the item under the same cursor that UpdateSpItems tested for stock and slot before
        // it opened the question.
        const int item = SpItem(m);
        if (!member) return Play(s, SE_ERROR);
        if (itemCount[item] >= 1) itemCount[item] -= 1;
        // Whatever was installed is overwritten and does not come back.
        member->spSlots[std::clamp(m.spSlotCursor, 0, kSpSlotsOffered - 1)] = spItemEffect[item - 1000];
        Recalculate(m, *member);
        m.equipState = kSpSlots;
        m.effectTimer = kInstallFlash;
        Play(s, SE_FORGE);
    } else if (s.IsTriggered(BUTTON_CANCEL) || s.IsTriggered(BUTTON_OK)) {
        // OK on the second answer also ends here, because the first branch takes OK only on answer
        // 0. Both ways lead back to the item page with nothing spent.
        m.equipState = kSpItems;
        Play(s, SE_CANCEL);
    } else {
        s.UpdateChoiceCursor(2);
    }
}

// The filter cursor after a move; each row wraps within itself.
int MoveFilterCursor(int c, int button) {
    const bool result = c >= kFilterResults;
    switch (button) {
    case BUTTON_RIGHT:
        // Results stand in two columns, so left and right both just swap the column: 104 and 105
        // lead to each other and the row stays the same.
        if (result) return c % 2 == 0 ? c + 1 : c - 1;
        // Row ends are named one by one because 18 is no criterion: 17 wraps to 10 and 26 to 19,
        // so stepping by one never lands on it.
        return c == 9 ? 0 : c == 17 ? 10 : c == 26 ? 19 : c == kFilterKindsLast ? kFilterKinds : c + 1;
    case BUTTON_LEFT:
        if (result) return c % 2 == 0 ? c + 1 : c - 1;
        return c == 0 ? 9 : c == 10 ? 17 : c == 19 ? 26 : c == kFilterKinds ? kFilterKindsLast : c - 1;
    case BUTTON_UP:
        if (c <= 9) return c;
        // Moves between stat rows keep the column: 13 goes up to 3, and 22 goes up to 13 by the
        // line below, one less because 18 is skipped.
        if (c <= 17) return c - 10;
        if (c <= 26) return c - 9;
        // The first ten kinds find the stat above them in a table, as the two rows have different
        // pitches; the remaining kinds all go up to the last stat.
        if (c <= kFilterKindsLast) return c - kFilterKinds < 10 ? kKindUp[c - kFilterKinds] : 26;
        if (c == kFilterResults) return kFilterKinds;
        if (c == kFilterResults + 1) return 62;
        return c - 2;
    case BUTTON_DOWN:
        if (c <= 7) return c + 10;
        // The second row is two entries shorter, so the last two stats of the first row both go
        // down to its end.
        if (c <= 9) return 17;
        if (c <= 17) return c + 9;
        if (c <= 26) return kStatRow3Down[c - 19];
        if (c <= 61) return kFilterResults;
        if (c <= kFilterKindsLast) return kFilterResults + 1;
        // From the bottom row, - 18 returns to the top of the same column, which holds for twenty
        // results in ten rows of two.
        return c <= kFilterResultsLast - 2 ? c + 2 : c - 18;
    default:
        return c;
    }
}

bool IsFilterCursor(int c) {
    return (c >= 0 && c <= 26 && c != 18) || (c >= kFilterKinds && c <= kFilterKindsLast) ||
           (c >= kFilterResults && c <= kFilterResultsLast);
}

void UpdateFilterPanel(CMenu& m, CCharacter& member) {
    CGameSystem& s = *m.system;
    CParty& p = *m.party;
    // The cursor indexes the flag and result arrays below, so a value in a gap between the ranges,
    // or 18, is reset before use.
    if (!IsFilterCursor(p.filterCursor)) p.filterCursor = 0;
    int& c = p.filterCursor;
    bool moved = false;
    for (int button : {BUTTON_RIGHT, BUTTON_LEFT, BUTTON_UP, BUTTON_DOWN}) {
        if (!s.IsTriggered(button)) continue;
        c = MoveFilterCursor(c, button);
        Play(s, SE_SELECT);
        moved = true;
        // One move a frame: with two directions pressed, the earlier one in the list wins, and a
        // move also keeps OK from being handled in that frame.
        break;
    }
    if (!moved && s.IsTriggered(BUTTON_OK)) {
        if (c < kFilterKinds) {
            p.filterStatFlags[c] = p.filterStatFlags[c] == 0 ? 1 : 0;
            Play(s, SE_DECISION);
        } else if (c < kFilterResults) {
            p.filterKindFlags[c - kFilterKinds] = p.filterKindFlags[c - kFilterKinds] == 0 ? 1 : 0;
            Play(s, SE_DECISION);
        } else {
            const int item = p.filterResults[c - kFilterResults];
            // An empty result cell holds 0 and fails the range test before itemCount is read.
            // Items that are seen but out of stock are listed too, so stock is tested here.
            if (item < ITEM_SUB_EQUIP_FIRST || item > ITEM_SUB_EQUIP_LAST || itemCount[item] <= 0) {
                Play(s, SE_ERROR);
            } else {
                Equip(m, member, item);
                p.filterPanelOpen = 0;
                Play(s, SE_DECISION);
            }
        }
        // Ranks again after every OK, since a toggled flag changes the results that the preview
        // below reads.
        p.RunEquipFilter();
    }
    // Runs every frame, so the preview follows the cursor without a separate move test; on a
    // criterion or an empty cell it shows the member unchanged.
    const int candidate = c >= kFilterResults ? p.filterResults[c - kFilterResults] : 0;
    BuildPreview(m, candidate >= 1 ? candidate : -1);
}

void UpdateList(CMenu& m) {
    CGameSystem& s = *m.system;
    // Only the step changes here. Input below is handled during the opening as well.
    if (m.equipState == kListOpening && s.frameCounter >= kOpeningFrames) {
        s.frameCounter = 0;
        m.equipState = kList;
    }
    CCharacter* member = Member(m);
    if (!member || !IsSubRow(m.equipRow)) {
        // Nothing to equip: only the way back.
        if (s.IsTriggered(BUTTON_CANCEL)) {
            m.equipState = kView;
            s.frameCounter = 0;
            Play(s, SE_CANCEL);
        }
        return;
    }
    CParty& p = *m.party;
    if (s.IsTriggered(BUTTON_EXTRA1)) {
        p.filterPanelOpen = p.filterPanelOpen == 0 ? 1 : 0;
        p.RunEquipFilter();
        Play(s, SE_DECISION);
    } else if (s.IsTriggered(BUTTON_CANCEL) && p.filterPanelOpen != 0) {
        // The list below then sees the same Cancel: one press closes the panel and leaves the list.
        p.filterPanelOpen = 0;
        Play(s, SE_CANCEL);
    }
    // While the panel is open it takes all remaining input, and the list's cursor stays where it
    // was.
    if (p.filterPanelOpen != 0) return UpdateFilterPanel(m, *member);

    // The clamped copies are written back below even without a move, so a stale page or cell is
    // corrected on the first frame.
    int page = std::clamp(m.pickerPage, 0, kPickerPages - 1);
    int cell = std::clamp(m.pickerCursor, 0, kPickerCells - 1);
    bool moved = true;
    if (s.IsTriggered(BUTTON_RIGHT)) {
        // Cells run in two columns and pages turn at the outer edges: right from cell 5 on page 0
        // goes to cell 4 on page 1, and left from there goes back. The first and last pages join
        // up.
        if (cell % 2 != 0) {
            cell -= 1;
            page = WrapStep(page, 1, kPickerPages);
        } else {
            cell += 1;
        }
    } else if (s.IsTriggered(BUTTON_LEFT)) {
        if (cell % 2 == 0) {
            cell += 1;
            page = WrapStep(page, -1, kPickerPages);
        } else {
            cell -= 1;
        }
    } else if (s.IsTriggered(BUTTON_UP)) {
        // Up and down stay on the page and keep the column: cell 1 goes up to 21, and 21 goes down
        // to 1.
        cell = cell < 2 ? cell + 20 : cell - 2;
    } else if (s.IsTriggered(BUTTON_DOWN)) {
        cell = cell < 20 ? cell + 2 : cell - 20;
    } else {
        moved = false;
    }
    m.pickerPage = page;
    m.pickerCursor = cell;
    if (moved) {
        m.equipCursorFrame = 0;
        Play(s, SE_SELECT);
        BuildPreview(m, PickerCandidate(m));
    } else if (s.IsTriggered(BUTTON_OK)) {
        const int item = PickerItem(m);
        // Item 0 means emptying the row, which is refused when the row is already empty.
        if (item == 0 && member->subEquip[m.equipRow - 1] == 0) return Play(s, SE_ERROR);
        // An item can be highlighted without being available, so choosing it needs it both seen
        // and in stock; this is the stock check Equip depends on.
        if (item != 0 && (itemSeen[item] <= 0 || itemCount[item] <= 0)) return Play(s, SE_ERROR);
        Equip(m, *member, item);
        Play(s, SE_DECISION);
    } else if (s.IsTriggered(BUTTON_CANCEL)) {
        m.equipState = kView;
        s.frameCounter = 0;
        m.equipCursorFrame = 0;
        Play(s, SE_CANCEL);
    }
}

// ---- Drawing

} // namespace equipment_screen

void CMenu::UpdateEquipment() {
    using namespace equipment_screen;
    equipCursorFrame = AddSaturate(equipCursorFrame, 1);
    equipFrame = AddSaturate(equipFrame, 1);
    // The handlers use m.party without testing it, so a missing party has to stop here, before any
    // of them runs.
    if (!party) return;
    switch (equipState) {
    case kMemberChoice:
        UpdateMemberChoice(*this);
        break;
    case kViewOpening:
    case kView:
        UpdateView(*this);
        break;
    case kSpSlots:
        UpdateSpSlots(*this);
        break;
    case kSpItems:
        UpdateSpItems(*this);
        break;
    case kSpConfirm:
        UpdateSpConfirm(*this);
        break;
    case kListOpening:
    case kList:
        UpdateList(*this);
        break;
    default:
        // An unknown step leaves through the member grid.
        equipState = kMemberChoice;
        break;
    }
}
