// Cursor movement of lists, grids and slot pickers: the direction buttons of this frame move a caller's cursor by
// the layout's wrap rules; every move restarts the cursor timer and plays the select sound.
#include "party/CParty.h"
#include "system/CGameSystem.h"

namespace {

// Up or Down switches rows of the formation grid (back-row slots fall to the front slot in front of them).
constexpr int kFormationRowSwitch[12] = {4, 5, 8, 11, 0, 1, 1, 2, 2, 2, 3, 3};

} // namespace

void CGameSystem::UpdateChoiceCursor(int count) {
    if (IsTriggered(BUTTON_UP)) {
        choiceCursor = choiceCursor == 0 ? count - 1 : choiceCursor - 1;
    } else if (IsTriggered(BUTTON_DOWN)) {
        choiceCursor = choiceCursor >= count - 1 ? 0 : choiceCursor + 1;
    } else {
        return;
    }
    choiceTimer = 0;
    PlaySe(seHandles[SE_SELECT]);
}

void CGameSystem::MoveCursorUpDown(int& cursor, int max, int& timer) {
    MoveCursorInRange(cursor, 0, max, timer);
}

void CGameSystem::MoveCursorInRange(int& cursor, int min, int max, int& timer) {
    if (IsTriggered(BUTTON_UP)) {
        cursor = cursor <= min ? max : cursor - 1;
    } else if (IsTriggered(BUTTON_DOWN)) {
        cursor = cursor >= max ? min : cursor + 1;
    } else {
        return;
    }
    timer = 0;
    PlaySe(seHandles[SE_SELECT]);
}

void CGameSystem::MoveFormationCursor(int& slot, int& timer) {
    if (IsTriggered(BUTTON_RIGHT)) {
        slot = slot == 3 ? 0 : (slot == 11 ? 4 : slot + 1);
    } else if (IsTriggered(BUTTON_LEFT)) {
        slot = slot == 0 ? 3 : (slot == 4 ? 11 : slot - 1);
    } else if (IsTriggered(BUTTON_UP) || IsTriggered(BUTTON_DOWN)) {
        if (slot >= 0 && slot < 12) slot = kFormationRowSwitch[slot];
    } else {
        return;
    }
    timer = 0;
    PlaySe(seHandles[SE_SELECT]);
}

void CGameSystem::MoveEnemyCursor(int& slot, int& timer) {
    if (IsTriggered(BUTTON_LEFT)) {
        slot = slot <= 12 ? 16 : slot - 1;
    } else if (IsTriggered(BUTTON_RIGHT)) {
        slot = slot >= 16 ? 12 : slot + 1;
    } else {
        return;
    }
    timer = 0;
    PlaySe(seHandles[SE_SELECT]);
}

void CGameSystem::MoveFrontRowCursor(int& slot, int& timer) {
    if (IsTriggered(BUTTON_LEFT)) {
        slot = slot <= 0 ? 3 : slot - 1;
    } else if (IsTriggered(BUTTON_RIGHT)) {
        slot = slot >= 3 ? 0 : slot + 1;
    } else {
        return;
    }
    timer = 0;
    PlaySe(seHandles[SE_SELECT]);
}

void CGameSystem::MovePagedListCursor(int& index, int& page, int pageCount, int& timer) {
    // Pages of 20 entries in 10 rows of two columns: Left and Right walk the columns of all pages as one band.
    if (IsTriggered(BUTTON_RIGHT)) {
        if (index % 2 != 0) {
            index -= 1;
            page = page >= pageCount - 1 ? 0 : page + 1;
        } else {
            index += 1;
        }
    } else if (IsTriggered(BUTTON_LEFT)) {
        if (index % 2 == 0) {
            index += 1;
            page = page <= 0 ? pageCount - 1 : page - 1;
        } else {
            index -= 1;
        }
    } else if (IsTriggered(BUTTON_UP)) {
        index = index < 2 ? index + 18 : index - 2;
    } else if (IsTriggered(BUTTON_DOWN)) {
        index = index >= 18 ? index - 18 : index + 2;
    } else {
        return;
    }
    timer = 0;
    PlaySe(seHandles[SE_SELECT]);
}

void CGameSystem::MoveRosterCursor(int& index, int& timer) {
    const bool up = IsTriggered(BUTTON_UP) != 0;
    const bool down = IsTriggered(BUTTON_DOWN) != 0;
    const bool right = IsTriggered(BUTTON_RIGHT) != 0;
    const bool left = IsTriggered(BUTTON_LEFT) != 0;
    if (!up && !down && !right && !left) return;

    // The grid grows by a row of 12 as the roster reaches further.
    const int highest = party ? party->GetHighestJoinedId() : 0;
    const int last = highest >= 37 ? 47 : (highest >= 25 ? 35 : 23);

    if (up)
        index = index < 12 ? index + last - 11 : index - 12;
    else if (down)
        index = index < last - 11 ? index + 12 : index % 12;
    else if (right)
        index = index % 12 == 11 ? index - 11 : index + 1;
    else
        index = index % 12 == 0 ? index + 11 : index - 1;
    timer = 0;
    PlaySe(seHandles[SE_SELECT]);
}
