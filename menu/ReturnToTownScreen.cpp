// The return-to-town screen's input: a yes/no question, then the band-sweep transition, and once it covers the
// screen the dungeon hands the party back to the town (which also writes the autosave).
#include "menu/CMenu.h"

#include "dungeon/CDungeon.h"
#include "system/CGameSystem.h"

void CMenu::UpdateReturnToTown() {
    CGameSystem& s = *system;
    if (returnConfirmed != 0) {
        // The menu stays on screen under the transition until the bands cover it.
        if (s.transitionCounter != TRANSITION_COVERED) return;
        returnConfirmed = 0;
        barCursor = 0;
        screen = MENU_BAR;
        if (dungeon) dungeon->ReturnToTown();
        return;
    }

    if (s.IsTriggered(BUTTON_UP) || s.IsTriggered(BUTTON_DOWN)) {
        s.choiceCursor = s.choiceCursor == 0 ? 1 : 0;
        s.choiceTimer = 0;
        s.PlaySystemSe(SE_SELECT);
    } else if (s.IsTriggered(BUTTON_OK) && s.choiceCursor == 0) {
        returnConfirmed = 1;
        s.transitionStyle = 0;
        s.transitionCounter = TRANSITION_START;
        s.PlaySystemSe(SE_DECISION);
    } else if (s.IsTriggered(BUTTON_CANCEL) || s.IsTriggered(BUTTON_OK)) {
        screen = MENU_BAR;
        s.frameCounter = 0;
        s.PlaySystemSe(SE_CANCEL);
    }
}
