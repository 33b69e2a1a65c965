// The constructors and the cast and impact rules of character 18's spells: the two counters, the rewards for
// lowered accuracy, the heals and the acts of a fallen member.
#include "spells/c17_18/Character18.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <cstdint>
#include <string_view>

namespace character18 {

namespace character18rules {

// Chance used for effects that should land regardless; the ordinary chances in Construct are 48
// and 60.
constexpr int kAlways = 10000;
constexpr int kBuffAccuracyExtra = 55;
constexpr int kBuffSlow = 12;
// Slots 0 to 3 are the front members, who receive the shared buffs and heals below.
constexpr int kFrontSlots = 4;

void AddStatEntries(CSpell& spell, int amount, int chance) {
    // Relies on the modifier ids from kAtkPercent to kEvaPercent being consecutive; the same loop
    // recurs in several rules, so an id inserted between them would be raised, stolen and counted
    // too.
    for (int id = buff::kAtkPercent; id <= buff::kEvaPercent; ++id)
        spell.AddEffect(id, amount, 0, chance);
}

// Asks the battle about the acting slot, so battle must be set. The rules below check ActorUnit
// before they call this.
bool Has(const CSpell& spell, int skillId) {
    return spell.battle->HasSkill(spell.battle->actorSlot, skillId) == 1;
}

void SkillPopupAt(CSpell& spell, int slot, int skillId, std::u16string_view format) {
    CBattle& b = *spell.battle;
    b.ShowRulePopup(slot, b.SkillName(skillId), 99, format, 175, 255, 255);
}

int64_t Percent(int64_t value, int64_t percent) {
    // Multiplies before dividing and saturates, so small values keep their share: 22 percent of
    // 250 is 55.
    return MulDivSaturate64(value, percent, 100);
}

// The amount 367 and 368 add to buff 353 with skill 2952 (a fifth more with 2962).
void FillHealCounter(CSpell& spell, int64_t amount) {
    if (!Has(spell, 2952)) return;
    // The fifth is added before the buff is written: 30 becomes 36.
    if (Has(spell, 2962)) amount = MulDivSaturate64(amount, 6, 5);
    spell.battle->AddBuff(spell.battle->actorSlot, kBuffHealCounter, amount, 0, 1);
}

} // namespace character18rules

// Binds the spell to the battle first, then adds effects in two rounds: those the spell has for
// whoever casts it, and those that depend on the caster's skills.
void Construct(CSpell& spell, int spellId, int param, CBattle* battle) {
    using namespace character18rules;
    const bool medium = spellId == 364 || spellId == 365 || spellId == 366 || spellId == 379;
    spell.Bind(battle, spellId, param, medium ? CUTIN_MEDIUM : CUTIN_NONE);
    switch (spellId) {
    case 362:
        spell.AddEffect(buff::kAccPercent, -10, 0, 60);
        break;
    case 369:
        AddStatEntries(spell, 24, kAlways);
        break;
    case 379:
        AddStatEntries(spell, 33, kAlways);
        break;
    default:
        break;
    }
    // Skill rules read only the acting character's record: enemies and a missing record keep the plain numbers.
    if (!spell.ActorRecord()) return;
    switch (spellId) {
    case 361:
        if (spell.ActorHasSkill(2971)) spell.AddEffect(kBuffSlow, 16000, 0, 48);
        break;
    case 362:
        if (spell.ActorHasSkill(2969)) spell.AddEffect(kBuffStrikeCounter, 5, 0, kAlways);
        break;
    case 364:
        if (spell.ActorHasSkill(2959)) spell.AddEffect(buff::kDamageTakenPercent, 12, 0, kAlways);
        break;
    case 365:
        if (spell.ActorHasSkill(2985)) spell.AddEffect(buff::kDamageDealtPercent, -12, 0, kAlways);
        break;
    case 367:
        if (spell.ActorHasSkill(2975)) AddStatEntries(spell, 6, kAlways);
        if (spell.ActorHasSkill(2976)) {
            spell.AddEffect(buff::kDamageTakenPercent, -10, 1, kAlways);
            spell.AddEffect(buff::kDamageDealtPercent, 10, 1, kAlways);
        }
        break;
    case 379:
        if (spell.ActorHasSkill(2973)) AddStatEntries(spell, 17, 0);
        break;
    default:
        break;
    }
}

// Raises pending damage by half on units whose tag 5 is set: 200 becomes 300. Pending damage below
// 1 is skipped, because heals are stored there as negative numbers.
void TaggedBonus(CSpell& spell) {
    using namespace character18rules;
    if (!spell.ActorUnit() || !Has(spell, 2970)) return;
    CBattle& b = *spell.battle;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        const CUnit* unit = b.units[slot].get();
        if (!unit || b.pendingDamage[slot] < 1 || unit->tags[5] < 1) continue;
        b.pendingDamage[slot] = AddSaturate64(b.pendingDamage[slot], Percent(b.pendingDamage[slot], 50));
        SkillPopupAt(spell, slot, 2970, u"%s %s");
    }
}

void CounterPower(CSpell& spell) {
    using namespace character18rules;
    if (!spell.ActorUnit() || !Has(spell, 2967)) return;
    CBattle& b = *spell.battle;
    // The whole value: a counter past the 32-bit range still gives its most, whatever its low 32 bits say.
    const int64_t value = b.GetBuffValue(b.actorSlot, kBuffStrikeCounter);
    if (value < 2) return;
    // Half the counter goes into the power, up to 33: a counter of 40 gives 20, and 66 or more
    // gives 33. The comparison is made in 64 bits before the cast, so the cast cannot cut off high
    // bits.
    spell.power[1] = AddSaturate(spell.power[1], value / 2 < 33 ? static_cast<int>(value / 2) : 33);
    SkillPopupAt(spell, b.actorSlot, 2967, u"%s %s");
}

// Each hit unit takes extra damage equal to its own lowered accuracy in percent: with accuracy at
// -30, 200 becomes 260.
void LoweredAccuracyBonus(CSpell& spell) {
    using namespace character18rules;
    if (!spell.ActorUnit() || !Has(spell, 2968)) return;
    CBattle& b = *spell.battle;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        // Held in 64 bits so that negating the value below cannot overflow.
        const int64_t g = b.GetBuff(slot, buff::kAccPercent);
        if (g >= 0 || b.pendingDamage[slot] < 1) continue;
        b.pendingDamage[slot] = AddSaturate64(b.pendingDamage[slot], Percent(b.pendingDamage[slot], -g));
        SkillPopupAt(spell, slot, 2968, u"%s %s");
    }
}

// Spends 10 of the strike counter whatever the skills, then applies up to three skill rules. The
// first two work on the damage already pending, so they multiply: 100 becomes 250 by the first,
// and a unit at -30 accuracy then takes 400 by the second.
void HeavyStrikeRules(CSpell& spell) {
    using namespace character18rules;
    const CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    CBattle& b = *spell.battle;
    const int a = b.actorSlot;
    b.AddBuff(a, kBuffStrikeCounter, -10, 0, 1);
    // A turn count of 0 also passes this test.
    if (Has(spell, 2963) && actor->turnCount % 9 == 0) {
        bool changed = false;
        for (int64_t& d : b.pendingDamage)
            if (d >= 1) {
                // Half plus double makes two and a half times the damage. The half is cut to a
                // whole number, so 101 gives 50 + 202 = 252.
                d = AddSaturate64(d / 2, MulSaturate64(d, 2));
                changed = true;
            }
        if (changed) SkillPopupAt(spell, a, 2963, u"%s %s");
    }
    if (Has(spell, 2964))
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            const int64_t g = b.GetBuff(slot, buff::kAccPercent);
            if (b.pendingDamage[slot] < 1 || g >= 0) continue;
            // Twice the lowering counts here, against once in LoweredAccuracyBonus.
            b.pendingDamage[slot] = AddSaturate64(b.pendingDamage[slot], Percent(b.pendingDamage[slot], -2 * g));
            SkillPopupAt(spell, a, 2964, u"%s %s");
        }
    if (!Has(spell, 2965)) return;
    const bool share = Has(spell, 2966);
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        CUnit* unit = b.units[slot].get();
        if (!unit || b.pendingDamage[slot] < 1) continue;
        // The whole value: a lowering deepened past the 32-bit range is no raise, whatever its low 32 bits say.
        bool moved = false;
        for (int id = buff::kAtkPercent; id <= buff::kEvaPercent; ++id) {
            // Held by reference on purpose, since the AddBuff calls below change the value between
            // reads. Below 5 a fifth would be 0, so such buffs are left alone.
            const UnitBuff& held = unit->buffs[id];
            if (held.value < 5) continue;
            moved = true;
            // Each fifth is read anew: a hit front member's own gain raises what the members after it receive.
            if (share)
                for (int k = 0; k < kFrontSlots; ++k)
                    if (b.units[k]) b.AddBuff(k, id, held.value / 5, 0, 1);
            // The unit loses one fifth however many members gained: a hit unit outside the front
            // slots with 50 drops to 40, while each front member present gains 10.
            b.AddBuff(slot, id, -(held.value / 5), 0, 1);
        }
        if (moved) SkillPopupAt(spell, slot, 2965, u"%s %s");
    }
}

void AccuracyBreakRules(CSpell& spell) {
    using namespace character18rules;
    if (!spell.ActorUnit()) return;
    CBattle& b = *spell.battle;
    b.AddBuff(b.actorSlot, kBuffStrikeCounter, -25, 0, 1);
    if (!Has(spell, 2960)) return;
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot) {
        const int g = b.GetBuff(slot, buff::kAccPercent);
        // Needs a targeted enemy slot with accuracy at -20 or lower. The last test stops the extra
        // lowering from piling up once it has reached -10.
        if (b.targetFlags[slot] < 1 || g > -20 || b.GetBuff(slot, kBuffAccuracyExtra) <= -10) continue;
        // The division cuts towards zero: accuracy -45 adds -4.
        b.AddBuff(slot, kBuffAccuracyExtra, g / 10, 0, 1);
    }
}

void LoweredModifierBonus(CSpell& spell) {
    using namespace character18rules;
    if (!spell.ActorUnit()) return;
    CBattle& b = *spell.battle;
    // The heal counter is spent before the skill test, so casting costs 32 even without the bonus.
    b.AddBuff(b.actorSlot, kBuffHealCounter, -32, 0, 1);
    if (!Has(spell, 2986)) return;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        const CUnit* unit = b.units[slot].get();
        const int64_t d = b.pendingDamage[slot];
        if (!unit || d < 1) continue;
        // The highest-numbered lowered modifier counts, not the deepest lowering.
        int64_t lowering = 0;
        // Multiplying by -1 with saturation copes with the lowest 64-bit value, whose plain
        // negation would overflow.
        for (int id = buff::kAtkPercent; id <= buff::kEvaPercent; ++id)
            if (unit->buffs[id].value < 0) lowering = MulSaturate64(unit->buffs[id].value, -1);
        if (lowering < 1) continue;
        // A lowering of 30 gives 30 / 3 + 12 = 22 percent, so 200 becomes 244.
        b.pendingDamage[slot] = AddSaturate64(Percent(d, lowering / 3 + 12), d);
        SkillPopupAt(spell, slot, 2986, u"%s %s");
    }
}

// The caster falls, and the other front members are healed by a tenth of the damage about to be
// dealt: 1000 in total gives each of them 100, not a split of it.
void LastStrikeShare(CSpell& spell) {
    using namespace character18rules;
    CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    CBattle& b = *spell.battle;
    int64_t total = 0;
    // The sum is finished before any heal is written, and negative entries stay out of it, so
    // heals cannot reduce the share.
    for (int64_t d : b.pendingDamage)
        if (d >= 1) total = AddSaturate64(total, d);
    const int64_t share = total / 10;
    for (int k = 0; k < kFrontSlots; ++k) {
        if (!b.units[k] || k == b.actorSlot) continue;
        b.targetFlags[k] = 1;
        b.pendingDamage[k] = AddSaturate64(b.pendingDamage[k], -share);
    }
    actor->hp = 0;
    b.koFlags[b.actorSlot] = 1;
}

// Heals the target by 22 percent of its maximum HP, or 30 percent with skill 2976, written as
// negative pending damage: 1000 HP gives -220 or -300. Without a target unit the heal is skipped,
// but the counter is still filled.
void MendRules(CSpell& spell) {
    using namespace character18rules;
    if (!spell.ActorUnit()) return;
    CBattle& b = *spell.battle;
    const bool strong = Has(spell, 2976);
    if (const CUnit* target = spell.UnitAt(b.targetSlot)) {
        const int64_t maxHp = target->stats[STAT_MAX_HP];
        const int64_t heal = strong ? MulDivSaturate64(maxHp, 3, 10) : Percent(maxHp, 22);
        b.pendingDamage[b.targetSlot] = AddSaturate64(b.pendingDamage[b.targetSlot], -heal);
    }
    FillHealCounter(spell, strong ? 30 : 22);
}

void RestoreRules(CSpell& spell) {
    using namespace character18rules;
    CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    CBattle& b = *spell.battle;
    const int a = b.actorSlot;
    // Copied before FillHealCounter runs at the end, so what this cast adds to the counter does
    // not strengthen the cast itself.
    const int64_t v = actor->buffs[kBuffHealCounter].value;
    // A counter of 30 lifts the share from 44 to 54.
    const int64_t share = Has(spell, 2977) && v >= 3 ? 44 + v / 3 : 44;
    if (const CUnit* target = spell.UnitAt(b.targetSlot)) {
        int64_t& p = b.pendingDamage[b.targetSlot];
        // The share is negated saturated: the share of a large heal may pass the 64-bit range alone.
        p = AddSaturate64(p, MulSaturate64(Percent(p, share), -1));
        // Adds the heal to what is left after the line above. With share 44, pending 100 first
        // becomes 56, then a maximum of 1000 HP takes off 440, leaving -384.
        p = AddSaturate64(p, -Percent(target->stats[STAT_MAX_HP], share));
    }
    // Ailments 10..15, then the lowered modifiers, shrink by v / 2 + 10 percent.
    struct Ease {
        int skill, first, last;
        bool lowered;
    };
    for (const Ease e : {Ease{2978, 10, 15, false}, Ease{2979, buff::kAtkPercent, buff::kEvaPercent, true}}) {
        if (!Has(spell, e.skill) || v < 1) continue;
        const int64_t r = v / 2 + 10;
        bool found = false;
        for (int id = e.first; id <= e.last; ++id) {
            int64_t& value = actor->buffs[id].value;
            if (e.lowered ? value >= 0 : value < 1) continue;
            // One formula moves both kinds towards zero. With v at 40, r is 30: an ailment of 50
            // becomes 35, and a modifier of -20 becomes -14 because its percentage is negative as
            // well.
            value -= Percent(value, r);
            found = true;
        }
        if (found) SkillPopupAt(spell, a, e.skill, u"%s %s");
    }
    FillHealCounter(spell, share);
}

// Raises the amounts of the spell's own stat effects by an eighth of the heal counter, so a stock
// of 40 adds 5 to each. The stock itself is read here but not spent.
void StockedRaise(CSpell& spell) {
    using namespace character18rules;
    const CUnit* actor = spell.ActorUnit();
    if (!actor || !Has(spell, 2980)) return;
    const int64_t stock = actor->buffs[kBuffHealCounter].value;
    if (stock < 8) return;
    for (int id = buff::kAtkPercent; id <= buff::kEvaPercent; ++id)
        spell.effects[id].amount = AddSaturate(spell.effects[id].amount, stock / 8);
    SkillPopupAt(spell, spell.battle->actorSlot, 2980, u"%s %s");
}

void StockSpend(CSpell& spell) {
    using namespace character18rules;
    const CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    CBattle& b = *spell.battle;
    b.AddBuff(b.actorSlot, kBuffHealCounter, -16, 0, 1);
    if (!Has(spell, 2981)) return;
    // Read after the 16 have been spent, so the MP depends on what is left: a stock of 56 falls to
    // 40 and gives 2.
    const int64_t stock = actor->buffs[kBuffHealCounter].value;
    if (stock < 20) return;
    const int64_t mp = stock / 20;
    const int t = b.targetSlot;
    b.ChangeMp(t, mp);
    // The popup needs a system, but the MP has already been given without one.
    if (spell.system)
        spell.system->AddPopupText(CGameSystem::SlotScreenX(t), CGameSystem::SlotScreenY(t),
                                   spell.system->fonts[FONT_EDGE_26], 50, 255, 200, u"%s %d", b.texts.Get(96), mp);
}

// With skill 2974 and at least 12 TP, the caster pays 12 and gets a heal of its full maximum HP;
// otherwise it is flagged as fallen.
void LastStand(CSpell& spell) {
    using namespace character18rules;
    CUnit* actor = spell.ActorUnit();
    if (!actor) return;
    CBattle& b = *spell.battle;
    const int a = b.actorSlot;
    if (Has(spell, 2974) && actor->tp >= 12) {
        b.targetFlags[a] = 1;
        // Assigned rather than added, so anything already pending on the caster is replaced by the
        // full heal.
        b.pendingDamage[a] = -actor->stats[STAT_MAX_HP];
        actor->tp -= 12;
        SkillPopupAt(spell, a, 2974, u"%s %s");
    } else {
        b.koFlags[a] = 1;
    }
}

} // namespace character18
