// The cast and impact rules of character 3's spells: the buff steal of spells 61 to 65, spell 62's cooldown, MP
// cost and range, spell 65's damage floor and MAG, spell 67's heal, bonus and gauges, spell 68's HP price.
#include "spells/c03_05/Character3_5.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <algorithm>

namespace character3_5 {

namespace rules3 {

constexpr int kSkillSteal = 2203, kSkillStealCharged = 2204;
constexpr int kBuffCharge = 99, kBuffCharge2 = 101, kBuffCharge3 = 103;
constexpr int kLineActed = 99;
constexpr int kRangeOpposingSide = 30;

bool Has(const CSpell& s, int skill) {
    return s.ActorSlotHasSkill(skill);
}

bool Charged(const CSpell& s) {
    const CBattle& b = *s.battle;
    return b.GetBuffValue(b.actorSlot, kBuffCharge) >= 1 || b.GetBuffValue(b.actorSlot, kBuffCharge2) >= 1 ||
           b.GetBuffValue(b.actorSlot, kBuffCharge3) >= 1;
}

// Spells 61 and 64 steal by chance with skill 2203; the others need skill 2204 for the chance as well. Either way,
// skill 2204 steals for certain while the actor is charged. A chance is drawn only when its skill is learned.
bool StealTriggers(const CSpell& s) {
    const bool plainChance = s.spellId == 61 || s.spellId == 64;
    if (plainChance) {
        if (Has(s, kSkillSteal) && plat::Rand(99) < 66) return true;
    } else if (Has(s, kSkillStealCharged) && plat::Rand(99) < 33) {
        return true;
    }
    return Has(s, kSkillStealCharged) && Charged(s);
}

// The unit of an occupied actor slot's turn count; 0 without one.
int ActorTurns(const CSpell& s) {
    const CUnit* actor = s.ActorUnit();
    return actor ? actor->turnCount : 0;
}

} // namespace rules3

void StealBuffs(CSpell& spell) {
    if (!spell.battle || !rules3::StealTriggers(spell)) return;
    CBattle& b = *spell.battle;
    int64_t total = 0;
    for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
        if (!b.units[i] || b.targetFlags[i] < 1 || b.pendingDamage[i] < 1) continue;
        for (int j = buff::kAtkPercent; j <= buff::kEvaPercent; ++j) {
            const int64_t v = b.units[i]->buffs[j].value;
            if (v < 5) continue;
            const int64_t t = MulDivSaturate64(v, 20, 100);
            b.AddBuff(b.actorSlot, j, t, 0, 1);
            // Read again: when the victim is the actor itself it has just gained t.
            UnitBuff& victim = b.units[i]->buffs[j];
            victim.value = AddSaturate64(victim.value, -(MulDivSaturate64(victim.value, 20, 100)));
            total = AddSaturate64(total, t);
        }
    }
    if (total >= 1)
        b.ShowRulePopup(b.actorSlot, b.SkillName(rules3::kSkillSteal), rules3::kLineActed, u"%s%s", 255, 255, 255);
}

void Spell62Cast(CSpell& spell) {
    if (spell.battle && rules3::Has(spell, 2207)) spell.range = rules3::kRangeOpposingSide;
}

void Spell62Impact(CSpell& spell) {
    if (!spell.battle) return;
    if (rules3::Has(spell, 2205) && plat::Rand(99) < 66) spell.spellCt = AddSaturate(spell.spellCt, -1);
    if (rules3::Has(spell, 2206) && plat::Rand(99) < 66) spell.spellCt = AddSaturate(spell.spellCt, -1);
    // The battle offered the spell at the table's cost; the payment clamps MP at 0 when the doubled cost is more.
    if (rules3::Has(spell, 2207)) spell.mpCost = SaturateInt(MulSaturate64(spell.mpCost, 2));
    StealBuffs(spell);
}

void Spell65Cast(CSpell& spell) {
    if (!spell.battle) return;
    const int t = rules3::ActorTurns(spell);
    if (rules3::Has(spell, 2228))
        spell.damageRateMin = AddSaturate(spell.damageRateMin, 13 * int64_t{CGameSystem::Min(t, 6)} + 2);
    else if (rules3::Has(spell, 2227))
        spell.damageRateMin = AddSaturate(spell.damageRateMin, 10 * int64_t{CGameSystem::Min(t, 8)});
    if (rules3::Has(spell, 2229)) {
        const int64_t p = spell.battle->GetHpPercent(spell.battle->actorSlot);
        const int64_t bonus = MulDivSaturate64(spell.power[1], 101 - p, 2);
        spell.power[1] = AddSaturate(spell.power[1], bonus);
    }
}

void Spell67Impact(CSpell& spell) {
    if (!spell.battle) return;
    CBattle& b = *spell.battle;
    const int64_t t = rules3::ActorTurns(spell);
    if (rules3::Has(spell, 2208)) {
        int64_t p = 20;
        if (rules3::Has(spell, 2209)) p += 5 * (t - 2);
        p = std::min<int64_t>(p, 50);
        for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
            if (b.targetFlags[i] < 1 || !b.units[i]) continue;
            const int64_t heal = MulSaturate64(b.units[i]->stats[STAT_MAX_HP] / 100, p);
            b.pendingDamage[i] = AddSaturate64(b.pendingDamage[i], -heal);
        }
    }
    if (rules3::Has(spell, 2211)) {
        SpellEffectEntry& e = spell.effects[buff::kDamageDealtPercent];
        e.amount = AddSaturate(e.amount, std::min<int64_t>(4 * t - 8, 40));
    }
    if (rules3::Has(spell, 2212)) {
        const int64_t move = std::min<int64_t>(800 * (t - 2), 4000);
        for (int i = 0; i < UNIT_SLOT_COUNT; ++i)
            if (b.targetFlags[i] >= 1) b.gauges[i] = AddSaturate(b.gauges[i], move);
    }
}

void Spell68Impact(CSpell& spell) {
    CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    int p = 12;
    if (rules3::Has(spell, 2224)) p = 18;
    if (rules3::Has(spell, 2225)) p = 24;
    spell.battle->pendingDamage[spell.battle->actorSlot] = MulDivSaturate64(actor->hp, p, 100);
    if (rules3::Has(spell, 2226)) actor->turnCount = AddSaturate(actor->turnCount, 1);
}

} // namespace character3_5
