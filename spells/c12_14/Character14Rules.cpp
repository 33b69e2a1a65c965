// The cast and impact rules of character 14's spells: its four counters, the random elements and the cleansing.
#include "battle/CBattle.h"
#include "party/CCharacter.h"
#include "party/CUnit.h"
#include "spells/c12_14/Character14.h"
#include "system/SafeMath.h"

#include <vector>

namespace character14 {

namespace character14rules {

// Turns the actor's counters into spell strength and settles them when a spell hits. The counters
// are buffs on the acting unit, read through ActorBuff and changed through AddActorBuff, so one
// spell can feed another. Skill numbers switch single rules on, and the impact rules rewrite
// pendingDamage, where a negative amount heals.
constexpr int kAilmentFear = 14; // the two ailments 283 inflicts and feeds on
constexpr int kAilmentCurse = 15;

bool Has(const CSpell& s, int skill) {
    return s.ActorSlotHasSkill(skill);
}

int64_t BuffOf(const CUnit& unit, int buffId) {
    return unit.buffs[buffId].value;
}

bool Ailing(const CUnit& unit) {
    return BuffOf(unit, kAilmentFear) >= 1 || BuffOf(unit, kAilmentCurse) >= 1;
}

} // namespace character14rules

using namespace character14rules;

// Without an acting unit this yields 0, which fails the callers' threshold checks.
int64_t ActorBuff(const CSpell& s, int buffId) {
    const CUnit* unit = s.ActorUnit();
    return unit ? BuffOf(*unit, buffId) : 0;
}

void AddActorBuff(CSpell& s, int buffId, int64_t amount, int turns) {
    if (!s.battle || !s.ActorUnit()) return;
    s.battle->AddBuff(s.battle->actorSlot, buffId, amount, turns, 1);
}

void WidenByCharge(CSpell& s) {
    const int64_t v = ActorBuff(s, kBuffFirstCounter);
    if (Has(s, 2774) && v >= 2) s.range = 21;
    // Checked after 2774 so that 30 replaces 21 when both apply; 2775 does not need 2774.
    if (Has(s, 2775) && v >= 4) s.range = 30;
    if (Has(s, 2776) && v >= 1) {
        const bool strong = Has(s, 2777);
        // With 2777 and a counter of 10, k is 30: a power of 200 becomes 260 and the hit bonus
        // gains 50.
        const int64_t k = MulSaturate64(strong ? 3 : 2, v);
        s.power[1] = SaturateInt(AddSaturate64(s.power[1], MulDivSaturate64(s.power[1], k, 100)));
        s.hitBonus = SaturateInt(AddSaturate64(s.hitBonus, MulSaturate64(strong ? 5 : 3, v)));
    }
}

void SetGhostEffects(CSpell& s) {
    s.AddEffect(kAilmentFear, 12800, 0, 72);
    s.AddEffect(kAilmentCurse, 7200, 0, 48);
}

// Adds to the amounts already in the two entries, so it must run after they are set; a counter of
// 3 adds 1980 and 1500.
void StrengthenGhostEffects(CSpell& s) {
    const int64_t w = ActorBuff(s, kBuffSecondCounter);
    if (!Has(s, 2781) || w < 1) return;
    s.effects[kAilmentFear].amount = SaturateInt(AddSaturate64(s.effects[kAilmentFear].amount, MulSaturate64(660, w)));
    s.effects[kAilmentCurse].amount =
        SaturateInt(AddSaturate64(s.effects[kAilmentCurse].amount, MulSaturate64(500, w)));
}

// Raises damage in two compounding steps. If the counter stands at 3 after this hit's gains, a
// unit with both ailments goes from 1000 to 1500, then by 60 percent to 2400.
void GhostImpact(CSpell& s) {
    if (!s.battle) return;
    CBattle& b = *s.battle;
    // The units hit that already suffer either ailment (read before this action's entries apply).
    std::vector<int> ailing;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        const CUnit* unit = s.UnitAt(slot);
        if (unit && b.pendingDamage[slot] >= 1 && Ailing(*unit)) ailing.push_back(slot);
    }
    // Added once per hit, however many units were struck.
    AddActorBuff(s, kBuffSecondCounter, 1, 0);
    for (int slot : ailing)
        b.pendingDamage[slot] = AddSaturate64(b.pendingDamage[slot], b.pendingDamage[slot] / 2);
    if (Has(s, 2778)) {
        int chance = Has(s, 2779) ? 40 : 24;
        int successes = 0;
        for (size_t i = 0; i < ailing.size(); ++i) {
            if (SpellRand(99) >= chance) continue;
            // Only the first success halves the chance, 40 to 20 or 24 to 12; later rolls keep
            // that value.
            if (successes++ == 0) chance /= 2;
        }
        if (successes >= 1) AddActorBuff(s, kBuffSecondCounter, successes, 1);
    }
    // Read after the additions above, so this hit's own gains already count towards the bonus.
    const int64_t w = ActorBuff(s, kBuffSecondCounter);
    if (!Has(s, 2780) || w < 1) return;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        const CUnit* unit = s.UnitAt(slot);
        if (!unit || b.pendingDamage[slot] < 1) continue;
        int64_t bonus = 0;
        if (BuffOf(*unit, kAilmentFear) >= 1) bonus = AddSaturate64(bonus, MulSaturate64(10, w));
        if (BuffOf(*unit, kAilmentCurse) >= 1) bonus = AddSaturate64(bonus, MulSaturate64(10, w));
        if (bonus > 100) bonus = 100;
        b.pendingDamage[slot] =
            AddSaturate64(b.pendingDamage[slot], MulDivSaturate64(b.pendingDamage[slot], bonus, 100));
    }
}

void AddRandomElements(CSpell& s) {
    if (Has(s, 2760)) AddRandomElement(s);
    if (Has(s, 2761)) AddRandomElement(s);
}

void ElementImpact(CSpell& s) {
    AddActorBuff(s, kBuffSecondCounter, 1, 0);
    // With 2762, a stored charge spares the first counter; the second has risen either way.
    if (Has(s, 2762) && ActorBuff(s, kBuffStored) >= 1) return;
    AddActorBuff(s, kBuffFirstCounter, -1, 0);
}

void StoreCharge(CSpell& s) {
    // Copy before clearing: the next line adds the counter's own negative, 5 + -5 = 0, and would
    // leave nothing to store if it ran first.
    AddActorBuff(s, kBuffStored, ActorBuff(s, kBuffFirstCounter), 0);
    AddActorBuff(s, kBuffFirstCounter, MulSaturate64(ActorBuff(s, kBuffFirstCounter), -1), 0);
}

void SealCharge(CSpell& s) {
    int spend = -4;
    if (Has(s, 2756)) spend = -3;
    // Overrides the 2756 value, so 2757 alone is enough to lower the cost to 2.
    if (Has(s, 2757)) spend = -2;
    AddActorBuff(s, kBuffFirstCounter, spend, 0);
    AddActorBuff(s, kBuffSealed, 1, 0);
}

void Purify(CSpell& s) {
    for (int k = 10; k <= 15; ++k) {
        s.effects[k].amount = -1;
        s.effects[k].chance = SaturateInt(int64_t{s.effects[k].chance} + 10000);
    }
    if (!s.battle) return;
    CBattle& b = *s.battle;
    const int target = b.targetSlot;
    CUnit* unit = s.UnitAt(target);
    int64_t total = 0;
    if (unit) {
        // A positive modifier survives with skill 2759; what it weighed still counts.
        const bool keepRaises = Has(s, 2759);
        for (int k = 40; k <= 46; ++k) {
            const int64_t v = unit->buffs[k].value;
            // Magnitudes are summed, so raises and reductions both add to the healing instead of
            // cancelling out.
            if (v != 0) total = AddSaturate64(total, CGameSystem::Abs64(v));
            if (!(keepRaises && v >= 1)) unit->buffs[k].value = 0;
        }
    }
    total = SaturateInt(total);
    // Halving rounds down, so a total of 1 heals nothing unless 2758 adds to it.
    if (total >= 1) total /= 2;
    if (Has(s, 2758)) total = SaturateInt(AddSaturate64(total, MulSaturate64(5, ActorBuff(s, kBuffFirstCounter))));
    // Modifiers of +20 and -10 total 30, halved to 15; 2758 with a counter of 2 makes it 25. With
    // 4050 maximum HP, the division gives 40 first, so the target is healed by 1000.
    if (total >= 1 && unit)
        b.pendingDamage[target] =
            AddSaturate64(b.pendingDamage[target], -MulSaturate64(unit->stats[STAT_MAX_HP] / 100, total));
}

} // namespace character14
