// The rules character 2's spells share: the raises spells 42 and 43 learn from spells 44 to 47, and the caster's
// guard of spells 44 to 48.
#include "spells/c01_02/Character2.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"

namespace character2 {

// Turns two tables of stat raises into effect entries and puts a damage guard on the caster. A
// raise is one AddEffect per non-zero buff id, as the fixed-size arrays are padded with 0.
// AddOwnRaise looks up the row of one spell, while AddLearnedRaises walks its whole table and
// takes the rows whose spell the actor has; GuardCaster works on the battle's buffs directly.
struct OwnRaise {
    int spellId;
    int buffs[5];
    int amount;
    int skill, skillAmount; // the skill adds to the amount only
};
constexpr OwnRaise kOwnRaises[] = {
    {.spellId = 44, .buffs = {41, 43}, .amount = 22, .skill = 2156, .skillAmount = 8},
    {.spellId = 45, .buffs = {40, 42}, .amount = 15, .skill = 2157, .skillAmount = 7},
    {.spellId = 46, .buffs = {44}, .amount = 22, .skill = 2158, .skillAmount = 8},
    {.spellId = 47, .buffs = {45}, .amount = 15, .skill = 2159, .skillAmount = 8},
    {.spellId = 48, .buffs = {40, 41, 42, 43, 44}, .amount = 24, .skill = 2162, .skillAmount = 8},
};

void AddOwnRaise(CSpell& spell, int spellId) {
    for (const OwnRaise& raise : kOwnRaises) {
        if (raise.spellId != spellId) continue;
        for (int buff : raise.buffs)
            if (buff != 0) spell.AddEffect(buff, raise.amount, 0, 10000);
        // The skill's part goes in as entries of its own after the base ones: spell 44 with skill
        // 2156 enters 22 and then 8 for buffs 41 and 43.
        if (!spell.ActorHasSkill(raise.skill)) return;
        for (int buff : raise.buffs)
            if (buff != 0) spell.AddEffect(buff, raise.skillAmount, 0, 0);
    }
}

struct LearnedRaise {
    int spellId;
    int buffs[2];
    int amount;
};
// Spell 47's raise comes out larger here than the 15 it gives itself.
constexpr LearnedRaise kLearnedRaises[] = {
    {.spellId = 44, .buffs = {41, 43}, .amount = 22},
    {.spellId = 45, .buffs = {40, 42}, .amount = 15},
    {.spellId = 46, .buffs = {44, 0}, .amount = 22},
    {.spellId = 47, .buffs = {45, 0}, .amount = 22},
};

void AddLearnedRaises(CSpell& spell) {
    if (!spell.ActorHasSkill(2155)) return;
    for (const LearnedRaise& raise : kLearnedRaises) {
        // The spell ids serve as skill ids here. An actor with 44 and 46 gets 22 on buffs 41, 43
        // and 44; skills 2156 to 2159 play no part.
        if (!spell.ActorHasSkill(raise.spellId)) continue;
        for (int buff : raise.buffs)
            if (buff != 0) spell.AddEffect(buff, raise.amount, 0, 10000);
    }
}

void GuardCaster(CSpell& spell) {
    CBattle* battle = spell.battle;
    if (!battle) return;
    // Skill 2161 is asked first and shuts out 2160, so an actor with both gets -25, not -40.
    if (spell.ActorSlotHasSkill(2161))
        battle->AddBuff(battle->actorSlot, buff::kDamageTakenPercent, -25, 1, 1);
    else if (spell.ActorSlotHasSkill(2160))
        battle->AddBuff(battle->actorSlot, buff::kDamageTakenPercent, -15, 1, 1);
}

} // namespace character2
