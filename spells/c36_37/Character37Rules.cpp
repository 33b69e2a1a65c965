// Character 37's rules: stacks of 403 strengthen the casts of 741, 743, 746 and 747 and are spent by 743, 744, 745
// and 748; 742 and 750 adjust the pending damage at impact.
#include "spells/c36_37/Character37Rules.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character37 {

namespace rules37 {

// Turns the actor's skills and its count of buff 403 into numbers on a spell, in three stages that
// share the CSpell and its battle. Build binds the spell and fills its effect entries from a
// table. Cast then adjusts those entries, the power or the range. Impact edits pending damage,
// places buffs and spends stacks. Build has to come before Cast, which adds to entries already in
// place, and Cast only reads the stack count, leaving the spending to Impact.
constexpr int kStacks = 403;

struct EntryRow {
    int classId, skillId, buffId, amount, chance; // skillId 0: always
};

// A class may own several rows, and each row that matches is added by itself: an actor with 3901
// and 3903 but not 3902 gets the ailment entry and the -6 defence entry on 741.
constexpr EntryRow kEntries[] = {
    {.classId = 741, .skillId = 3901, .buffId = 11, .amount = 8000, .chance = 50},
    {.classId = 741, .skillId = 3902, .buffId = buff::kDefPercent, .amount = -24, .chance = 80},
    {.classId = 741, .skillId = 3903, .buffId = buff::kDefPercent, .amount = -6, .chance = 8},
    {.classId = 743, .skillId = 0, .buffId = 11, .amount = 6600, .chance = 85},
    {.classId = 745, .skillId = 0, .buffId = buff::kDefPercent, .amount = -20, .chance = 80},
    {.classId = 745, .skillId = 0, .buffId = 11, .amount = 1800, .chance = 48},
    {.classId = 746, .skillId = 0, .buffId = buff::kAtkPercent, .amount = 32, .chance = 10000},
    {.classId = 746, .skillId = 0, .buffId = buff::kMagPercent, .amount = 32, .chance = 10000},
    {.classId = 746, .skillId = 0, .buffId = 11, .amount = 4000, .chance = 88},
    {.classId = 747, .skillId = 0, .buffId = buff::kSpdPercent, .amount = 40, .chance = 10000},
    {.classId = 747, .skillId = 0, .buffId = 11, .amount = 4000, .chance = 88},
    {.classId = 749, .skillId = 0, .buffId = 404, .amount = 1, .chance = 10000},
    {.classId = 750, .skillId = 0, .buffId = 11, .amount = -1, .chance = 10000},
};

int CutIn(int classId) {
    return classId == 744 || classId == 748 ? CUTIN_MEDIUM : CUTIN_SHORT;
}

// Like Stacks and Spend, this goes through battle without testing it, so Cast and Impact return
// early when the spell has none.
bool Has(const CSpell& spell, int skillId) {
    return spell.battle->HasSkill(spell.battle->actorSlot, skillId) >= 1;
}

int Stacks(const CSpell& spell) {
    return spell.battle->GetBuff(spell.battle->actorSlot, kStacks);
}

// Takes a positive count and adds its negative. The count held is not compared here, so the amount
// is the caller's choice.
void Spend(CSpell& spell, int stacks) {
    spell.battle->AddBuff(spell.battle->actorSlot, kStacks, -stacks, 0, 1);
}

void SlotPopup(CSpell& spell, int slot, int skillId, std::u16string_view format) {
    spell.battle->ShowRulePopup(slot, spell.battle->SkillName(skillId), 99, format, 175, 255, 255);
}

// Skills 3926/3927 weaken the ailment 11 entry by a third or a half.
void WeakenAilment(CSpell& s) {
    if (!Has(s, 3926)) return;
    // 3927 has an effect only together with 3926. An amount of 4000 loses 1320 and becomes 2680 at
    // 33 percent, or 2000 at 50; subtracting a share of the amount itself moves a negative value
    // towards zero too.
    const int64_t p = Has(s, 3927) ? 50 : 33;
    SpellEffectEntry& e = s.effects[11];
    e.amount = AddSaturate(e.amount, -(int64_t{e.amount} * p / 100));
    s.ActorSkillPopup(3926, PopupColour::Cyan, u"%s %s");
}

void Cast744(CSpell& s) {
    CBattle& b = *s.battle;
    if (Has(s, 3921)) {
        s.range = 20;
        SlotPopup(s, b.targetSlot, 3921, u"%s %s");
    }
    // The bonus depends on the target already carrying buff 11 when the spell is cast, not on the
    // actor's stacks.
    if (Has(s, 3920) && b.GetBuff(b.targetSlot, 11) >= 1) {
        s.power[1] = AddSaturate(s.power[1], 80);
        s.damageRatio = AddSaturate(s.damageRatio, 80);
        SlotPopup(s, b.targetSlot, 3920, u"%s %s");
    }
}

void Impact742(CSpell& s) {
    CBattle& b = *s.battle;
    if (Has(s, 3905))
        for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
            int64_t& damage = b.pendingDamage[i];
            // Only slots whose defence is lowered and which have damage waiting are raised, so
            // zero or negative pending values stay as they are. A pending 1000 becomes 1330.
            if (b.GetBuff(i, buff::kDefPercent) >= 0 || damage < 1) continue;
            damage = AddSaturate64(damage, MulDivSaturate64(damage, 33, 100));
            SlotPopup(s, i, 3905, u"%s %s");
        }
    // Only the actor with 3906 runs this rule, so the deeper of the two floors is the one in force.
    constexpr int kFloor = -15;
    if (Has(s, 3906))
        for (int i = 12; i <= 16; ++i) {
            // The floor is tested before the step of -3 is added: from 0 the rule can apply five
            // times, and at -15 it stops.
            if (b.targetFlags[i] < 1 || b.GetBuff(i, buff::kDefPercent) > -32 || b.GetBuff(i, 51) <= kFloor) continue;
            b.AddBuff(i, 51, -3, 0, 1);
            SlotPopup(s, i, 3906, u"%s %s");
        }
}

// Two stacks go first, then both sides get a one-step change in damage taken: a reduction for
// slots 0 to 3 and an increase for 12 to 16, skipping empty slots. 3930 deepens the first from -20
// to -25 and the second from 20 to 30.
void Impact748(CSpell& s) {
    CBattle& b = *s.battle;
    Spend(s, 2);
    const bool strong = Has(s, 3930);
    for (int slot = 0; slot <= 3; ++slot)
        if (b.units[slot]) b.AddBuff(slot, buff::kDamageTakenPercent, strong ? -25 : -20, 1, 1);
    for (int slot = 12; slot <= 16; ++slot)
        if (b.units[slot]) b.AddBuff(slot, buff::kDamageTakenPercent, strong ? 30 : 20, 1, 1);
    if (strong) s.ActorSkillPopup(3930, PopupColour::Cyan, u"%s %s");
}

// Against a target carrying buff 11 the pending damage is wiped, unless the actor has 3929 and the
// target is at 33 percent health or less, when the blow stands and a popup names the skill. A
// target without the buff takes the damage unchanged.
void Impact750(CSpell& s) {
    CBattle& b = *s.battle;
    const int target = b.targetSlot;
    if (b.GetBuff(target, 11) < 1) return;
    if (Has(s, 3929) && b.GetHpPercent(target) <= 33) {
        SlotPopup(s, target, 3929, u"%s %s");
        return;
    }
    // The range test protects the array write, as targetSlot is used here as an index.
    if (target >= 0 && target < UNIT_SLOT_COUNT) b.pendingDamage[target] = 0;
}

} // namespace rules37

void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId) {
    spell.Bind(battle, spellId, param, rules37::CutIn(classId));
    for (const rules37::EntryRow& row : rules37::kEntries)
        if (row.classId == classId && (row.skillId == 0 || spell.ActorHasSkill(row.skillId)))
            spell.AddEffect(row.buffId, row.amount, 0, row.chance);
}

void Cast(CSpell& s, int classId) {
    using namespace rules37;
    if (!s.battle) return;
    const int stacks = Stacks(s);
    switch (classId) {
    case 741:
        if (Has(s, 3904) && stacks >= 1) {
            // Three stacks add 3 * 2 + 4 = 10, so an entry chance of 80 becomes 90. The product is
            // widened to 64 bits so that it cannot wrap before AddSaturate limits the sum.
            s.effects[buff::kDefPercent].chance =
                AddSaturate(s.effects[buff::kDefPercent].chance, int64_t{stacks} * 2 + 4);
            s.ActorSkillPopup(3904, PopupColour::Cyan, u"%s %s");
        }
        break;
    case 743:
        if (Has(s, 3912) && stacks >= 1) {
            s.effects[11].chance = AddSaturate(s.effects[11].chance, int64_t{stacks} * 3);
            s.ActorSkillPopup(3912, PopupColour::Cyan, u"%s %s");
        }
        break;
    case 744:
        Cast744(s);
        break;
    case 746:
        if (Has(s, 3922) && stacks >= 1) {
            // 3922 needs at least one stack for even the flat 8; 3923 adds 4 per stack. With three
            // stacks the bonus is 20, taking 32 to 52 for both attack and magic.
            const int64_t bonus = Has(s, 3923) ? 8 + int64_t{stacks} * 4 : 8;
            s.effects[buff::kAtkPercent].amount = AddSaturate(s.effects[buff::kAtkPercent].amount, bonus);
            s.effects[buff::kMagPercent].amount = AddSaturate(s.effects[buff::kMagPercent].amount, bonus);
            s.ActorSkillPopup(3922, PopupColour::Cyan, u"%s %s");
        }
        // Runs with or without stacks, since it depends on skills alone.
        WeakenAilment(s);
        break;
    case 747:
        if (Has(s, 3924) && stacks >= 1) {
            // With three stacks and 3925 the bonus is 10 + 15 = 25, taking the speed entry from 40
            // to 65; without 3925 it stays 10 at any count from one up.
            const int64_t bonus = 10 + (Has(s, 3925) ? int64_t{stacks} * 5 : 0);
            s.effects[buff::kSpdPercent].amount = AddSaturate(s.effects[buff::kSpdPercent].amount, bonus);
            s.ActorSkillPopup(3924, PopupColour::Cyan, u"%s %s");
        }
        WeakenAilment(s);
        break;
    default:
        break;
    }
}

void Impact(CSpell& s, int classId) {
    using namespace rules37;
    if (!s.battle) return;
    switch (classId) {
    case 742:
        Impact742(s);
        break;
    case 743:
        Spend(s, 2);
        break;
    case 744:
        Spend(s, 4);
        break;
    case 745:
        Spend(s, 1);
        break;
    case 748:
        Impact748(s);
        break;
    case 750:
        Impact750(s);
        break;
    default:
        break;
    }
}

} // namespace character37
