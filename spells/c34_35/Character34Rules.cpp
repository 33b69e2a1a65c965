// Character 34's rules. Buff 396 is only read here: the battle raises it at the turn start.
#include "spells/c34_35/Character34Rules.h"

#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character34 {

namespace rules34 {

constexpr int kStacks = 396;
// Impact of 682 adds to this buff and Cast682 reads it, so a use is strengthened by those before
// it.
constexpr int kRun = 397;
// Serves both as an index into the spell's effects and as the id handed to AddEffect.
constexpr int kAilment = 15;

bool Has(const CSpell& spell, int skillId) {
    return spell.battle->HasSkill(spell.battle->actorSlot, skillId) >= 1;
}

int Stacks(const CSpell& spell) {
    return spell.battle->GetBuff(spell.battle->actorSlot, kStacks);
}

// Adds in 64 bits and clamps, so a large bonus cannot wrap the chance round.
void RaiseChance(SpellEffectEntry& e, int64_t by) {
    e.chance = SaturateInt(int64_t{e.chance} + by);
}

// 681: by chance a whole further turn, more likely with more stacks.
void Cast681(CSpell& s) {
    const int n = Stacks(s);
    if (!Has(s, 3759) || n < 1) return;
    // Three stacks give 24, or 36 with skill 3760; with that skill 14 stacks make 102, which every
    // roll falls under.
    const int64_t chance = Has(s, 3760) ? 6 * int64_t{n} + 18 : 4 * int64_t{n} + 12;
    if (SpellRand(99) < chance) {
        // Must come after RaiseActionValue, which Cast runs first: its cap of 8000 would otherwise
        // cut these 10000 away.
        s.actionValue = AddSaturate(s.actionValue, 10000);
        s.ActorSkillPopup(3759, PopupColour::Cyan, u"%s %s");
    }
}

// 682: each use in a row strengthens the next.
void Cast682(CSpell& s) {
    const int run = s.battle->GetBuff(s.battle->actorSlot, kRun);
    if (run < 1) return;
    // A run of 2 adds 32 power and 16 chance; a run of 0 has already returned.
    s.power[0] = SaturateInt(s.power[0] + 16 * int64_t{run});
    RaiseChance(s.effects[kAilment], 8 * int64_t{run});
}

void Cast683(CSpell& s) {
    // Needs the skill, two stacks and an even turn count, where 0 counts as even.
    if (!Has(s, 3775) || Stacks(s) < 2 || s.ActorUnit()->turnCount % 2 != 0) return;
    s.power[0] = AddSaturate(s.power[0], 32);
    // Effects 10 and 11 are the same two that Build prepares for 683.
    RaiseChance(s.effects[10], 12);
    RaiseChance(s.effects[11], 12);
    s.ActorSkillPopup(3775, PopupColour::Cyan, u"%s %s");
}

void Cast684(CSpell& s) {
    // Stricter than 683: three stacks and a turn count divisible by three.
    if (!Has(s, 3779) || Stacks(s) < 3 || s.ActorUnit()->turnCount % 3 != 0) return;
    s.power[0] = AddSaturate(s.power[0], 32);
    s.damageRatio = AddSaturate(s.damageRatio, 32);
    RaiseChance(s.effects[kAilment], 16);
    s.ActorSkillPopup(3779, PopupColour::Cyan, u"%s %s");
}

// Skill 3773 counts one or two stacks as three.
int AtLeastThree(CSpell& s, int n, bool popup) {
    // Zero stays zero and three or more pass unchanged, so the skill never lowers a count. The
    // popup flag lets a second caller in the same spell stay silent.
    if (!Has(s, 3773) || n < 1 || n > 2) return n;
    if (popup) s.ActorSkillPopup(3773, PopupColour::Cyan, u"%s %s");
    return 3;
}

// 685: the cures of ailments 10 and 11 by chance.
void Cast685(CSpell& s) {
    int n = AtLeastThree(s, Stacks(s), true);
    int64_t cure = 50;
    if (Has(s, 3775) && n >= 1) {
        // Three stacks make 95, and from four on the cure always succeeds, since 110 is above any
        // roll.
        cure = 50 + 15 * int64_t{n};
        s.ActorSkillPopup(3775, PopupColour::Cyan, u"%s %s");
    }
    // One roll decides both cures: they come together or not at all.
    if (SpellRand(99) < cure)
        for (int id : {10, 11})
            s.AddEffect(id, -1, 0, 10000);
    RaiseActionValue(s);
}

void Cast686(CSpell& s) {
    const int stacks = Stacks(s);
    if (Has(s, 3754) && stacks >= 1) {
        const int n = AtLeastThree(s, stacks, true);
        SpellEffectEntry& taken = s.effects[buff::kDamageTakenPercent];
        // From -16, three stacks give -28. The floor of -66 comes into play at 13 stacks, where
        // the sum would be -68.
        taken.amount = SaturateInt(int64_t{taken.amount} - 4 * int64_t{n});
        if (taken.amount < -66) taken.amount = -66;
        SpellEffectEntry& dealt = s.effects[buff::kDamageDealtPercent];
        dealt.amount = SaturateInt(int64_t{dealt.amount} + 8 * int64_t{n});
    }
    RaiseActionValue(s);
}

// 685: every unit hit that suffers an ailment is healed by a share of its max HP.
void Impact685(CSpell& s) {
    CBattle& b = *s.battle;
    // Silent here because Cast685 has already shown the popup for the same skill.
    const int n = AtLeastThree(s, Stacks(s), false);
    int64_t share = 33;
    if (Has(s, 3775) && n >= 1) {
        // Three stacks heal 63 percent, so a unit with 1000 max HP gets 630 instead of the basic
        // 330.
        share = 33 + 10 * int64_t{n};
        s.ActorSkillPopup(3775, PopupColour::Cyan, u"%s %s");
    }
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        const CUnit* unit = s.UnitAt(slot);
        // Skips empty slots, units not targeted and units without an ailment.
        if (!unit || b.targetFlags[slot] < 1 || b.CountAilments(slot) < 1) continue;
        const int64_t heal = MulDivSaturate64(unit->stats[STAT_MAX_HP], share, 100);
        // Healing is entered as negative pending damage. Negating INT64_MIN would overflow, so
        // that one value is replaced by INT64_MAX.
        b.pendingDamage[slot] = AddSaturate64(b.pendingDamage[slot], heal == INT64_MIN ? INT64_MAX : -heal);
    }
}

// 699: the front row is cured of ailments 10 to 15 (16 stays).
void Impact699(CSpell& s) {
    // The front row is slots 0 to 3.
    for (int slot = 0; slot < 4; ++slot) {
        CUnit* unit = s.UnitAt(slot);
        if (!unit || s.battle->CountAilments(slot) < 1) continue;
        for (int id = 10; id <= 15; ++id)
            if (unit->buffs[id].value >= 1) {
                // Turns and value are cleared together so that no half of the buff is left behind.
                unit->buffs[id].turns = 0;
                unit->buffs[id].value = 0;
            }
    }
}

} // namespace rules34

// Adds 200 per stack, so three stacks give 600, and caps the total at 8000. The cap covers the
// whole value: one already above 8000 is brought down to it. Without skill 3764 or stacks nothing
// changes.
void RaiseActionValue(CSpell& spell) {
    const int n = rules34::Stacks(spell);
    if (!rules34::Has(spell, 3764) || n < 1) return;
    int64_t value = int64_t{spell.actionValue} + 200 * int64_t{n};
    if (value > 8000) value = 8000;
    spell.actionValue = SaturateInt(value);
    spell.ActorSkillPopup(3764, PopupColour::Cyan, u"%s %s");
}

// Bind comes first because the cases below adjust what it has set up, and they choose by classId,
// not by spellId.
void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId) {
    spell.Bind(battle, spellId, param, CUTIN_NONE);
    SpellEffectEntry& ailment = spell.effects[rules34::kAilment];
    switch (classId) {
    case 681:
        if (spell.ActorHasSkill(3762)) spell.actionValue = AddSaturate(spell.actionValue, 500);
        break;
    case 682:
        // The amount is replaced outright while the chance is raised on top of what is there; 683
        // and 684 do the same.
        ailment.amount = 8800;
        rules34::RaiseChance(ailment, 80);
        break;
    case 683:
        spell.effects[10].amount = 13200;
        rules34::RaiseChance(spell.effects[10], 54);
        spell.effects[11].amount = 6600;
        rules34::RaiseChance(spell.effects[11], 54);
        break;
    case 684:
        ailment.amount = 4800;
        rules34::RaiseChance(ailment, 104);
        break;
    case 685:
        spell.AddEffect(rules34::kAilment, -1, 0, 10000);
        break;
    case 686:
        spell.AddEffect(rules34::kAilment, 16000, 0, 100);
        spell.AddEffect(buff::kDamageTakenPercent, -16, 1, 10000);
        if (spell.ActorHasSkill(3751)) rules34::RaiseChance(ailment, 200);
        if (spell.ActorHasSkill(3752)) spell.AddEffect(buff::kDamageTakenPercent, -8, 0, 0);
        if (spell.ActorHasSkill(3753)) spell.AddEffect(buff::kDamageDealtPercent, 24, 1, 10000);
        break;
    case 699:
        spell.AddEffect(rules34::kAilment, 20000, 0, 500);
        break;
    default:
        break;
    }
}

void Cast(CSpell& spell, int classId) {
    // The helpers below use the battle and the acting unit without checks of their own, so both
    // must be present here.
    if (!spell.battle || !spell.ActorUnit()) return;
    switch (classId) {
    case 681:
    case 682:
    case 683:
    case 684:
        // Done here for 681 to 684; Cast685 and Cast686 make this call themselves at their end.
        RaiseActionValue(spell);
        if (classId == 681) rules34::Cast681(spell);
        if (classId == 682) rules34::Cast682(spell);
        if (classId == 683) rules34::Cast683(spell);
        if (classId == 684) rules34::Cast684(spell);
        break;
    case 685:
        rules34::Cast685(spell);
        break;
    case 686:
        rules34::Cast686(spell);
        break;
    default:
        break;
    }
}

// Classes without a case, such as 683 and 684, have no extra step on impact.
void Impact(CSpell& spell, int classId) {
    if (!spell.battle || !spell.ActorUnit()) return;
    switch (classId) {
    case 682:
        spell.battle->AddBuff(spell.battle->actorSlot, rules34::kRun, 1, 0, 1);
        break;
    case 685:
        rules34::Impact685(spell);
        break;
    case 699:
        rules34::Impact699(spell);
        break;
    default:
        break;
    }
}

} // namespace character34
