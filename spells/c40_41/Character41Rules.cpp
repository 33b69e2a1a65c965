// The rules of character 41's spells: the lowered-ATK entries of 821..824, the raise and cures of 825, the
// counters 419 (spent by 824..826) and 420 (filled by 827 and 829, spent by 828, 830 and 831), the strength that
// 826..831 draw from the counters, the caster's HP paid by 827..831, the heals of 826 and the switches 832/833.
#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c40_41/Character41.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character41 {

namespace rules41 {

// Impact changes 419 and 420 through AddBuff, where a negative amount spends and a positive one
// fills. Cast only reads 420, 423 and 424.
constexpr int kGathered = 419, kStored = 420, kEmpower = 423, kCharge = 424;
constexpr int kAlways = 10000;

// A spell number raised by a buff-driven bonus: the buffs are ints, so the sum stays in range.
void Raise(int& field, int64_t amount) {
    field = SaturateInt(int64_t{field} + amount);
}

// p percent of a unit's max HP, truncated, in 64 bits.
int64_t PercentOfMaxHp(const CUnit& unit, int percent) {
    // Multiplying before dividing keeps the precision of small percentages: 20 percent of 1234 max
    // HP gives 246.
    return MulDivSaturate64(unit.stats[STAT_MAX_HP], percent, 100);
}

// The skill popup over a slot in the cyan of the rules.
void PopupAt(CSpell& s, int slot, int skillId, std::u16string_view format) {
    s.battle->ShowRulePopup(slot, s.battle->SkillName(skillId), 99, format, 175, 255, 255);
}

// 826: the caster heals itself by a fifth of its max HP; with 4111 the rest of the front row too.
void Heals826(CSpell& s) {
    CBattle& b = *s.battle;
    const int actor = b.actorSlot;
    if (CUnit* unit = s.ActorUnit()) {
        b.targetFlags[actor] = 1;
        // Healing is negative pending damage, added to what the slot already has waiting: with 300
        // pending and 1000 max HP the entry becomes 100.
        b.pendingDamage[actor] = AddSaturate64(b.pendingDamage[actor], -PercentOfMaxHp(*unit, 20));
    }
    if (b.HasSkill(actor, 4111) < 1) return;
    for (int slot = 0; slot < SLOT_RESERVE_FIRST; ++slot) {
        // The actor was healed above, so it is skipped here or it would get its fifth twice. Empty
        // slots have no max HP to read.
        if (slot == actor || !b.units[slot]) continue;
        b.targetFlags[slot] = 1;
        b.pendingDamage[slot] = AddSaturate64(b.pendingDamage[slot], -PercentOfMaxHp(*b.units[slot], 20));
    }
    s.ActorSkillPopup(4111, PopupColour::Cyan, u"%s %s");
}

// 830 with 4136: every hurt unit about to take damage takes more, the more hurt the more.
void Deepen830(CSpell& s) {
    CBattle& b = *s.battle;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        const int64_t hpPercent = b.GetHpPercent(slot);
        // Healing is stored as negative values, so the first test passes over healed and untouched
        // slots. Units at full health or at zero percent are left out too.
        if (b.pendingDamage[slot] < 1 || hpPercent < 1 || hpPercent > 99) continue;
        // Half of the missing percentage, truncated: a unit at 40 percent HP gets 30, so 200
        // pending damage becomes 260. At 99 percent the half is 0 and the unit gets neither extra
        // damage nor a popup.
        const int64_t a = (100 - hpPercent) / 2;
        if (a < 1) continue;
        b.pendingDamage[slot] = AddSaturate64(b.pendingDamage[slot], MulDivSaturate64(b.pendingDamage[slot], a, 100));
        PopupAt(s, slot, 4136, u"%s %s");
    }
}

// 832/833: a mode that is on ends with its name; one that is off starts.
void Switch(CSpell& s, int buffId) {
    CBattle& b = *s.battle;
    const int actor = b.actorSlot;
    // Any non-zero value counts as on. Switching off clears turns and value directly in the unit's
    // record, so without a unit the mode stays as it is.
    if (b.GetBuff(actor, buffId) != 0) {
        CUnit* unit = s.ActorUnit();
        if (!unit) return;
        unit->buffs[buffId].turns = 0;
        unit->buffs[buffId].value = 0;
        b.ShowRulePopup(actor, b.BuffName(buffId), 97, u"%s %s", 175, 255, 255);
    } else {
        b.AddBuff(actor, buffId, 1, 0, 1);
    }
}

int CutIn(int id) {
    switch (id) {
    case 823:
        return CUTIN_SHORT;
    case 825:
    case 826:
    case 830:
    case 831:
        return CUTIN_MEDIUM;
    default:
        return CUTIN_NONE;
    }
}

} // namespace rules41

// The counter changes before the unit is checked, so it changes even when there is no unit to
// charge. Callers pass a positive amount to fill 420 and a negative one to spend it.
void PayWithHp(CSpell& s, int counter, int percent) {
    CBattle& b = *s.battle;
    const int actor = b.actorSlot;
    b.AddBuff(actor, rules41::kStored, counter, 0, 1);
    CUnit* unit = s.ActorUnit();
    if (!unit) return;
    b.targetFlags[actor] = 1;
    int64_t& pending = b.pendingDamage[actor];
    pending = AddSaturate64(pending, rules41::PercentOfMaxHp(*unit, percent));
    // The cap covers the whole pending sum, not just this cost, and leaves 1 HP: with 250 HP, 1000
    // max HP and a cost of 30 percent, the 300 is cut to 249. As pending is a reference, this
    // writes into the battle's own entry.
    if (unit->hp <= pending) pending = unit->hp - 1;
}

void Build(CSpell& s, CBattle* battle, int spellId, int param, int id) {
    using namespace rules41;
    // Binding comes first so that the cases fill in a spell that is already bound. Numbers without
    // a case, such as 826 or 831, get the binding alone.
    s.Bind(battle, spellId, param, CutIn(id));
    switch (id) {
    case 821:
        s.AddEffect(buff::kAtkPercent, -8, 0, 64);
        break;
    case 822:
        s.AddEffect(buff::kAtkPercent, -10, 0, 72);
        break;
    case 823:
        s.AddEffect(buff::kAtkPercent, -12, 0, 80);
        break;
    case 824:
        s.AddEffect(buff::kAtkPercent, -8, 0, 80);
        s.AddEffect(buff::kMagPercent, -8, 0, 80);
        // With 4109 two further entries are appended, and the two -8 entries above stay as they
        // are.
        if (s.ActorHasSkill(4109)) {
            s.AddEffect(buff::kAtkPercent, -4, 0, 10);
            s.AddEffect(buff::kMagPercent, -2, 0, 0);
        }
        break;
    case 825:
        for (int stat = buff::kAtkPercent; stat <= 43; ++stat)
            s.AddEffect(stat, 8, 0, kAlways);
        for (int ailment = 10; ailment <= 12; ++ailment)
            s.AddEffect(ailment, -1, 0, kAlways);
        break;
    case 829:
        s.AddEffect(buff::kAtkPercent, 24, 0, kAlways);
        if (s.ActorHasSkill(4129)) {
            s.AddEffect(buff::kDamageTakenPercent, -12, 1, kAlways);
            s.AddEffect(buff::kDamageDealtPercent, 20, 1, kAlways);
        }
        break;
    case 830:
        s.drainPercent = 2;
        break;
    default:
        break;
    }
}

void Cast(CSpell& s, int id) {
    using namespace rules41;
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int actor = b.actorSlot;
    // Cast reads the counter but never changes it; the spending and filling happen in PayWithHp,
    // which Impact calls.
    const int64_t stored = b.GetBuff(actor, kStored);
    switch (id) {
    case 826:
        if (b.HasSkill(actor, 4110) >= 1 && b.GetBuff(actor, kCharge) >= 1) {
            // A charge of 3 adds 40. At a charge of 0 the test above fails, so the flat 10 is not
            // given either.
            Raise(s.power[0], 10 * int64_t{b.GetBuff(actor, kCharge)} + 10);
            s.ActorSkillPopup(4110, PopupColour::Cyan, u"%s %s");
        }
        break;
    case 827:
        if (b.HasSkill(actor, 4127) >= 1 && stored >= 1) {
            // A counter of 25 adds 12 + 8 = 20, and a counter of 1 adds just the flat 8.
            Raise(s.power[0], stored / 2 + 8);
            s.ActorSkillPopup(4127, PopupColour::Cyan, u"%s %s");
        }
        break;
    case 828:
        if (b.HasSkill(actor, 4130) >= 1 && stored >= 1) {
            // The larger of the two counts: up to 99 stored the result is 5, at 100 it becomes 6
            // and at 200 it is 11.
            Raise(s.drainPercent, stored / 20 + 1 > 5 ? stored / 20 + 1 : 5);
            s.ActorSkillPopup(4130, PopupColour::Cyan, u"%s %s");
        }
        if (b.HasSkill(actor, 4131) >= 1 && stored >= 1) {
            // The bonus stays at 50 until more than 40 is stored: 40 gives 50, 60 gives 70. The
            // element flag below has its own threshold of 50.
            Raise(s.damageRatio, stored + 10 > 50 ? stored + 10 : 50);
            if (stored >= 50) s.elementFlags[6] = 1;
            s.ActorSkillPopup(4131, PopupColour::Cyan, u"%s %s");
        }
        break;
    case 830:
        if (b.HasSkill(actor, 4135) >= 1 && b.GetHpPercent(actor) < 100) {
            // Two thirds of the missing percentage: at 40 percent HP this is 60 * 2 / 3 = 40. At
            // 99 percent it truncates to 0, so the popup is held back as well.
            const int64_t a = (100 - b.GetHpPercent(actor)) * 2 / 3;
            if (a >= 1) {
                Raise(s.power[0], a);
                s.ActorSkillPopup(4135, PopupColour::Cyan, u"%s %s");
            }
        }
        break;
    case 831: {
        const int64_t n = b.GetBuff(actor, kEmpower);
        // No skill is needed here, just the buff: a value of 2 adds 20 to power[1] and 80 to
        // damageRatio.
        if (n >= 1) {
            Raise(s.power[1], 10 * n);
            Raise(s.damageRatio, 40 * n);
        }
        break;
    }
    default:
        break;
    }
}

void Impact(CSpell& s, int id) {
    using namespace rules41;
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int actor = b.actorSlot;
    switch (id) {
    case 824:
        b.AddBuff(actor, kGathered, -12, 0, 1);
        break;
    case 825:
        b.AddBuff(actor, kGathered, -40, 0, 1);
        if (b.HasSkill(actor, 4112) >= 1) {
            // The refund is a second change after the full cost, so 825 takes 30 in total with
            // 4112 and 40 without it.
            b.AddBuff(actor, kGathered, 10, 0, 1);
            s.ActorSkillPopup(4112, PopupColour::Cyan, u"%s %s");
        }
        break;
    case 826:
        b.AddBuff(actor, kGathered, -50, 0, 1);
        Heals826(s);
        break;
    case 827:
        PayWithHp(s, b.HasSkill(actor, 4128) >= 1 ? 12 : 8, 8);
        break;
    case 828:
        PayWithHp(s, -16, 12);
        break;
    case 829:
        PayWithHp(s, 20, 24);
        break;
    case 830:
        PayWithHp(s, -25, 25);
        if (b.HasSkill(actor, 4136) >= 1) Deepen830(s);
        break;
    case 831:
        PayWithHp(s, -12, 30);
        if (b.HasSkill(actor, 4132) >= 1) {
            for (int stat = buff::kAtkPercent; stat <= 46; ++stat)
                b.AddBuff(actor, stat, 7, 0, 1);
            s.ActorSkillPopup(4132, PopupColour::Cyan, u"%s %s");
        }
        break;
    case 832:
        Switch(s, 421);
        break;
    case 833:
        Switch(s, 422);
        break;
    default:
        break;
    }
}

} // namespace character41
