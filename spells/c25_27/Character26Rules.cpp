// The cast and impact rules of character 26's spells: bonuses against lowered MAG and ACC modifiers, the relief of
// lowered stats and the skill gains that follow.
#include "spells/c25_27/Character26.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "system/SafeMath.h"

namespace character26 {

namespace character26rules {

// Functions that bend a spell's numbers around the battle, holding no state of their own and
// returning early when the spell has no battle. The cast functions read the target's or actor's
// state and raise fields of CSpell such as damageRatio and power[1]; the impact functions work on
// what the battle holds per slot, chiefly pendingDamage and the units' buffs. Skill ids of the
// actor decide which bonuses apply, and a popup names the skill behind a bonus. Sums and scalings
// of the bonuses mostly go through saturating helpers, so extreme modifiers stop at the type's
// limit instead of wrapping.
constexpr int kLineActed = 99;

void PopupAt(CBattle& b, int slot, int skillId, std::u16string_view format) {
    b.ShowRulePopup(slot, b.SkillName(skillId), kLineActed, format, 175, 255, 255);
}

bool ActorSkill(const CBattle& b, int skillId) {
    return b.HasSkill(b.actorSlot, skillId) == 1;
}

// A modifier of the target read straight from its buff table (0 without a target).
int64_t TargetBuff(const CSpell& s, int buffId) {
    // A missing battle or unit reads as 0, so the callers' "below zero" tests fail without a null
    // check of their own.
    const CUnit* t = s.battle ? s.UnitAt(s.battle->targetSlot) : nullptr;
    return t ? t->buffs[buffId].value : 0;
}

// Guards indexing of pendingDamage, whose valid slots run from 0 to UNIT_SLOT_COUNT - 1.
bool InSlots(int slot) {
    return slot >= 0 && slot < UNIT_SLOT_COUNT;
}

} // namespace character26rules

using namespace character26rules;

// Three independent bonuses, each behind its own skill, so one cast can earn all three popups.
void LoweredTargetCast(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int t = b.targetSlot;
    if (const int64_t v = TargetBuff(s, buff::kMagPercent); ActorSkill(b, 3360) && v < 0) {
        // The lowering is negated and added as it stands: a MAG modifier of -40 raises damageRatio
        // by 40.
        s.damageRatio = AddSaturate(s.damageRatio, MulSaturate64(v, -1));
        PopupAt(b, t, 3360, u"%s %s");
    }
    if (const int64_t w = TargetBuff(s, buff::kAccPercent); ActorSkill(b, 3361) && w < 0) {
        s.power[1] = AddSaturate(s.power[1], MulSaturate64(w, -1));
        PopupAt(b, t, 3361, u"%s %s");
    }
    if (ActorSkill(b, 3363) && TargetBuff(s, buff::kAccPercent) < 0) {
        s.drainPercent = AddSaturate(s.drainPercent, 3);
        PopupAt(b, t, 3363, u"%s %s");
    }
}

// Grants the same MAG and ACC bonuses as LoweredTargetCast, but behind the single skill 3357, so
// both together show one popup.
void FocusedCast(CSpell& s) {
    if (!s.battle || !ActorSkill(*s.battle, 3357)) return;
    bool applied = false;
    if (const int64_t v = TargetBuff(s, buff::kMagPercent); v < 0) {
        s.damageRatio = AddSaturate(s.damageRatio, MulSaturate64(v, -1));
        applied = true;
    }
    if (const int64_t w = TargetBuff(s, buff::kAccPercent); w < 0) {
        s.power[1] = AddSaturate(s.power[1], MulSaturate64(w, -1));
        applied = true;
    }
    if (applied) PopupAt(*s.battle, s.battle->targetSlot, 3357, u"%s %s");
}

// Needs the pending damage to be settled already: it may halve it, then uses what remains to
// decide whether the target's lowerings change.
void FocusedImpact(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int t = b.targetSlot;
    if (!InSlots(t)) return;
    // Counts three conditions, the skill and the two lowerings. With fewer than two held, the
    // damage is halved.
    const int held = (ActorSkill(b, 3358) ? 1 : 0) + (TargetBuff(s, buff::kMagPercent) < 0 ? 1 : 0) +
                     (TargetBuff(s, buff::kAccPercent) < 0 ? 1 : 0);
    int64_t& damage = b.pendingDamage[t];
    // Damage of 1 is left alone, so halving never turns a hit into a miss and the check below
    // still passes.
    if (held < 2 && damage >= 2) damage /= 2;
    CUnit* target = s.UnitAt(t);
    if (damage < 1 || !target) return;
    // Percentage kept of each lowering: -30 becomes -24 at 80, or deepens to -33 at 110 with skill
    // 3359. Modifiers of zero or above are not touched.
    const int64_t f = ActorSkill(b, 3359) ? 110 : 80;
    for (int id : {buff::kMagPercent, buff::kAccPercent}) {
        int64_t& value = target->buffs[id].value;
        if (value < 0) value = MulDivSaturate64(value, f, 100);
    }
}

void ThirdTurnCast(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const CUnit* actor = s.ActorUnit();
    // A turnCount of 0 also passes the remainder test, as do 3, 6 and so on.
    if (!actor || !ActorSkill(b, 3351) || actor->turnCount % 3 != 0) return;
    // Adds a quarter of the current ratio, so 200 becomes 250; bonuses applied earlier are
    // therefore enlarged too.
    s.damageRatio = AddSaturate(s.damageRatio, s.damageRatio / 4);
    s.defense[1] = AddSaturate(s.defense[1], -25);
    PopupAt(b, b.actorSlot, 3351, u"%s %s");
}

void DeepenMagLowering(CSpell& s) {
    if (!s.battle || !ActorSkill(*s.battle, 3353)) return;
    CBattle& b = *s.battle;
    // Only targeted enemy slots count. The second modifier's gate is open at -7 and shut at -8.
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        // The second modifier is read by its whole value, the MAG modifier through its low 32 bits.
        if (b.targetFlags[slot] >= 1 && b.GetBuff(slot, buff::kMagPercent) <= -32 &&
            b.GetBuffValue(slot, kBuffSecondMag) > -8) {
            b.AddBuff(slot, kBuffSecondMag, -2, 0, 1);
            PopupAt(b, slot, 3353, u"%s %s");
        }
}

void BlindingImpact(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    if (ActorSkill(b, 3372)) {
        bool blinded = false;
        // One lowered target is enough, and several still give the actor a single extra turn
        // count. That count is what ThirdTurnCast tests, so going from 2 to 3 meets its condition.
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
            blinded = blinded || (b.targetFlags[slot] >= 1 && b.GetBuff(slot, buff::kAccPercent) < 0);
        if (CUnit* actor = s.ActorUnit(); blinded && actor) {
            actor->turnCount = AddSaturate(actor->turnCount, 1);
            PopupAt(b, a, 3372, u"%s %s");
        }
    }
    // The evasion gain does not depend on any target having lowered ACC.
    if (ActorSkill(b, 3374)) {
        b.AddBuff(a, buff::kEvaPercent, 16, 0, 1);
        PopupAt(b, a, 3374, u"%s %s");
    }
}

void BlindedDamage(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const auto blindedAndHurt = [&](int slot) {
        return b.pendingDamage[slot] > 0 && b.GetBuff(slot, buff::kAccPercent) < 0;
    };
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
        if (blindedAndHurt(slot)) b.pendingDamage[slot] = 0;
    int n = 0;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
        n += blindedAndHurt(slot) ? 1 : 0;
    if (n < 2) return;
    for (int64_t& damage : b.pendingDamage)
        if (damage > 0) damage = AddSaturate64(damage, MulDivSaturate64(damage, int64_t{n - 1} * 20, 100));
}

// Halves the lowered stats of each targeted unit; units with nothing to relieve get none of the
// skill effects.
void ReliefImpact(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const bool dealt = s.ActorHasSkill(3364), taken = s.ActorHasSkill(3365), half = s.ActorHasSkill(3367);
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        CUnit* unit = s.UnitAt(slot);
        if (b.targetFlags[slot] < 1 || !unit) continue;
        bool relieved = false;
        // Relies on the buff ids from kAtkPercent to kEvaPercent being consecutive.
        for (int id = buff::kAtkPercent; id <= buff::kEvaPercent; ++id)
            if (int64_t& value = unit->buffs[id].value; value < 0) {
                // Division truncates toward zero: -25 becomes -12, and -1 becomes 0 but still
                // counts as relieved.
                value /= 2;
                relieved = true;
            }
        if (!relieved) continue;
        if (dealt) {
            b.AddBuff(slot, buff::kDamageDealtPercent, 33, 1, 1);
            PopupAt(b, slot, 3364, u"%s %s");
        }
        if (taken) {
            b.AddBuff(slot, buff::kDamageTakenPercent, -25, 1, 1);
            PopupAt(b, slot, 3365, u"%s %s");
        }
        if (half) {
            // Half again on top of the pending damage, so 100 becomes 150.
            b.pendingDamage[slot] = AddSaturate64(b.pendingDamage[slot], b.pendingDamage[slot] / 2);
            PopupAt(b, slot, 3367, u"%s %s");
        }
    }
}

} // namespace character26
