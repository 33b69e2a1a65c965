// The numbers and rules of character 21's spells: two counters filled by thrusts and spent on stronger blows,
// guards and drains.
#include "spells/c21_22/Character21.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character21 {

namespace character21_rules {

constexpr int kAlways = 10000;
constexpr int kLineMpGained = 96;
constexpr int kRangeOpposingRow = 10;
constexpr int kBuffRegen = 88;
constexpr int kBuffDrain = 112;

// The value of a buff on the actor's unit (0 without one).
int64_t ActorBuff(const CSpell& spell, int buffId) {
    // A missing unit reads as 0, so the percent rolls made against this value fail instead of
    // dereferencing null.
    const CUnit* unit = spell.ActorUnit();
    return unit ? unit->buffs[buffId].value : 0;
}

// Positive amounts fill a counter and negative ones spend it. The actor is looked up again on each
// call, so without a unit the change is dropped.
void ChangeCounter(CSpell& spell, int buffId, int amount) {
    if (spell.ActorUnit()) spell.battle->AddBuff(spell.battle->actorSlot, buffId, amount, 0, 1);
}

// The MP a wedge gives back: 2 for every damaged enemy, 2 more for each whose DEF is lowered when asked.
void RegainMp(CSpell& spell, int skillId, bool lowDefBonus) {
    if (!spell.ActorSlotHasSkill(skillId)) return;
    CBattle& b = *spell.battle;
    int n = 0;
    // The count comes from pendingDamage, so this has to run while that damage is still recorded
    // in the battle. Three damaged enemies give 6; if one of them also has a negative DEF buff and
    // the bonus is asked for, the total is 8.
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot) {
        const CUnit* unit = spell.UnitAt(slot);
        if (!unit || b.pendingDamage[slot] < 1) continue;
        n += 2;
        if (lowDefBonus && unit->buffs[buff::kDefPercent].value < 0) n += 2;
    }
    // With no enemy damaged there is neither an MP change nor a popup showing 0.
    if (n < 1) return;
    const int slot = b.actorSlot;
    b.ChangeMp(slot, n);
    // The MP has already been changed here; without a system only the popup is left out.
    if (spell.system)
        spell.system->AddPopupText(CGameSystem::SlotScreenX(slot), CGameSystem::SlotScreenY(slot),
                                   spell.system->fonts[FONT_EDGE_26], 50, 255, 200, u"%s %d",
                                   b.texts.Get(kLineMpGained), n);
}

// Spell 422: a fifth turn doubles down, and the first counter sharpens the thrust.
void CastTripleSpear(CSpell& spell) {
    const CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    const int64_t gauge = actor->buffs[kBuffHitGauge].value;
    // This test stands before the gauge check, so it works with an empty counter. A turn count of
    // 0 passes as well as 5, 10 and so on.
    if (spell.ActorSlotHasSkill(3114) && actor->turnCount % 5 == 0) {
        spell.damageRatio = AddSaturate(spell.damageRatio, 100);
        spell.ActorSkillPopup(3114, PopupColour::Cyan, u"%s %s");
    }
    // Below 6, gauge / 6 is 0, so the hit and defense steps further down would change nothing and
    // still show their popups.
    if (gauge < 6) return;
    if (spell.ActorSlotHasSkill(3111)) {
        // This scales the ratio after the fifth-turn bonus, so the order matters. With a gauge of
        // 33, a ratio of 100 gains 550 / 100 = 5, but a ratio already raised to 200 gains 1100 /
        // 100 = 11.
        spell.damageRatio = SaturateInt(spell.damageRatio + MulDivSaturate64(spell.damageRatio, gauge, 6) / 100);
        spell.ActorSkillPopup(3111, PopupColour::Cyan, u"%s %s");
    }
    if (spell.ActorSlotHasSkill(3112)) {
        // One point for every full 6 in the counter: a gauge of 33 gives 5. The defense step below
        // takes off the same number.
        spell.hitBonus = SaturateInt(spell.hitBonus + gauge / 6);
        spell.ActorSkillPopup(3112, PopupColour::Cyan, u"%s %s");
    }
    if (spell.ActorSlotHasSkill(3113)) {
        spell.defense[0] = SaturateInt(spell.defense[0] - gauge / 6);
        spell.ActorSkillPopup(3113, PopupColour::Cyan, u"%s %s");
    }
}

// Spell 423: chances against each counter.
void CastCrossingSpears(CSpell& spell) {
    // The roll runs from 0 to 99, so the counter acts as a percent chance: a value of 33 passes on
    // rolls 0 to 32. The roll is made only when the skill is held. The counter is just read here;
    // ImpactRule spends it.
    if (spell.ActorSlotHasSkill(3109) && SpellRand(99) < ActorBuff(spell, kBuffHitGauge)) {
        spell.defense[0] /= 2;
        spell.ActorSkillPopup(3109, PopupColour::Cyan, u"%s %s");
    }
    // A separate roll against the other counter, so both bonuses can come in one cast.
    if (spell.ActorSlotHasSkill(3110) && SpellRand(99) < ActorBuff(spell, kBuffHurtGauge)) {
        spell.power[0] = AddSaturate(spell.power[0], 25);
        spell.elementFlags[6] = 1;
        spell.range = kRangeOpposingRow;
        spell.ActorSkillPopup(3110, PopupColour::Cyan, u"%s %s");
    }
}

// Spell 427: the actor's lowered stats raise the blow, and its ailments go over to the targets.
void CastHandOver(CSpell& spell) {
    CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    // Each lowered stat adds 40 to the ratio: three of them add 120. The lowered stats themselves
    // stay on the actor.
    const int lowered = spell.battle->CountStatDowns(spell.battle->actorSlot);
    if (lowered >= 1) spell.damageRatio = AddSaturate(spell.damageRatio, 40 * lowered);
    const bool sure = spell.ActorSlotHasSkill(3137);
    // Buffs 10 to 15 are the ones handed over. Each is added to whatever the spell's own effect
    // entry with the same number already holds.
    for (int buffId = 10; buffId <= 15; ++buffId) {
        UnitBuff& ailment = actor->buffs[buffId];
        if (ailment.value < 1) continue;
        SpellEffectEntry& e = spell.effects[buffId];
        // The value must be copied before the lines below clear it, otherwise the targets would be
        // given 0.
        e.amount = SaturateInt(int64_t{e.amount} + ailment.value);
        e.chance = AddSaturate(e.chance, 88);
        // The actor loses the ailment at cast time, whatever the effect's chance later yields on a
        // target.
        ailment.turns = 0;
        ailment.value = 0;
        // 88 plus 12 brings an entry that started at chance 0 to 100.
        if (sure) e.chance = AddSaturate(e.chance, 12);
    }
}

} // namespace character21_rules

// Spells 421 to 425, like unknown numbers, fall through to no cut-in.
int CutInOf(int spellId) {
    switch (spellId) {
    case 426:
    case 427:
    case 428:
    case 429:
    case 430:
    case 431:
    case 433:
        return CUTIN_SHORT;
    case 432:
        return CUTIN_MEDIUM;
    default:
        return CUTIN_NONE;
    }
}

void SetUpNumbers(CSpell& spell) {
    using namespace character21_rules;
    switch (spell.spellId) {
    case 421:
        if (spell.ActorHasSkill(3102)) spell.AddEffect(13, 1, 0, 48);
        break;
    case 427:
        // The skill moves half of the drain to the party share: 8 becomes 4 and 4, so the sum is
        // unchanged. The subtraction relies on the assignment just before it.
        spell.drainPercent = 8;
        if (spell.ActorHasSkill(3136)) {
            spell.drainPercent -= 4;
            spell.partyDrainPercent += 4;
        }
        break;
    case 428:
        for (int buffId : {40, 41, 43, 44})
            spell.AddEffect(buffId, 36, 0, kAlways);
        break;
    case 429:
        spell.AddEffect(89, -16, 2, kAlways);
        spell.AddEffect(90, 24, 2, kAlways);
        break;
    case 430:
        // Amount and turns are assigned, which replaces what the entry held; the AddEffect call
        // then passes 0 for both and supplies the chance.
        spell.effects[kBuffDrain].amount = 10;
        spell.effects[kBuffDrain].turns = 3;
        spell.AddEffect(kBuffDrain, 0, 0, kAlways);
        break;
    case 431:
        spell.AddEffect(kBuffRegen, 15, 4, kAlways);
        break;
    case 432:
        spell.AddEffect(359, 2, 0, kAlways);
        if (spell.ActorHasSkill(3126)) spell.AddEffect(359, 1, 0, 0);
        break;
    case 433:
        spell.AddEffect(360, 2, 0, kAlways);
        if (spell.ActorHasSkill(3139)) spell.AddEffect(360, 1, 0, 0);
        break;
    default:
        break;
    }
}

void CastRule(CSpell& spell) {
    using namespace character21_rules;
    // The helpers called from here dereference spell.battle without testing it, so this check must
    // stay ahead of the switch.
    if (!spell.battle) return;
    switch (spell.spellId) {
    case 422:
        CastTripleSpear(spell);
        break;
    case 423:
        CastCrossingSpears(spell);
        break;
    case 424:
        if (spell.ActorSlotHasSkill(3127)) {
            const int n = spell.battle->CountAilments(spell.battle->actorSlot);
            if (n >= 1) {
                // Each ailment on the actor adds 30: two of them add 60.
                spell.damageRatio = AddSaturate(spell.damageRatio, 30 * n);
                spell.ActorSkillPopup(3127, PopupColour::Cyan, u"%s %s");
            }
        }
        break;
    case 427:
        CastHandOver(spell);
        break;
    case 429:
        if (spell.ActorSlotHasSkill(3107) && SpellRand(99) < ActorBuff(spell, kBuffHitGauge)) {
            // One roll lengthens both effects, so the lowering and the raising that SetUpNumbers
            // pairs keep the same duration.
            spell.effects[89].turns = AddSaturate(spell.effects[89].turns, 1);
            spell.effects[90].turns = AddSaturate(spell.effects[90].turns, 1);
            spell.ActorSkillPopup(3107, PopupColour::Cyan, u"%s %s");
        }
        break;
    default:
        break;
    }
}

void ImpactRule(CSpell& spell) {
    using namespace character21_rules;
    CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    CBattle& b = *spell.battle;
    switch (spell.spellId) {
    case 421:
        if (spell.ActorSlotHasSkill(3101)) ChangeCounter(spell, kBuffHitGauge, 6);
        break;
    case 422:
        // The cost is taken whether or not the actor holds the skills that CastTripleSpear
        // rewards.
        ChangeCounter(spell, kBuffHitGauge, -33);
        break;
    case 423:
        ChangeCounter(spell, kBuffHitGauge, -50);
        break;
    case 424:
        if (spell.ActorSlotHasSkill(3128)) ChangeCounter(spell, kBuffHurtGauge, 6);
        break;
    case 425:
        ChangeCounter(spell, kBuffHurtGauge, -30);
        RegainMp(spell, 3134, false);
        break;
    case 426:
        ChangeCounter(spell, kBuffHurtGauge, -50);
        RegainMp(spell, 3135, true);
        break;
    case 427:
        ChangeCounter(spell, kBuffHurtGauge, -100);
        break;
    case 428: {
        // On every third turn, turn 0 included, the skill lowers the cost from 50 to 25.
        const bool halved = spell.ActorSlotHasSkill(3108) && actor->turnCount % 3 == 0;
        ChangeCounter(spell, kBuffHitGauge, halved ? -25 : -50);
        break;
    }
    case 429:
        ChangeCounter(spell, kBuffHitGauge, -16);
        break;
    case 430: {
        ChangeCounter(spell, kBuffHurtGauge, -40);
        if (!spell.ActorSlotHasSkill(3133)) break;
        bool shared = false;
        // The loop covers the slots before the reserve, skipping the actor and empty slots. The
        // popup appears only if somebody received the buff.
        for (int slot = 0; slot < SLOT_RESERVE_FIRST; ++slot) {
            if (slot == b.actorSlot || !spell.UnitAt(slot)) continue;
            b.AddBuff(slot, kBuffDrain, 3, 4, 1);
            shared = true;
        }
        if (shared) spell.ActorSkillPopup(3133, PopupColour::Cyan, u"%s %s");
        break;
    }
    case 431:
        // Paid in blood, written straight to the HP: no heal cap or knock-out rule applies.
        actor->hp -= actor->stats[STAT_MAX_HP] / 2;
        // The cost is half the maximum HP, not the current HP, so it can exceed what is left: with
        // 1000 maximum and 300 current, 300 - 500 = -200 is lifted to 1.
        if (actor->hp < 1) actor->hp = 1;
        ChangeCounter(spell, kBuffHurtGauge, spell.ActorSlotHasSkill(3138) ? 66 : 50);
        break;
    case 432:
        ChangeCounter(spell, kBuffHitGauge, -100);
        ChangeCounter(spell, kBuffHurtGauge, -100);
        break;
    case 433:
        ChangeCounter(spell, kBuffHitGauge, -80);
        ChangeCounter(spell, kBuffHurtGauge, -80);
        break;
    default:
        break;
    }
}

} // namespace character21
