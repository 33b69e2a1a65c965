// The cast and impact rules of character 4's spells 82 to 90 on its counter (buff 300) and the state that keeps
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
    if (actor->buffs[rules4::kBuffFullCounter].value >= 1) n = rules4::kFullCount;
    if (n >= 1) spell.power[0] = AddSaturate(spell.power[0], 3 * (n - 2));
}

void Spell83Impact(CSpell& spell) {
    if (!spell.ActorUnit() || !spell.ActorSlotHasSkill(2253)) return;
    if (plat::Rand(99) < 50) spell.battle->AddBuff(spell.battle->actorSlot, rules4::kBuffCounter, 1, 0, 1);
}

namespace rules4 {

// The counter as the finishers read it: 10 under the full state.
int64_t CounterOrFull(const CUnit& actor) {
    if (actor.buffs[kBuffFullCounter].value >= 1) return kFullCount;
    return actor.buffs[kBuffCounter].value;
}

// A direct spend, without a floor and without a popup, skipped under the full state.
void Spend(CUnit& actor, int64_t amount) {
    if (actor.buffs[kBuffFullCounter].value != 0) return;
    UnitBuff& counter = actor.buffs[kBuffCounter];
    counter.value = AddSaturate64(counter.value, -amount);
}

} // namespace rules4

void Spell84Impact(CSpell& spell) {
    if (CUnit* actor = spell.ActorUnit()) rules4::Spend(*actor, 2);
}

void Spell85Impact(CSpell& spell) {
    CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    rules4::Spend(*actor, 1);
    if (!spell.ActorSlotHasSkill(2255)) return;
    const int64_t n = rules4::CounterOrFull(*actor);
    if (n < 1) return;
    SpellEffectEntry& ailment = spell.effects[11];
    ailment.amount = AddSaturate(ailment.amount, AddSaturate64(MulSaturate64(6, n), 12));
    ailment.chance = AddSaturate(ailment.chance, AddSaturate64(MulSaturate64(320, n), 500));
}

void Spell87Impact(CSpell& spell) {
    if (CUnit* actor = spell.ActorUnit()) {
        actor->buffs[rules4::kBuffFullCounter].value = 0;
        actor->buffs[rules4::kBuffFullCounter].turns = 0;
    }
}

void Spell89Cast(CSpell& spell) {
    CUnit* actor = spell.ActorUnit();
    if (!actor || !spell.ActorSlotHasSkill(2284)) return;
    const int64_t n = rules4::CounterOrFull(*actor);
    spell.damageRatio = AddSaturate(spell.damageRatio, MulMulDivSaturate64(spell.damageRatio, n, 4, 100));
}

void Spell89Impact(CSpell& spell) {
    CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    rules4::Spend(*actor, 1);
    if (!spell.ActorSlotHasSkill(2284)) return;
    int n = 0;
    if (plat::Rand(99) < 40)
        n = 2;
    else if (plat::Rand(99) < 40)
        n = 1;
    // Added even when nothing was drawn: the call is what the battle records.
    spell.battle->AddBuff(spell.battle->actorSlot, rules4::kBuffCounter, n, 0, 1);
}

void Spell90Impact(CSpell& spell) {
    CUnit* actor = spell.ActorUnit();
    if (!actor || !spell.ActorSlotHasSkill(2272) || actor->buffs[rules4::kBuffCounter].value < 9) return;
    actor->buffs[rules4::kBuffCounter].value = 0;
    spell.effects[rules4::kBuffCounter].amount = 0;
    spell.effects[rules4::kBuffCounter].chance = 0;
    SpellEffectEntry& full = spell.effects[rules4::kBuffFullCounter];
    full.amount = spell.ActorSlotHasSkill(2275) ? 5 : 4;
    full.chance = 10000;
}

} // namespace character3_5
