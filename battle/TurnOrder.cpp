// The gauge turn order: the wait state that starts queued actions, rests reserve members, begins the turn of the
// highest full gauge or advances every gauge by one tick; the gauge increment and the speed factor behind it.
#include "battle/CBattle.h"

#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <cmath>

namespace {

constexpr int kFrontEnd = SLOT_RESERVE_FIRST;
constexpr int kReserveEnd = SLOT_ENEMY_FIRST;

constexpr int kBuffSlowed = 12;    // an enemy under it gains three quarters per tick
constexpr int kBuffGaugeStop = 19; // no gauge gain while above 0
constexpr int kBuffCharge = 370;   // charges of spell 509
constexpr int kBuffAutoCast = 423; // with buff 420, a front member casts spell 831 by itself
constexpr int kBuffAutoCastStacks = 420;
constexpr int kBuffRestStacks = 305;
// Ailments whose value is a duration in gauge points.
constexpr int kTimedAilments[] = {11, 12, 14, 15};
constexpr int kTurnClearedBuffs[] = {30, 31, 32, 33, 34, 35, 36, 39};

constexpr int kSpellCharge = 509;
constexpr int kSpellAutoCast = 831;
constexpr int kChargeBlockingEnemy = 9997;
constexpr int kChargeMaxEnemies = 4;

constexpr int kAutoCastMinStacks = 12;
constexpr int kAutoCastMinHpPercent = 30;
constexpr int kAutoCastMinMp = 16;

constexpr int kFlourishParticles = 36;

bool ValidSlot(int slot) {
    return slot >= 0 && slot < UNIT_SLOT_COUNT;
}

} // namespace

int CBattle::GetGaugeIncrement(int slot) const {
    if (!ValidSlot(slot) || !units[slot]) return 0;
    const double product = static_cast<double>(GetStat(slot, STAT_SPD, 1, 1, 1)) * speedFactor;
    // A zero or negative speed (or a broken factor) has no root: such a unit creeps forward at the minimum.
    double x = product > 0.0 ? std::sqrt(product) : 0.0;
    if (slot >= SLOT_ENEMY_FIRST && units[slot]->buffs[kBuffSlowed].value >= 1) x = x * 3 / 4;
    if (!(x >= 1.0)) return 1;
    return TruncSaturate(x);
}

void CBattle::TickGauges() {
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        if (!units[slot] || units[slot]->buffs[kBuffGaugeStop].value > 0) continue;
        // Gauges have no upper limit; a unit held back by a long command stays saturated, never wrapped.
        gauges[slot] = AddSaturate(gauges[slot], GetGaugeIncrement(slot));
    }
}

void CBattle::UpdateSpeedFactor() {
    int64_t sum = 0;
    int64_t count = 0;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        if (!units[slot]) continue;
        sum = AddSaturate64(sum, GetStat(slot, STAT_SPD, 0, 0, 1));
        ++count;
    }
    averageSpd = count > 0 ? sum / count : 0;
    // No units, or speeds that average below 1: the factor of an average of 1 keeps every increment finite.
    if (averageSpd < 1) averageSpd = 1;
    speedFactor = 10000.0 / static_cast<double>(averageSpd);
}

void CBattle::RestReserveUnit(int slot) {
    if (!ValidSlot(slot) || !units[slot]) return;
    TickCooldowns(slot);
    if (!units[slot]) return;
    const int64_t maxHp = GetStat(slot, STAT_MAX_HP, 1, 1, 1);
    ChangeHp(slot, MulDivSaturate64(maxHp, units[slot]->hpRegen, 100));
    if (!units[slot]) return;
    // MP regeneration is a flat number of points.
    ChangeMp(slot, units[slot]->mpRegen);
    gauges[slot] = GAUGE_START;
    if (HasSkill(slot, 2374) >= 1 && units[slot]->buffs[kBuffRestStacks].value >= 1) {
        const int chance = HasSkill(slot, 2375) >= 1 ? 33 : 20;
        if (plat::Rand(99) < chance) AddBuff(slot, kBuffRestStacks, 1, 0, 0);
    }
}

CBattle::WaitResult CBattle::UpdateWait() {
    // 1. Queued actions first, strictly in queue order; entries whose actor has left are dropped on the way.
    for (int i = 0; i < ACTION_QUEUE_SIZE; ++i) {
        const BattleAction entry = actionQueue[i];
        if (entry.spellId == 0) continue;
        if (!ValidSlot(entry.actorSlot) || !units[entry.actorSlot]) {
            // The next entry moves up into position i: look at it again.
            RemoveQueuedAction(i);
            --i;
            continue;
        }
        actorSlot = entry.actorSlot;
        actorUnitId = units[actorSlot]->unitId;
        CreateSpell(entry.spellId, entry.param, this);
        int target = entry.targetSlot;
        if (!ValidSlot(target) || !units[target]) {
            const int picked = PickRandomUnit(target >= SLOT_RESERVE_FIRST ? 1 : 0);
            // A side without any unit has nobody to pick: keep a slot the spell can index safely.
            if (picked >= 0)
                target = picked;
            else if (!ValidSlot(target))
                target = actorSlot;
        }
        targetSlot = target;
        RemoveQueuedAction(i);
        if (currentSpell) {
            currentSpell->OnCast();
            MarkTargets(currentSpell->range, targetSlot);
        }
        RollHits();
        ComputeDamage();
        state = BATTLE_ACTION;
        if (system) system->frameCounter = 0;
        impactFrames = 0;
        animateResult = 0;
        return WAIT_ACTION_STARTED;
    }

    // 2. Reserve members never take a turn: a full gauge means a rest and a fresh start.
    for (int slot = SLOT_RESERVE_FIRST; slot < kReserveEnd; ++slot)
        if (units[slot] && gauges[slot] >= GAUGE_ACT) RestReserveUnit(slot);

    // 3. The highest gauge; only a strictly higher one replaces the kept slot, so ties go to the lowest slot.
    int best = 0;
    int r = 0;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        if (units[slot] && gauges[slot] > best) {
            best = gauges[slot];
            r = slot;
        }
    }

    // 4. Its turn.
    if (best >= GAUGE_ACT && units[r]) {
        // The charge count is read whole: a value past the 32-bit range still holds charges.
        if (units[r]->buffs[kBuffCharge].value >= 1 && CountEnemies() < kChargeMaxEnemies &&
            FindEnemyOfId(kChargeBlockingEnemy) == 0) {
            // The gauge stays full: the charge starts from the queue next frame, the turn comes after it.
            units[r]->buffs[kBuffCharge].value -= 1;
            QueueAction(kSpellCharge, r, r, 1);
            return WAIT_CHARGE_QUEUED;
        }
        actorSlot = r;
        actorUnitId = units[r]->unitId;
        TickCooldowns(r);
        BeginUnitTurn(r);
        if (!units[r]) return WAIT_ENEMY_TURN;
        CUnit& unit = *units[r];
        unit.turnCount = AddSaturate(unit.turnCount, 1);
        for (int b : kTurnClearedBuffs)
            if (unit.buffs[b].value >= 1) unit.buffs[b].value = 0;

        if (r >= kFrontEnd) {
            PrepareEnemyTurn();
            if (units[r]) units[r]->DecideAction();
            return WAIT_ENEMY_TURN;
        }

        if (GetBuff(r, kBuffAutoCast) >= 1 && GetBuff(r, kBuffAutoCastStacks) >= kAutoCastMinStacks &&
            GetHpPercent(r) >= kAutoCastMinHpPercent && unit.mp >= kAutoCastMinMp) {
            QueueAction(kSpellAutoCast, r, PickRandomEnemy(), 1);
            return WAIT_AUTO_ACTION;
        }
        if (unit.buffs[kBuffAutoCast].value >= 1) {
            unit.buffs[kBuffAutoCast].value = 0;
            unit.buffs[kBuffAutoCast].turns = 0;
        }

        state = BATTLE_COMMAND;
        okArmed = 0;
        ClearCommandCounters();
        if (system) {
            system->frameCounter = 0;
            system->PlaySe(system->seHandles[SE_FRIEND_ACT]);
            // Streaks of the battle tint sweeping in from the left edge.
            for (int i = 0; i < kFlourishParticles; ++i) {
                const int y = plat::Rand(1080) * 100;
                const int speed = 4000 + plat::Rand(60000);
                const int speedDivisor = 115 + plat::Rand(15);
                const int directionStep = CGameSystem::RandomSigned(33);
                const int size = 250 + plat::Rand(5000);
                const int sizeDivisor = 104 + plat::Rand(16);
                const int alpha = 400 + plat::Rand(800);
                system->SpawnOverlayParticle(0, y, tintColor[0], tintColor[1], tintColor[2], tintColor[0], tintColor[1],
                                             tintColor[2], speed, speedDivisor, 0, directionStep, size, sizeDivisor,
                                             alpha, -30, 1);
            }
        }
        return WAIT_COMMAND_OPENED;
    }

    // 5. One tick.
    TickDamageOverTime();
    TickGauges();
    ++tickCount;
    TickRevival();
    BuildTurnForecast();
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        if (!units[slot]) continue;
        const bool fast1 = HasSkill(slot, 2725) >= 1;
        const bool fast2 = HasSkill(slot, 2726) >= 1;
        for (int b : kTimedAilments) {
            const int inc = GetGaugeIncrement(slot);
            int64_t& value = units[slot]->buffs[b].value;
            if (value >= 1) value -= inc;
            if (value >= 1 && fast1) value -= inc;
            if (value >= 1 && fast2) value -= inc;
            if (value < 0) value = 0;
        }
    }
    return WAIT_TICK;
}
