// The battle's per-frame entry, the intro that turns the prepared enemies into a running battle, and the removal of
// knocked-out members.
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace {

constexpr int kLinkBuff = 434;
constexpr int kLinkedCharacter = 43;

} // namespace

void CBattle::Update() {
    // A battle left running for over a year stops the idle animation at the top of the counter's range.
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        if (units[slot]) units[slot]->animCounter = AddSaturate(units[slot]->animCounter, 1);

    switch (state) {
    case BATTLE_INTRO:
        DrawIntro();
        break;
    case BATTLE_WAIT:
        DrawWait();
        break;
    case BATTLE_COMMAND:
        DrawCommand();
        break;
    case BATTLE_ACTION:
        DrawAction();
        break;
    case BATTLE_KNOCKOUT:
        DrawKnockout();
        break;
    case BATTLE_VICTORY:
        DrawVictory();
        break;
    case BATTLE_GAME_OVER:
        DrawGameOver();
        break;
    default:
        break;
    }

    switch (state) {
    case BATTLE_INTRO:
        UpdateIntro();
        break;
    case BATTLE_WAIT:
        UpdateWait();
        break;
    case BATTLE_COMMAND:
        UpdateCommand();
        break;
    case BATTLE_ACTION:
        // The speed-up option plays spell animations at two frames per displayed frame. A finished action waits for
        // a button without end, so the counter stops at the top like the clock.
        if (system && system->battleSpeedUp == 1) {
            system->frameCounter = AddSaturate(system->frameCounter, 1);
            DrawAction();
        }
        UpdateAction();
        break;
    case BATTLE_KNOCKOUT:
        UpdateKnockout();
        break;
    case BATTLE_VICTORY:
        UpdateVictory();
        break;
    case BATTLE_GAME_OVER:
        UpdateGameOver();
        break;
    default:
        break;
    }
}

void CBattle::UpdateIntro() {
    const int f = system->frameCounter;
    // Random encounters and three scripted battles set up at frame 61 and start at 81; the others at 221 and 241.
    const bool shortIntro = GetIntroStyle(battleId) == 0;
    if ((shortIntro && f == 61) || (battleId >= 1 && f == 221)) {
        Reset(1);
        BlurDungeonPicture();
        for (int i = 0; i < 12; ++i)
            CreatePartyUnit(i, i, levelCap, boostCap, growthLevelCap);
        UpdateSpeedFactor();
        ApplyBattleStartEffects();
        RebuildFormationPassives();
    }
    if ((shortIntro && f >= 81) || (battleId >= 1 && f >= 241)) {
        system->frameCounter = 0;
        // A town scene can leave the front row empty before a rematch; with nobody there the battle is lost, as it
        // is after the last front member falls, instead of running with no one the enemies can reach.
        if (CountFrontUnits() == 0) {
            state = BATTLE_GAME_OVER;
            ClearCommandCounters();
        } else {
            state = BATTLE_WAIT;
        }
    }
}

void CBattle::UpdateKnockout() {
    stepFrames = AddSaturate(stepFrames, 1);
    if (stepFrames < 30) return;
    if (!system->IsTriggered(BUTTON_OK) && !system->IsTriggered(BUTTON_CANCEL) && !system->IsTriggered(BUTTON_EXTRA2))
        return;

    for (int slot = 0; slot < SLOT_ENEMY_FIRST; ++slot) {
        if (koFlags[slot] < 1) continue;
        // Knocking out one end of the link breaks it for the other.
        if (units[slot] && units[slot]->unitId == kLinkedCharacter && MaxPartyBuff(kLinkBuff) >= 1) {
            const int holder = FindPartyWithBuff(kLinkBuff);
            if (holder >= 0 && holder < SLOT_ENEMY_FIRST && units[holder]) {
                units[holder]->buffs[kLinkBuff].turns = 0;
                units[holder]->buffs[kLinkBuff].value = 0;
            }
        }
        units[slot].reset();
    }
    for (int& flag : koFlags)
        flag = 0;
    QueueFollowUp(actorSlot);
    RebuildFormationPassives();

    bool frontEmpty = true;
    for (int slot = 0; slot < SLOT_RESERVE_FIRST; ++slot)
        if (units[slot]) frontEmpty = false;
    system->frameCounter = 0;
    if (frontEmpty) {
        state = BATTLE_GAME_OVER;
        ClearCommandCounters();
    } else {
        state = BATTLE_WAIT;
        stepFrames = 0;
    }
}
