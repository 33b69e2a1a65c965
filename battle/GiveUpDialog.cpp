/*
 * Asks twice before a battle is given up. giveUpStep holds the open question, 1 or 2, and 0 means
 * closed; Open asks the first, and Run, called once per frame, returns true after both are
 * confirmed.
 */
#include "battle/GiveUpDialog.h"

#include "battle/CBattle.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace giveup {
namespace {

void AskAgain(CBattle& battle, int step) {
    CGameSystem& s = *battle.system;
    battle.giveUpStep = step;
    // Starting on "no" each time means that pressing OK twice in a row cannot confirm both.
    s.choiceCursor = 1;
    s.choiceTimer = 0;
    s.secondaryFrameCounter = 0;
    battle.giveUpFrames = 0;
}

} // namespace

void Open(CBattle& battle) {
    AskAgain(battle, 1);
    battle.system->PlaySystemSe(SE_ERROR);
}

bool Run(CBattle& battle) {
    CGameSystem& s = *battle.system;
    battle.giveUpFrames = AddSaturate(battle.giveUpFrames, 1);
    const bool ok = s.IsTriggered(BUTTON_OK) != 0;
    if (ok && s.choiceCursor == 0) {
        s.PlaySystemSe(SE_DECISION);
        if (battle.giveUpStep == 1) {
            AskAgain(battle, 2);
            return false;
        }
        battle.giveUpStep = 0;
        return true;
    }
    if (s.IsTriggered(BUTTON_CANCEL) || (ok && s.choiceCursor == 1)) {
        battle.giveUpStep = 0;
        s.PlaySystemSe(SE_CANCEL);
        return false;
    }
    s.UpdateChoiceCursor(2);
    return false;
}

} // namespace giveup
