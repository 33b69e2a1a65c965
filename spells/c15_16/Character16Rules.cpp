// The cast and impact rules character 16's spells share: summoning into the empty enemy slots, the stack counter,
// the raise that grows with the summons present, and the stance switch.
#include "spells/c15_16/Character16.h"

#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "system/SafeMath.h"

namespace character16 {

namespace rules16 {

bool IsSummon(const CUnit* unit) {
    return unit && (unit->unitId == kSummonId || unit->unitId == kOldSummonId);
}

// What spells 326-329 raise: the two buffs, the skill that adds per summon and by how much, the stack cost and the
// skill that raises the reserve's share.
struct Raise {
    int spellId;
    int stackCost;
    int skill;
    int buffs[2];
    int perSummon;
    int shareSkill; // 0: no share for the reserve
};
constexpr Raise kRaises[] = {
    {.spellId = 326,
     .stackCost = 0,
     .skill = 2872,
     .buffs = {buff::kAtkPercent, buff::kMagPercent},
     .perSummon = 5,
     .shareSkill = 0},
    {.spellId = 327,
     .stackCost = 0,
     .skill = 2874,
     .buffs = {buff::kDefPercent, buff::kMndPercent},
     .perSummon = 7,
     .shareSkill = 0},
    {.spellId = 328,
     .stackCost = 2,
     .skill = 2872,
     .buffs = {buff::kAtkPercent, buff::kMagPercent},
     .perSummon = 5,
     .shareSkill = 2873},
    {.spellId = 329,
     .stackCost = 2,
     .skill = 2874,
     .buffs = {buff::kDefPercent, buff::kMndPercent},
     .perSummon = 7,
     .shareSkill = 2875},
};

} // namespace rules16

void SkillPopupAt(const CSpell& spell, int slot, int skillId, std::u16string_view format) {
    if (!spell.battle) return;
    spell.battle->ShowRulePopup(slot, spell.battle->SkillName(skillId), 99, format, 175, 255, 255);
}

int SummonCount(const CSpell& spell) {
    int n = 0;
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        n += rules16::IsSummon(spell.UnitAt(slot)) ? 1 : 0;
    return n;
}

int SummonStep(CSpell& spell, bool raiseMaxHp) {
    const CUnit* actor = spell.ActorUnit();
    if (!actor) return -1;
    CBattle& battle = *spell.battle;
    const int actorSlot = battle.actorSlot;
    int slot = SLOT_ENEMY_FIRST;
    while (slot < UNIT_SLOT_COUNT && battle.units[slot])
        ++slot;
    if (slot >= UNIT_SLOT_COUNT) {
        if (spell.ActorSlotHasSkill(2860))
            battle.AddBuff(actorSlot, kBuffStacks, spell.ActorSlotHasSkill(2861) ? 2 : 1, 0, 1);
        return -1;
    }
    // The actor's numbers are read before the spawn: the slot's old unit is gone once the summon stands there.
    const int level = actor->level;
    int64_t stats[STAT_SPD + 1] = {};
    for (int stat : {STAT_MAX_HP, 3, 4, 5, 6, 7})
        stats[stat] = actor->stats[stat];
    const int64_t multiplier = spell.ActorSlotHasSkill(2859) ? 3 : spell.ActorSlotHasSkill(2858) ? 2 : 1;
    battle.SpawnEnemy(slot, kSummonId, 1);
    CUnit* summon = battle.units[slot].get();
    if (!summon) return -1;
    summon->level = level;
    for (int stat : {STAT_MAX_HP, 3, 4, 5, 6, 7})
        summon->stats[stat] = stats[stat];
    // A caster's max HP near the top of the 64-bit range: the doubled or tripled HP stops there.
    summon->hp = MulSaturate64(stats[STAT_MAX_HP], multiplier);
    if (raiseMaxHp) summon->stats[STAT_MAX_HP] = summon->hp;
    return slot;
}

// The whole value: stacks past the 32-bit range still count, whatever their low 32 bits say.
int64_t ActorStacks(const CSpell& spell) {
    return spell.ActorUnit() ? spell.battle->GetBuffValue(spell.battle->actorSlot, kBuffStacks) : 0;
}

void SpendStacks(CSpell& spell, int64_t amount) {
    if (!spell.ActorUnit()) return;
    spell.battle->AddBuff(spell.battle->actorSlot, kBuffStacks, -amount, 0, 1);
}

void RaiseByAllies(CSpell& spell) {
    if (!spell.ActorUnit()) return;
    const rules16::Raise* raise = nullptr;
    for (const rules16::Raise& r : rules16::kRaises)
        if (r.spellId == spell.spellId) raise = &r;
    if (!raise) return;
    if (raise->stackCost > 0) SpendStacks(spell, raise->stackCost);
    const int n = SummonCount(spell);
    if (spell.ActorSlotHasSkill(raise->skill) && n > 0) {
        for (int buff : raise->buffs)
            spell.effects[buff].amount += n * raise->perSummon;
        spell.ActorSkillPopup(raise->skill, PopupColour::Cyan, u"%s %s");
    }
    if (!raise->shareSkill) return;
    const int64_t percent = spell.ActorSlotHasSkill(raise->shareSkill) ? 50 : 33;
    for (int slot = SLOT_RESERVE_FIRST; slot < SLOT_ENEMY_FIRST; ++slot) {
        if (!spell.UnitAt(slot)) continue;
        for (int buff : raise->buffs)
            spell.battle->AddBuff(slot, buff, spell.effects[buff].amount * percent / 100, 0, 0);
    }
}

void ToggleStance(CSpell& spell, int buffId) {
    if (!spell.battle) return;
    const CUnit* target = spell.UnitAt(spell.battle->targetSlot);
    if (!target) return;
    // The whole value: a stance past the 32-bit range is still on; the entry's int takes the nearest amount.
    const int64_t v = spell.battle->GetBuffValue(spell.battle->targetSlot, buffId);
    if (v > 0) spell.effects[buffId].amount = SaturateInt(-v);
}

} // namespace character16
