// The cast and impact rules of character 4's spells 82 and 83 on its counter (buff 300) and the state that keeps
// the counter (buff 301).
#include "spells/c03_05/Character3_5.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/SafeMath.h"

namespace character3_5 {

namespace rules4 {

constexpr int kBuffCounter = 300, kBuffFullCounter = 301;
constexpr int kFullCount = 10;

// A refund by skill: +2 with the first chance, else +1 with a second draw.
void Refund(CSpell& s, int skill, int chanceTwo, int chanceOne) {
    if (!s.ActorSlotHasSkill(skill)) return;
    CBattle& b = *s.battle;
    if (plat::Rand(99) < chanceTwo)
        b.AddBuff(b.actorSlot, kBuffCounter, 2, 0, 1);
    else if (plat::Rand(99) < chanceOne)
        b.AddBuff(b.actorSlot, kBuffCounter, 1, 0, 1);
}

} // namespace rules4

void Spell82Impact(CSpell& spell) {
    CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    // Spent by a direct write, without a floor: the battle offers the spell only while there is a count.
    if (actor->buffs[rules4::kBuffFullCounter].value == 0) {
        UnitBuff& counter = actor->buffs[rules4::kBuffCounter];
        counter.value = AddSaturate64(counter.value, -1);
    }
    rules4::Refund(spell, 2261, 20, 60);
    rules4::Refund(spell, 2263, 30, 90);
}

void Spell83Cast(CSpell& spell) {
    CUnit* actor = spell.ActorUnit();
    if (!actor || !spell.ActorSlotHasSkill(2254)) return;
    int64_t n = static_cast<int32_t>(actor->buffs[rules4::kBuffCounter].value);
    if (static_cast<int32_t>(actor->buffs[rules4::kBuffFullCounter].value) >= 1) n = rules4::kFullCount;
    if (n >= 1) spell.power[0] = AddSaturate(spell.power[0], 3 * (n - 2));
}

void Spell83Impact(CSpell& spell) {
    if (!spell.ActorUnit() || !spell.ActorSlotHasSkill(2253)) return;
    if (plat::Rand(99) < 50) spell.battle->AddBuff(spell.battle->actorSlot, rules4::kBuffCounter, 1, 0, 1);
}

} // namespace character3_5
