// Character 48's rules.
#include "spells/c47_48/Character48Rules.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character48 {

namespace rules48 {

// Adjusts spells 961 to 973 by the actor's skills and by two counters kept as buffs on the actor.
// Construct functions need no battle and set up effects and range; Cast functions change the
// spell's power, effects or range; Impact functions change the battle itself, such as buffs,
// pending damage, gauges and MP. Cast and Impact functions do nothing without a battle. Counters
// are read afresh on each call, so an Impact function that spends one must run after the Cast
// function that scales with it.
constexpr int kAilmentFirst = 10, kAilmentLast = 15;
constexpr int kDeath = 16, kGuard = 432;
constexpr int kFrontSlots = 4;
constexpr int kLineMpGained = 96;

bool Has(const CSpell& s, int skillId) {
    return s.ActorSlotHasSkill(skillId);
}
// Reads through the battle pointer unchecked, so callers test it first.
int Counter(const CSpell& s, int buffId) {
    return s.battle->GetBuff(s.battle->actorSlot, buffId);
}
// A skill's popup at any slot.
void PopupAt(CSpell& s, int slot, int skillId, std::u16string_view format) {
    s.battle->ShowRulePopup(slot, s.battle->SkillName(skillId), 99, format, 175, 255, 255);
}
// Ends a buff of the actor without the buff rules and without a popup.
void ClearOnActor(CSpell& s, int buffId) {
    CUnit* actor = s.ActorUnit();
    if (!actor) return;
    actor->buffs[buffId].turns = 0;
    actor->buffs[buffId].value = 0;
}
bool Hit(const CBattle& b, int slot) {
    return b.targetFlags[slot] >= 1;
}
// Pays every stack of a counter.
void Spend(CSpell& s, int buffId, int64_t amount) {
    // Takes exactly `amount`: that is the whole counter only when the caller passes its current
    // value, as spells 972 and 973 do, while 964 and 968 pass a fixed 3.
    s.battle->AddBuff(s.battle->actorSlot, buffId, -amount, 0, 1);
}

} // namespace rules48

using namespace rules48;

// Works only while counter A is ahead. Impact961 covers the opposite case, and equal counters
// trigger neither.
void Cast961(CSpell& s) {
    if (!s.battle) return;
    const int a = Counter(s, kCounterA), b = Counter(s, kCounterB);
    if (a <= b) return;
    int amount = -8, bonus = 40;
    // The formulas continue from the defaults, which match one stack: two stacks give -9 and 45,
    // five give -12 and 60.
    if (Has(s, 4470) && a >= 2) {
        // A counter set past its cap keeps both within the int range.
        amount = SaturateInt(-7 - int64_t{a});
        bonus = SaturateInt(35 + 5 * int64_t{a});
        s.ActorSkillPopup(4470, PopupColour::Cyan, u"%s %s");
    }
    for (int k = buff::kAtkPercent; k <= buff::kEvaPercent; ++k) {
        // The amount replaces what the spell had, while the chance adds to it.
        s.effects[k].amount = amount;
        s.effects[k].chance = AddSaturate(s.effects[k].chance, bonus);
    }
}

void Impact961(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int a = Counter(s, kCounterA), c = Counter(s, kCounterB);
    if (a >= c) return;
    int chance = 20;
    // The same pattern: one stack matches the default 20, and five stacks give 36.
    if (Has(s, 4469) && c >= 2) {
        // A counter set past its cap keeps the chance within the int range.
        chance = SaturateInt(16 + 4 * int64_t{c});
        s.ActorSkillPopup(4469, PopupColour::Cyan, u"%s %s");
    }
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        if (b.targetFlags[slot] <= 0) continue;
        for (int k = buff::kAtkPercent; k <= buff::kEvaPercent; ++k) {
            const int value = b.GetBuff(slot, k);
            // Each raised stat of each target rolls on its own; a roll of 0 to 99 below 20 is 20
            // in 100. Adding the negated value brings the raise back to zero and leaves lowered
            // stats alone.
            if (value > 0 && SpellRand(99) < chance) b.AddBuff(slot, k, -int64_t{value}, 0, 1);
        }
    }
}

void Cast962(CSpell& s) {
    if (!s.battle) return;
    const int64_t g = Counter(s, kCounterB);
    if (Has(s, 4455) && g >= 1) {
        // Three stacks add 16 to the first power.
        s.power[0] = SaturateInt(s.power[0] + 4 * g + 4);
        s.ActorSkillPopup(4455, PopupColour::Cyan, u"%s %s");
    }
    if (Has(s, 4456) && g >= 1) {
        // Chances grow with the counter: three stacks give 52 here and 65 for the defence effect.
        s.AddEffect(kDeath, 100, 0, SaturateInt(4 * g + 40));
        s.AddEffect(buff::kDefPercent, -16, 0, SaturateInt(5 * g + 50));
        s.ActorSkillPopup(4456, PopupColour::Cyan, u"%s %s");
    }
}

void Impact962(CSpell& s) {
    if (!s.battle || !Has(s, 4457)) return;
    CBattle& b = *s.battle;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        if (b.targetFlags[slot] <= 0 || b.pendingDamage[slot] < 1) continue;
        // Dividing first makes steps of three HP percent: 50 percent gives 16 and then 160, so
        // 1000 damage becomes 2600. Below 3 percent the result is 0 and the target is skipped
        // without a popup.
        const int64_t p = b.GetHpPercent(slot) / 3 * 10;
        if (p < 1) continue;
        b.pendingDamage[slot] = AddSaturate64(b.pendingDamage[slot], MulDivSaturate64(b.pendingDamage[slot], p, 100));
        PopupAt(s, slot, 4457, u"%s %s");
    }
}

void Cast963(CSpell& s) {
    if (!s.battle) return;
    const int g = Counter(s, kCounterB);
    // The roll comes last, so a random number is drawn only when the skill and a stack are
    // present.
    if (!Has(s, 4458) || g < 1 || SpellRand(99) >= 50) return;
    s.drainPercent = g;
    s.ActorSkillPopup(4458, PopupColour::Cyan, u"%s %s");
}

// The actor gains a share of each damaged target's favourable modifiers, 20 percent per stack, for
// as many turns as the target has left. The targets keep theirs, and several targets each
// contribute.
void Impact963(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    const int64_t g = Counter(s, kCounterB);
    if (!Has(s, 4459) || g < 1) return;
    bool copied = false;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        if (b.targetFlags[slot] <= 0 || b.pendingDamage[slot] < 1) continue;
        const int taken = b.GetBuff(slot, buff::kDamageTakenPercent),
                  dealt = b.GetBuff(slot, buff::kDamageDealtPercent);
        // Formed at 128 bits: a counter and a modifier both set far past their caps overflow a 64-bit product.
        if (taken < 0) {
            // With two stacks, a target's -30 gives the actor -12.
            b.AddBuff(a, buff::kDamageTakenPercent, SaturateInt(MulMulDivSaturate64(g, taken, 20, 100)),
                      b.GetBuffTurns(slot, buff::kDamageTakenPercent), 1);
            copied = true;
        }
        if (dealt > 0) {
            b.AddBuff(a, buff::kDamageDealtPercent, SaturateInt(MulMulDivSaturate64(g, dealt, 20, 100)),
                      b.GetBuffTurns(slot, buff::kDamageDealtPercent), 1);
            copied = true;
        }
    }
    // One popup however many modifiers were taken over.
    if (copied) s.ActorSkillPopup(4459, PopupColour::Cyan, u"%s %s");
}

void Impact964(CSpell& s) {
    if (s.battle) Spend(s, kCounterB, 3);
}

void Construct965(CSpell& s) {
    s.AddEffect(buff::kDamageDealtPercent, 24, 1, 10000);
    s.AddEffect(buff::kSpdPercent, 24, 0, 10000);
    if (s.ActorHasSkill(4462)) s.range = 100;
}

void Impact965(CSpell& s) {
    if (!s.battle || !Has(s, 4461) || Counter(s, kCounterB) < 3) return;
    CBattle& b = *s.battle;
    // Only the first four slots are visited, leaving out the actor and empty slots. The three
    // stacks are a threshold and are not spent here.
    for (int slot = 0; slot < kFrontSlots; ++slot) {
        if (slot == b.actorSlot || !b.units[slot]) continue;
        b.gauges[slot] = AddSaturate(b.gauges[slot], 800);
        PopupAt(s, slot, 4461, u"%s %s");
    }
}

void Cast966(CSpell& s) {
    if (!s.battle) return;
    const int64_t g = Counter(s, kCounterA);
    if (!Has(s, 4473) || g < 1) return;
    s.power[1] = SaturateInt(s.power[1] + 4 * g);
    s.ActorSkillPopup(4473, PopupColour::Cyan, u"%s %s");
}

// Entering one stance ends the other, so both cannot remain on the actor after this call.
void ImpactStance(CSpell& s, int stance) {
    if (!s.battle) return;
    s.battle->AddBuff(s.battle->actorSlot, stance, 2, 0, 1);
    ClearOnActor(s, stance == kStanceA ? kStanceB : kStanceA);
}

void Cast967(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    const int64_t count = b.CountAilments(a);
    if (!Has(s, 4477) || count < 1) return;
    // Each ailment on the actor adds 40 to the second power, so two add 80.
    s.power[1] = SaturateInt(s.power[1] + 40 * count);
    s.ActorSkillPopup(4477, PopupColour::Cyan, u"%s %s");
    for (int i = kAilmentFirst; i <= kAilmentLast; ++i) {
        const int value = b.GetBuff(a, i);
        // The actor's own ailments become effects of the spell at their current values. They are
        // only read here; Impact967 removes them, so this has to come first.
        if (value >= 1) s.AddEffect(i, value, 0, 88);
    }
}

void Impact967(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int a = b.actorSlot;
    if (Has(s, 4477) && b.CountAilments(a) >= 1)
        for (int i = kAilmentFirst; i <= kAilmentLast; ++i)
            if (b.GetBuff(a, i) >= 1) ClearOnActor(s, i);
    // Independent of the ailment part above. Three stacks add 5 to each of the stats for every
    // unit hit, and the counter is kept.
    const int64_t g = Counter(s, kCounterA);
    if (!Has(s, 4478) || g < 1) return;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        if (!Hit(b, slot)) continue;
        for (int k = buff::kAtkPercent; k <= buff::kEvaPercent; ++k)
            b.AddBuff(slot, k, g + 2, 0, 1);
    }
    s.ActorSkillPopup(4478, PopupColour::Cyan, u"%s %s");
}

void Impact968(CSpell& s) {
    if (s.battle) Spend(s, kCounterA, 3);
}

void Construct969(CSpell& s) {
    // Four turns, as buff 432 lasts when spell 865 gives it; without turns it would never run out.
    s.AddEffect(kGuard, 32, 0, 0);
    s.AddEffect(kGuard, 4, 4, 10000);
    if (s.ActorHasSkill(4472)) s.range = 100;
}

void Cast969(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int64_t g = Counter(s, kCounterB);
    if (Has(s, 4471) && g >= 2) {
        // Two stacks add 4, three add 8, and from four on there is one extra, making 13.
        s.AddEffect(kGuard, SaturateInt(4 * g - 4 + (g >= 4 ? 1 : 0)), 0, 0);
        s.ActorSkillPopup(4471, PopupColour::Cyan, u"%s %s");
    }
    // On another unit the buff runs one turn shorter: it loses one at that unit's next turn start.
    if (Has(s, 4472) && b.targetSlot != b.actorSlot) s.AddEffect(kGuard, 0, -1, 0);
}

void Cast972(CSpell& s) {
    if (!s.battle) return;
    const int64_t g = Counter(s, kCounterA);
    // No skill is needed: three stacks raise the ratio by 198.
    if (g >= 1) s.damageRatio = SaturateInt(s.damageRatio + 66 * g);
}

void Impact972(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int g = Counter(s, kCounterA);
    if (Has(s, 4476) && g >= 1) {
        // Four a stack, held within an int for the popup however many stacks were set.
        const int t = b.targetSlot, m = SaturateInt(4 * int64_t{g});
        b.ChangeMp(t, m);
        // The MP change has already happened, so without a system only the popup is left out.
        if (s.system)
            s.system->AddPopupText(CGameSystem::SlotScreenX(t), CGameSystem::SlotScreenY(t),
                                   s.system->fonts[FONT_EDGE_26], 50, 255, 200, u"%s %d", b.texts.Get(kLineMpGained),
                                   m);
    }
    // Outside the skill test, so the whole counter is spent even when no MP was given. The value
    // read at the top is the one paid.
    Spend(s, kCounterA, g);
}

void Construct973(CSpell& s) {
    // Index 13 is left out and keeps its settings.
    for (int k : {10, 11, 12, 14, 15}) {
        s.effects[k].amount = -1;
        s.effects[k].chance = AddSaturate(s.effects[k].chance, 10000);
    }
}

void Cast973(CSpell& s) {
    if (!s.battle || !Has(s, 4460) || Counter(s, kCounterB) < 2) return;
    // The whole side (130) would need a further condition; the neighbours' range is as wide as it gets.
    s.range = 120;
    s.ActorSkillPopup(4460, PopupColour::Cyan, u"%s %s");
}

void Impact973(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int g = Counter(s, kCounterB);
    // Four stacks are needed here, against two for the wider range in Cast973.
    if (Has(s, 4460) && g >= 4)
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            if (!Hit(b, slot) || b.CountStatDowns(slot) < 1) continue;
            for (int k = buff::kAtkPercent; k <= buff::kEvaPercent; ++k) {
                const int value = b.GetBuff(slot, k);
                // Adding the opposite cancels a lowered stat exactly, -12 with +12, while raised
                // stats stay.
                if (value < 0) b.AddBuff(slot, k, -int64_t{value}, 0, 1);
            }
        }
    // Paid last and regardless of the skill, once the threshold above has been tested.
    Spend(s, kCounterB, g);
}

} // namespace character48
