// The enemy turn toolkit: tests, targets, counter effects and the two decision runners.
#include "enemies/EnemyActions.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/SafeMath.h"

#include <array>
#include <cstddef>
#include <type_traits>

namespace enemyai {

namespace {

// Size of the roll array and upper limit for options.rolls in DecideByRules.
constexpr int kMaxRolls = 4;
constexpr int kFrontSlots = 4;
constexpr int kFirstFixedFrontPattern = 4; // PickTarget(4..7): front slot 0..3 as it is

bool IsCounter(int index) {
    return index >= 0 && index < static_cast<int>(std::extent_v<decltype(CUnit::aiCounters)>);
}

// An index outside the array reads as 0, and ApplyEnemyEffect drops writes to it, so it behaves as
// a counter stuck at 0.
int64_t Counter(const CUnit& unit, int index) {
    return IsCounter(index) ? unit.aiCounters[index] : 0;
}

int64_t OwnBuff(const CUnit& unit, int buffId) {
    return buffId >= 0 && buffId < BUFF_COUNT ? unit.buffs[buffId].value : 0;
}

// Moves a negative remainder up into 0..period-1, so Mod(-1, 4) is 3. Period 0 returns the value
// itself instead of dividing by zero.
int64_t Mod(int64_t value, int64_t period) {
    if (period == 0) return value;
    const int64_t m = value % period;
    return m < 0 ? m + period : m;
}

} // namespace

bool EnemyTestHolds(CUnit& unit, const EnemyTest& test, std::span<const int> rolls) {
    // A roll index that was not drawn reads as 0, which passes any Roll test with a positive
    // limit.
    const auto roll = [&rolls](int index) {
        return index >= 0 && static_cast<size_t>(index) < rolls.size() ? rolls[static_cast<size_t>(index)] : 0;
    };
    const int t = unit.turnCount;
    CBattle* b = unit.battle;
    switch (test.kind) {
    case EnemyTestKind::None:
        return true;
    case EnemyTestKind::Roll:
        return roll(test.a) < test.b;
    case EnemyTestKind::RollAtLeastTurnTimes:
        // Widened before multiplying, so the limit times the turn number cannot overflow an int.
        return static_cast<int64_t>(roll(test.a)) >= static_cast<int64_t>(test.b) * t;
    case EnemyTestKind::TurnIs:
        return t == test.a;
    case EnemyTestKind::TurnBelow:
        return t < test.a;
    case EnemyTestKind::TurnAbove:
        return t > test.a;
    case EnemyTestKind::TurnMod:
        return Mod(t, test.a) == test.b;
    case EnemyTestKind::CounterIs:
        return Counter(unit, test.a) == test.b;
    case EnemyTestKind::CounterAtMost:
        return Counter(unit, test.a) <= test.b;
    case EnemyTestKind::CounterOdd:
        return Mod(Counter(unit, test.a), 2) == 1;
    case EnemyTestKind::CounterEven:
        return Mod(Counter(unit, test.a), 2) == 0;
    case EnemyTestKind::HpAtMost:
        // The limit itself counts: with 200 max HP and 33 percent, 66 HP holds and 67 does not.
        return unit.hp <= MulDivSaturate64(unit.stats[STAT_MAX_HP], test.a, 100);
    case EnemyTestKind::OwnBuffAtLeast:
        return OwnBuff(unit, test.a) >= test.b;
    case EnemyTestKind::OwnBuffAtMost:
        return OwnBuff(unit, test.a) <= test.b;
    case EnemyTestKind::EnemyPresent:
        return b && b->FindEnemyOfId(test.a) != 0;
    case EnemyTestKind::EnemiesOfIdAtLeast:
        return b && b->CountEnemiesOfId(test.a) >= test.b;
    case EnemyTestKind::EnemyCountIs:
        return b && b->CountEnemies() == test.a;
    case EnemyTestKind::SlotOccupied:
        return b && test.a >= 0 && test.a < UNIT_SLOT_COUNT && b->units[test.a] != nullptr;
    case EnemyTestKind::PartyHasSkill:
        return b && b->PartyHasSkill(test.a) >= 1;
    // test.d replaces test.a as the chance when the party has skill test.b; a test.b of 0 skips
    // that lookup.
    case EnemyTestKind::Chance: {
        // Drawn here and not taken from the shared rolls, so two Chance tests are independent and
        // each one reached advances the random sequence.
        const int percent = test.b != 0 && b && b->PartyHasSkill(test.b) >= 1 ? test.d : test.a;
        return plat::Rand(test.c) < percent;
    }
    }
    return false;
}

int ResolveEnemyTarget(CUnit& unit, const EnemyTarget& target) {
    CBattle* b = unit.battle;
    switch (target.kind) {
    case EnemyTargetKind::Pick:
        return unit.PickTarget(target.value);
    case EnemyTargetKind::Self:
        return unit.slot;
    case EnemyTargetKind::Slot:
        return target.value;
    case EnemyTargetKind::EnemyOfId:
        return b ? b->FindEnemyOfId(target.value) : 0;
    case EnemyTargetKind::FrontSkill: {
        const int holder = b ? b->FindFrontSkill(target.value) : -1;
        // Slot 0 is a valid holder, so only a negative result leads to the fallback pattern.
        return holder >= 0 ? holder : unit.PickTarget(target.fallback);
    }
    case EnemyTargetKind::FrontByCounter:
        // The counter may grow without limit: 5 gives 5 mod 4 = 1, pattern 5, front slot 1.
        return unit.PickTarget(kFirstFixedFrontPattern +
                               static_cast<int>(Mod(Counter(unit, target.value), kFrontSlots)));
    }
    return unit.PickTarget(0);
}

int ResolveEnemySpell(const CUnit& unit, int spellId) {
    return spellId == ENEMY_BASIC_ATTACK ? unit.GetBasicAttack() : spellId;
}

void ApplyEnemyEffect(CUnit& unit, const EnemyEffect& effect) {
    if (!IsCounter(effect.index)) return;
    switch (effect.kind) {
    case EnemyEffectKind::None:
        break;
    case EnemyEffectKind::Set:
        unit.aiCounters[effect.index] = effect.value;
        break;
    case EnemyEffectKind::Add:
        // Saturates, so a counter at its limit stays there instead of wrapping round.
        unit.aiCounters[effect.index] = AddSaturate64(unit.aiCounters[effect.index], effect.value);
        break;
    }
}

void QueueEnemyAction(CUnit& unit, const EnemyAction& action) {
    if (!unit.battle || action.spellId == 0) return;
    const int spellId = ResolveEnemySpell(unit, action.spellId);
    unit.battle->QueueAction(spellId, unit.slot, ResolveEnemyTarget(unit, action.target), action.param);
}

// Returns the index of the rule that decided, or -1 when none held or the unit has no battle.
int DecideByRules(CUnit& unit, std::span<const EnemyRule> rules, DecideOptions options) {
    if (!unit.battle) return -1;
    std::array<int, kMaxRolls> rolls{};
    // Clamped to 1..kMaxRolls, so one roll is drawn even when no rule reads it. All rules share
    // these rolls: limits 30 and then 60 on the same roll split it into 30 in 100 each.
    const int count = options.rolls < 1 ? 1 : (options.rolls > kMaxRolls ? kMaxRolls : options.rolls);
    for (int i = 0; i < count; ++i)
        rolls[static_cast<size_t>(i)] = plat::Rand(99);
    const std::span<const int> drawn(rolls.data(), static_cast<size_t>(count));

    for (size_t i = 0; i < rules.size(); ++i) {
        const EnemyRule& rule = rules[i];
        bool holds = true;
        // All tests of a rule must hold. The first failure ends the check, so a Chance placed
        // after it draws nothing.
        for (const EnemyTest& test : rule.tests) {
            if (!EnemyTestHolds(unit, test, drawn)) {
                holds = false;
                break;
            }
        }
        if (!holds) continue;
        // The target first (it may read a counter the effects then move), then the effects, then the queue.
        const int target = rule.action.spellId != 0 ? ResolveEnemyTarget(unit, rule.action.target) : 0;
        // With the counter at 0, a rule that aims by it and adds 1 hits front slot 0 now and slot
        // 1 next time.
        for (const EnemyEffect& effect : rule.effects)
            ApplyEnemyEffect(unit, effect);
        // A rule with spell 0 still applies its effects and ends the search, but queues nothing.
        if (rule.action.spellId != 0)
            unit.battle->QueueAction(ResolveEnemySpell(unit, rule.action.spellId), unit.slot, target,
                                     rule.action.param);
        return static_cast<int>(i);
    }
    return -1;
}

int DecideEliteTurn(CUnit& unit, std::span<const ChanceSkill> skills, int closingAttackAtMost) {
    if (!unit.battle) return 0;
    // A reference into the unit, so the count stays readable in aiCounters after the turn is
    // decided.
    int64_t& queued = unit.aiCounters[ELITE_ACTION_COUNTER];
    queued = 0;
    // The result is discarded, but the draw still advances the random sequence ahead of the ones
    // below.
    plat::Rand(99);
    const auto queue = [&unit, &queued](int spellId) {
        QueueEnemyAction(unit, Skill(spellId));
        ++queued;
    };
    // 100 chances in 101: the leading basic attack is all but certain.
    if (plat::Rand(100) < 100) queue(ENEMY_BASIC_ATTACK);
    // Each skill has its own draw, so several can be queued in one turn, in list order. A chance
    // of 50 means 50 in 101.
    for (const ChanceSkill& skill : skills)
        if (plat::Rand(100) < skill.chance) queue(skill.spellId);
    // With a limit of 1, a turn that queued only the leading attack gets a second one; a negative
    // limit never adds it.
    if (queued <= closingAttackAtMost) queue(ENEMY_BASIC_ATTACK);
    return static_cast<int>(queued);
}

} // namespace enemyai
