// The cast and impact rules of character 23's spells: the protection and exposure stacks and spell 463's stack.
#include "spells/c23_24/Character23.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "system/SafeMath.h"

#include <cstdint>
#include <string_view>

namespace character23 {

namespace rules23 {

constexpr int kBuffWeakness = 61;
constexpr int kBuffLowered = 63;

// A true result also proves that spell.battle is not null. ExposureIntoPower, StackMeteor and
// MarkedFrost use the battle after this test alone, so the null check has to stay here.
bool ActorKnows(const CSpell& spell, int skillId) {
    return spell.battle && spell.battle->HasSkill(spell.battle->actorSlot, skillId) >= 1;
}

// Dereferences the battle without a test, so a caller must have established it first.
void PopupAt(const CSpell& spell, int slot, int skillId, std::u16string_view format) {
    spell.battle->ShowRulePopup(slot, spell.battle->SkillName(skillId), 99, format, 175, 255, 255);
}

int64_t Exposure(const CUnit& unit) {
    return unit.buffs[kBuffExposure].value;
}

// Calls f(slot, pending damage) for every occupied slot whose pending damage is positive, in slot order.
template <typename F> void ForEachDamaged(CSpell& spell, F&& f) {
    if (!spell.battle) return;
    for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
        const CUnit* unit = spell.UnitAt(i);
        // The callback gets a reference to the pending damage itself. A callback that writes 0
        // therefore removes the slot from every later pass over the same spell.
        if (unit && spell.battle->pendingDamage[i] > 0) f(i, *unit, spell.battle->pendingDamage[i]);
    }
}

} // namespace rules23

void OrbEntry(CSpell& spell) {
    spell.AddEffect(kBuffExposure, 16, 0, 10000);
    if (spell.ActorHasSkill(3218)) spell.AddEffect(kBuffExposure, 8, 0, 0);
}

void DoubleOrbEntry(CSpell& spell) {
    spell.AddEffect(kBuffExposure, 20, 0, 10000);
}

void MeteorEntry(CSpell& spell) {
    spell.AddEffect(kBuffExposure, 8, 0, 10000);
    if (spell.ActorHasSkill(3224)) spell.AddEffect(kBuffExposure, 4, 0, 0);
}

void ShardEntries(CSpell& spell, bool always) {
    spell.AddEffect(buff::kSpdPercent, -12, 0, 80);
    if (always || spell.ActorHasSkill(3227)) spell.AddEffect(rules23::kBuffWeakness, -16, 0, 40);
}

void BeamEntry(CSpell& spell, int buffId) {
    spell.AddEffect(buffId, 30, 0, 10000);
}

void BlessingEntries(CSpell& spell) {
    spell.AddEffect(buff::kDamageTakenPercent, -20, 1, 10000);
    spell.AddEffect(buff::kDamageDealtPercent, 20, 1, 10000);
    if (spell.ActorHasSkill(3202)) spell.castTurnMin = 3;
}

// Adds the target's exposure to the power, whole with skill 3217 and halved without it. With 5
// held that is +5 or +2. The stacks are read here, not spent.
void ExposureIntoPower(CSpell& spell) {
    if (!rules23::ActorKnows(spell, 3216)) return;
    const int target = spell.battle->targetSlot;
    const int held = spell.battle->GetBuff(target, kBuffExposure);
    // Two is the smallest stack whose half is not 0. The limit holds with skill 3217 as well, so a
    // single stack adds nothing.
    if (held < 2) return;
    const int a = rules23::ActorKnows(spell, 3217) ? held : held / 2;
    spell.power[1] = SaturateInt(int64_t{spell.power[1]} + a);
    rules23::PopupAt(spell, target, 3216, u"%s %s");
}

void MeteorStackBonus(CSpell& spell) {
    if (!spell.battle) return;
    const int64_t a = spell.battle->GetBuff(spell.battle->actorSlot, kBuffMeteorStack);
    if (a < 1) return;
    // The bonus is linear in the stack count, not compounded: a power of 200 with 3 stacks gains
    // 200 x 3 x 10 / 100 = 60 and becomes 260.
    const auto raise = [a](int& value, int percent) {
        value = SaturateInt(value + MulMulDivSaturate64(value, a, percent, 100));
    };
    raise(spell.power[1], 10);
    raise(spell.damageRatio, 20);
    raise(spell.effects[kBuffExposure].amount, 20);
}

// Zeroes the damage of units below the threshold instead of removing them as targets. Slots with
// negative pending damage are not visited and keep it.
void CancelUnmarked(CSpell& spell, int threshold) {
    rules23::ForEachDamaged(spell, [&](int, const CUnit& unit, int64_t& damage) {
        if (rules23::Exposure(unit) < threshold) damage = 0;
    });
}

void ExposeActor(CSpell& spell) {
    if (spell.battle) spell.battle->AddBuff(spell.battle->actorSlot, kBuffExposure, 10, 0, 1);
}

void SpendProtection(CSpell& spell) {
    if (!spell.battle) return;
    // The threshold is tested per damaged unit, while the 16 protection below is taken from the
    // actor once, even if no damage survives.
    CancelUnmarked(spell, rules23::ActorKnows(spell, 3221) ? 20 : 32);
    spell.battle->AddBuff(spell.battle->actorSlot, kBuffProtection, -16, 0, 1);
}

void StackMeteor(CSpell& spell) {
    if (rules23::ActorKnows(spell, 3222)) spell.battle->AddBuff(spell.battle->actorSlot, kBuffMeteorStack, 1, 0, 1);
}

// The order matters: cancelling comes first so that the lowering rolls reach just the units still
// taking damage, and exposure is added last so that the threshold of 6 is tested against the
// stacks held beforehand.
void MarkedThorns(CSpell& spell) {
    if (!spell.battle) return;
    CBattle& b = *spell.battle;
    CancelUnmarked(spell, 6);
    if (rules23::ActorKnows(spell, 3212)) {
        const int chance = rules23::ActorKnows(spell, 3215) ? 50 : 33;
        rules23::ForEachDamaged(spell, [&](int slot, const CUnit&, int64_t&) {
            if (SpellRand(99) < chance) b.AddBuff(slot, rules23::kBuffLowered, -16, 0, 1);
        });
    }
    if (rules23::ActorKnows(spell, 3213)) {
        const int n = 6 + (rules23::ActorKnows(spell, 3214) ? 3 : 0) + (rules23::ActorKnows(spell, 3215) ? 3 : 0);
        // Goes by target flags, not by damage, so a target whose damage was cancelled above still
        // gains exposure: 6, 9 or 12 stacks.
        for (int i = 0; i < UNIT_SLOT_COUNT; ++i)
            if (spell.UnitAt(i) && b.targetFlags[i] > 0) b.AddBuff(i, kBuffExposure, n, 0, 1);
    }
}

void MarkedFrost(CSpell& spell) {
    CancelUnmarked(spell, 8);
    if (!rules23::ActorKnows(spell, 3225)) return;
    const int n = rules23::ActorKnows(spell, 3226) ? 12 : 6;
    rules23::ForEachDamaged(
        spell, [&](int slot, const CUnit&, int64_t&) { spell.battle->AddBuff(slot, kBuffExposure, n, 0, 1); });
}

// Two passes: the first makes each damaged unit pay n exposure or lose its damage, the second
// raises what is left. A unit holding 20 is cancelled at the price of 24 but can pay 16.
void SpendExposure(CSpell& spell) {
    if (!spell.battle) return;
    CBattle& b = *spell.battle;
    const int n = rules23::ActorKnows(spell, 3228) ? 16 : 24;
    rules23::ForEachDamaged(spell, [&](int slot, const CUnit& unit, int64_t& damage) {
        if (rules23::Exposure(unit) < n)
            damage = 0;
        else
            b.AddBuff(slot, kBuffExposure, -n, 0, 1);
    });
    if (!rules23::ActorKnows(spell, 3229)) return;
    rules23::ForEachDamaged(spell, [&](int slot, const CUnit&, int64_t& damage) {
        bool raised = false;
        const int slowed = b.GetBuff(slot, buff::kSpdPercent);
        if (slowed < 0) {
            // Widened before the negation so that the lowest int cannot overflow.
            damage = AddSaturate64(damage, MulDivSaturate64(-int64_t{slowed}, damage, 100));
            raised = true;
        }
        if (b.GetBuff(slot, rules23::kBuffWeakness) < 0) {
            // Works on damage already raised by the slow, so the two compound: 1000 damage at -20
            // speed becomes 1200, then 1200 + 396 = 1596.
            damage = AddSaturate64(damage, MulDivSaturate64(damage, 33, 100));
            raised = true;
        }
        if (raised) rules23::PopupAt(spell, slot, 3229, u"%s %s");
    });
}

void Blessing(CSpell& spell) {
    if (!spell.battle) return;
    CBattle& b = *spell.battle;
    const int slot = b.targetSlot;
    CUnit* target = spell.UnitAt(slot);
    if (!target) return;
    const bool early = rules23::ActorKnows(spell, 3201);
    // Too low a turn count clears both effects and returns before the pending damage or the count
    // is touched.
    if (target->turnCount < (early ? 3 : 4)) {
        spell.effects[buff::kDamageTakenPercent] = {};
        spell.effects[buff::kDamageDealtPercent] = {};
        return;
    }
    int c = 20;
    if (rules23::ActorKnows(spell, 3203)) c = 27;
    // Tested after 3203 so that 33 wins when the actor knows both skills.
    if (rules23::ActorKnows(spell, 3204)) c = 33;
    spell.effects[buff::kDamageTakenPercent].amount = -c;
    spell.effects[buff::kDamageDealtPercent].amount = c;
    // Negative pending damage stands for healing: with 5000 maximum HP and c = 20 the slot moves
    // by -1000.
    b.pendingDamage[slot] =
        AddSaturate64(b.pendingDamage[slot], -(MulDivSaturate64(target->stats[STAT_MAX_HP], c, 100)));
    // Without skill 3201 the count is halved, so 4 to 7 falls to 2 or 3, below the limit of 4
    // again.
    if (!early) target->turnCount /= 2;
}

void ProtectionIntoHealing(CSpell& spell) {
    if (!spell.battle) return;
    CBattle& b = *spell.battle;
    const int slot = b.targetSlot;
    CUnit* target = spell.UnitAt(slot);
    if (!target) return;
    const int64_t v = target->buffs[kBuffProtection].value;
    if (v < 1) return;
    // Half the protection becomes a percentage of maximum HP, rounded down at each step: 9 gives
    // 4, and 6 with skill 3209.
    int64_t c = v / 2;
    if (rules23::ActorKnows(spell, 3209)) c += c / 2;
    // The whole stack is used up, including an odd point that the halving drops.
    target->buffs[kBuffProtection].value = 0;
    b.pendingDamage[slot] = AddSaturate64(b.pendingDamage[slot], MulDivSaturate64(target->stats[STAT_MAX_HP], c, -100));
    for (int buffId = 40; buffId <= 44; ++buffId)
        b.AddBuff(slot, buffId, c, 0, 1);
}

} // namespace character23
