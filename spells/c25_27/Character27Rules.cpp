// The rules of character 27's spells: their ailment entries, the cast-time raises that read ailments and the two
// stacks, and the impact rules that spend the stacks or raise the damage.
#include "spells/c25_27/Character27.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "system/SafeMath.h"

namespace character27 {

// Does nothing without a battle, so callers need no check of their own for the popup.
void SkillPopupAt(const CSpell& s, int slot, int skillId, std::u16string_view format) {
    if (!s.battle) return;
    s.battle->ShowRulePopup(slot, s.battle->SkillName(skillId), 99, format, 175, 255, 255);
}

// Reads as 0 when there is no battle, so rules that ask for at least one stack simply don't fire.
int ActorBuff(const CSpell& s, int buffId) {
    return s.battle ? s.battle->GetBuff(s.battle->actorSlot, buffId) : 0;
}

void Construct541(CSpell& s) {
    s.AddEffect(kAilmentBlind, 100, 0, 40);
    s.AddEffect(kAilmentCurse, 6600, 0, 54);
    if (s.ActorHasSkill(3407)) s.AddEffect(kAilmentCurse, 0, 0, 10);
}

void Cast541(CSpell& s) {
    if (!s.battle) return;
    // One lookup over the enemies serves both skills below; the chosen target itself is not
    // examined.
    const bool cursedEnemy = s.battle->MaxEnemyBuff(kAilmentCurse) >= 1;
    if (cursedEnemy && s.ActorSlotHasSkill(3405)) {
        s.power[0] = AddSaturate(s.power[0], 30);
        s.ActorSkillPopup(3405, PopupColour::Cyan, u"%s %s");
    }
    if (cursedEnemy && s.ActorSlotHasSkill(3406)) {
        s.AddEffect(kAilmentBlind, 0, 0, 24);
        s.ActorSkillPopup(3406, PopupColour::Cyan, u"%s %s");
    }
    const int missed = ActorBuff(s, kStackMissed);
    if (s.ActorSlotHasSkill(3425) && missed >= 1) {
        // Three per stack: with 4 stacks the entry carries 12. The product is formed in 64 bits
        // and then clamped to int.
        s.AddEffect(kAilmentCurse, 0, 0, SaturateInt(int64_t{missed} * 3));
        s.ActorSkillPopup(3425, PopupColour::Cyan, u"%s %s");
    }
}

void Construct542(CSpell& s) {
    s.AddEffect(kAilmentCurse, 20000, 0, 80);
    s.AddEffect(kAilmentSeal, 8000, 0, 44);
    s.AddEffect(buff::kMndPercent, -16, 0, 66);
    if (s.ActorHasSkill(3436)) s.AddEffect(kAilmentCurse, 0, 0, 12);
    if (s.ActorHasSkill(3438)) s.AddEffect(kAilmentCurse, 0, 0, 12);
}

// Two independent conditions on the target feed the same ratio, and one popup covers either or
// both.
void Cast542(CSpell& s) {
    if (!s.battle || !s.ActorSlotHasSkill(3437)) return;
    const int t = s.battle->targetSlot;
    bool fired = false;
    if (s.battle->GetBuff(t, kAilmentSeal) >= 1) {
        s.damageRatio = AddSaturate(s.damageRatio, 40);
        fired = true;
    }
    const int mnd = s.battle->GetBuff(t, buff::kMndPercent);
    if (mnd < 0) {
        // Only a lowered modifier counts, by its size: -16 adds 16. Widening before the negation
        // keeps the lowest int from overflowing.
        s.damageRatio = AddSaturate(s.damageRatio, -int64_t{mnd});
        fired = true;
    }
    if (fired) SkillPopupAt(s, t, 3437, u"%s %s");
}

void Cast543(CSpell& s) {
    // The ailment is looked up on the actor, not on the target.
    if (s.ActorSlotHasSkill(3422) && ActorBuff(s, kAilmentCurse) >= 1) {
        s.power[0] = AddSaturate(s.power[0], 33);
        s.ActorSkillPopup(3422, PopupColour::Cyan, u"%s %s");
    }
}

void Cast544(CSpell& s) {
    const int64_t n = ActorBuff(s, kStackLanded);
    int64_t bonus = 30 * n;
    if (s.ActorSlotHasSkill(3434)) {
        // The skill replaces the 30 per stack instead of adding to it: 3 stacks give 180, not 90
        // or 270.
        bonus = 60 * n;
        s.ActorSkillPopup(3434, PopupColour::Cyan, u"%s %s");
    }
    if (bonus >= 1) s.damageRatio = AddSaturate(s.damageRatio, bonus);
}

// With the skill, each flagged unit takes extra damage of (n - 1) percent of its own stats[0]: 3
// stacks against 500 add 10. The stacks are emptied last, with or without the skill, because the
// bonus is worked out from them.
void Impact544(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    const int64_t n = b.GetBuff(a, kStackLanded);
    if (s.ActorSlotHasSkill(3435) && n >= 2) {
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            const CUnit* u = s.UnitAt(slot);
            if (b.targetFlags[slot] < 1 || !u) continue;
            b.pendingDamage[slot] = AddSaturate64(b.pendingDamage[slot], MulDivSaturate64(n - 1, u->stats[0], 100));
        }
        s.ActorSkillPopup(3435, PopupColour::Cyan, u"%s %s");
    }
    b.AddBuff(a, kStackLanded, -int64_t{b.GetBuff(a, kStackLanded)}, 0, 1);
}

void Cast545(CSpell& s) {
    const int v = ActorBuff(s, kStackMissed);
    s.power[0] = AddSaturate(s.power[0], int64_t{v} * 10);
    if (!s.ActorSlotHasSkill(3433) || v < 2) return;
    // One stack is held back and the rest are capped at 7: 4 stacks ask for 3 flags, 8 or more ask
    // for 7. The return above guarantees at least 1 here.
    int n = v - 1 < 7 ? v - 1 : 7;
    int unset = 0;
    for (int flag : s.elementFlags)
        unset += flag == 0 ? 1 : 0;
    // Fewer clear flags than the stacks ask for: all of them, without a draw; as many or more: drawn one by one.
    if (unset < n) {
        for (int& flag : s.elementFlags)
            flag = 1;
    } else {
        for (; n > 0; --n)
            AddRandomElement(s);
    }
    s.ActorSkillPopup(3433, PopupColour::Cyan, u"%s %s");
}

void Impact545(CSpell& s) {
    if (s.battle) s.battle->AddBuff(s.battle->actorSlot, kStackMissed, -1, 0, 1);
}

// Each flagged unit beyond the first adds 10 percent to the damage: with 3 units hit, 500 becomes
// 600. A single hit changes nothing.
void Impact546(CSpell& s) {
    if (!s.battle || !s.ActorSlotHasSkill(3440)) return;
    CBattle& b = *s.battle;
    int64_t hit = 0;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
        hit += b.targetFlags[slot] >= 1 ? 1 : 0;
    if (hit < 2) return;
    for (int64_t& damage : b.pendingDamage)
        if (damage > 0) damage = AddSaturate64(damage, MulDivSaturate64(damage, 10 * (hit - 1), 100));
    s.ActorSkillPopup(3440, PopupColour::Cyan, u"%s %s");
}

// Needs at least one of each stack before either skill is considered, and spends neither.
void Impact559(CSpell& s) {
    const int landed = ActorBuff(s, kStackLanded), missed = ActorBuff(s, kStackMissed);
    if (landed < 1 || missed < 1) return;
    if (s.ActorSlotHasSkill(3431)) {
        s.damageRatio = AddSaturate(s.damageRatio, 30);
        s.ActorSkillPopup(3431, PopupColour::Cyan, u"%s %s");
    }
    // The sum counts both kinds together, so 1 and 3 suffice; it is taken in 64 bits so that large
    // counts can't overflow.
    if (s.ActorSlotHasSkill(3432) && int64_t{landed} + missed >= 4) {
        s.power[0] = AddSaturate(s.power[0], 20);
        s.ActorSkillPopup(3432, PopupColour::Cyan, u"%s %s");
    }
}

} // namespace character27
