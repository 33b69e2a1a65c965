// The counter loss roll of character 45.
#include "spells/c45_46/Character45Counters.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"

namespace character45 {

// Works out the percent chance of losing a counter and rolls it for the counters of one slot.
// RollCounterLoss takes its chance from CounterLossChance, where a missing battle or a slot out of
// range leaves 15 * factor; with skills 4305 and 4307 learned and factor 2 the result is 8 * 2 =
// 16.
int CounterLossChance(const CSpell& spell, int actorSlot, int factor) {
    int chance = 15;
    if (spell.battle && actorSlot >= 0 && actorSlot < UNIT_SLOT_COUNT) {
        const CBattle& b = *spell.battle;
        // Tested in this order, each learned skill replacing the chance: the last one learned wins.
        constexpr int kSkills[][2] = {{4305, 12}, {4306, 10}, {4307, 8}, {4308, 7}};
        for (const auto& [skill, value] : kSkills)
            if (b.HasSkill(actorSlot, skill) >= 1) chance = value;
    }
    return chance * factor;
}

void RollCounterLoss(CSpell& spell, int actorSlot, int factor) {
    if (!spell.battle) return;
    CBattle& b = *spell.battle;
    const int chance = CounterLossChance(spell, actorSlot, factor);
    CUnit* actor = spell.UnitAt(actorSlot);
    for (int id = kFirstCounter; id <= kLastCounter; ++id) {
        // Drawn ahead of the tests, so the count of random numbers used does not depend on which
        // counters are held.
        const int draw = SpellRand(99);
        if (draw >= chance || !actor || b.GetBuff(actorSlot, id) < 1) continue;
        actor->buffs[id].value = 0;
        b.ShowRulePopup(actorSlot, b.BuffName(id), 97, u"%s %s", 200, 150, 150);
    }
}

} // namespace character45
