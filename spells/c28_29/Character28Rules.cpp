// The cast and impact rules of character 28's spells: entries scaled by the stock, the spends, the mind-deepening
// of 562, the doubled blow of 567, 570's second stock and follow-up, 571's trimming of raised modifiers, and the
// refund of 568.
#include "spells/c28_29/Character28.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "system/SafeMath.h"

#include <utility>

namespace character28 {

namespace character28rules {

constexpr int kLineActed = 99;
constexpr int kFollowUpSpell = 571, kFollowUpTarget = 14;

bool HalfChance() {
    return plat::Rand(99) < 50;
}

void CyanPopup(CBattle& b, int slot, int skillId, std::u16string_view format) {
    b.ShowRulePopup(slot, b.SkillName(skillId), kLineActed, format, 175, 255, 255);
}

int ActorStock(const CSpell& s) {
    return s.battle ? s.battle->GetBuff(s.battle->actorSlot, kBuffStock) : 0;
}

} // namespace character28rules

namespace rules = character28rules;

void SpendStock(CSpell& s, int points) {
    if (s.battle) s.battle->AddBuff(s.battle->actorSlot, kBuffStock, -points, 0, 1);
}

void MindLoweringEntries(CSpell& s, int spellId) {
    if (spellId == 562) {
        s.AddEffect(buff::kMndPercent, -24, 0, 108);
        return;
    }
    s.AddEffect(buff::kMndPercent, -20, 0, 80);
    if (s.ActorHasSkill(3452)) s.AddEffect(buff::kMndPercent, 0, 0, 10);
}

void AilmentCast562(CSpell& s) {
    const int stock = rules::ActorStock(s);
    if (stock < 1) return;
    for (const auto& [skill, ailment] : {std::pair{3453, 14}, std::pair{3454, 15}}) {
        if (!s.ActorSlotHasSkill(skill)) continue;
        s.AddEffect(ailment, 10000, 0, SaturateInt(5 * int64_t{stock} + 30));
        s.ActorSkillPopup(skill, PopupColour::Cyan, u"%s %s");
    }
}

void Impact562(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    if (rules::HalfChance()) SpendStock(s, 1);
    if (!s.ActorSlotHasSkill(3456)) return;
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        if (b.targetFlags[slot] > 0 && b.GetBuff(slot, buff::kMndPercent) <= -32 && b.GetBuff(slot, 53) >= -14) {
            b.AddBuff(slot, 53, -3, 0, 1);
            rules::CyanPopup(b, slot, 3456, u"%s %s");
        }
}

void Impact565(CSpell& s) {
    SpendStock(s, 2);
    if (s.battle) s.battle->AddBuff(s.battle->actorSlot, kBuffSecond, -1, 0, 1);
}

void Cast564(CSpell& s) {
    const int stock = rules::ActorStock(s);
    if (stock <= 0 || !s.ActorSlotHasSkill(3474)) return;
    s.AddEffect(13, 0, 0, SaturateInt(2 * int64_t{stock}));
    s.ActorSkillPopup(3474, PopupColour::Cyan, u"%s %s");
}

namespace character28rules {
constexpr int kLowered567[] = {40, 41, 42, 44, 46};
} // namespace character28rules

void LoweringEntries567(CSpell& s) {
    for (int id : rules::kLowered567)
        s.AddEffect(id, -16, 0, 80);
    s.AddEffect(buff::kMndPercent, -32, 0, 88);
}

void Cast567(CSpell& s) {
    const int stock = rules::ActorStock(s);
    if (stock <= 0 || !s.ActorSlotHasSkill(3460)) return;
    for (int id : rules::kLowered567)
        s.AddEffect(id, 0, 0, stock);
    s.AddEffect(buff::kMndPercent, 0, 0, stock);
    s.ActorSkillPopup(3460, PopupColour::Cyan, u"%s %s");
}

void Impact567(CSpell& s) {
    SpendStock(s, 2);
    if (!s.battle || !s.ActorSlotHasSkill(3459)) return;
    CBattle& b = *s.battle;
    const int t = b.targetSlot;
    // The mark is held while its whole value is above 0, past the 32-bit range too.
    if (t < 0 || t >= UNIT_SLOT_COUNT || b.GetBuffValue(t, kBuffMark) <= 0 || b.pendingDamage[t] < 1) return;
    b.pendingDamage[t] = MulSaturate64(b.pendingDamage[t], 2);
    rules::CyanPopup(b, t, 3459, u"%s %s");
}

void LoweringEntries566(CSpell& s) {
    for (int id : {40, 41, 42})
        s.AddEffect(id, -16, 0, 66);
    s.AddEffect(buff::kMndPercent, -24, 0, 80);
}

void Cast566(CSpell& s) {
    // The mark is read on the actor itself. Only enemies are ever marked, so for a party actor this never holds;
    // it is kept so, as the skill has always behaved.
    if (!s.battle || !s.ActorSlotHasSkill(3458) || s.battle->GetBuff(s.battle->actorSlot, kBuffMark) < 1) return;
    for (int id : {40, 41, 42, 43})
        s.AddEffect(id, 0, 0, 16);
    s.ActorSkillPopup(3458, PopupColour::Cyan, u"%s %s");
}

void RaiseEntries570(CSpell& s) {
    for (int id = buff::kAtkPercent; id <= buff::kEvaPercent; ++id)
        s.AddEffect(id, 20, 0, 10000);
    if (s.ActorHasSkill(3462)) s.AddEffect(kBuffSecond, 1, 0, 10000);
    if (s.ActorHasSkill(3487)) s.actionValue = AddSaturate(s.actionValue, 700);
    if (s.ActorHasSkill(3488)) s.actionValue = AddSaturate(s.actionValue, 500);
}

void Impact570(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    SpendStock(s, 1);
    // The second stock this action's own entry gives lands after the impact and does not count yet.
    if (s.ActorSlotHasSkill(3463) && b.GetBuff(b.actorSlot, kBuffSecond) >= 3) {
        b.QueueAction(rules::kFollowUpSpell, b.actorSlot, rules::kFollowUpTarget, 1);
        s.ActorSkillPopup(3463, PopupColour::Cyan, u"%s %s");
    }
}

void Impact571(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    b.AddBuff(a, kBuffSecond, -int64_t{b.GetBuff(a, kBuffSecond)}, 0, 1);
    CUnit* actor = s.ActorUnit();
    if (!actor) return;
    // Written straight into the modifier: no display, turns kept.
    for (int id = buff::kAtkPercent; id <= buff::kEvaPercent; ++id)
        if (b.GetBuff(a, id) >= 3) actor->buffs[id].value -= actor->buffs[id].value / 3;
}

void GuardEntry(CSpell& s) {
    s.AddEffect(kBuffGuard, 10000, 1, 10000);
}

void Impact568(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    SpendStock(s, 3);
    if (!s.ActorSlotHasSkill(3461) || !rules::HalfChance()) return;
    b.AddBuff(b.actorSlot, kBuffStock, 2, 0, 1);
    b.ChangeTp(b.actorSlot, 2);
    s.ActorSkillPopup(3461, PopupColour::Cyan, u"%s %s");
}

} // namespace character28
