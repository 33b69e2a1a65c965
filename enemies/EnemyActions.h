// The enemy turn toolkit: the shapes every enemy decision is built from, so that a class holds only its numbers.
//
// A decision (the common pattern of the ordinary enemies) draws r = Rand(99) first, then tests its rules in order; the
// first rule whose tests all hold applies its counter effects and queues its action. A class writes its rules as one
// constexpr table (inside its own namespace, after `using namespace enemyai;`) and its DecideAction calls
// DecideByRules:
//
//   constexpr EnemyRule kRules[] = {
//       If(EnemyPresent(5011)).Do(Skill(1703).At(EnemyOfId(5011))),   // a condition on the battle
//       If(Roll(60)).Do(BasicAttack()),                                 // thresholds on r: r < 60
//       If(Roll(80)).Do(Skill(1584)),                                   //                  r < 80
//       Otherwise(Skill(1703)),                                         // every remaining r
//   };
//   void DecideAction() override { DecideByRules(*this, kRules); }
//
// Shapes, each a test or an effect that rules combine:
// - threshold actions on the turn's roll (Roll), on HP (HpAtMost) or on own buffs (OwnBuffAtLeast / AtMost);
// - one-time actions: a counter test plus a counter effect, If(HpAtMost(75), CounterIs(0, 0)).Set(0, 1).Do(...);
// - rotations through a list: one rule per step, If(TurnMod(8, 1)).Do(...), or TurnIs / TurnBelow / TurnAbove;
// - chance picks drawn only when reached: Chance(p) is a fresh Rand(99) < p, after the tests before it held;
// - transformations and summons: a self-targeted skill (Skill(1769).At(Self())) whose impact replaces the unit or
//   calls CBattle::SummonEnemy; the decision only queues it, usually on a turn or enemy-count test;
// - N actions per turn: DecideEliteTurn, a leading basic attack, a list of chance skills and a closing attack.
// Tests of one rule are evaluated left to right and stop at the first that fails, so a later Chance draws only
// when the earlier tests held. The action's target is resolved (PickTarget draws its own number) before the
// rule's counter effects apply, then the action is queued.
#pragma once

#include <cstdint>
#include <span>

class CUnit;

// Short names (If, Skill, Self, Roll...): a class file says `using namespace enemyai;` inside its own namespace.
namespace enemyai {

// ---- Actions

// The spell id that stands for the unit's basic attack (CUnit::GetBasicAttack: 10 when ATK >= MAG, else 11).
constexpr int ENEMY_BASIC_ATTACK = -1;

// Where an action goes, resolved when the rule applies.
enum class EnemyTargetKind {
    Pick,          // CUnit::PickTarget(value)
    Self,          // the unit's own slot
    Slot,          // slot `value` as it is (an empty slot is replaced by the battle when the action starts)
    EnemyOfId,     // CBattle::FindEnemyOfId(value): test EnemyPresent(value) first, it is 0 without one
    FrontSkill,    // CBattle::FindFrontSkill(value) when that is 0 or more, else PickTarget(fallback)
    FrontByCounter // front slot (aiCounters[value] mod 4) + 0..3 as PickTarget(4 + that), occupied or not
};

struct EnemyTarget {
    EnemyTargetKind kind = EnemyTargetKind::Pick;
    int value = 0;
    int fallback = 0;
};

constexpr EnemyTarget Pick(int pattern) {
    return {EnemyTargetKind::Pick, pattern, 0};
}
constexpr EnemyTarget Self() {
    return {EnemyTargetKind::Self, 0, 0};
}
constexpr EnemyTarget AtSlot(int slot) {
    return {EnemyTargetKind::Slot, slot, 0};
}
constexpr EnemyTarget EnemyOfId(int enemyId) {
    return {EnemyTargetKind::EnemyOfId, enemyId, 0};
}
constexpr EnemyTarget FrontSkillHolderOr(int skillId, int pattern) {
    return {EnemyTargetKind::FrontSkill, skillId, pattern};
}
constexpr EnemyTarget FrontSlotByCounter(int counterIndex) {
    return {EnemyTargetKind::FrontByCounter, counterIndex, 0};
}

// One queued action: spell id (ENEMY_BASIC_ATTACK for the basic attack, 0 for none), target and param.
struct EnemyAction {
    int spellId = 0;
    EnemyTarget target = Pick(0);
    int param = 1;

    constexpr EnemyAction At(EnemyTarget where) const { return {spellId, where, param}; }
    constexpr EnemyAction WithParam(int value) const { return {spellId, target, value}; }
};

// A spell at P(0) with param 1; .At(...) and .WithParam(...) change either.
constexpr EnemyAction Skill(int spellId) {
    return {spellId, Pick(0), 1};
}
// The basic attack at P(0).
constexpr EnemyAction BasicAttack() {
    return Skill(ENEMY_BASIC_ATTACK);
}
// Spell 13 (defend) on the unit itself.
constexpr EnemyAction Defend() {
    return Skill(13).At(Self());
}
// Spell 14 (escape): the unit leaves the battle.
constexpr EnemyAction Escape() {
    return Skill(14).At(Self());
}

// ---- Tests

enum class EnemyTestKind {
    None,                 // an unused test slot: holds
    Roll,                 // rolls[a] < b (a 0: the turn's r; a 1: a second roll, see DecideOptions::rolls)
    RollAtLeastTurnTimes, // rolls[a] >= b * t
    TurnIs,               // t == a
    TurnBelow,            // t < a
    TurnAbove,            // t > a
    TurnMod,              // t mod a == b
    CounterIs,            // aiCounters[a] == b
    CounterAtMost,        // aiCounters[a] <= b
    CounterOdd,           // aiCounters[a] odd
    CounterEven,          // aiCounters[a] even
    HpAtMost,             // hp <= max HP * a / 100
    OwnBuffAtLeast,       // own buff a's value >= b
    OwnBuffAtMost,        // own buff a's value <= b
    EnemyPresent,         // CBattle::FindEnemyOfId(a) != 0
    EnemiesOfIdAtLeast,   // enemy slots holding id a >= b
    EnemyCountIs,         // CBattle::CountEnemies() == a (placeholders count)
    SlotOccupied,         // CBattle::units[a] is set
    PartyHasSkill,        // CBattle::PartyHasSkill(a) >= 1
    Chance,               // a fresh Rand(c) < (d when b != 0 and the party has skill b, else a)
};

struct EnemyTest {
    EnemyTestKind kind = EnemyTestKind::None;
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
};

// r < below, r the turn's roll Rand(99).
constexpr EnemyTest Roll(int below) {
    return {EnemyTestKind::Roll, 0, below};
}
// The roll number `index` (0 = r, 1 = the second roll a class draws with DecideOptions::rolls = 2) is below `below`.
constexpr EnemyTest RollIndexBelow(int index, int below) {
    return {EnemyTestKind::Roll, index, below};
}
// The roll number `index` is at least factor * t.
constexpr EnemyTest RollAtLeastTurnTimes(int index, int factor) {
    return {EnemyTestKind::RollAtLeastTurnTimes, index, factor};
}
constexpr EnemyTest TurnIs(int turn) {
    return {EnemyTestKind::TurnIs, turn};
}
constexpr EnemyTest TurnBelow(int turn) {
    return {EnemyTestKind::TurnBelow, turn};
}
constexpr EnemyTest TurnAbove(int turn) {
    return {EnemyTestKind::TurnAbove, turn};
}
// t mod period == remainder (t >= 1 at every decision).
constexpr EnemyTest TurnMod(int period, int remainder) {
    return {EnemyTestKind::TurnMod, period, remainder};
}
constexpr EnemyTest TurnOdd() {
    return TurnMod(2, 1);
}
constexpr EnemyTest CounterIs(int index, int value) {
    return {EnemyTestKind::CounterIs, index, value};
}
constexpr EnemyTest CounterAtMost(int index, int value) {
    return {EnemyTestKind::CounterAtMost, index, value};
}
constexpr EnemyTest CounterOdd(int index) {
    return {EnemyTestKind::CounterOdd, index};
}
constexpr EnemyTest CounterEven(int index) {
    return {EnemyTestKind::CounterEven, index};
}
// hp <= max HP x percent / 100 (64-bit, truncating): also holds after a larger drop.
constexpr EnemyTest HpAtMost(int percent) {
    return {EnemyTestKind::HpAtMost, percent};
}
constexpr EnemyTest OwnBuffAtLeast(int buffId, int value) {
    return {EnemyTestKind::OwnBuffAtLeast, buffId, value};
}
constexpr EnemyTest OwnBuffAtMost(int buffId, int value) {
    return {EnemyTestKind::OwnBuffAtMost, buffId, value};
}
constexpr EnemyTest EnemyPresent(int enemyId) {
    return {EnemyTestKind::EnemyPresent, enemyId};
}
constexpr EnemyTest EnemiesOfIdAtLeast(int enemyId, int count) {
    return {EnemyTestKind::EnemiesOfIdAtLeast, enemyId, count};
}
constexpr EnemyTest EnemyCountIs(int count) {
    return {EnemyTestKind::EnemyCountIs, count};
}
constexpr EnemyTest SlotOccupied(int slot) {
    return {EnemyTestKind::SlotOccupied, slot};
}
constexpr EnemyTest PartyHasSkill(int skillId) {
    return {EnemyTestKind::PartyHasSkill, skillId};
}
// A fresh Rand(99) < percent, drawn only when the rule's earlier tests held.
constexpr EnemyTest Chance(int percent) {
    return {EnemyTestKind::Chance, percent, 0, 99, 0};
}
// A fresh Rand(99) < (betterPercent when the party has skill betterSkill, else percent).
constexpr EnemyTest ChanceRaisedBySkill(int percent, int betterSkill, int betterPercent) {
    return {EnemyTestKind::Chance, percent, betterSkill, 99, betterPercent};
}
// A fresh Rand(range) < percent (the elites draw Rand(100)).
constexpr EnemyTest ChanceIn(int range, int percent) {
    return {EnemyTestKind::Chance, percent, 0, range, 0};
}

// ---- Counter effects

enum class EnemyEffectKind { None, Set, Add };

struct EnemyEffect {
    EnemyEffectKind kind = EnemyEffectKind::None;
    int index = 0;
    int64_t value = 0;
};

// ---- Rules

constexpr int ENEMY_RULE_TESTS = 3;
constexpr int ENEMY_RULE_EFFECTS = 2;

// Tests (all must hold, left to right), counter effects (in order, once the rule applies) and the action.
struct EnemyRule {
    EnemyTest tests[ENEMY_RULE_TESTS] = {};
    EnemyEffect effects[ENEMY_RULE_EFFECTS] = {};
    EnemyAction action = {};

    // Counter effects: aiCounters[index] := value, or += value. At most ENEMY_RULE_EFFECTS per rule.
    constexpr EnemyRule Set(int index, int64_t value) const { return With({EnemyEffectKind::Set, index, value}); }
    constexpr EnemyRule Add(int index, int64_t value) const { return With({EnemyEffectKind::Add, index, value}); }
    constexpr EnemyRule Do(EnemyAction what) const {
        EnemyRule rule = *this;
        rule.action = what;
        return rule;
    }

private:
    constexpr EnemyRule With(EnemyEffect effect) const {
        EnemyRule rule = *this;
        for (EnemyEffect& slot : rule.effects) {
            if (slot.kind != EnemyEffectKind::None) continue;
            slot = effect;
            return rule;
        }
        // More effects than a rule holds: a constant-evaluated table fails to compile here.
        throw "an enemy rule holds at most ENEMY_RULE_EFFECTS counter effects";
    }
};

// A rule with up to ENEMY_RULE_TESTS tests; finish it with .Do(action) (and .Set / .Add before or after).
constexpr EnemyRule If(EnemyTest first, EnemyTest second = {}, EnemyTest third = {}) {
    EnemyRule rule;
    rule.tests[0] = first;
    rule.tests[1] = second;
    rule.tests[2] = third;
    return rule;
}
// The last rule of a chain: it always holds.
constexpr EnemyRule Otherwise(EnemyAction what) {
    return If({}).Do(what);
}

// ---- Running a decision

struct DecideOptions {
    // Rolls Rand(99) drawn at the start of the decision, r first: 1 for the common pattern, 2 for a class that
    // draws a second one (r2) whatever its rules then test.
    int rolls = 1;
};

// The result of one decision: the rule that applied (index into the table), -1 when none did.
int DecideByRules(CUnit& unit, std::span<const EnemyRule> rules, DecideOptions options = {});

// Elites: several actions in one turn, all at P(0) with param 1. aiCounters[90] := 0; r = Rand(99)
// (unread); a basic attack when Rand(100) < 100; each skill of the list when a fresh Rand(100) < its number; a
// closing basic attack when the number queued so far is at most closingAttackAtMost. aiCounters[90] counts them.
struct ChanceSkill {
    int spellId;
    int chance; // queued when Rand(100) < chance
};
constexpr int ELITE_ACTION_COUNTER = 90;
int DecideEliteTurn(CUnit& unit, std::span<const ChanceSkill> skills, int closingAttackAtMost);

// ---- The pieces, for decisions the rules above do not cover

// Whether one test holds for the unit (rolls: the decision's rolls; a Chance test draws).
bool EnemyTestHolds(CUnit& unit, const EnemyTest& test, std::span<const int> rolls);
// The slot an action target stands for (PickTarget draws its own number; -1 when no slot can be drawn).
int ResolveEnemyTarget(CUnit& unit, const EnemyTarget& target);
// The spell id queued for an action (the basic attack resolved).
int ResolveEnemySpell(const CUnit& unit, int spellId);
// Queues the action with the unit's slot as actor. An action with spell id 0 queues nothing.
void QueueEnemyAction(CUnit& unit, const EnemyAction& action);
void ApplyEnemyEffect(CUnit& unit, const EnemyEffect& effect);

} // namespace enemyai
