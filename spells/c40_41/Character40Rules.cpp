// The rules of character 40's spells: instant-death entries from its skills, the bonus of the marks 414..417 at
// cast, the chain of marks that 805..809 pass on, the points of buff 418 that 805..808 grant and 801 and 810..813
// spend, and the gauge push of 801.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c40_41/Character40.h"

#include <cstdint>

namespace character40 {

namespace rules40 {

constexpr int kDeath = 16;
constexpr int kPoints = 418;
constexpr int kFirstMark = 414;

// 805..808: the mark cleared (none for 805), the mark given, and the points skill with its floor and chance.
struct ChainStep {
    int id, cleared, given, skill, points, chance;
};
constexpr ChainStep kChain[] = {
    {.id = 805, .cleared = 0, .given = 414, .skill = 4064, .points = 1, .chance = 100},
    {.id = 806, .cleared = 414, .given = 415, .skill = 4065, .points = 3, .chance = 80},
    {.id = 807, .cleared = 415, .given = 416, .skill = 4066, .points = 5, .chance = 60},
    {.id = 808, .cleared = 416, .given = 417, .skill = 4067, .points = 8, .chance = 40},
};

// The points each mandala spell may spend, and the chance in percent.
struct Spend {
    int id, points, chance;
};
constexpr Spend kSpends[] = {{.id = 810, .points = 1, .chance = 25},
                             {.id = 811, .points = 2, .chance = 50},
                             {.id = 812, .points = 3, .chance = 75},
                             {.id = 813, .points = 4, .chance = 100}};

int Actor(const CSpell& s) {
    return s.battle ? s.battle->actorSlot : -1;
}

// The popup of a fired rule at a slot: the skill's name and the "acted" line.
void SkillPopupAt(CSpell& s, int slot, int skillId, std::u16string_view format) {
    s.battle->ShowRulePopup(slot, s.battle->SkillName(skillId), 99, format, 175, 255, 255);
}

// The death skills of 801 and 804.
void DeathSkills(CSpell& s) {
    if (s.ActorHasSkill(4070)) s.AddEffect(kDeath, 100, 0, 40);
    if (s.ActorHasSkill(4071)) s.AddEffect(kDeath, 0, 0, 30);
}

// 802 and 803: 4 more chance per mark the actor holds.
void MarksBonus(CSpell& s) {
    if (!s.ActorSlotHasSkill(4063)) return;
    int marks = 0;
    for (int b = kFirstMark; b < kFirstMark + 4; ++b)
        marks += s.battle->GetBuff(Actor(s), b) >= 1 ? 1 : 0;
    if (marks == 0) return;
    s.AddEffect(kDeath, 0, 0, 4 * marks);
    s.ActorSkillPopup(4063, PopupColour::Cyan, u"%s %s");
}

// 801: the struck target's gauge pushed back by the actor's points, which may lose one.
void GaugePush(CSpell& s) {
    CBattle& b = *s.battle;
    const int actor = b.actorSlot, target = b.targetSlot;
    if (target < 0 || target >= UNIT_SLOT_COUNT) return;
    if (b.HasSkill(actor, 4068) < 1 || b.GetBuff(actor, kPoints) < 1 || b.targetFlags[target] < 1) return;
    // The test reads the low 32 bits; the push and its chance scale with the whole value.
    const int64_t n = b.GetBuffValue(actor, kPoints);
    const bool strong = b.HasSkill(actor, 4069) >= 1;
    // The push is taken as a negative product, so points below the range never negate its saturated floor; a
    // gauge driven up by negative points stays within the int range.
    const int64_t push = MulSaturate64(strong ? -100 : -50, n);
    const int64_t chance = MulSaturate64(strong ? 12 : 7, n);
    const int64_t left = AddSaturate64(b.gauges[target], push);
    b.gauges[target] = left < 0 ? 0 : SaturateInt(left);
    SkillPopupAt(s, target, 4068, u"%s %s");
    if (SpellRand(99) < chance) b.AddBuff(actor, kPoints, -1, 0, 1);
}

void ChainImpact(CSpell& s, const ChainStep& step) {
    CBattle& b = *s.battle;
    const int actor = b.actorSlot;
    CUnit* unit = s.ActorUnit();
    if (step.cleared != 0) {
        if (unit) {
            unit->buffs[step.cleared].turns = 0;
            unit->buffs[step.cleared].value = 0;
        }
        b.AddBuff(actor, step.given, 1, 0, 1);
    }
    if (unit && b.HasSkill(actor, step.skill) >= 1 && b.GetBuff(actor, kPoints) < step.points &&
        SpellRand(99) < step.chance) {
        unit->buffs[kPoints].value = step.points;
        s.ActorSkillPopup(step.skill, PopupColour::Cyan, u"%s %s");
    }
    // 805 grants its points before its mark.
    if (step.cleared == 0) b.AddBuff(actor, step.given, 1, 0, 1);
}

void SpendPoints(CSpell& s, const Spend& spend) {
    CBattle& b = *s.battle;
    const int actor = b.actorSlot;
    if (SpellRand(99) < spend.chance) b.AddBuff(actor, kPoints, -spend.points, 0, 1);
    if (spend.id == 811) {
        const int n = b.HasSkill(actor, 4077) >= 1 ? 20 : 16;
        for (int stat = 40; stat <= 44; ++stat)
            b.AddBuff(actor, stat, n, 0, 1);
        b.AddBuff(actor, buff::kDamageTakenPercent, -n, 1, 1);
        b.AddBuff(actor, buff::kDamageDealtPercent, n, 1, 1);
    } else if (spend.id == 813) {
        for (int slot = 0; slot < SLOT_RESERVE_FIRST; ++slot) {
            if (!b.units[slot]) continue;
            b.ChangeMp(slot, 8);
            b.AddBuff(slot, buff::kDamageTakenPercent, -20, 1, 1);
            b.AddBuff(slot, buff::kDamageDealtPercent, 30, 1, 1);
        }
    }
}

} // namespace rules40

void Build(CSpell& s, CBattle* battle, int spellId, int param, int id) {
    using namespace rules40;
    s.Bind(battle, spellId, param, id >= 805 ? CUTIN_MEDIUM : CUTIN_NONE);
    switch (id) {
    case 801:
        DeathSkills(s);
        break;
    case 802:
        s.AddEffect(kDeath, 100, 0, 80);
        if (s.ActorHasSkill(4062)) s.AddEffect(kDeath, 0, 0, 10);
        break;
    case 803:
        s.AddEffect(kDeath, 100, 0, 104);
        break;
    case 804:
        if (s.ActorHasSkill(4057)) s.defense[1] /= 2;
        DeathSkills(s);
        break;
    case 809:
        s.AddEffect(buff::kDamageTakenPercent, -80, 2, 10000);
        break;
    case 810:
        s.AddEffect(14, 20000, 0, 50);
        s.AddEffect(15, 10000, 0, 50);
        break;
    case 812:
        s.partyDrainPercent = 4;
        if (s.ActorHasSkill(4078)) s.partyDrainPercent += s.partyDrainPercent / 2;
        break;
    case 813:
        s.partyDrainPercent = 8;
        break;
    default:
        break;
    }
}

void Cast(CSpell& s, int id) {
    if (!s.battle) return;
    if (id == 802 || id == 803) rules40::MarksBonus(s);
    if (id == 810 && s.ActorSlotHasSkill(4076)) {
        s.AddEffect(14, 0, 0, 14);
        s.AddEffect(15, 0, 0, 14);
        s.ActorSkillPopup(4076, PopupColour::Cyan, u"%s %s");
    }
}

void Impact(CSpell& s, int id) {
    using namespace rules40;
    if (!s.battle) return;
    if (id == 801) GaugePush(s);
    for (const ChainStep& step : kChain)
        if (step.id == id) ChainImpact(s, step);
    if (id == 809) s.battle->AddBuff(s.battle->actorSlot, 417, 1, 0, 1);
    for (const Spend& spend : kSpends)
        if (spend.id == id) SpendPoints(s, spend);
}

} // namespace character40
