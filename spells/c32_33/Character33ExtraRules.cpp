// Character 33's 667, 668 and 679 rules. Poison is buff 10; a unit suffers from it at a value of 1 or more.
#include "spells/c32_33/Character33ExtraRules.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character33extra {

namespace rules33extra {

constexpr int kPoison = 10;

// Asks about the acting unit only. It dereferences the battle, so callers must have checked that
// pointer; Cast and Impact do.
bool Has(const CSpell& spell, int skillId) {
    return spell.battle->HasSkill(spell.battle->actorSlot, skillId) >= 1;
}

// Changes a buff on the actor by the given amount; a negative amount spends stacks, as 667 does
// with 390.
void Give(CSpell& spell, int buffId, int amount, int turns) {
    spell.battle->AddBuff(spell.battle->actorSlot, buffId, amount, turns, 1);
}

void SlotPopup(CSpell& spell, int slot, int skillId, std::u16string_view format) {
    spell.battle->ShowRulePopup(slot, spell.battle->SkillName(skillId), 99, format, 175, 255, 255);
}

// The flat bonus for poisoned enemies goes in before the mark's half is added, so the mark raises
// it too: power 100 with three poisoned enemies becomes 148, then 222.
void Cast667(CSpell& s) {
    CBattle& b = *s.battle;
    const int poisoned = b.CountEnemiesWithBuff(kPoison);
    if (Has(s, 3729) && poisoned >= 1) s.power[0] = SaturateInt(s.power[0] + 16 * int64_t{poisoned});
    CUnit* actor = s.ActorUnit();
    if (b.GetBuff(b.actorSlot, 395) >= 1) {
        s.power[0] = AddSaturate(s.power[0], s.power[0] / 2);
        // Doubles the chances of entries 45 and 46, which this spell leaves empty.
        for (int id : {buff::kAccPercent, buff::kEvaPercent})
            s.effects[id].chance = SaturateInt(int64_t{s.effects[id].chance} * 2);
        s.range = 30;
        // Uses the mark up, so the next cast does not find it.
        actor->buffs[395].turns = 0;
        actor->buffs[395].value = 0;
        b.ShowRulePopup(b.actorSlot, b.BuffName(395), 97, u"%s %s", 255, 255, 255);
    }
    if (Has(s, 3730) && poisoned >= 1) {
        // Raises each stat's chance by a half, or doubles it with 3731: the 32 from Build becomes
        // 48 or 64. The product is made in 64 bits and saturated.
        const int64_t r = Has(s, 3731) ? 100 : 50;
        for (int id = buff::kAtkPercent; id <= buff::kSpdPercent; ++id)
            s.effects[id].chance = SaturateInt(s.effects[id].chance + int64_t{s.effects[id].chance} * r / 100);
    }
}

void Impact667(CSpell& s) {
    // Paid before the tests below, so the stacks are spent whether or not a poisoned enemy is
    // found.
    Give(s, 390, -3, 0);
    CBattle& b = *s.battle;
    if (!Has(s, 3729) || b.CountEnemiesWithBuff(kPoison) < 1) return;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        CUnit* unit = s.UnitAt(slot);
        // Only units that are about to take damage and already have poison are worsened; empty
        // slots are skipped.
        if (!unit || b.pendingDamage[slot] < 1 || b.GetBuff(slot, kPoison) < 1) continue;
        // Adds a fifth in whole numbers, so 1000 becomes 1200 and a value under 5 stays as it is.
        unit->buffs[kPoison].value = AddSaturate64(unit->buffs[kPoison].value, unit->buffs[kPoison].value / 5);
        SlotPopup(s, slot, 3728, u"%s %s");
    }
}

void Impact668(CSpell& s) {
    for (int id = buff::kAtkPercent; id <= buff::kSpdPercent; ++id)
        Give(s, id, 12, 0);
    // The actor poisons itself as the price; with 3732 it is spared and the skill's popup is shown
    // instead.
    if (!Has(s, 3732))
        Give(s, kPoison, 12800, 0);
    else
        s.ActorSkillPopup(3732, PopupColour::Cyan, u"%s %s");
    if (Has(s, 3733)) {
        Give(s, buff::kDamageTakenPercent, -12, 1);
        Give(s, buff::kDamageDealtPercent, 12, 1);
        s.ActorSkillPopup(3733, PopupColour::Cyan, u"%s %s");
    }
}

// The counter-attack hits harder on a poisoned target (3717) and on a target free of ailments (3719).
void Impact679(CSpell& s) {
    CBattle& b = *s.battle;
    const int t = b.targetSlot;
    // The slot indexes pendingDamage, so an out-of-range target must leave before the first use.
    if (t < 0 || t >= UNIT_SLOT_COUNT) return;
    // Adds half of the pending damage, or all of it with the upgrade skill: 400 becomes 600 or
    // 800. It rewrites the pending value, so a second boost would build on the first.
    auto boost = [&](int skill, int upgrade) {
        const int64_t p = Has(s, upgrade) ? 100 : 50;
        b.pendingDamage[t] = AddSaturate64(b.pendingDamage[t], MulDivSaturate64(b.pendingDamage[t], p, 100));
        SlotPopup(s, t, skill, u"%s %s");
    };
    if (Has(s, 3717) && b.GetBuff(t, kPoison) >= 1 && b.pendingDamage[t] >= 1) boost(3717, 3718);
    if (Has(s, 3719) && b.CountAilments(t) == 0 && b.pendingDamage[t] >= 1) boost(3719, 3720);
}

} // namespace rules33extra

void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId) {
    spell.Bind(battle, spellId, param, classId == 679 ? CUTIN_MEDIUM : CUTIN_NONE);
    switch (classId) {
    case 667:
        // Runs over buff ids as a range, so the ids between these two must stay consecutive.
        for (int id = buff::kAtkPercent; id <= buff::kSpdPercent; ++id)
            spell.AddEffect(id, -16, 0, 32);
        break;
    case 668:
        spell.AddEffect(rules33extra::kPoison, 10000, 0, 88);
        break;
    case 679:
        spell.AddEffect(rules33extra::kPoison, 8000, 0, 60);
        spell.AddEffect(11, 2000, 0, 60);
        break;
    default:
        break;
    }
}

// The guard covers the battle and actor pointers that the rules dereference. 668 has nothing to do
// at this point.
void Cast(CSpell& spell, int classId) {
    if (!spell.battle || !spell.ActorUnit()) return;
    if (classId == 667) {
        rules33extra::Cast667(spell);
    } else if (classId == 679) {
        // Each skill the actor has adds its own row, so 3717 with 3718 passes 12 and then 6 for
        // buff 10. Value and turns are zero: the rows carry a chance only.
        constexpr struct {
            int skill, buffId, chance;
        } kRaises[] = {{3717, 10, 12}, {3718, 10, 6}, {3719, 11, 8}, {3720, 11, 4}};
        for (const auto& r : kRaises)
            if (rules33extra::Has(spell, r.skill)) spell.AddEffect(r.buffId, 0, 0, r.chance);
    }
}

void Impact(CSpell& spell, int classId) {
    if (!spell.battle || !spell.ActorUnit()) return;
    if (classId == 667) rules33extra::Impact667(spell);
    if (classId == 668) rules33extra::Impact668(spell);
    if (classId == 679) rules33extra::Impact679(spell);
}

} // namespace character33extra
