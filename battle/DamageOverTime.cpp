// Damage over time on every gauge tick (poison and buff 391 take a share of current HP, their durations and buff
// 392's run down by the holder's gauge increment) and the preparation of an enemy's turn.
#include "battle/CBattle.h"

#include "party/CUnit.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

namespace {

constexpr int kBuffPoison = 10;
constexpr int kBuffHpShare = 391;
constexpr int kBuffCountdown = 392;
constexpr int kBuffUntilEnemyTurn = 362;
constexpr int kBuffGather = 168;
constexpr int kGatheringEnemy = 7015;

constexpr int kLineBuffGained = 98;
constexpr int kLineBuffLost = 97;

struct SharePercents {
    int party;
    int eliteEnemy;
    int normalEnemy;
};
constexpr SharePercents kPoisonPercents{50, 10, 100};
constexpr SharePercents kHpSharePercents{25, 5, 50};

} // namespace

void CBattle::TickDamageOverTime() {
    // The duration runs down by the increment, asked afresh each time, once more for each of skills 2725 and 2726.
    const auto runDown = [this](int slot, int buffId) {
        for (int step = 0; step < 3; ++step) {
            if (step == 1 && HasSkill(slot, 2725) < 1) continue;
            if (step == 2 && HasSkill(slot, 2726) < 1) continue;
            int64_t& value = units[slot]->buffs[buffId].value;
            value = AddSaturate64(value, -GetGaugeIncrement(slot));
        }
        int64_t& value = units[slot]->buffs[buffId].value;
        if (value < 0) value = 0;
    };
    // A share of current HP in hundredths of a percent, scaled by the increment; never below 1 HP.
    const auto takeHp = [this](int slot, const SharePercents& share, bool skillReductions) {
        CUnit& unit = *units[slot];
        int64_t p = share.party;
        if (slot >= SLOT_ENEMY_FIRST)
            p = unit.unitClass == UNIT_CLASS_ELITE || unit.unitClass == UNIT_CLASS_BOSS ? share.eliteEnemy
                                                                                        : share.normalEnemy;
        p = MulDivSaturate64(p, GetGaugeIncrement(slot), 100);
        int64_t d = MulDivSaturate64(unit.hp, p, 10000);
        if (skillReductions) {
            if (HasSkill(slot, 3724) >= 1)
                d = 0;
            else if (HasSkill(slot, 3723) >= 1)
                d = d / 5;
            else if (HasSkill(slot, 3722) >= 1)
                d = d / 3;
        }
        if (d < 1) d = 1;
        unit.hp = AddSaturate64(unit.hp, -d);
        if (unit.hp <= 0) unit.hp = 1;
    };

    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        if (!units[slot]) continue;
        if (units[slot]->buffs[kBuffPoison].value >= 1) {
            takeHp(slot, kPoisonPercents, true);
            runDown(slot, kBuffPoison);
        }
        if (units[slot]->buffs[kBuffHpShare].value >= 1) {
            takeHp(slot, kHpSharePercents, false);
            runDown(slot, kBuffHpShare);
        }
        if (units[slot]->buffs[kBuffCountdown].value >= 1) runDown(slot, kBuffCountdown);
    }
}

void CBattle::PrepareEnemyTurn() {
    // Buff 362 lasts until the next enemy's turn start, whoever holds it; only the front row is told.
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        if (GetBuff(slot, kBuffUntilEnemyTurn) < 1) continue;
        units[slot]->buffs[kBuffUntilEnemyTurn].value = 0;
        units[slot]->buffs[kBuffUntilEnemyTurn].turns = 0;
        if (slot < SLOT_RESERVE_FIRST)
            ShowRulePopup(slot, BuffName(kBuffUntilEnemyTurn), kLineBuffLost, u"%s %s", 200, 150, 150);
    }

    // Enemy 7015 gathers one point of buff 168 per front member under buff 166 or 167. Those two have no countdown:
    // they last until the battle ends.
    if (actorSlot < 0 || actorSlot >= UNIT_SLOT_COUNT || !units[actorSlot]) return;
    CUnit& actor = *units[actorSlot];
    if (actor.unitId != kGatheringEnemy) return;
    int n = 0;
    for (int f = 0; f < SLOT_RESERVE_FIRST; ++f)
        if (GetBuff(f, 166) >= 1 || GetBuff(f, 167) >= 1) ++n;
    if (n < 1) return;
    actor.buffs[kBuffGather].value = AddSaturate64(actor.buffs[kBuffGather].value, n);
    if (system)
        system->AddPopupText(CGameSystem::SlotScreenX(actorSlot), CGameSystem::SlotScreenY(actorSlot),
                             system->fonts[FONT_EDGE_26], 255, 255, 255, u"%s %d %s", BuffName(kBuffGather), n,
                             texts.Get(kLineBuffGained));
}
