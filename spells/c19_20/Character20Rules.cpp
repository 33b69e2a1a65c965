// The numbers and rules of character 20's spells.
#include "spells/c19_20/Character20.h"

#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "system/SafeMath.h"

#include <cstdint>
#include <string_view>

namespace character20 {

namespace character20_rules {

constexpr int kLineActed = 99;

// A lowering spell that heals the front row: every unit hit whose stat is already lowered raises the heal (the
// first by `first` percent, each further one by `further`), and may be marked with a buff of its own.
struct FrontHeal {
    int spellId;
    int loweredBuff;
    int healSkill;
    int first, further;
    int markSkill; // 0: no mark
    int markBuff, markAmount;
};
constexpr FrontHeal kFrontHeals[] = {
    {.spellId = 401,
     .loweredBuff = buff::kDefPercent,
     .healSkill = 3060,
     .first = 10,
     .further = 5,
     .markSkill = 0,
     .markBuff = 0,
     .markAmount = 0},
    {.spellId = 402,
     .loweredBuff = buff::kDefPercent,
     .healSkill = 3059,
     .first = 6,
     .further = 3,
     .markSkill = 3058,
     .markBuff = buff::kDamageDealtPercent,
     .markAmount = -10},
    {.spellId = 405,
     .loweredBuff = buff::kMndPercent,
     .healSkill = 3081,
     .first = 10,
     .further = 5,
     .markSkill = 0,
     .markBuff = 0,
     .markAmount = 0},
    {.spellId = 406,
     .loweredBuff = buff::kMndPercent,
     .healSkill = 3084,
     .first = 6,
     .further = 3,
     .markSkill = 3083,
     .markBuff = buff::kDamageTakenPercent,
     .markAmount = 12},
};

// A finisher that deepens its damage on units whose stat is lowered and, in its stances, lowers a large lowering
// further through the stat's second modifier.
struct Deepen {
    int spellId;
    int loweredBuff;
    int deepenSkill;
    int stanceSkill;
    int stanceA, stanceB;
    int secondBuff;
};
constexpr Deepen kDeepens[] = {
    {.spellId = 404,
     .loweredBuff = buff::kDefPercent,
     .deepenSkill = 3064,
     .stanceSkill = 3065,
     .stanceA = 118,
     .stanceB = 121,
     .secondBuff = kBuffDefSecond},
    {.spellId = 408,
     .loweredBuff = buff::kMndPercent,
     .deepenSkill = 3079,
     .stanceSkill = 3080,
     .stanceA = 119,
     .stanceB = 123,
     .secondBuff = kBuffMndSecond},
};

void SkillPopupAt(CBattle& battle, int slot, int skillId, std::u16string_view format) {
    battle.ShowRulePopup(slot, battle.SkillName(skillId), kLineActed, format, 175, 255, 255);
}

// The actor's own 64-bit value: a 32-bit read would drop a held buff whose value has outgrown the int range.
bool ActorBuffOn(const CSpell& spell, int buffId) {
    return spell.ActorUnit() && spell.battle->GetBuffValue(spell.battle->actorSlot, buffId) >= 1;
}

void RunFrontHeal(CSpell& spell, const FrontHeal& rule) {
    CBattle& b = *spell.battle;
    const bool heals = spell.ActorSlotHasSkill(rule.healSkill);
    const bool marks = rule.markSkill != 0 && spell.ActorSlotHasSkill(rule.markSkill);
    int count = 0;
    int percent = 0;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        if (b.targetFlags[slot] < 1 || b.GetBuff(slot, rule.loweredBuff) >= 0) continue;
        ++count;
        if (heals) percent += count == 1 ? rule.first : rule.further;
        if (marks) b.AddBuff(slot, rule.markBuff, rule.markAmount, 1, 1);
    }
    if (!heals || percent < 1) return;
    for (int slot = 0; slot < SLOT_RESERVE_FIRST; ++slot) {
        const CUnit* unit = spell.UnitAt(slot);
        if (!unit) continue;
        b.targetFlags[slot] = 1;
        // A max HP near the top of the 64-bit range: the share is formed at full width and the sum saturates.
        b.pendingDamage[slot] =
            AddSaturate64(b.pendingDamage[slot], -MulDivSaturate64(unit->stats[STAT_MAX_HP], percent, 100));
    }
    spell.ActorSkillPopup(rule.healSkill, PopupColour::Cyan, u"%s %s");
}

bool InStance(const CSpell& spell, const Deepen& rule) {
    return spell.ActorSlotHasSkill(rule.stanceSkill) && ActorBuffOn(spell, rule.stanceA) &&
           ActorBuffOn(spell, rule.stanceB);
}

void RunDeepen(CSpell& spell, const Deepen& rule) {
    CBattle& b = *spell.battle;
    if (spell.ActorSlotHasSkill(rule.deepenSkill)) {
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            const int lowered = b.GetBuff(slot, rule.loweredBuff);
            int64_t& damage = b.pendingDamage[slot];
            if (lowered >= 0 || damage < 1) continue;
            damage = AddSaturate64(damage, MulDivSaturate64(-static_cast<int64_t>(lowered), damage, 100));
            SkillPopupAt(b, slot, rule.deepenSkill, u"%s %s");
        }
    }
    if (!InStance(spell, rule)) return;
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot) {
        const int lowered = b.GetBuff(slot, rule.loweredBuff);
        if (lowered <= -40 && b.GetBuff(slot, rule.secondBuff) >= -14)
            b.AddBuff(slot, rule.secondBuff, lowered / 10, 0, 1);
    }
}

// The lowering entries: the amount is set, the chance added (a skill of the acting character adds ten more).
void SetLowering(CSpell& spell, int buffId, int amount, int bonusSkill) {
    spell.effects[buffId].amount = amount;
    spell.effects[buffId].chance += 70;
    if (bonusSkill != 0 && spell.ActorHasSkill(bonusSkill)) spell.effects[buffId].chance += 10;
}

} // namespace character20_rules

void SetUpNumbers(CSpell& spell) {
    using namespace character20_rules;
    switch (spell.spellId) {
    case 401:
        SetLowering(spell, buff::kDefPercent, -12, 3061);
        break;
    case 402:
        SetLowering(spell, buff::kDefPercent, -15, 0);
        break;
    case 403:
        spell.AddEffect(12, 7200, 0, 54);
        spell.AddEffect(13, 1, 0, 54);
        break;
    case 405:
        SetLowering(spell, buff::kMndPercent, -12, 3082);
        break;
    case 406:
        SetLowering(spell, buff::kMndPercent, -15, 0);
        break;
    case 407:
        spell.AddEffect(kBuffDeath, 1, 0, 50);
        break;
    case 408:
        spell.AddEffect(kBuffDeath, 1, 0, 88);
        break;
    case 409:
        spell.AddEffect(kBuffExchange, 2, 0, 10000);
        // Both skills: the cost rises twice and the later value stands.
        if (spell.ActorHasSkill(3068)) {
            spell.mpCost = AddSaturate(spell.mpCost, 1);
            spell.actionValue = 9000;
        }
        if (spell.ActorHasSkill(3069)) {
            spell.mpCost = AddSaturate(spell.mpCost, 1);
            spell.actionValue = 9500;
        }
        break;
    default:
        break;
    }
}

void CastRule(CSpell& spell) {
    using namespace character20_rules;
    if (!spell.battle || !spell.ActorUnit()) return;
    switch (spell.spellId) {
    case 403:
        if (spell.ActorSlotHasSkill(3062) && (ActorBuffOn(spell, kBuffExchange) || ActorBuffOn(spell, 121)))
            spell.elementFlags[7] = 1;
        break;
    case 407:
        if (spell.ActorSlotHasSkill(3075) && (ActorBuffOn(spell, kBuffExchange) || ActorBuffOn(spell, 123)))
            spell.elementFlags[6] = 1;
        break;
    case 404:
        if (InStance(spell, kDeepens[0])) {
            spell.range = kRangeOpposingSide;
            spell.damageRatio = AddSaturate(spell.damageRatio, 60);
        }
        break;
    case 408:
        if (InStance(spell, kDeepens[1])) {
            spell.power[1] = AddSaturate(spell.power[1], 40);
            spell.damageRatio = AddSaturate(spell.damageRatio, 40);
        }
        break;
    default:
        break;
    }
}

void ImpactRule(CSpell& spell) {
    using namespace character20_rules;
    // Skill tests follow the unit in the actor slot: an action whose actor is gone does nothing.
    if (!spell.battle || !spell.ActorUnit()) return;
    for (const FrontHeal& rule : kFrontHeals)
        if (rule.spellId == spell.spellId) RunFrontHeal(spell, rule);
    for (const Deepen& rule : kDeepens)
        if (rule.spellId == spell.spellId) RunDeepen(spell, rule);
}

} // namespace character20
