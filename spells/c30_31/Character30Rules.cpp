// Character 30's markers pass from spell to spell: 601/604 lay 378/380 on the units hit, 602/603/611 spend 378
// (and 380) for 379, 605/606 spend 380 for the countdowns 381..383, 612 turns 379/381 back into 378/380.
#include "spells/c30_31/Character30Rules.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "system/SafeMath.h"

namespace character30 {

namespace rules30 {

// One effect of one class. Rows are matched by classId, so a class may have several rows or none,
// and the other four values go to AddEffect as they stand.
struct EntryRow {
    int classId, buffId, amount, turns, chance;
};

// Effects are added in table order. Classes without a row, such as 602, 607, 611, 612, 614 and
// 615, get nothing from here; what they do comes from Cast and Impact.
constexpr EntryRow kEntries[] = {
    {.classId = 601, .buffId = 378, .amount = 1, .turns = 0, .chance = 10000},
    {.classId = 603, .buffId = 13, .amount = 100, .turns = 0, .chance = 70},
    {.classId = 603, .buffId = 14, .amount = 10000, .turns = 0, .chance = 70},
    {.classId = 604, .buffId = 380, .amount = 1, .turns = 0, .chance = 10000},
    {.classId = 605, .buffId = 381, .amount = 2, .turns = 0, .chance = 10000},
    {.classId = 605, .buffId = 382, .amount = 1, .turns = 0, .chance = 10000},
    {.classId = 606, .buffId = 381, .amount = 3, .turns = 0, .chance = 10000},
    {.classId = 606, .buffId = 383, .amount = 2, .turns = 0, .chance = 10000},
    {.classId = 608, .buffId = 40, .amount = -16, .turns = 0, .chance = 48},
    {.classId = 608, .buffId = 46, .amount = -16, .turns = 0, .chance = 72},
    {.classId = 609, .buffId = 40, .amount = 30, .turns = 0, .chance = 10000},
    {.classId = 609, .buffId = 41, .amount = 30, .turns = 0, .chance = 10000},
    {.classId = 609, .buffId = 42, .amount = 30, .turns = 0, .chance = 10000},
    {.classId = 609, .buffId = 43, .amount = 30, .turns = 0, .chance = 10000},
    {.classId = 610, .buffId = 89, .amount = 20, .turns = 1, .chance = 10000},
    {.classId = 610, .buffId = 90, .amount = -12, .turns = 1, .chance = 10000},
    {.classId = 610, .buffId = 45, .amount = -16, .turns = 0, .chance = 60},
    {.classId = 610, .buffId = 46, .amount = -24, .turns = 0, .chance = 90},
    {.classId = 616, .buffId = 41, .amount = 8, .turns = 0, .chance = 10000},
    {.classId = 616, .buffId = 43, .amount = 8, .turns = 0, .chance = 10000},
    {.classId = 616, .buffId = 44, .amount = 12, .turns = 0, .chance = 10000},
    {.classId = 617, .buffId = 40, .amount = 10, .turns = 0, .chance = 10000},
};

// Lists the classes with the medium cut-in; any id not named, including an unknown one, gets the
// short one.
int CutIn(int classId) {
    switch (classId) {
    case 604:
    case 605:
    case 606:
    case 608:
    case 610:
    case 614:
    case 615:
    case 616:
    case 617:
        return CUTIN_MEDIUM;
    default:
        return CUTIN_SHORT;
    }
}

// A marker of the actor ended in place: no popup, nothing recorded.
void EndActorBuff(CSpell& spell, int buffId) {
    CUnit* unit = spell.ActorUnit();
    if (!unit) return;
    unit->buffs[buffId].turns = 0;
    unit->buffs[buffId].value = 0;
}

// Without a battle the answer is 0, which the callers' tests for at least 1 read as the marker
// being absent.
int ActorBuff(const CSpell& spell, int buffId) {
    return spell.battle ? spell.battle->GetBuff(spell.battle->actorSlot, buffId) : 0;
}

void GiveActor(CSpell& spell, int buffId, int amount, int turns) {
    if (spell.battle) spell.battle->AddBuff(spell.battle->actorSlot, buffId, amount, turns, 1);
}

// Passes when the draw lies below the percentage: with 30, a draw of 29 succeeds and 30 fails.
bool Roll(int percent) {
    return SpellRand(99) < percent;
}

} // namespace rules30

// Binds the spell first and then adds the class's rows. The cut-in and the rows go by classId,
// while spellId is just handed on to Bind, so the two ids may differ.
void Build(CSpell& spell, CBattle* battle, int spellId, int param, int classId) {
    spell.Bind(battle, spellId, param, rules30::CutIn(classId));
    for (const rules30::EntryRow& e : rules30::kEntries)
        if (e.classId == classId) spell.AddEffect(e.buffId, e.amount, e.turns, e.chance);
}

// Adds the actor's skill bonuses on top of what Build entered. A case whose condition fails
// returns before it changes power, ratio or effects, so a cast without the skill keeps the plain
// table values.
void Cast(CSpell& spell, int classId) {
    switch (classId) {
    case 602:
        if (!spell.ActorSlotHasSkill(3552)) return;
        spell.power[0] = AddSaturate(spell.power[0], 20);
        spell.AddEffect(14, 20000, 0, 50);
        // The extra point on 379 has no chance of its own, so the battle never applies it.
        if (rules30::Roll(30)) spell.AddEffect(379, 1, 0, 0);
        spell.ActorSkillPopup(3552, PopupColour::Cyan, u"%s %s");
        return;
    case 603:
        if (!spell.ActorSlotHasSkill(3552)) return;
        spell.damageRatio = AddSaturate(spell.damageRatio, 40);
        // Build has already entered 13 and 14 for this class with a chance of 70. These calls
        // bring an amount of 0 and a chance of 30, so they concern the chance and not the
        // strength.
        spell.AddEffect(13, 0, 0, 30);
        spell.AddEffect(14, 0, 0, 30);
        if (rules30::Roll(50)) spell.AddEffect(379, 1, 0, 0);
        spell.ActorSkillPopup(3553, PopupColour::Cyan, u"%s %s");
        return;
    case 605:
        // The skill is tested first, so the random draw is made just for actors who have it;
        // swapping the operands would use up a draw on other casts too.
        if (spell.ActorSlotHasSkill(3585) && rules30::Roll(25)) spell.AddEffect(381, 1, 0, 0);
        return;
    case 606:
        if (spell.ActorSlotHasSkill(3584) && rules30::Roll(50)) spell.AddEffect(381, 1, 0, 0);
        return;
    case 607:
        // Needs both the skill and at least one point of marker 381 on the actor. Cast only reads
        // the marker; it is cleared in Impact, by 612.
        if (!spell.ActorSlotHasSkill(3573) || rules30::ActorBuff(spell, 381) < 1) return;
        spell.power[0] = AddSaturate(spell.power[0], 20);
        spell.AddEffect(buff::kSpdPercent, -12, 0, 50);
        spell.AddEffect(buff::kEvaPercent, -12, 0, 50);
        spell.ActorSkillPopup(607, PopupColour::Cyan, u"%s %s");
        return;
    case 609:
        if (!spell.ActorSlotHasSkill(3580) || rules30::ActorBuff(spell, 381) < 1) return;
        // Walks the buff ids from attack to mind as a run of numbers, so it depends on those
        // constants staying consecutive.
        for (int b = buff::kAtkPercent; b <= buff::kMndPercent; ++b)
            spell.AddEffect(b, 10, 0, 0);
        spell.ActorSkillPopup(3580, PopupColour::Cyan, u"%s %s");
        return;
    case 614:
        if (!spell.ActorSlotHasSkill(3585)) return;
        spell.power[0] = AddSaturate(spell.power[0], 12);
        spell.AddEffect(buff::kDamageTakenPercent, 16, 1, 10000);
        return;
    case 615:
        if (!spell.ActorSlotHasSkill(3584)) return;
        spell.damageRatio = AddSaturate(spell.damageRatio, 40);
        spell.AddEffect(buff::kAccPercent, -10, 0, 80);
        spell.AddEffect(buff::kEvaPercent, -24, 0, 80);
        spell.AddEffect(buff::kDamageTakenPercent, 12, 1, 10000);
        return;
    default:
        return;
    }
}

// Works on the actor, not on the target, and does nothing when there is no actor unit. Old markers
// are ended before new ones are given, so the hand-over does not leave both forms standing.
void Impact(CSpell& spell, int classId) {
    if (!spell.ActorUnit()) return;
    switch (classId) {
    case 602:
    case 603:
        rules30::EndActorBuff(spell, 378);
        // 602 gives 2 points of marker 379 and 603 gives 3; 611 below spends both markers and
        // gives 4.
        rules30::GiveActor(spell, 379, classId == 602 ? 2 : 3, 0);
        return;
    case 605:
    case 606:
        // Just spends 380. The countdowns that replace it are effect rows of these classes: 381
        // and 382 for 605, 381 and 383 for 606.
        rules30::EndActorBuff(spell, 380);
        return;
    case 611:
        rules30::EndActorBuff(spell, 378);
        rules30::EndActorBuff(spell, 380);
        rules30::GiveActor(spell, 379, 4, 0);
        rules30::GiveActor(spell, 819, 4, 0);
        return;
    case 612:
        // Both conversions run when the actor holds both countdowns.
        if (rules30::ActorBuff(spell, 379) >= 1) {
            // The marker is read before it is cleared; ending it ahead of the test would make the
            // conversion impossible.
            rules30::EndActorBuff(spell, 379);
            rules30::GiveActor(spell, 378, 1, 0);
            rules30::GiveActor(spell, buff::kDamageDealtPercent, 40, 1);
        }
        // Independent of the branch above, which does not touch 381, so the order of the two
        // conversions does not change which of them run.
        if (rules30::ActorBuff(spell, 381) >= 1) {
            rules30::EndActorBuff(spell, 381);
            rules30::GiveActor(spell, 380, 1, 0);
            rules30::GiveActor(spell, buff::kDamageTakenPercent, -33, 1);
            rules30::GiveActor(spell, buff::kAccPercent, 50, 0);
        }
        return;
    default:
        return;
    }
}

} // namespace character30
