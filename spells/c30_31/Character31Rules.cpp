// The cast and impact rules of character 31's spells: the two marker chains and the skill bonuses along them.
#include "spells/c30_31/Character31.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/SafeMath.h"

namespace character31 {

namespace character31rules {

void CyanPopup(CBattle& b, int slot, int skillId, std::u16string_view format) {
    b.ShowRulePopup(slot, b.SkillName(skillId), 99, format, 175, 255, 255);
}

// Asks about the acting unit, even where the bonus or popup then goes to another slot.
bool Has(const CBattle& b, int skillId) {
    return b.HasSkill(b.actorSlot, skillId) >= 1;
}

// The percent of pending damage a lowered modifier g (< 0) adds: 10 plus half the lowering.
int64_t LoweredBonus(int64_t damage, int64_t g) {
    // A modifier of -30 gives 10 + 15 = 25 percent, so 1000 damage adds 250. Division truncates
    // toward zero: -5 gives 12 percent. The caller must have checked that g is negative.
    return MulDivSaturate64(damage, 10 - g / 2, 100);
}

} // namespace character31rules

using namespace character31rules;

// Clears turns and value together, directly on the unit, so neither is left behind. Without an
// actor it does nothing.
void EndActorMarker(CSpell& s, int buffId) {
    CUnit* actor = s.ActorUnit();
    if (!actor) return;
    actor->buffs[buffId].turns = 0;
    actor->buffs[buffId].value = 0;
}

void GiveActorMarker(CSpell& s, int buffId) {
    if (s.battle) s.battle->AddBuff(s.battle->actorSlot, buffId, 1, 0, 1);
}

// Moves the actor from the plate marker to the pressed one whether or not it has skill 3611; the
// skill only adds the second DEF lowering on the enemies hit.
void PlateImpact(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    EndActorMarker(s, kMarkerPlate);
    GiveActorMarker(s, kMarkerPressed);
    if (!Has(b, 3611)) return;
    // Reads the DEF modifiers as they stand before this action's own effect table.
    for (int i = SLOT_ENEMY_FIRST; i < UNIT_SLOT_COUNT; ++i) {
        if (b.targetFlags[i] < 1) continue;
        const int def = b.GetBuff(i, buff::kDefPercent);
        // The target needs a DEF modifier of -32 or lower, and a second lowering of -10 or beyond
        // shuts it out; one at -9 still gets another. The amount is a tenth, truncated: -45 gives
        // -4.
        if (def > -32 || b.GetBuff(i, kBuffSecondDef) < -9) continue;
        b.AddBuff(i, kBuffSecondDef, def / 10, 0, 1);
        CyanPopup(b, i, 3611, u"%s %s");
    }
}

void CrushImpact(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    EndActorMarker(s, kMarkerPlate);
    GiveActorMarker(s, kMarkerPressed);
    b.AddBuff(a, buff::kAtkPercent, 16, 0, 1);
    b.AddBuff(a, buff::kDefPercent, 16, 0, 1);
    if (!Has(b, 3604)) return;
    const bool strong = Has(b, 3605);
    // Skill 3605 only strengthens 3604 and has no effect here without it.
    const int amount = strong ? 3 : 2, cap = strong ? 12 : 8;
    // The cap is tested before the add and on ATK alone: at 7 with a cap of 8 the actor still gets
    // 2 more, and DEF goes along unchecked.
    if (b.GetBuff(a, kBuffSecondAtk) >= cap) return;
    b.AddBuff(a, kBuffSecondAtk, amount, 0, 1);
    b.AddBuff(a, kBuffSecondDef, amount, 0, 1);
    CyanPopup(b, a, 3604, u"%s %s");
}

void TriplePlateImpact(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int t = b.targetSlot;
    // A slot out of range counts as a miss. The range tests come first so that targetFlags is not
    // indexed outside its bounds.
    const bool missed = t < 0 || t >= UNIT_SLOT_COUNT || b.targetFlags[t] <= 0;
    // The chance is rolled only for a missed target with the skill.
    if (Has(b, 3609) && missed && plat::Rand(99) < 50) {
        CyanPopup(b, b.actorSlot, 3609, u"%s %s");
        // Leaving here is what keeps the pressed marker. A hit, a failed roll or a missing skill
        // falls through and spends it.
        return;
    }
    EndActorMarker(s, kMarkerPressed);
}

// The bonus needs both skill 3607 and at least three enemy slots counted; otherwise the spell
// keeps its base power and ratio.
void DrillCast(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    if (!Has(b, 3607) || b.CountEnemySlots() < 3) return;
    s.power[0] = AddSaturate(s.power[0], 20);
    s.damageRatio = AddSaturate(s.damageRatio, 100);
    CyanPopup(b, b.actorSlot, 3607, u"%s %s");
}

// Ailments feed power and lowered stats feed the damage ratio, 10 for each one. A target with two
// ailments and one lowered stat gives 20 power and 10 ratio. Skill 3615 adds the actor's own
// counts on top in the same way.
void GatherCast(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int a = b.actorSlot, t = b.targetSlot;
    const int targetAilments = b.CountAilments(t), targetDowns = b.CountStatDowns(t);
    if (targetAilments >= 1) s.power[0] = AddSaturate(s.power[0], 10 * targetAilments);
    if (targetDowns >= 1) s.damageRatio = AddSaturate(s.damageRatio, 10 * targetDowns);
    if (!Has(b, 3615)) return;
    const int ownAilments = b.CountAilments(a), ownDowns = b.CountStatDowns(a);
    if (ownAilments >= 1) s.power[0] = AddSaturate(s.power[0], 10 * ownAilments);
    if (ownDowns >= 1) s.damageRatio = AddSaturate(s.damageRatio, 10 * ownDowns);
    // The popup appears only if the actor's own state added something; the target's share shows
    // none.
    if (ownAilments >= 1 || ownDowns >= 1) CyanPopup(b, a, 3615, u"%s %s");
}

// Raises three entries of the spell's own effect table. Amounts grow by a truncated quarter, so 30
// becomes 37 and amounts of 1 to 3 stay as they are; chances rise by a flat 10.
void FlatRingCast(CSpell& s) {
    if (!s.battle || !Has(*s.battle, 3623)) return;
    constexpr int kAilments[] = {11, 12, 15};
    for (int id : kAilments)
        s.effects[id].amount = AddSaturate(s.effects[id].amount, s.effects[id].amount / 4);
    for (int id : kAilments)
        s.effects[id].chance = AddSaturate(s.effects[id].chance, 10);
    CyanPopup(*s.battle, s.battle->actorSlot, 3623, u"%s %s");
}

// Needs no battle test of its own, because both helpers check what they use.
void LightImpact(CSpell& s) {
    EndActorMarker(s, kMarkerCut);
    GiveActorMarker(s, kMarkerLight);
}

void ShadowCast(CSpell& s) {
    if (!s.battle || s.battle->HasSkill(s.battle->actorSlot, 3622) != 1) return;
    // One roll decides for both effects, so their turns are lengthened together or not at all.
    if (plat::Rand(99) >= 50) return;
    s.effects[buff::kDamageTakenPercent].turns = AddSaturate(s.effects[buff::kDamageTakenPercent].turns, 1);
    s.effects[buff::kDamageDealtPercent].turns = AddSaturate(s.effects[buff::kDamageDealtPercent].turns, 1);
    CyanPopup(*s.battle, s.battle->actorSlot, 3622, u"%s %s");
}

// The light marker is ended before the battle test and regardless of skills. The two skill bonuses
// are independent of each other.
void StormImpact(CSpell& s) {
    EndActorMarker(s, kMarkerLight);
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    constexpr int kModifiers[] = {buff::kSpdPercent, buff::kAccPercent, buff::kEvaPercent};
    // Comes before the damage pass below, so the actor's own modifiers are read there with these
    // raises already requested.
    if (Has(b, 3627)) {
        for (int id : kModifiers)
            b.AddBuff(a, id, 20, 0, 1);
        CyanPopup(b, a, 3627, u"%s %s");
    }
    if (!Has(b, 3628)) return;
    // Every slot with damage to take, whatever its side.
    for (int i = 0; i < UNIT_SLOT_COUNT; ++i) {
        // A reference into the battle's table, so the raise is written straight into the pending
        // damage.
        int64_t& damage = b.pendingDamage[i];
        if (damage < 1) continue;
        bool lowered = false;
        for (int id : kModifiers) {
            const int64_t g = b.GetBuff(i, id);
            if (g >= 0) continue;
            // The raises compound, as each one works on the damage already raised: 1000 with two
            // modifiers at -20 becomes 1200 and then 1440, not 1400.
            damage = AddSaturate64(damage, LoweredBonus(damage, g));
            lowered = true;
        }
        // One popup per slot, however many of its modifiers were lowered.
        if (lowered) CyanPopup(b, i, 3628, u"%s %s");
    }
}

} // namespace character31
