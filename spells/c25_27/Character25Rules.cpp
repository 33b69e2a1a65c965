// The cast and impact rules of character 25's spells: the chain and strike states, the summoned double and its
// charge, and the skill bonuses of 503, 506 and 519.
#include "spells/c25_27/Character25.h"

#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/SafeMath.h"

namespace character25 {

namespace character25rules {

constexpr int kLineActed = 99;

// With a draw of 0 to 99, 60 passes on 0 to 59 and 100 passes on every draw. The number is drawn
// even at 100, so a certain outcome still moves the random sequence on.
bool Chance(int percent) {
    return plat::Rand(99) < percent;
}

void CyanPopup(CBattle& b, int slot, int skillId, std::u16string_view format) {
    b.ShowRulePopup(slot, b.SkillName(skillId), kLineActed, format, 175, 255, 255);
}

bool IsEnemySlot(int slot) {
    return slot >= SLOT_ENEMY_FIRST && slot < UNIT_SLOT_COUNT;
}

} // namespace character25rules

using namespace character25rules;

void AddStrikeAtkLowering(CSpell& s, bool with3306, bool with3307) {
    if (with3306) s.AddEffect(buff::kAtkPercent, -15, 0, 72);
    if (with3307) s.AddEffect(buff::kAtkPercent, -5, 0, 8);
}

void StrikeCast(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    // The chain state is read whole: a value past the 32-bit range still holds it.
    const bool chained = b.GetBuffValue(a, kBuffChain) >= 1;
    AddStrikeAtkLowering(s, chained && b.HasSkill(a, 3306) == 1, chained && b.HasSkill(a, 3307) == 1);
}

void MarkStrike(CSpell& s) {
    if (s.battle) s.battle->AddBuff(s.battle->actorSlot, kBuffStrike, 2, 0, 1);
}

void StrikeImpact(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    MarkStrike(s);
    // The refund comes before the battle takes the cost, so an actor at full MP keeps none of it.
    if (b.GetBuffValue(a, kBuffChain) >= 1) b.ChangeMp(a, s.mpCost);
    const CUnit* actor = s.ActorUnit();
    if (!actor || actor->unitId < kDoubleId) return;
    // The double stands in an enemy slot, where no skill is ever learned: its chance stays at 50.
    if (Chance(b.HasSkill(a, 3338) == 1 ? 40 : 50)) {
        // The double's own maximum HP becomes its pending damage, replacing what stood there, and
        // the flag counts it among the units hit.
        b.targetFlags[a] = 1;
        b.pendingDamage[a] = actor->stats[STAT_MAX_HP];
    }
}

// The lower limit is tested before the step, so from 0 the second modifier goes to -2, -4, -6 and
// -8 and stops there, while an odd start can go from -7 to -9.
void DeepenAtkLowering(CSpell& s) {
    if (!s.battle || s.battle->HasSkill(s.battle->actorSlot, 3308) < 1) return;
    CBattle& b = *s.battle;
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        if (b.targetFlags[slot] >= 1 && b.GetBuff(slot, buff::kAtkPercent) <= -32 &&
            b.GetBuff(slot, kBuffSecondAtk) >= -7)
            b.AddBuff(slot, kBuffSecondAtk, -2, 0, 1);
}

// Speed is charged first, and evasion then works on the raised amount at double weight: 1000
// damage at speed -20 and evasion -10 becomes 1200, then 1440. Zero and negative damage are left
// alone in both steps, and one popup covers either or both.
void PunishSlowed(CSpell& s) {
    if (!s.battle || s.battle->HasSkill(s.battle->actorSlot, 3311) < 1) return;
    CBattle& b = *s.battle;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        int64_t& damage = b.pendingDamage[slot];
        bool raised = false;
        if (const int spd = b.GetBuff(slot, buff::kSpdPercent); spd < 0 && damage >= 1) {
            // Widened before the sign is turned, as the lowest 32-bit value has no positive
            // counterpart in 32 bits.
            damage = AddSaturate64(damage, MulDivSaturate64(-int64_t{spd}, damage, 100));
            raised = true;
        }
        if (const int eva = b.GetBuff(slot, buff::kEvaPercent); eva < 0 && damage >= 1) {
            damage = AddSaturate64(damage, MulMulDivSaturate64(-int64_t{eva}, damage, 2, 100));
            raised = true;
        }
        if (raised) CyanPopup(b, slot, 3311, u"%s %s");
    }
}

void SpendDouble(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    // Without 3342 the chance is 100, so the popup branch needs the skill, which spares the double
    // or the charge on 40 of 100 draws.
    if (!Chance(b.HasSkill(a, 3342) == 1 ? 60 : 100)) {
        CyanPopup(b, a, 3342, u"%s %s");
        return;
    }
    // A standing double is used up before any charge: its maximum HP is added to whatever damage
    // already waits for it, and the charge stays untouched.
    if (const int d = b.FindEnemyOfId(kDoubleId); IsEnemySlot(d) && b.units[d]) {
        b.targetFlags[d] = 1;
        b.pendingDamage[d] = AddSaturate64(b.pendingDamage[d], b.units[d]->stats[STAT_MAX_HP]);
        return;
    }
    // The charge is read whole, as the usability test and the wait step read it.
    if (b.GetBuffValue(a, kBuffSummonCharge) >= 1) b.AddBuff(a, kBuffSummonCharge, -1, 0, 1);
}

void SummonDouble(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    const CUnit* actor = s.ActorUnit();
    if (!actor) return;
    // Spawning is tried when no double stands. An existing double, a full enemy side or a spawn
    // that leaves the slot empty all fall through to the chance of a charge below.
    if (!IsEnemySlot(b.FindEnemyOfId(kDoubleId))) {
        if (const int free = b.FindFreeEnemySlot(); IsEnemySlot(free)) {
            b.SpawnEnemy(free, kDoubleId, 1);
            const CUnit& source = *actor;
            if (CUnit* unit = b.units[free].get()) {
                unit->level = source.level;
                unit->stats[STAT_MAX_HP] = source.stats[STAT_MAX_HP];
                unit->hp = source.stats[STAT_MAX_HP];
                // Stats 8 and 9 are skipped and keep what the spawn gave them; 27 to 32 all take
                // the caster's stat 26 instead of their own counterparts.
                for (int stat = 3; stat <= 7; ++stat)
                    unit->stats[stat] = source.stats[stat];
                for (int stat = 10; stat <= 26; ++stat)
                    unit->stats[stat] = source.stats[stat];
                for (int stat = 27; stat <= 32; ++stat)
                    unit->stats[stat] = source.stats[26];
                return;
            }
        }
    }
    if (b.HasSkill(a, 3326) < 1) return;
    int chance = 40;
    if (b.HasSkill(a, 3327) == 1) chance = 60;
    if (b.HasSkill(a, 3328) == 1) chance = 80;
    if (!Chance(chance)) return;
    b.AddBuff(a, kBuffSummonCharge, 1, 0, 1);
    CyanPopup(b, a, 3326, u"%s %s");
}

void GuardCast(CSpell& s) {
    if (!s.battle) return;
    const CBattle& b = *s.battle;
    SpellEffectEntry* e = s.effects;
    if (b.PartyHasSkill(3330) == 1) {
        // The half is cut toward zero: 15 becomes 22, and -15 becomes -22.
        e[buff::kDefPercent].amount += e[buff::kDefPercent].amount / 2;
        e[buff::kMndPercent].amount += e[buff::kMndPercent].amount / 2;
    }
    // The 8 goes in before the doubling, so an entry at 0 ends at 16 with both skills; the other
    // order would leave 8.
    if (b.PartyHasSkill(3333) == 1) s.AddEffect(buff::kAtkPercent, 8, 0, 10000);
    if (b.PartyHasSkill(3334) == 1)
        e[buff::kAtkPercent].amount = AddSaturate(e[buff::kAtkPercent].amount, e[buff::kAtkPercent].amount);
}

void GuardImpact(CSpell& s) {
    if (!s.battle || s.battle->PartyHasSkill(3331) != 1) return;
    CBattle& b = *s.battle;
    const int t = b.targetSlot;
    const CUnit* target = s.UnitAt(t);
    if (!target) return;
    const int64_t share = b.PartyHasSkill(3332) == 1 ? 16 : 8;
    // Subtracting a share of maximum HP from the pending damage works as healing: at 5000 maximum
    // HP it takes off 400, or 800 with 3332, and the result may drop below zero.
    b.pendingDamage[t] = AddSaturate64(b.pendingDamage[t], -(MulDivSaturate64(target->stats[STAT_MAX_HP], share, 100)));
}

} // namespace character25
