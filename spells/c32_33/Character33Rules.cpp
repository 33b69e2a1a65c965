// Character 33's rules: poison entries and their skill raises, and the mark chain 393 -> 394 -> 395 whose later
// links spend the mark before them for a stronger strike on the whole opposing side.
#include "spells/c32_33/Character33Rules.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character33 {

namespace rules33 {

// Three dispatchers switch on the class id: Build fills the spell's effect entries, Cast adjusts
// the spell's own numbers, and Impact edits the battle's pending damage per slot and hands out
// buffs. Cast and Impact return early without a battle or an actor, so the helpers they call
// dereference the battle unchecked. The mark chain runs across separate spells: the Impact of one
// link lays the mark that the Cast of the next looks for on the actor.
constexpr int kPoison = 10;
constexpr int kStacks = 390;

bool Has(const CSpell& spell, int skillId) {
    return spell.battle->HasSkill(spell.battle->actorSlot, skillId) >= 1;
}

// A negative amount takes stacks away, which is how the chain pays its cost in buff 390.
void Give(CSpell& spell, int buffId, int amount) {
    spell.battle->AddBuff(spell.battle->actorSlot, buffId, amount, 0, 1);
}

void SlotPopup(CSpell& spell, int slot, int skillId, std::u16string_view format) {
    spell.battle->ShowRulePopup(slot, spell.battle->SkillName(skillId), 99, format, 175, 255, 255);
}

bool ValidSlot(int slot) {
    return slot >= 0 && slot < UNIT_SLOT_COUNT;
}

// The previous link's mark is spent at the cast: a stronger strike on every opponent, and a white popup.
void SpendMark(CSpell& s, int markId, bool raiseLowerings) {
    CUnit* actor = s.ActorUnit();
    // Without the mark the spell simply goes on at its built strength and range; nothing blocks
    // the cast.
    if (!actor || s.battle->GetBuff(s.battle->actorSlot, markId) < 1) return;
    s.power[0] = AddSaturate(s.power[0], s.power[0] / 2);
    // Only 666 passes true, as its Build entry is the one that adds these two lowerings.
    if (raiseLowerings)
        for (int id : {buff::kAccPercent, buff::kEvaPercent})
            s.effects[id].chance = AddSaturate(s.effects[id].chance, s.effects[id].chance / 2);
    s.range = 30;
    actor->buffs[markId].turns = 0;
    actor->buffs[markId].value = 0;
    s.battle->ShowRulePopup(s.battle->actorSlot, s.battle->BuffName(markId), 97, u"%s %s", 255, 255, 255);
}

void Cast661(CSpell& s) {
    const int t = s.battle->targetSlot;
    if (Has(s, 3710) && s.battle->GetBuff(t, kPoison) >= 1) {
        // The 12000 set by Build becomes 18000 when the target already carries poison at the cast.
        s.effects[kPoison].amount = AddSaturate(s.effects[kPoison].amount, s.effects[kPoison].amount / 2);
        SlotPopup(s, t, 3710, u"%s %s");
    }
}

void Cast662(CSpell& s) {
    // The drain bonus needs an actor free of poison, and adds ten points rather than a tenth.
    if (Has(s, 3740) && s.battle->GetBuff(s.battle->actorSlot, kPoison) == 0) {
        s.drainPercent = AddSaturate(s.drainPercent, 10);
        s.ActorSkillPopup(3740, PopupColour::Cyan, u"%s %s");
    }
}

// 662 strikes only a target that is already poisoned.
void Impact662(CSpell& s) {
    CBattle& b = *s.battle;
    const int t = b.targetSlot;
    // The slot is checked first because it indexes both arrays below.
    if (ValidSlot(t) && b.GetBuff(t, kPoison) == 0) {
        b.pendingDamage[t] = 0;
        b.targetFlags[t] = 0;
    }
}

void Impact663(CSpell& s) {
    if (!Has(s, 3707)) return;
    CBattle& b = *s.battle;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
        if (b.GetBuff(slot, kPoison) >= 1 && b.pendingDamage[slot] >= 1) {
            // Adds 40 percent, so 1000 pending becomes 1400. Every slot is scanned, not just the
            // target, and slots with zero or negative pending damage stay as they are.
            b.pendingDamage[slot] =
                AddSaturate64(b.pendingDamage[slot], MulDivSaturate64(b.pendingDamage[slot], 40, 100));
            SlotPopup(s, slot, 3707, u"%s %s");
        }
}

void Impact666(CSpell& s) {
    // The two stacks and the new mark are settled before the skill check, so they apply without
    // skill 3728 too.
    Give(s, kStacks, -2);
    Give(s, 395, 1);
    CBattle& b = *s.battle;
    if (!Has(s, 3728) || b.CountEnemiesWithBuff(kPoison) < 1) return;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        const int p = b.GetBuff(slot, kPoison);
        CUnit* unit = s.UnitAt(slot);
        if (!unit || b.pendingDamage[slot] < 1 || p < 1) continue;
        // Each 200 points of poison add one percent: 10000 damage against 2000 poison gives
        // 100000, then 1000, for 11000 in total.
        b.pendingDamage[slot] =
            AddSaturate64(b.pendingDamage[slot], MulDivSaturate64(b.pendingDamage[slot], p, 200) / 100);
        // Poison grows by a tenth after the damage is worked out from the earlier reading p, so
        // the growth does not feed this hit. Values under 10 gain nothing, as the division
        // truncates.
        unit->buffs[kPoison].value = AddSaturate64(unit->buffs[kPoison].value, unit->buffs[kPoison].value / 10);
        SlotPopup(s, slot, 3728, u"%s %s");
    }
}

} // namespace rules33

void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId) {
    spell.Bind(battle, spellId, param, CUTIN_NONE);
    SpellEffectEntry& poison = spell.effects[rules33::kPoison];
    switch (classId) {
    case 661:
        poison.amount = 12000;
        // The chance is added to what the entry holds after Bind, while the amount is overwritten.
        poison.chance = AddSaturate(poison.chance, 88);
        if (spell.ActorHasSkill(3709)) poison.chance = AddSaturate(poison.chance, 12);
        break;
    case 662:
        poison.amount = 20000;
        poison.chance = AddSaturate(poison.chance, 108);
        break;
    case 663:
        poison.amount = 20000;
        poison.chance = AddSaturate(poison.chance, 70);
        break;
    case 666:
        spell.AddEffect(buff::kAccPercent, -16, 0, 50);
        spell.AddEffect(buff::kEvaPercent, -16, 0, 50);
        break;
    default:
        break;
    }
}

void Cast(CSpell& spell, int classId) {
    if (!spell.battle || !spell.ActorUnit()) return;
    switch (classId) {
    case 661:
        rules33::Cast661(spell);
        break;
    case 662:
        rules33::Cast662(spell);
        break;
    case 665:
        rules33::SpendMark(spell, 393, false);
        break;
    case 666:
        rules33::SpendMark(spell, 394, true);
        break;
    default:
        break;
    }
}

void Impact(CSpell& spell, int classId) {
    if (!spell.battle || !spell.ActorUnit()) return;
    switch (classId) {
    case 662:
        rules33::Impact662(spell);
        break;
    case 663:
        rules33::Impact663(spell);
        break;
    case 664:
        rules33::Give(spell, 393, 1);
        break;
    case 665:
        // The stack is taken at impact whether or not Cast found mark 393 to spend.
        rules33::Give(spell, rules33::kStacks, -1);
        rules33::Give(spell, 394, 1);
        break;
    case 666:
        rules33::Impact666(spell);
        break;
    default:
        break;
    }
}

} // namespace character33
