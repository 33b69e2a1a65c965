// The equipment screen's states, layout numbers and the lookups shared by its input and its drawing.
#pragma once

#include "items/CItemData.h"
#include "menu/CMenu.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/DrawHelpers.h"

#include <algorithm>

namespace equipment_screen {

using uidraw::kWhite;
using uidraw::Line;
using uidraw::ResetDrawState;

// EquipScreenState
constexpr int kMemberChoice = 0;
constexpr int kViewOpening = 10;
constexpr int kView = 11;
constexpr int kSpSlots = 20;
constexpr int kSpItems = 21;
constexpr int kSpConfirm = 22;
constexpr int kListOpening = 30;
constexpr int kList = 31;

constexpr int kSlotCount = 12;
constexpr int kRowCount = 4; // the main weapon, then the three sub-equipment slots
constexpr int kSpSlotsOffered = 5;
constexpr int kSpItemPages = 6;
constexpr int kPickerPages = 7;
constexpr int kPickerCells = 22; // the remove row's two cells, then 20 items
constexpr int kOpeningFrames = 20;
constexpr int kInstallFlash = 30;
constexpr int kRefusedNotice = 60;

// Filter panel cursor: stat rows 0..9, 10..17, 19..26; kinds 50..64; results 100..119.
constexpr int kFilterKinds = 50;
constexpr int kFilterKindsLast = 64;
constexpr int kFilterResults = 100;
constexpr int kFilterResultsLast = 119;
// Up from row 4 (kinds 50..59; 60..64 all go to 26) and Down from row 3 (stats 19..26).
constexpr int kKindUp[10] = {19, 20, 20, 21, 22, 23, 23, 24, 24, 25};
constexpr int kStatRow3Down[8] = {50, 51, 53, 54, 56, 57, 59, 60};

constexpr int kMenuLineViewTitle = 23;
constexpr int kMenuLineCompareTitle = 25;
constexpr int kMenuLineSlotHintEmpty = 43;
constexpr int kMenuLineSlotHintFilled = 44;
constexpr int kMenuLineInstall = 45;
constexpr int kMenuLineOverwrite = 46;
constexpr int kPartyLineEffectValue = 40;
constexpr int kPartyLineYes = 100;
constexpr int kPartyLineNo = 101;
constexpr int kPartyLineEmptySpSlot = 64;
constexpr int kMainEquipLineSpTitle = 3;
constexpr int kMainEquipLineSpPrefix = 4;
constexpr int kMainEquipLineSpWord = 5;
constexpr int kMainEquipLineSpLabel = 6;
constexpr int kNoItem = 9999;

struct Rgb {
    int r, g, b;
};

inline bool IsSubRow(int row) {
    return row >= 1 && row < kRowCount;
}

// The member shown: the formation entry under the slot cursor, null for an empty slot.
inline CCharacter* Member(const CMenu& m) {
    if (!m.party || m.slotCursor < 0 || m.slotCursor >= kSlotCount) return nullptr;
    const int id = m.party->formation[m.slotCursor];
    return id >= 1 ? m.party->Character(id) : nullptr;
}

// The item of a list cell (0 for the remove row), and the preview candidate it gives (-1: an unseen item).
inline int PickerItem(const CMenu& m) {
    const int page = std::clamp(m.pickerPage, 0, kPickerPages - 1);
    return m.pickerCursor < 2 ? 0 : page * 20 + std::clamp(m.pickerCursor, 2, kPickerCells - 1) - 1;
}

inline int SpItem(const CMenu& m) {
    return ITEM_SP_FIRST + std::clamp(m.spItemPage, 0, kSpItemPages - 1) * 20 + std::clamp(m.spItemCursor, 0, 19);
}

} // namespace equipment_screen
