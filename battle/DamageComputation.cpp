// The damage computation of an action: for every hit slot the attack and defence values, the base formula, the
// random factor, the charge and guard buffs and the passive stages in their fixed order, then the store; after the
// slots the drain and the actor's own effects. Also the element resistance, position and weak-point queries.
#include "battle/ActionRules.h"

#include <algorithm>
#include <array>
#include <functional>

using namespace actionrules;

namespace {

constexpr int kAttackStats[5] = {STAT_ATK, STAT_MAG, STAT_DEF, STAT_MND, STAT_SPD};
constexpr int kElementFlagCount = SPELL_ELEMENT_COUNT + 1; // the eight elements and "no element"
constexpr int kNoResistance = 1000;
// Charge and guard ids interleave: charges are 99, 101 and 103, guards 100, 102 and 104. This is
// why ChargeAndGuard steps by 2 from each base.
constexpr int kBuffCharge = 99;
constexpr int kBuffGuard = 100;
constexpr int kBuffAbsorbFirst = 70; // 70..78 absorb one element flag each
constexpr int kBuffAbsorbAll = 79;
constexpr int kBuffRateHigh = 453;
constexpr int kBuffRateLow = 454;
constexpr int kBuffWeakPoint = 17;

// A subtraction overflows only when the operands differ in sign, so the sign of b alone tells the
// direction: taking away a negative b ran past the top, taking away a positive one past the
// bottom.
constexpr int64_t SubSaturate64(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) return b < 0 ? INT64_MAX : INT64_MIN;
    return difference;
}

// Slots from SLOT_RESERVE_FIRST up to the first enemy slot pass neither this test nor IsEnemySlot,
// so the position and resistance rules that need a front and enemy pair leave them alone.
bool IsFrontSlot(int slot) {
    return slot >= 0 && slot < SLOT_RESERVE_FIRST;
}
bool IsEnemySlot(int slot) {
    return slot >= SLOT_ENEMY_FIRST && slot < UNIT_SLOT_COUNT;
}

// Flag k of the spell's nine element flags: elements 0..7, then "no element".
int ElementFlag(const CSpell& spell, int k) {
    return k < SPELL_ELEMENT_COUNT ? spell.elementFlags[k] : spell.noElement;
}

// The effective resistances 10..17 of a slot, highest first, as the 32-bit values the averages work on.
std::array<int, SPELL_ELEMENT_COUNT> SortedResistances(const CBattle& battle, int slot) {
    std::array<int, SPELL_ELEMENT_COUNT> values{};
    for (int k = 0; k < SPELL_ELEMENT_COUNT; ++k)
        values[k] = SaturateInt(battle.GetStat(slot, STAT_ELEMENT_RESIST_FIRST + k, 1, 1, 1));
    std::sort(values.begin(), values.end(), std::greater<int>());
    return values;
}

// The division drops the fraction. The range must stay inside the array and count must be at least
// 1; the callers pass counts from 8 down to 6.
int64_t Average(const std::array<int, SPELL_ELEMENT_COUNT>& values, int first, int count) {
    int64_t sum = 0;
    for (int i = first; i < first + count; ++i)
        sum += values[i];
    return sum / count;
}

// One slot's pass with the frame's own steps; the passive stages are the battle's DamageStage hooks.
class Pass {
public:
    Pass(CBattle& battle, CSpell& spell, int slot) : b_(battle), spell_(spell), a_(battle.actorSlot) {
        p_.slot = slot;
        // One power is widened first so that the sum of the two cannot overflow an int.
        p_.isAttackSpell = int64_t{spell.power[0]} + spell.power[1] > 0;
    }

    // The order matters. Attack and defence must be complete before BaseFormula subtracts them,
    // and the random factor, charges and guards then scale a damage that already includes the
    // resistance.
    void Run() {
        b_.DamageStageSpellDefence(p_);
        SumAttack();
        SumDefence();
        b_.DamageStageDefenceSide(p_);
        b_.DamageStageWeakPointMark(p_);
        // The position scales the attack, not the damage, so it weighs more against high defence:
        // attack 1000 against defence 400 leaves 600, but at 70 percent it leaves 700 - 400 = 300.
        if (p_.attackValue != 0)
            p_.attackValue = Percent(p_.attackValue, b_.GetPositionPercent(spell_.range, b_.targetSlot, a_, p_.slot));
        b_.DamageStageAttackSide(p_);
        BaseFormula();
        b_.DamageStageResistance(p_);
        RandomFactor();
        ChargeAndGuard();
        b_.DamageStageElementTagAilment(p_);
        b_.DamageStageLater(p_);
        b_.DamageStageShieldsCapsReactions(p_);
        StoreAndAbsorb();
    }

private:
    bool ActorHas(int skillId) const { return b_.HasSkill(a_, skillId) >= 1; }
    // Held: the whole 64-bit value is at least 1.
    bool ActorBuff(int buffId) const { return BuffValue(a_, buffId) >= 1; }
    bool TargetBuff(int buffId) const { return BuffValue(p_.slot, buffId) >= 1; }
    int64_t BuffValue(int slot, int buffId) const { return b_.GetBuffValue(slot, buffId); }
    int64_t ActorStat(int statId) const { return b_.units[a_] ? b_.GetStat(a_, statId, 1, 1, 1) : 0; }
    int64_t TargetStat(int statId) const { return b_.units[p_.slot] ? b_.GetStat(p_.slot, statId, 1, 1, 1) : 0; }

    // power[k] is the percentage taken of kAttackStats[k], and the parts add up: ATK 500 at power
    // 120 gives 600, and MAG 200 at power 50 adds 100, for 700.
    void SumAttack() {
        for (int k = 0; k < 5; ++k)
            if (spell_.power[k] != 0)
                p_.attackValue = AddSaturate64(p_.attackValue, Percent(ActorStat(kAttackStats[k]), spell_.power[k]));
    }

    void SumDefence() {
        if (spell_.defense[0] != 0)
            p_.defenseValue = AddSaturate64(p_.defenseValue, Percent(TargetStat(STAT_DEF), spell_.defense[0]));
        if (spell_.defense[1] != 0)
            p_.defenseValue = AddSaturate64(p_.defenseValue, Percent(TargetStat(STAT_MND), spell_.defense[1]));
    }

    // With attack 1000, defence 400, damageRatio 150 and resistance 80: the difference is 600, the
    // defence ratio 40, the scaled damage 900 and the result 900 * 100 / 80 = 1125. A higher
    // resistance value therefore means less damage.
    void BaseFormula() {
        const int64_t attack = p_.attackValue;
        p_.noAttack = attack < 1;
        p_.damage = SubSaturate64(attack, p_.defenseValue);
        int& ratio = b_.defenseRatio[p_.slot];
        // Without attack there is nothing to divide by, so the slot keeps the ratio it already
        // had.
        if (attack >= 1) ratio = SaturateInt(MulDivSaturate64(p_.defenseValue, 100, attack));
        if (ratio > 100) ratio = 100;
        p_.damage = Percent(p_.damage, spell_.damageRatio);
        // A spell without attack leaves here, so it gets neither the floor of 1 nor the
        // resistance, and its damage may stay at zero or below.
        if (attack < 1) return;
        if (p_.damage <= 0) p_.damage = 1;
        // Effective resistances stay within 10..1000; the guard only keeps an unexpected 0 from dividing.
        const int resistance = std::max(b_.GetElementResistance(p_.slot), 1);
        p_.damage = MulDivSaturate64(p_.damage, 100, resistance);
    }

    void RandomFactor() {
        if (p_.damage == 0) return;
        int64_t hi = spell_.damageRateMax;
        int64_t lo = spell_.damageRateMin;
        // The stronger skill replaces the weaker one, they do not add up. A spell rate of 90 to
        // 110 becomes 80 to 150 with 2723, or 85 to 130 with 2722 alone.
        if (ActorHas(2723)) {
            hi += 40;
            lo -= 10;
        } else if (ActorHas(2722)) {
            hi += 20;
            lo -= 5;
        }
        if (const int64_t stacks = BuffValue(a_, 331); ActorHas(2724) && stacks >= 5)
            lo += std::min<int64_t>(stacks / 5, 25);
        // Stacks can lift the lower rate over the upper one: the negative span still goes to the generator, and its
        // answer for a negative bound (n + 1..0) is added like any other.
        int64_t rate = lo + plat::Rand(SaturateInt(hi - lo));
        // The number is drawn even when a buff fixes the rate, so the generator advances either
        // way. Buff 453 wins over 454, and both use the limits already widened by the skills
        // above.
        if (ActorBuff(kBuffRateHigh))
            rate = hi;
        else if (ActorBuff(kBuffRateLow))
            rate = lo;
        p_.damage = Percent(p_.damage, rate);
        // Rounding must not turn a real attack into a miss, so it keeps at least 1.
        if (p_.attackValue >= 1 && p_.damage <= 0) p_.damage = 1;
    }

    void ChargeAndGuard() {
        // The steps compound: with all three charges 1000 becomes 1100, 1320 and then 1716. No
        // charge is spent here, so every slot of the action benefits; ActorEffects::SpentBuffs
        // takes the use once afterwards.
        for (int i = 0; i < 3; ++i)
            if (p_.damage >= 1 && ActorBuff(kBuffCharge + 2 * i)) p_.damage = AddPercent64(p_.damage, 10 * (i + 1));
        // Unlike the charges, each guard that served loses a turn at once, in the target's own
        // pass. The first two guards together take 1000 to 850 and then 595.
        for (int i = 0; i < 3; ++i) {
            const int buffId = kBuffGuard + 2 * i;
            if (p_.damage < 1 || !TargetBuff(buffId)) continue;
            p_.damage = AddPercent64(p_.damage, -15 * (i + 1));
            int64_t& turns = b_.units[p_.slot]->buffs[buffId].turns;
            turns = AddSaturate64(turns, -1);
        }
    }

    void StoreAndAbsorb() {
        int64_t& pending = b_.pendingDamage[p_.slot];
        pending = AddSaturate64(pending, p_.damage);
        bool absorbs = TargetBuff(kBuffAbsorbAll);
        for (int k = 0; k < kElementFlagCount && !absorbs; ++k)
            absorbs = TargetBuff(kBuffAbsorbFirst + k) && ElementFlag(spell_, k) >= 1;
        // The whole pending total changes sign, not just this pass's share. The test for at least
        // 1 keeps a total that is already negative from being turned back into damage.
        if (absorbs && pending >= 1) pending = -pending;
    }

    CBattle& b_;
    CSpell& spell_;
    int a_;
    // The running values of this one slot, handed by reference to the stages between the steps
    // here; a stage's changes are what the next step reads.
    CBattle::DamagePass p_;
};

} // namespace

void CBattle::ComputeDamage() {
    if (!currentSpell || actorSlot < 0 || actorSlot >= UNIT_SLOT_COUNT || !units[actorSlot]) return;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        // Read when the loop arrives: a stage may draw a later slot into the action.
        if (targetFlags[slot] < 1 || !units[slot]) continue;
        Pass(*this, *currentSpell, slot).Run();
    }
    // The later stages work on the actor's unit, so it is checked again after the passes. The
    // drain comes first: the spread of buff 342 in the actor effects adds pending damage too late
    // to count for it.
    if (!units[actorSlot]) return;
    ApplyDrain();
    DamageStageActorEffects();
}

int CBattle::GetElementResistance(int slot) const {
    if (slot < 0 || slot >= UNIT_SLOT_COUNT || !units[slot] || !currentSpell) return 100;
    const CSpell& spell = *currentSpell;
    // The spell strikes through the weakest of its elements. The start value also caps the result
    // at 1000, which is what a spell with no flag set gets.
    int64_t lowest = kNoResistance;
    for (int k = 0; k < kElementFlagCount; ++k) {
        if (ElementFlag(spell, k) < 1) continue;
        const int64_t resistance = GetStat(slot, STAT_ELEMENT_RESIST_FIRST + k, 1, 1, 1);
        if (resistance < lowest) lowest = resistance;
    }

    // The holder's resistance cannot fall below the average of its highest 8, 7 or 6 values. With
    // six at 100, one at 40 and one at 20 the floor is 660 / 8 = 82, or 100 when only six count.
    // When the floor applies, the method returns and the actor's reductions below are skipped.
    if (HasSkill(slot, 2651) >= 1) {
        int count = 8;
        if (HasSkill(slot, 2652) >= 1) count = 7;
        if (HasSkill(slot, 2653) >= 1) count = 6;
        const int64_t floor = Average(SortedResistances(*this, slot), 0, count);
        if (lowest < floor) return SaturateInt(floor);
    }

    const bool frontOnEnemy = IsFrontSlot(actorSlot) && IsEnemySlot(slot);
    // The mirror image for the attacker: the highest values are left out to lower the average,
    // which replaces the resistance only when it is smaller. With one 200 and seven 100 it is 112,
    // or 100 with one skipped.
    if (frontOnEnemy && HasSkill(actorSlot, 2683) >= 1) {
        int skipped = 0;
        if (HasSkill(actorSlot, 2689) >= 1) skipped = 1;
        if (HasSkill(actorSlot, 2690) >= 1) skipped = 2;
        const int64_t average = Average(SortedResistances(*this, slot), skipped, SPELL_ELEMENT_COUNT - skipped);
        if (average < lowest) return SaturateInt(average);
    }

    // Half of the part above a threshold is removed, by the first branch that holds: 120 on a
    // marked target with 2937 becomes 120 - 35 = 85. The mark and threshold are part of each
    // condition, so an unmarked target falls through to 2712 or 2711.
    if (frontOnEnemy) {
        const bool marked = units[slot]->buffs[kBuffWeakPoint].value >= 1;
        if (HasSkill(actorSlot, 2937) >= 1 && lowest > 50 && marked)
            lowest -= (lowest - 50) / 2;
        else if (HasSkill(actorSlot, 2936) >= 1 && lowest > 70 && marked)
            lowest -= (lowest - 70) / 2;
        else if (HasSkill(actorSlot, 2712) >= 1 && lowest > 70)
            lowest -= (lowest - 70) / 2;
        else if (HasSkill(actorSlot, 2711) >= 1 && lowest > 100)
            lowest -= (lowest - 100) / 2;
    }
    return SaturateInt(lowest);
}

// The parameters targetSlot and actorSlot hide the members of the same name, so the answer depends
// on the slots passed in.
int CBattle::GetPositionPercent(int range, int targetSlot, int actorSlot, int slot) const {
    const bool frontOnEnemy = IsFrontSlot(actorSlot) && IsEnemySlot(slot);
    const bool enemyOnFront = IsEnemySlot(actorSlot) && IsFrontSlot(slot);
    if (!frontOnEnemy && !enemyOnFront) return 100;
    auto occupied = [this](int s) { return units[s] ? 1 : 0; };
    switch (range) {
    case 11: {
        int before = 0;
        // Each occupied slot ahead costs 20: front slot 2 behind two units gets 60, as does enemy
        // slot 16 behind 12 and 14.
        if (enemyOnFront) {
            for (int s = 0; s < slot; ++s)
                before += occupied(s);
        } else {
            // Each enemy row stands front to back by slot number: 12, 14, 16 and 13, 15.
            for (int s = slot - 2; s >= SLOT_ENEMY_FIRST; s -= 2)
                before += occupied(s);
        }
        return 100 - 20 * before;
    }
    case 12:
    case 22:
    case 32:
        return slot == targetSlot ? 100 : 70;
    case 21:
        // The count includes the target itself, hence the minus 1: one unit takes 100 percent,
        // three take 70 each.
        return 100 - 15 * ((frontOnEnemy ? CountEnemies() : CountFrontUnits()) - 1);
    case 31:
        return 100 - 10 * ((frontOnEnemy ? CountEnemies() : CountFrontUnits()) - 1);
    default:
        return 100;
    }
}

int CBattle::IsWeakPoint(int slot) const {
    if (!IsEnemySlot(slot) || !units[slot] || !currentSpell) return 0;
    const CSpell& spell = *currentSpell;
    if (int64_t{spell.power[0]} + spell.power[1] <= 0) return 0;
    const CUnit& unit = *units[slot];
    // This reads the unit's stored stats, not GetStat as GetElementResistance does. Elements tied
    // for the lowest value all count as weak points, and "no element" is not considered.
    int64_t lowest = kNoResistance;
    for (int k = 0; k < SPELL_ELEMENT_COUNT; ++k)
        lowest = std::min(lowest, unit.stats[STAT_ELEMENT_RESIST_FIRST + k]);
    for (int k = 0; k < SPELL_ELEMENT_COUNT; ++k)
        if (spell.elementFlags[k] >= 1 && unit.stats[STAT_ELEMENT_RESIST_FIRST + k] == lowest) return 1;
    return 0;
}
