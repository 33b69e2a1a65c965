// Character 32's stack rules: the rhythm spells add a stack on their turn count modulo 3, the spenders take one.
#include "spells/c32_33/Character32Rules.h"

#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/SafeMath.h"

#include <algorithm>
#include <cstdint>

namespace character32 {

namespace rules32 {

// The two ids must stay adjacent: Impact647 picks a counter as kStackA + SpellRand(1), which can
// land on kStackB only because 389 is 388 + 1.
constexpr int kStackA = 388;
constexpr int kStackB = 389;

// One effect that Build adds for a classId. A class may own several rows; 641, 643, 646 and 647
// have none and so get no entries.
struct EntryRow {
    int classId, buffId, amount, chance;
};

constexpr EntryRow kEntries[] = {
    {.classId = 642, .buffId = buff::kEvaPercent, .amount = -20, .chance = 77},
    {.classId = 644, .buffId = buff::kSpdPercent, .amount = -12, .chance = 60},
    {.classId = 644, .buffId = 11, .amount = 3200, .chance = 60},
    {.classId = 645, .buffId = buff::kAtkPercent, .amount = 30, .chance = 10000},
    {.classId = 645, .buffId = buff::kDefPercent, .amount = 30, .chance = 10000},
    {.classId = 645, .buffId = buff::kSpdPercent, .amount = -20, .chance = 128},
    {.classId = 645, .buffId = buff::kEvaPercent, .amount = -20, .chance = 128},
};

// Turn counts 0, 3 and 6 give phase 0, and 7 gives 1. The -1 for a missing actor matches none of
// the phases the rules test, so no rhythm bonus applies.
int TurnPhase(const CSpell& spell) {
    const CUnit* actor = spell.ActorUnit();
    return actor ? actor->turnCount % 3 : -1;
}

int TurnCount(const CSpell& spell) {
    const CUnit* actor = spell.ActorUnit();
    return actor ? actor->turnCount : 0;
}

bool Has(const CSpell& spell, int skillId) {
    return spell.battle->HasSkill(spell.battle->actorSlot, skillId) >= 1;
}

int ActorBuff(const CSpell& spell, int buffId) {
    return spell.battle->GetBuff(spell.battle->actorSlot, buffId);
}

// A negative amount spends. No floor or cap is applied here, so a rule that wants a limit tests
// the buff first, as Impact645 does.
void Stack(CSpell& spell, int buffId, int amount) {
    spell.battle->AddBuff(spell.battle->actorSlot, buffId, amount, 0, 1);
}

void SlotPopup(CSpell& spell, int slot, int skillId, std::u16string_view format) {
    spell.battle->ShowRulePopup(slot, spell.battle->SkillName(skillId), 99, format, 175, 255, 255);
}

// damage += damage * num / den, saturating.
void Raise(int64_t& damage, int64_t num, int64_t den) {
    // Each call works on the damage already raised, so bonuses compound: 900 raised by 1/3 is
    // 1200, and by 1/3 again 1600, not 1500.
    damage = AddSaturate64(damage, MulDivSaturate64(damage, num, den));
}

bool HasAnyTag(const CUnit* unit, std::initializer_list<int> tags) {
    if (!unit) return false;
    for (int t : tags)
        if (unit->tags[t] >= 1) return true;
    return false;
}

void Cast641(CSpell& s) {
    const int stacks = ActorBuff(s, kStackA);
    if (Has(s, 3664) && stacks >= 1) {
        // The int64_t literal widens the product before the saturating add. Three stacks take 24
        // off defense[0].
        s.defense[0] = AddSaturate(s.defense[0], -int64_t{8} * stacks);
        s.ActorSkillPopup(3664, PopupColour::Cyan, u"%s %s");
    }
}

void Cast642(CSpell& s) {
    // Needs no skill, so it stands before the early return on 3667. On phase 2 a chance of 77
    // becomes 110.
    if (TurnPhase(s) == 2) s.effects[buff::kEvaPercent].chance = AddSaturate(s.effects[buff::kEvaPercent].chance, 33);
    if (!Has(s, 3667)) return;
    bool lowered = false;
    for (int slot = 12; slot <= 16; ++slot)
        if (s.battle->targetFlags[slot] >= 1 && s.battle->GetBuff(slot, buff::kEvaPercent) < 0) lowered = true;
    if (!lowered) return;
    for (int id : {buff::kAtkPercent, buff::kMagPercent}) {
        s.effects[id].amount = AddSaturate(s.effects[id].amount, -15);
        s.effects[id].chance = AddSaturate(s.effects[id].chance, 50);
    }
    s.ActorSkillPopup(3667, PopupColour::Cyan, u"%s %s");
}

void Cast643(CSpell& s) {
    // Multiplying before dividing matters, since 4 / 10 alone is 0 in integers: a ratio of 200
    // gains 80 and becomes 280.
    if (TurnPhase(s) == 0) s.damageRatio = AddSaturate(s.damageRatio, int64_t{s.damageRatio} * 4 / 10);
    if (Has(s, 3668) && ActorBuff(s, kStackA) >= 2) {
        s.range = 11;
        s.ActorSkillPopup(3668, PopupColour::Cyan, u"%s %s");
    }
}

void Cast644(CSpell& s) {
    if (TurnPhase(s) == 1) {
        s.damageRatio = AddSaturate(s.damageRatio, 40);
        s.effects[buff::kSpdPercent].chance = AddSaturate(s.effects[buff::kSpdPercent].chance, 40);
        s.effects[11].chance = AddSaturate(s.effects[11].chance, 40);
    }
    // This looks at the actor's own evasion, not the target's. With both branches taken, a chance
    // of 60 for buff 11 ends at 60 + 40 + 20 = 120.
    if (Has(s, 3677) && ActorBuff(s, buff::kEvaPercent) < 0) {
        s.effects[11].chance = AddSaturate(s.effects[11].chance, 20);
        s.ActorSkillPopup(3677, PopupColour::Cyan, u"%s %s");
    }
}

void Cast645(CSpell& s) {
    if (TurnPhase(s) != 2) return;
    // Half of the signed amount is added, so raises and lowerings both grow away from zero: 30
    // becomes 45 and -20 becomes -30. The chances stay as they were.
    for (int id : {buff::kAtkPercent, buff::kDefPercent, buff::kSpdPercent, buff::kEvaPercent})
        s.effects[id].amount = AddSaturate(s.effects[id].amount, s.effects[id].amount / 2);
}

void Cast646(CSpell& s) {
    if (Has(s, 3674) && ActorBuff(s, kStackB) >= 2) {
        s.hitBonus = 10000;
        s.range = 30;
        s.ActorSkillPopup(3674, PopupColour::Cyan, u"%s %s");
    }
}

void Impact641(CSpell& s) {
    CBattle& b = *s.battle;
    const int t = b.targetSlot;
    // When targetSlot lies outside the unit slots, the stack below is still gained but no damage
    // is indexed.
    const bool onTarget = t >= 0 && t < UNIT_SLOT_COUNT;
    if (TurnPhase(s) == 1) {
        // Comes before the 3664 test, which asks for the count afresh; swapped, that test would
        // miss this stack.
        Stack(s, kStackA, 1);
        if (onTarget) Raise(b.pendingDamage[t], 1, 3);
    }
    if (onTarget && Has(s, 3664) && ActorBuff(s, kStackA) >= 2 && HasAnyTag(s.UnitAt(t), {11}) &&
        b.pendingDamage[t] >= 1) {
        Raise(b.pendingDamage[t], 1, 3);
        s.ActorSkillPopup(3664, PopupColour::Cyan, u"%s %s");
    }
}

void Impact642(CSpell& s) {
    if (TurnPhase(s) == 2) Stack(s, kStackA, 1);
    if (!Has(s, 3667)) return;
    CBattle& b = *s.battle;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        const int e = b.GetBuff(slot, buff::kEvaPercent);
        if (e < 0 && b.pendingDamage[slot] >= 1) {
            // An evasion of -20 raises this slot's damage by 20/100, so 1000 becomes 1200.
            Raise(b.pendingDamage[slot], -int64_t{e}, 100);
            SlotPopup(s, slot, 3667, u"%s %s");
        }
    }
}

void Impact643(CSpell& s) {
    Stack(s, kStackA, -1);
    // The count is read after the spend, so the threshold of 2 applies to what is left.
    if (!Has(s, 3668) || ActorBuff(s, kStackA) < 2) return;
    CBattle& b = *s.battle;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
        if (b.pendingDamage[slot] >= 1 && HasAnyTag(s.UnitAt(slot), {11, 9, 3})) {
            Raise(b.pendingDamage[slot], 1, 4);
            SlotPopup(s, slot, 3668, u"%s %s");
        }
}

void Impact644(CSpell& s) {
    if (TurnPhase(s) == 1) Stack(s, kStackB, 1);
    if (!Has(s, 3677)) return;
    CBattle& b = *s.battle;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        // A reference, so the second raise starts from the first one's result: with buff 11
        // present and speed at -12, 10000 becomes 16600 and then 18592. One popup covers both.
        int64_t& damage = b.pendingDamage[slot];
        bool raised = false;
        if (b.GetBuff(slot, 11) >= 1 && damage >= 1) {
            Raise(damage, 66, 100);
            raised = true;
        }
        const int speed = b.GetBuff(slot, buff::kSpdPercent);
        if (speed < 0 && damage >= 1) {
            Raise(damage, -int64_t{speed}, 100);
            raised = true;
        }
        if (raised) SlotPopup(s, slot, 3677, u"%s %s");
    }
}

void Impact645(CSpell& s) {
    const bool third = TurnPhase(s) == 2;
    // Phase 2 gives the stack for certain; on other turns the skill must be held and the roll must
    // pass. The else keeps one impact from adding two stacks.
    if (third) {
        Stack(s, kStackB, 1);
    } else if (Has(s, 3675) && SpellRand(99) < 50) {
        Stack(s, kStackB, 1);
        s.ActorSkillPopup(3675, PopupColour::Cyan, u"%s %s");
    }
    if (!third || !Has(s, 3676)) return;
    struct Step {
        int buffId, amount;
    };
    // Raises stop at 15 and lowerings at -15, tested before the add.
    for (const Step st : {Step{50, 5}, Step{51, 5}, Step{54, -5}, Step{56, -5}}) {
        const int v = ActorBuff(s, st.buffId);
        // A value of 12 still gets 5 and ends at 17, after which it is left alone.
        if (st.amount > 0 ? v < 15 : v > -15) Stack(s, st.buffId, st.amount);
    }
    s.ActorSkillPopup(3676, PopupColour::Cyan, u"%s %s");
}

void Impact646(CSpell& s) {
    Stack(s, kStackB, -1);
    if (TurnPhase(s) != 0) return;
    CBattle& b = *s.battle;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        const CUnit* unit = s.UnitAt(slot);
        // The rate is the hit unit's own evasion stat read as a percentage: 25 turns 1000 into
        // 1250.
        if (unit && b.pendingDamage[slot] >= 1) Raise(b.pendingDamage[slot], unit->stats[STAT_EVA], 100);
    }
}

void Impact647(CSpell& s) {
    Stack(s, kStackA, -1);
    Stack(s, kStackB, -1);
    const int turns = TurnCount(s);
    // This phase test must stay ahead of the 3672 block, which sets turnCount to 0: after that
    // reset the phase would read 0 whatever the count had been.
    if (Has(s, 3673) && TurnPhase(s) == 0) {
        Stack(s, kStackA + SpellRand(1), 1);
        s.ActorSkillPopup(3673, PopupColour::Cyan, u"%s %s");
    }
    CBattle& b = *s.battle;
    const int t = b.targetSlot;
    if (Has(s, 3672) && turns >= 1 && t >= 0 && t < UNIT_SLOT_COUNT && b.pendingDamage[t] >= 1) {
        // Six percent a turn, capped at 96, which is reached at 16 turns; 5 turns make 1000 into
        // 1300. The count is cleared only when this bonus is paid, so an impact without pending
        // damage keeps it.
        Raise(b.pendingDamage[t], std::min<int64_t>(int64_t{6} * turns, 96), 100);
        if (CUnit* actor = s.ActorUnit()) actor->turnCount = 0;
        s.ActorSkillPopup(3672, PopupColour::Cyan, u"%s %s");
    }
}

} // namespace rules32

void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId) {
    // The second counter's spells (644..647) open with a short cut-in; 641..643 with none.
    spell.Bind(battle, spellId, param, classId >= 644 ? CUTIN_SHORT : CUTIN_NONE);
    for (const rules32::EntryRow& e : rules32::kEntries)
        if (e.classId == classId) spell.AddEffect(e.buffId, e.amount, 0, e.chance);
}

void Cast(CSpell& spell, int classId) {
    // The rules use spell.battle without testing it, so this check must stay in front of them.
    if (!spell.battle || !spell.ActorUnit()) return;
    switch (classId) {
    case 641:
        rules32::Cast641(spell);
        break;
    case 642:
        rules32::Cast642(spell);
        break;
    case 643:
        rules32::Cast643(spell);
        break;
    case 644:
        rules32::Cast644(spell);
        break;
    case 645:
        rules32::Cast645(spell);
        break;
    case 646:
        rules32::Cast646(spell);
        break;
    // 647 ends up here: its rules all run on impact.
    default:
        break;
    }
}

void Impact(CSpell& spell, int classId) {
    if (!spell.battle || !spell.ActorUnit()) return;
    switch (classId) {
    case 641:
        rules32::Impact641(spell);
        break;
    case 642:
        rules32::Impact642(spell);
        break;
    case 643:
        rules32::Impact643(spell);
        break;
    case 644:
        rules32::Impact644(spell);
        break;
    case 645:
        rules32::Impact645(spell);
        break;
    case 646:
        rules32::Impact646(spell);
        break;
    case 647:
        rules32::Impact647(spell);
        break;
    default:
        break;
    }
}

} // namespace character32
