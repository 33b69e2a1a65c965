// The command step: a front member's turn waits here for the player's choice, which is queued as an action (or
// carried out as a swap) before the battle goes back to waiting.
#include "battle/ActionRules.h"
#include "battle/GiveUpDialog.h"
#include "system/SafeMath.h"

#include <algorithm>

namespace {

// Runs one frame of the command step as a state machine on commandMode: the bar opens the spell
// list, a target cursor, the swap steps or the inspect view. An open give-up dialog takes the
// whole frame before any of that. The spell list and its target step share state: listCursor names
// the spell to queue, while currentSpell supplies the range that decides where the target cursor
// starts and moves. Confirming a target or a self-aimed command queues the action and sets
// BATTLE_WAIT. Branches here pick at most one sound, played at the end.
constexpr int kBuffSilence = 15;
constexpr int kSkillCastUnderSilence = 3783;
constexpr int kDescriptionMinLength = 20;

// Which side a range code aims at: 0 the actor's opponents, 1 its own side, 2 neither (itself, everyone).
int RangeSide(int range) {
    // The tens decide the side: 25 gives group 2, the opponents; 112 gives group 11, the own side;
    // 140 gives group 14 and falls through to 2.
    const int group = range / 10;
    if (group >= 0 && group <= 3) return 0;
    if (group >= 10 && group <= 13) return 1;
    return 2;
}

// Up and Down switch between the front row and the enemy row, column by column.
int InspectRowSwitch(int slot) {
    // Four front slots face five enemy slots, so 13 and 14 both lead to 1. Going back down from 1
    // lands on 13, which leaves 14 to be reached with Left and Right. Slots outside both rows stay
    // put.
    switch (slot) {
    case 0:
        return 12;
    case 1:
        return 13;
    case 2:
        return 15;
    case 3:
        return 16;
    case 12:
        return 0;
    case 13:
    case 14:
        return 1;
    case 15:
        return 2;
    case 16:
        return 3;
    default:
        return slot;
    }
}

// Each row wraps within itself: right from 3 enters the gap between the rows and returns to 0,
// right from 16 returns to 12, left from 12 goes to 16 and left from 0 goes to 3.
int InspectStep(int slot, int step) {
    slot += step;
    if (step > 0) {
        if (slot > 16) slot = 12;
        if (slot >= SLOT_RESERVE_FIRST && slot < SLOT_ENEMY_FIRST) slot = 0;
    } else {
        if (slot >= SLOT_RESERVE_FIRST && slot < SLOT_ENEMY_FIRST) slot = 16;
        if (slot < 0) slot = 3;
    }
    return slot;
}

} // namespace

// A tie between the two stats goes to SPELL_ATTACK. Both opening the target cursor and confirming
// call this, so the choice follows the actor's stats at each moment.
int CBattle::GetPlainAttackSpell() const {
    return GetStat(actorSlot, STAT_ATK, 0, 0, 0) >= GetStat(actorSlot, STAT_MAG, 0, 0, 0) ? SPELL_ATTACK
                                                                                          : SPELL_MAGIC_ATTACK;
}

void CBattle::UpdateCommand() {
    CGameSystem& s = *system;
    // Saturating, so a player who idles for a long time cannot overflow the counters.
    stepFrames = AddSaturate(stepFrames, 1);
    menuTimer = AddSaturate(menuTimer, 1);
    // While the dialog is at step 1 or 2 no command input is read, so its buttons cannot also move
    // the menu behind it.
    if (giveUpStep == 1 || giveUpStep == 2) {
        if (giveup::Run(*this)) {
            state = BATTLE_GAME_OVER;
            s.frameCounter = 0;
            ClearCommandCounters();
        }
        return;
    }

    // -1 means silence. The value is local, so the swap handlers called below cannot set it.
    int sound = -1;
    // Every way back to the wait state.
    auto toWait = [&] {
        // commandMode is left alone here. Callers outside the bar must reset it themselves, or the
        // next command would open in the middle of targeting.
        state = BATTLE_WAIT;
        s.frameCounter = 0;
    };
    auto openAttack = [&] {
        CreateSpell(GetPlainAttackSpell(), 1, this);
        commandMode = COMMAND_ATTACK_TARGET;
        s.frameCounter = 0;
        targetCursor = FindFirstEnemy();
        targetFrames = targetTimer = 0;
        s.ClearOverlayParticles();
        sound = SE_DECISION;
    };
    auto openList = [&](int mode, int cursor) {
        commandMode = mode;
        listCursor = cursor;
        listFrames = listTimer = 0;
        sound = SE_DECISION;
    };
    auto backToBar = [&] {
        commandMode = COMMAND_BAR;
        listFrames = listTimer = listCursor = 0;
        menuTimer = stepFrames = 0;
        sound = SE_CANCEL;
    };
    auto queueOnSelf = [&](int spellId) {
        QueueAction(spellId, actorSlot, actorSlot, 1);
        toWait();
        menuTimer = stepFrames = 0;
        sound = SE_DECISION;
    };

    switch (commandMode) {
    case COMMAND_BAR:
        // OK counts after a frame in the bar with the button up, so a press still held from before
        // cannot choose an entry.
        if (!s.IsHeld(BUTTON_OK)) okArmed = 1;
        s.MoveCursorUpDown(menuCursor, COMMAND_ENTRY_COUNT - 1, menuTimer);
        // The shortcut also moves menuCursor to the attack entry, so cancelling the target returns
        // to a bar with that entry selected.
        if (s.IsTriggered(BUTTON_EXTRA2)) {
            menuCursor = COMMAND_ENTRY_ATTACK;
            openAttack();
        } else if (s.IsTriggered(BUTTON_OK) && okArmed == 1) {
            switch (menuCursor) {
            case COMMAND_ENTRY_SPELLS:
                // Rebuilt at each opening because the test below relies on spellListLast, where -1
                // means an empty list.
                BuildSpellList(actorSlot);
                // Silence by its whole value: one deepened past the 32-bit range still silences.
                if (spellListLast == -1 || (units[actorSlot] && units[actorSlot]->buffs[kBuffSilence].value >= 1 &&
                                            !HasSkill(actorSlot, kSkillCastUnderSilence))) {
                    sound = SE_ERROR;
                } else {
                    openList(COMMAND_SPELL_LIST, 0);
                    // Inside the list a spell is created on an Up or Down press, so the first
                    // entry needs its own here. The empty list was already refused above.
                    CreateSpell(spellList[0].spellId, 1, this);
                }
                break;
            case COMMAND_ENTRY_ATTACK:
                openAttack();
                break;
            case COMMAND_ENTRY_CHARGE:
                queueOnSelf(SPELL_CHARGE);
                break;
            case COMMAND_ENTRY_DEFEND:
                queueOnSelf(SPELL_DEFEND);
                break;
            case COMMAND_ENTRY_ESCAPE:
                // Escape is offered when battleId is 0; any other battle answers with the error
                // sound and the turn stays open.
                if (battleId != 0)
                    sound = SE_ERROR;
                else
                    queueOnSelf(SPELL_ESCAPE);
                break;
            case COMMAND_ENTRY_SWAP:
                openList(COMMAND_SWAP_FIRST, actorSlot);
                break;
            case COMMAND_ENTRY_INSPECT:
                openList(COMMAND_INSPECT, actorSlot);
                break;
            default:
                break;
            }
        } else if (s.IsTriggered(BUTTON_CANCEL)) {
            openList(COMMAND_INSPECT, actorSlot);
        } else if (s.IsTriggered(BUTTON_EXTRA1)) {
            giveup::Open(*this);
        }
        break;

    case COMMAND_SPELL_LIST: {
        listFrames = AddSaturate(listFrames, 1);
        listTimer = AddSaturate(listTimer, 1);
        // The clamp keeps the index inside spellList whatever spellListLast holds; an empty list's
        // -1 becomes 0.
        const int last = std::clamp(spellListLast, 0, SPELL_LIST_SIZE - 1);
        s.MoveCursorUpDown(listCursor, last, listTimer);
        listCursor = std::clamp(listCursor, 0, last);
        const SpellListEntry& entry = spellList[listCursor];
        if (s.IsTriggered(BUTTON_UP) || s.IsTriggered(BUTTON_DOWN)) {
            CreateSpell(entry.spellId, 1, this);
        } else if (s.IsTriggered(BUTTON_OK)) {
            // An unusable entry can still be highlighted and have its spell created; it is refused
            // here, before targeting starts.
            if (entry.usability != USABILITY_USABLE) {
                sound = SE_ERROR;
            } else {
                commandMode = COMMAND_SPELL_TARGET;
                targetTimer = targetFrames = 0;
                const int range = currentSpell ? currentSpell->range : 0;
                const int side = RangeSide(range);
                // Side 0 starts on an enemy, side 1 on the front row, and anything else on the
                // actor. Range 112, for example, starts at FindFirstFront().
                targetCursor = side == 0 ? FindFirstEnemy() : side == 1 ? FindFirstFront() : actorSlot;
                MarkTargets(range, targetCursor);
                sound = SE_DECISION;
            }
        } else if (s.IsTriggered(BUTTON_CANCEL)) {
            backToBar();
        }
        break;
    }

    case COMMAND_SPELL_TARGET: {
        targetFrames = AddSaturate(targetFrames, 1);
        targetTimer = AddSaturate(targetTimer, 1);
        const int range = currentSpell ? currentSpell->range : 0;
        const int side = RangeSide(range);
        // Side 2 has no cursor movement, so targetCursor stays on the actor, where the list step
        // put it.
        if (side == 0)
            s.MoveEnemyCursor(targetCursor, targetTimer);
        else if (side == 1)
            s.MoveFrontRowCursor(targetCursor, targetTimer);
        // Has to follow the cursor movement above, since the marks are built from the slot the
        // cursor now stands on.
        if (s.IsTriggered(BUTTON_LEFT) || s.IsTriggered(BUTTON_RIGHT)) MarkTargets(range, targetCursor);
        if (s.IsTriggered(BUTTON_OK)) {
            // The cursor may hold no valid slot or an empty one. That gives the error sound and
            // stays in targeting, with nothing queued.
            if (targetCursor < 0 || targetCursor >= UNIT_SLOT_COUNT || !units[targetCursor]) {
                sound = SE_ERROR;
            } else {
                // The id comes from the list, not from currentSpell, so listCursor must stay
                // untouched during targeting.
                const int spellId = spellList[std::clamp(listCursor, 0, SPELL_LIST_SIZE - 1)].spellId;
                QueueAction(spellId, actorSlot, targetCursor, 1);
                toWait();
                commandMode = COMMAND_BAR;
                ClearCommandCounters();
                sound = SE_DECISION;
            }
        } else if (s.IsTriggered(BUTTON_CANCEL)) {
            // listCursor is kept, so the player returns to the same spell.
            commandMode = COMMAND_SPELL_LIST;
            targetFrames = targetTimer = targetCursor = 0;
            sound = SE_CANCEL;
        }
        break;
    }

    case COMMAND_ATTACK_TARGET: {
        targetFrames = AddSaturate(targetFrames, 1);
        targetTimer = AddSaturate(targetTimer, 1);
        s.MoveEnemyCursor(targetCursor, targetTimer);
        // Shared by confirm and cancel; confirming adds toWait(), while cancelling stays in the
        // command step with the bar open.
        auto leave = [&] {
            targetCursor = targetTimer = targetFrames = 0;
            menuTimer = stepFrames = 0;
            commandMode = COMMAND_BAR;
        };
        if (s.IsTriggered(BUTTON_OK) || s.IsTriggered(BUTTON_EXTRA2)) {
            if (targetCursor < 0 || targetCursor >= UNIT_SLOT_COUNT || !units[targetCursor]) {
                sound = SE_ERROR;
            } else {
                QueueAction(GetPlainAttackSpell(), actorSlot, targetCursor, 1);
                leave();
                toWait();
                sound = SE_DECISION;
            }
        } else if (s.IsTriggered(BUTTON_CANCEL)) {
            leave();
            sound = SE_CANCEL;
        }
        break;
    }

    case COMMAND_SWAP_FIRST:
        UpdateSwapFirst();
        break;
    case COMMAND_SWAP_SECOND:
        UpdateSwapSecond();
        break;
    case COMMAND_SWAP_COMMIT:
        UpdateSwapCommit();
        break;

    case COMMAND_INSPECT:
    case COMMAND_INSPECT_DETAIL: {
        listFrames = AddSaturate(listFrames, 1);
        listTimer = AddSaturate(listTimer, 1);
        // Direction keys and an OK on an inspectable slot clear this again, so they win over a
        // Cancel pressed in the same frame.
        bool back = s.IsTriggered(BUTTON_EXTRA1) || s.IsTriggered(BUTTON_CANCEL);
        if (s.IsTriggered(BUTTON_UP) || s.IsTriggered(BUTTON_DOWN)) {
            listCursor = InspectRowSwitch(listCursor);
            listTimer = 0;
            sound = SE_SELECT;
            back = false;
        } else if (s.IsTriggered(BUTTON_RIGHT) || s.IsTriggered(BUTTON_LEFT)) {
            listCursor = InspectStep(listCursor, s.IsTriggered(BUTTON_RIGHT) ? 1 : -1);
            listTimer = 0;
            sound = SE_SELECT;
            back = false;
        } else if (s.IsTriggered(BUTTON_OK) && listCursor >= 0 && listCursor < UNIT_SLOT_COUNT && units[listCursor] &&
                   s.hideEnemyDetails == 0) {
            const int id = units[listCursor]->unitId;
            back = false;
            // Details open for enemy ids whose description has at least 20 characters; with 19 the
            // press does nothing, silently. A second OK switches back.
            if (id >= ENEMY_ID_FIRST &&
                texts.Get(BATTLE_TEXT_ENEMY_DESC + id).size() >= static_cast<size_t>(kDescriptionMinLength)) {
                commandMode = commandMode == COMMAND_INSPECT ? COMMAND_INSPECT_DETAIL : COMMAND_INSPECT;
                sound = SE_DECISION;
            }
        }
        if (back) {
            commandMode = COMMAND_BAR;
            listTimer = listCursor = 0;
            menuTimer = stepFrames = 0;
            sound = SE_CANCEL;
        }
        break;
    }
    default:
        break;
    }
    if (sound >= 0) s.PlaySystemSe(sound);
}
