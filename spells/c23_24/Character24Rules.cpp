// The cast and impact rules of character 24's spells: its three stack counters, the wards and the return.
#include "spells/c23_24/Character24.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character24 {

namespace rules24 {

constexpr int kBuffPoison = 10;
constexpr int kBuffProtection = 80;

// Counts occupied slots in the fixed range 12 to 16, so the result runs from 0 to 5 whichever slot
// is acting.
int EnemyCount(const CSpell& spell) {
    int n = 0;
    for (int slot = 12; slot <= 16; ++slot)
        n += spell.UnitAt(slot) ? 1 : 0;
    return n;
}

// Without an actor the result is 0, which fails the thresholds in the callers, so they need no
// actor test of their own for this value.
int64_t ActorProtection(const CSpell& spell) {
    const CUnit* actor = spell.ActorUnit();
    return actor ? actor->buffs[kBuffProtection].value : 0;
}

bool ActorKnows(const CSpell& spell, int skillId) {
    return spell.battle && spell.battle->HasSkill(spell.battle->actorSlot, skillId) >= 1;
}

} // namespace rules24

void StackEntry(CSpell& spell, int buffId) {
    spell.AddEffect(buffId, 1, 0, 10000);
}

void WardEntry(CSpell& spell, int buffId, int freeTurnSkill) {
    spell.AddEffect(buffId, 1, 0, 10000);
    if (spell.ActorHasSkill(freeTurnSkill)) spell.castTurnMultiple = 0;
}

void ClockEntries(CSpell& spell) {
    switch (spell.spellId) {
    case 486:
        if (spell.ActorHasSkill(3285)) spell.AddEffect(buff::kDefPercent, 16, 0, 10000);
        break;
    case 487:
        // This entry needs no skill. It sets buff 14, the same number BindingImpact looks for on a
        // unit before raising its damage.
        spell.AddEffect(14, 8800, 0, 77);
        if (spell.ActorHasSkill(3288)) spell.AddEffect(buff::kDefPercent, 24, 0, 10000);
        break;
    case 488:
        if (spell.ActorHasSkill(3291))
            for (int buff = buff::kAtkPercent; buff <= 44; ++buff)
                spell.AddEffect(buff, -16, 0, 66);
        break;
    default:
        break;
    }
}

void ClockCast(CSpell& spell) {
    const CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    bool raised = false;
    // One buff from 40 to 46 at 1 or more is enough to lose the 40 power below. Negative values do
    // not count as raised, so an actor who is only weakened still gets it.
    for (int buff = 40; buff <= 46; ++buff)
        raised = raised || actor->buffs[buff].value >= 1;
    if (!raised) {
        // The sum is made in int64 and then clamped, so a power near the int limit stops there
        // instead of overflowing.
        spell.power[0] = SaturateInt(int64_t{spell.power[0]} + 40);
        spell.ActorSkillPopup(3284, PopupColour::Cyan, u"%s %s");
    }
    if (rules24::ActorKnows(spell, 3285)) spell.power[0] = SaturateInt(int64_t{spell.power[0]} + 16);
    // Exactly one occupied enemy slot is required; none gives nothing. With no raised buff and
    // both skills, power gains 40 + 16 + 16 = 72 and the ratio gains 16.
    if (rules24::ActorKnows(spell, 3286) && rules24::EnemyCount(spell) == 1) {
        spell.power[0] = SaturateInt(int64_t{spell.power[0]} + 16);
        spell.damageRatio = SaturateInt(int64_t{spell.damageRatio} + 16);
        spell.ActorSkillPopup(3286, PopupColour::Cyan, u"%s %s");
    }
}

void BindingCast(CSpell& spell) {
    const int n = rules24::EnemyCount(spell);
    if (rules24::ActorKnows(spell, 3287) && n >= 2) {
        // The gain is 5 for each enemy beyond the first: two enemies give 5 and five give 20, on
        // both power and ratio.
        spell.power[0] = SaturateInt(int64_t{spell.power[0]} + 5 * (n - 1));
        spell.damageRatio = SaturateInt(int64_t{spell.damageRatio} + 5 * (n - 1));
        spell.ActorSkillPopup(3287, PopupColour::Cyan, u"%s %s");
    }
    if (rules24::ActorKnows(spell, 3288)) spell.power[0] = SaturateInt(int64_t{spell.power[0]} + 20);
}

void BindingImpact(CSpell& spell) {
    if (!rules24::ActorKnows(spell, 3289)) return;
    CBattle& b = *spell.battle;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        const CUnit* unit = spell.UnitAt(slot);
        // Positive pending damage is harm and negative is healing, as FullHeal writes it, so heals
        // and untouched slots are skipped.
        if (!unit || b.pendingDamage[slot] <= 0 || unit->buffs[14].value < 1) continue;
        // Adds 30 percent of the slot's own damage: 1000 becomes 1300.
        b.pendingDamage[slot] = AddSaturate64(b.pendingDamage[slot], MulDivSaturate64(b.pendingDamage[slot], 30, 100));
        b.ShowRulePopup(slot, b.SkillName(3289), 99, u"%s %s", 175, 255, 255);
    }
}

void TimeStopImpact(CSpell& spell) {
    // The stack is rolled for before the skill test, so it can be spent even when the actor lacks
    // 3290.
    SpendStack(spell, kBuffSun, 50);
    if (!rules24::ActorKnows(spell, 3290)) return;
    CBattle& b = *spell.battle;
    int64_t total = 0;
    // The loop covers the whole field, so the actor's own side has buffs 10 to 15 halved as well.
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        CUnit* unit = spell.UnitAt(slot);
        if (!unit) continue;
        for (int buff = 10; buff <= 15; ++buff) {
            int64_t& value = unit->buffs[buff].value;
            if (b.GetBuff(slot, buff) < 1) continue;
            // Half of the reading goes into the total, rounded down: a reading of 7 adds 3, and a
            // reading of 1 adds nothing.
            total = AddSaturate64(total, b.GetBuff(slot, buff) / 2);
            value /= 2;
        }
    }
    // One percent per 240 collected, capped at 100: a total of 6000 gives 25, and 24000 or more
    // gives 100. Under 240 the function ends without a bonus, but the buffs stay halved.
    const int64_t bonus = total / 240 > 100 ? 100 : total / 240;
    if (bonus < 1) return;
    spell.ActorSkillPopup(3290, PopupColour::Cyan, u"%s %s");
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
        if (b.pendingDamage[slot] > 0)
            b.pendingDamage[slot] =
                AddSaturate64(b.pendingDamage[slot], MulDivSaturate64(b.pendingDamage[slot], bonus, 100));
}

void RainEntries(CSpell& spell, bool longer) {
    if (!longer) {
        spell.AddEffect(buff::kAtkPercent, -5, 0, 100);
        return;
    }
    spell.AddEffect(buff::kAtkPercent, -10, 0, 77);
    spell.AddEffect(rules24::kBuffPoison, 12000, 0, 77);
}

void ProtectionIntoRatio(CSpell& spell) {
    if (!rules24::ActorKnows(spell, 3272)) return;
    const int64_t v = rules24::ActorProtection(spell);
    // A value of 1 would halve to 0, hence the lower limit of 2. Protection 40 adds 20, and the
    // protection itself is not used up.
    if (v >= 2) spell.damageRatio = SaturateInt(int64_t{spell.damageRatio} + v / 2);
}

void LongRainCast(CSpell& spell) {
    const int64_t v = rules24::ActorProtection(spell);
    if (rules24::ActorKnows(spell, 3274)) {
        // The thresholds add up rather than exclude each other: protection 75 sets flags 6 and 4
        // but not 3.
        if (v >= 30) spell.elementFlags[6] = 1;
        if (v >= 60) spell.elementFlags[4] = 1;
        if (v >= 90) spell.elementFlags[3] = 1;
    }
    if (rules24::ActorKnows(spell, 3275) && v >= 1) {
        spell.damageRatio = AddSaturate(spell.damageRatio, v);
        spell.ActorSkillPopup(3275, PopupColour::Cyan, u"%s %s");
    }
    const CUnit* actor = spell.ActorUnit();
    // Turn counts divisible by 3 qualify, 0 included. The quarter is taken after protection has
    // been added, so ratio 100 with protection 60 becomes 160 and then 200. Moving this step
    // earlier would lower the result.
    if (actor && rules24::ActorKnows(spell, 3276) && actor->turnCount % 3 == 0) {
        spell.damageRatio = SaturateInt(int64_t{spell.damageRatio} + spell.damageRatio / 4);
        spell.power[0] = SaturateInt(int64_t{spell.power[0]} + spell.power[0] / 4);
        spell.ActorSkillPopup(3276, PopupColour::Cyan, u"%s %s");
    }
}

void RainImpact(CSpell& spell) {
    MoveStack(spell, kBuffMoon, kBuffStar);
    if (spell.ActorUnit() && rules24::ActorKnows(spell, 3273))
        spell.battle->AddBuff(spell.battle->actorSlot, rules24::kBuffProtection, 10, 0, 1);
}

void MoonEntry(CSpell& spell) {
    if (!spell.ActorHasSkill(3267)) return;
    spell.elementFlags[7] = 1;
    spell.AddEffect(13, 100, 0, 200);
}

void HalveDefenceIntoPower(CSpell& spell) {
    CUnit* actor = spell.ActorUnit();
    if (!actor || !rules24::ActorKnows(spell, 3265)) return;
    CBattle& b = *spell.battle;
    CUnit* target = spell.UnitAt(b.targetSlot);
    int64_t& own = actor->buffs[buff::kDefPercent].value;
    const int64_t theirs = target ? target->buffs[buff::kDefPercent].value : 0;
    // A negative value counts as 0, so a weakened unit does not pull the other one's share below
    // the limit of 50. Under that limit neither side is halved.
    const int64_t sum = AddSaturate64(own >= 1 ? own : 0, theirs >= 1 ? theirs : 0);
    if (sum < 50) return;
    int64_t halves = 0;
    // The actor's value is halved first: a target that is the actor itself is halved twice.
    if (own >= 1) {
        own /= 2;
        halves += own;
    }
    if (target) {
        int64_t& other = target->buffs[buff::kDefPercent].value;
        if (other >= 1) {
            other /= 2;
            halves += other;
        }
    }
    // With 60 on the actor and 40 on the target, the halves are 30 and 20 and power gains 100. If
    // the actor is its own target, 60 goes to 30 and then 15, the halves make 45 and power gains
    // 90.
    spell.power[0] = AddSaturate(spell.power[0], MulSaturate64(2, halves));
    spell.ActorSkillPopup(3265, PopupColour::Cyan, u"%s %s");
}

void DefenceIntoPower(CSpell& spell) {
    if (!spell.ActorUnit() || !rules24::ActorKnows(spell, 3264)) return;
    const int64_t defence = spell.ActorUnit()->buffs[buff::kDefPercent].value;
    if (defence < 2) return;
    // Unlike HalveDefenceIntoPower, this leaves the buff as it was: 40 adds 20 power and remains
    // 40.
    spell.power[0] = SaturateInt(int64_t{spell.power[0]} + defence / 2);
    spell.ActorSkillPopup(3264, PopupColour::Cyan, u"%s %s");
}

void MoveStack(CSpell& spell, int from, int to) {
    if (!spell.ActorUnit()) return;
    CBattle& b = *spell.battle;
    const int actor = b.actorSlot;
    // Both conditions are checked before either count changes, so a full destination or an empty
    // source leaves the two stacks untouched and no stack is lost halfway.
    if (b.GetBuffValue(actor, to) >= kStackCap || b.GetBuffValue(actor, from) < 1) return;
    b.AddBuff(actor, to, 1, 0, 1);
    b.AddBuff(actor, from, -1, 0, 1);
}

void SpendStack(CSpell& spell, int buffId, int percent) {
    if (!spell.ActorUnit()) return;
    // At 100 percent or more the roll is skipped and no random number is drawn. Otherwise the
    // stack is spent when the roll falls below the percentage.
    if (percent < 100 && SpellRand(99) >= percent) return;
    spell.battle->AddBuff(spell.battle->actorSlot, buffId, -1, 0, 1);
}

void LightStrike(CSpell& spell) {
    MoveStack(spell, kBuffSun, kBuffMoon);
    if (!spell.ActorUnit()) return;
    CBattle& b = *spell.battle;
    if (rules24::ActorKnows(spell, 3268)) b.AddBuff(b.actorSlot, buff::kDefPercent, 16, 0, 1);
    const int target = b.targetSlot;
    CUnit* unit = spell.UnitAt(target);
    if (!unit || !rules24::ActorKnows(spell, 3269) || b.targetFlags[target] < 1) return;
    // The value is copied before it is wiped below, because it is also the percentage added: 40
    // turns 1000 pending damage into 1400.
    const int64_t defence = unit->buffs[buff::kDefPercent].value;
    if (defence < 1) return;
    b.pendingDamage[target] =
        AddSaturate64(b.pendingDamage[target], MulDivSaturate64(b.pendingDamage[target], defence, 100));
    unit->buffs[buff::kDefPercent].value = 0;
    b.ShowRulePopup(target, b.SkillName(3269), 99, u"%s %s", 175, 255, 255);
}

void FullHeal(CSpell& spell) {
    // The returning unit may be gone again by the impact: nothing to heal then.
    const CUnit* unit = spell.battle ? spell.UnitAt(spell.battle->targetSlot) : nullptr;
    if (!unit) return;
    const int64_t maxHp = unit->stats[STAT_MAX_HP];
    // The slot's pending damage is replaced, not added to, so a maximum of 5000 leaves -5000.
    // INT64_MIN has no positive counterpart in int64, so negating it would overflow; the largest
    // value stands in for that case.
    spell.battle->pendingDamage[spell.battle->targetSlot] = maxHp == INT64_MIN ? INT64_MAX : -maxHp;
}

} // namespace character24
