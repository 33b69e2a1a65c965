// Character 35's rules: its stacks of buff 398 raise the two debuff spells and the poison they add to poisoned
// enemies, 703 unlocks 704 through buff 400, 705 feeds on the stacks at impact and 706 heals and cleanses.
#include "spells/c34_35/Character35Rules.h"

#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character35 {

namespace rules35 {

constexpr int kStacks = 398;
constexpr int kUnlock = 400;
constexpr int kPoison = 10;

// The skills of the debuff spells' cast rules 1..4 and the one raising rule 4's chance.
struct DebuffRules {
    int classId, debuff, power, chance, poisoned, drain, drainChance;
};
constexpr DebuffRules kDebuffRules[] = {
    {.classId = 701,
     .debuff = buff::kMagPercent,
     .power = 3818,
     .chance = 3819,
     .poisoned = 3820,
     .drain = 3821,
     .drainChance = 3822},
    {.classId = 702,
     .debuff = buff::kAtkPercent,
     .power = 3823,
     .chance = 3824,
     .poisoned = 3825,
     .drain = 3826,
     .drainChance = 3827},
};

bool Has(const CSpell& s, int skillId) {
    return s.battle->HasSkill(s.battle->actorSlot, skillId) >= 1;
}

int Stacks(const CSpell& s) {
    return s.battle->GetBuff(s.battle->actorSlot, kStacks);
}

bool EnemyPoisoned(const CSpell& s) {
    return s.battle->CountEnemiesWithBuff(kPoison) >= 1;
}

void Raise(int& field, int64_t amount) {
    field = AddSaturate(field, amount);
}

void TargetPopup(CSpell& s, int slot, int skillId, std::u16string_view format) {
    s.battle->ShowRulePopup(slot, s.battle->SkillName(skillId), 99, format, 175, 255, 255);
}

// Skill 3829 against a poisoned enemy side: a stronger, likelier poison, more so with 3830 and the stacks.
void PoisonRule(CSpell& s) {
    if (!Has(s, 3829) || !EnemyPoisoned(s)) return;
    int64_t amount = 6000, chance = 60;
    const int b = Stacks(s);
    if (Has(s, 3830) && b >= 1) {
        amount += int64_t{600} * b;
        chance += int64_t{4} * b;
    }
    Raise(s.effects[kPoison].amount, amount);
    Raise(s.effects[kPoison].chance, chance);
    s.ActorSkillPopup(3829, PopupColour::Cyan, u"%s %s");
}

void CastDebuff(CSpell& s, const DebuffRules& r) {
    SpellEffectEntry& e = s.effects[r.debuff];
    const int b = Stacks(s);
    if (Has(s, r.power) && b >= 1) {
        if (r.classId == 701)
            Raise(s.power[1], int64_t{6} * b + 10);
        else
            Raise(s.damageRatio, int64_t{12} * b + 8);
        s.ActorSkillPopup(r.power, PopupColour::Cyan, u"%s %s");
    }
    if (Has(s, r.chance) && Stacks(s) >= 1) {
        Raise(e.chance, int64_t{2} * Stacks(s) + 2);
        s.ActorSkillPopup(r.chance, PopupColour::Cyan, u"%s %s");
    }
    if (Has(s, r.poisoned) && EnemyPoisoned(s)) {
        Raise(e.amount, -4);
        Raise(e.chance, 8);
        s.ActorSkillPopup(r.poisoned, PopupColour::Cyan, u"%s %s");
    }
    if (Has(s, r.drain) && EnemyPoisoned(s) && SpellRand(99) < (Has(s, r.drainChance) ? 60 : 40)) {
        Raise(s.drainPercent, 8);
        s.ActorSkillPopup(r.drain, PopupColour::Cyan, u"%s %s");
    }
    PoisonRule(s);
}

// Skill 3828: every poisoned unit about to take damage takes 40 % more.
void ImpactPoisoned(CSpell& s) {
    if (!Has(s, 3828)) return;
    CBattle& b = *s.battle;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        if (b.pendingDamage[slot] <= 0 || b.GetBuff(slot, kPoison) <= 0) continue;
        b.pendingDamage[slot] = AddSaturate64(b.pendingDamage[slot], MulDivSaturate64(b.pendingDamage[slot], 4, 10));
        TargetPopup(s, slot, 3828, u"%s %s");
    }
}

void Impact705(CSpell& s) {
    CBattle& b = *s.battle;
    const int t = b.targetSlot;
    if (t < 0 || t >= UNIT_SLOT_COUNT) return;
    const int stacks = Stacks(s);
    if (stacks < 1) return;
    if (Has(s, 3804)) {
        b.pendingDamage[t] =
            AddSaturate64(b.pendingDamage[t], MulDivSaturate64(b.pendingDamage[t], int64_t{stacks} * 12, 100));
        TargetPopup(s, t, 3804, u"%s %s");
    }
    if (Has(s, 3805)) {
        b.ChangeMp(t, SpellRand(int64_t{2} * stacks - 1) + 1);
        TargetPopup(s, t, 3805, u"%s %s");
    }
}

// Heals one and a half times the stored max HP on top of the spell's own heal, cures ailments 10..15 and removes
// every lowered stat modifier. An empty target slot (which the battle never leaves) is skipped.
void Impact706(CSpell& s) {
    CBattle& b = *s.battle;
    const int t = b.targetSlot;
    CUnit* unit = s.UnitAt(t);
    if (!unit) return;
    // The heal is worked out negative, so a huge stored max HP saturates instead of overflowing a negation.
    b.pendingDamage[t] = AddSaturate64(b.pendingDamage[t], MulDivSaturate64(unit->stats[STAT_MAX_HP], -3, 2));
    for (int id = 10; id <= 15; ++id)
        if (unit->buffs[id].value >= 1) unit->buffs[id] = {0, 0, unit->buffs[id].aux};
    for (int id = buff::kAtkPercent; id <= buff::kEvaPercent; ++id)
        if (unit->buffs[id].value < 0) unit->buffs[id] = {0, 0, unit->buffs[id].aux};
}

} // namespace rules35

void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId) {
    const bool quick = classId == 705 || classId == 706 || classId == 710;
    spell.Bind(battle, spellId, param, quick ? CUTIN_SHORT : CUTIN_MEDIUM);
    for (const rules35::DebuffRules& r : rules35::kDebuffRules)
        if (r.classId == classId) spell.AddEffect(r.debuff, -12, 0, 66);
    if (classId == 705 && spell.ActorHasSkill(3806)) spell.actionValue = AddSaturate(spell.actionValue, 600);
}

void Cast(CSpell& spell, int classId) {
    if (!spell.battle) return;
    for (const rules35::DebuffRules& r : rules35::kDebuffRules)
        if (r.classId == classId) rules35::CastDebuff(spell, r);
    if (classId != 703) return;
    const CUnit* actor = spell.ActorUnit();
    if (rules35::Has(spell, 3811) && actor && actor->turnCount % 12 == 0) {
        rules35::Raise(spell.power[1], 130);
        spell.elementFlags[5] = 1;
        spell.ActorSkillPopup(3811, PopupColour::Cyan, u"%s %s");
    }
    rules35::PoisonRule(spell);
}

void Impact(CSpell& spell, int classId) {
    if (!spell.battle) return;
    switch (classId) {
    case 701:
    case 702:
        rules35::ImpactPoisoned(spell);
        break;
    case 703:
        spell.battle->AddBuff(spell.battle->actorSlot, rules35::kUnlock, 2, 0, 1);
        break;
    case 704:
        rules35::PoisonRule(spell);
        break;
    case 705:
        rules35::Impact705(spell);
        break;
    case 706:
        rules35::Impact706(spell);
        break;
    default:
        break;
    }
}

} // namespace character35
