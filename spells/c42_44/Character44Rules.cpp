// Character 44's stack rules: most spells add a stack at the impact, 884 and 889 spend some, 890 and 891 turn them
// all into the strength of their buffs and then lose them unless a skill saves them.
#include "spells/c42_44/Character44Rules.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character44 {

namespace rules44 {

// Carries out the stack economy of one character: everything hangs on the buff kStack of the
// acting unit, which is read and changed through the battle, so no count is kept here. Build binds
// a spell, looks its class up in the table and adds the fixed entries. Cast then handles the
// classes whose strength is read from the stacks beforehand, and Impact adds, spends or clears
// them. For 891 this split matters: Cast must see the stacks before Impact runs EndStacks. The
// helpers use the battle without testing it, so they rely on the guards in Cast and Impact.
struct BuildRow {
    int classId, cutIn;
    int defenseSkill, mndDefense; // skill that sets the MND share of the defence (0: none)
};

constexpr BuildRow kBuilds[] = {
    {.classId = 881, .cutIn = CUTIN_NONE, .defenseSkill = 4257, .mndDefense = 30},
    {.classId = 882, .cutIn = CUTIN_NONE, .defenseSkill = 4258, .mndDefense = 23},
    {.classId = 883, .cutIn = CUTIN_SHORT, .defenseSkill = 4260, .mndDefense = 12},
    {.classId = 884, .cutIn = CUTIN_MEDIUM, .defenseSkill = 4262, .mndDefense = 5},
    {.classId = 885, .cutIn = CUTIN_SHORT, .defenseSkill = 0, .mndDefense = 0},
    {.classId = 886, .cutIn = CUTIN_NONE, .defenseSkill = 0, .mndDefense = 0},
    {.classId = 887, .cutIn = CUTIN_NONE, .defenseSkill = 0, .mndDefense = 0},
    {.classId = 888, .cutIn = CUTIN_SHORT, .defenseSkill = 0, .mndDefense = 0},
    {.classId = 889, .cutIn = CUTIN_MEDIUM, .defenseSkill = 0, .mndDefense = 0},
    {.classId = 890, .cutIn = CUTIN_NONE, .defenseSkill = 0, .mndDefense = 0},
    {.classId = 891, .cutIn = CUTIN_NONE, .defenseSkill = 0, .mndDefense = 0},
};

int Actor(const CSpell& s) {
    return s.battle->actorSlot;
}
bool Has(const CSpell& s, int skillId) {
    return s.battle->HasSkill(Actor(s), skillId) >= 1;
}
int Stacks(const CSpell& s) {
    return s.battle->GetBuff(Actor(s), kStack);
}
void GainStack(CSpell& s) {
    s.battle->AddBuff(Actor(s), kStack, 1, 0, 1);
}

// 885 and 888: with the skill, every stack raises the lower bound of the damage factor by 10.
void RaiseLowerBound(CSpell& s, int skillId) {
    const int n = Stacks(s);
    if (!Has(s, skillId) || n < 1) return;
    // Only the lower bound moves, so five stacks add 50 to damageRateMin. The sum and product
    // saturate instead of wrapping round when the stack count is huge.
    s.damageRateMin = AddSaturate(s.damageRateMin, MulSaturate64(10, n));
    s.ActorSkillPopup(skillId, PopupColour::Cyan, u"%s %s");
}

void Cast891(CSpell& s) {
    const int n = Stacks(s);
    if (n <= 0) return;
    // Four stacks give an entry of 40 for buff 42 and, with skill 4256, entries of 20 for 41, 43
    // and 44.
    s.AddEffect(42, SaturateInt(MulSaturate64(10, n)), 0, 0);
    if (Has(s, 4256))
        for (int id : {41, 43, 44})
            s.AddEffect(id, SaturateInt(MulSaturate64(5, n)), 0, 10000);
}

void Impact884(CSpell& s) {
    // The roll runs from 0 to 99, so 100 makes the spending certain without the skill. With skill
    // 4263 rolls 0 to 65 spend the three stacks and the other 34 spare them.
    if (SpellRand(99) < (Has(s, 4263) ? 66 : 100))
        s.battle->AddBuff(Actor(s), kStack, -3, 0, 1);
    else
        s.ActorSkillPopup(4263, PopupColour::Cyan, u"%s %s");
}

void Impact886(CSpell& s) {
    GainStack(s);
    if (!Has(s, 4280)) return;
    // Each flagged slot whose buff 43 stands at -40 or lower gives one more stack on top of the
    // one above. Two such targets therefore bring three stacks in all.
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
        if (s.battle->targetFlags[slot] != 0 && s.battle->GetBuff(slot, 43) <= -40) {
            GainStack(s);
            s.ActorSkillPopup(4280, PopupColour::Cyan, u"%s %s");
        }
}

void Impact887(CSpell& s) {
    const int a = Actor(s);
    const bool sharp = Has(s, 4285);
    s.battle->AddBuff(a, 42, 16, 0, 1);
    for (int id : {41, 43, 44})
        s.battle->AddBuff(a, id, sharp ? -16 : -12, 0, 1);
    if (sharp) s.battle->AddBuff(a, 90, 16, 0, 1);
    GainStack(s);
}

void Impact889(CSpell& s) {
    const int a = Actor(s);
    // Skill 4277 lowers the chance by the stacks this cast is about to spend. They are read from buff 445 (the
    // stacks the spell's usability rests on) rather than buff 455, which this character never holds.
    const int n = Stacks(s);
    // Three stacks give 124 - 36 = 88, ten give 4, and from eleven on the value is negative, so no
    // roll falls below it. The product is taken in 64 bits so that a large count cannot overflow
    // before it is clamped.
    const int chance = Has(s, 4277) && n >= 3 ? SaturateInt(124 - 12 * int64_t{n}) : 100;
    if (SpellRand(99) < chance) {
        const CUnit* unit = s.ActorUnit();
        // The actor is flagged as a target of its own spell, with its full maximum HP as the
        // pending damage.
        s.battle->targetFlags[a] = 1;
        s.battle->pendingDamage[a] = unit ? unit->stats[STAT_MAX_HP] : 0;
    } else {
        s.battle->AddBuff(a, 93, 1, 1, 1);
        s.ActorSkillPopup(4277, PopupColour::Cyan, u"%s %s");
    }
    // One stack goes whichever way the roll fell. This has to follow the reading of n, or the
    // chance would be worked out from one stack fewer.
    s.battle->AddBuff(a, kStack, -1, 0, 1);
}

// 890 and 891: all stacks are lost, unless skill 4270 (30 %) or 4269 (20 %) keeps them.
void EndStacks(CSpell& s) {
    const int n = Stacks(s);
    if (n <= 0) return;
    // A roll below this number loses the stacks, so a smaller number is better for the actor.
    // Skill 4270 is tested first and decides alone when both skills are held.
    const int keepBelow = Has(s, 4270) ? 70 : Has(s, 4269) ? 80 : 100;
    if (SpellRand(99) < keepBelow)
        s.battle->AddBuff(Actor(s), kStack, -int64_t{n}, 0, 1);
    else
        s.ActorSkillPopup(4269, PopupColour::Cyan, u"%s %s");
}

void Impact890(CSpell& s) {
    const int n = Stacks(s);
    if (n > 0) {
        // The stronger skill is tested first and the steps do not add up: five stacks give -60
        // with 4255, -50 with 4254 alone and -40 with neither.
        const int step = Has(s, 4255) ? -12 : Has(s, 4254) ? -10 : -8;
        s.AddEffect(89, SaturateInt(MulSaturate64(n, step)), 0, 0);
    }
    // Has to come after the entry is added, because the stacks may be gone once it returns.
    EndStacks(s);
}

} // namespace rules44

void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId) {
    // Stays null for a class id outside the table; such a spell is still bound, without a cut-in
    // and without an MND share.
    const rules44::BuildRow* row = nullptr;
    for (const rules44::BuildRow& r : rules44::kBuilds)
        if (r.classId == classId) row = &r;
    spell.Bind(battle, spellId, param, row ? row->cutIn : CUTIN_NONE);
    if (row && row->defenseSkill != 0 && spell.ActorHasSkill(row->defenseSkill)) spell.defense[1] = row->mndDefense;
    switch (classId) {
    case 886:
        spell.AddEffect(43, -10, 0, 60);
        if (spell.ActorHasSkill(4278)) spell.AddEffect(43, -5, 0, 10);
        break;
    case 888:
        if (spell.ActorHasSkill(4281)) spell.elementFlags[6] = 1;
        break;
    case 890:
        spell.AddEffect(89, -4, 1, 10000);
        // Unlike the step per stack in Impact890, these two skills are tested separately, so
        // holding both adds two entries of -2.
        for (int skill : {4254, 4255})
            if (spell.ActorHasSkill(skill)) spell.AddEffect(89, -2, 0, 0);
        break;
    case 891:
        spell.AddEffect(42, 10, 0, 10000);
        break;
    default:
        break;
    }
}

void Cast(CSpell& spell, int classId) {
    if (!spell.battle || !spell.ActorUnit()) return;
    switch (classId) {
    case 885:
        rules44::RaiseLowerBound(spell, 4274);
        break;
    case 888:
        rules44::RaiseLowerBound(spell, 4282);
        break;
    case 891:
        rules44::Cast891(spell);
        break;
    default:
        break;
    }
}

void Impact(CSpell& spell, int classId) {
    if (!spell.battle || !spell.ActorUnit()) return;
    switch (classId) {
    case 881:
    case 882:
    case 883:
    case 885:
    case 888:
        rules44::GainStack(spell);
        break;
    case 884:
        rules44::Impact884(spell);
        break;
    case 886:
        rules44::Impact886(spell);
        break;
    case 887:
        rules44::Impact887(spell);
        break;
    case 889:
        rules44::Impact889(spell);
        break;
    case 890:
        rules44::Impact890(spell);
        break;
    case 891:
        rules44::EndStacks(spell);
        break;
    default:
        break;
    }
}

} // namespace character44
