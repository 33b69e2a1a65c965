// Internal to the passive stages of the damage pass (DamageStages, DamagePassivesLater, DamagePassivesShields,
// OnHitPassives): one view of the actor, the target and the spell with the percent steps the rule tables use.
#pragma once

#include "battle/ActionRules.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace damagepassives {

using namespace actionrules;

constexpr int kBuffWeakPoint = 17;
constexpr int kBuffDamageTaken = 89;
constexpr int kBuffDamageDealt = 90;
constexpr int kBuffStatFirst = 40; // ATK, DEF, MAG, MND, SPD, ACC, EVA percents 40..46
constexpr int kBuffRaised = 7;     // names shown after a positive or negative percent buff
constexpr int kBuffLowered = 8;
constexpr int kNineFlags = SPELL_ELEMENT_COUNT + 1;
// A resistance at or below this counts as a weak element.
constexpr int64_t kWeakResistance = 80;

inline bool IsFront(int slot) {
    return slot >= 0 && slot < SLOT_RESERVE_FIRST;
}
inline bool IsParty(int slot) {
    return slot >= 0 && slot < SLOT_ENEMY_FIRST;
}
inline bool IsEnemy(int slot) {
    return slot >= SLOT_ENEMY_FIRST && slot < UNIT_SLOT_COUNT;
}

// A buff loses one turn; at 0 turns it ends.
inline void LoseTurn(UnitBuff& buff) {
    buff.turns = AddSaturate64(buff.turns, -1);
    if (buff.turns <= 0) buff = {0, 0, buff.aux};
}
inline void End(UnitBuff& buff) {
    buff.value = 0;
    buff.turns = 0;
}

// The rules' view of one action between an actor slot and a target slot; every query answers 0 for an empty slot.
class Rules {
public:
    Rules(CBattle& battle, int actor, int target) : b(battle), spell(*battle.currentSpell), a(actor), t(target) {}

    // Who a rule looks at.
    enum Who { kActor, kTarget, kFront, kParty };

    // Skill 0 stands for "no skill" in the tables (an empty learned entry would match it).
    bool Has(Who who, int skillId) const {
        if (skillId <= 0) return false;
        switch (who) {
        case kActor:
            return b.HasSkill(a, skillId) >= 1;
        case kTarget:
            return b.HasSkill(t, skillId) >= 1;
        case kFront:
            return b.FrontHasSkill(skillId) >= 1;
        case kParty:
            return b.PartyHasSkill(skillId) >= 1;
        }
        return false;
    }
    bool ActorHas(int skillId) const { return Has(kActor, skillId); }
    bool TargetHas(int skillId) const { return Has(kTarget, skillId); }
    bool FrontHas(int skillId) const { return Has(kFront, skillId); }
    bool PartyHas(int skillId) const { return Has(kParty, skillId); }

    // p from a base and upgrade skills tested in order; the later one that holds wins.
    int64_t Tier(Who who, int64_t base, std::initializer_list<std::pair<int, int64_t>> upgrades) const {
        int64_t p = base;
        for (const auto& [skillId, value] : upgrades)
            if (Has(who, skillId)) p = value;
        return p;
    }

    int SlotOf(Who who) const { return who == kActor ? a : t; }
    // The full 64-bit value of a buff; 0 for an empty slot.
    int64_t Value(int slot, int buffId) const { return b.GetBuffValue(slot, buffId); }
    // Held: the whole value is at least 1, so a value past the 32-bit range still counts.
    bool Active(Who who, int buffId) const { return Value(SlotOf(who), buffId) >= 1; }
    bool ActorBuff(int buffId) const { return Active(kActor, buffId); }
    bool TargetBuff(int buffId) const { return Active(kTarget, buffId); }
    int64_t ActorValue(int buffId) const { return Value(a, buffId); }
    int64_t TargetValue(int buffId) const { return Value(t, buffId); }
    // Only called for occupied slots (the pass's actor and target, holders found by a query).
    UnitBuff& BuffOf(int slot, int buffId) const { return b.units[slot]->buffs[buffId]; }
    int64_t MaxHp(int slot) const {
        return slot >= 0 && slot < UNIT_SLOT_COUNT && b.units[slot]
                   ? std::max<int64_t>(b.units[slot]->stats[STAT_MAX_HP], 1)
                   : 1;
    }
    int SpecialEffect(Who who, int type) const { return b.GetSpecialEffect(SlotOf(who), type); }

    bool FrontActor() const { return IsFront(a); }
    bool EnemyActor() const { return IsEnemy(a); }
    bool FrontTarget() const { return IsFront(t); }
    bool EnemyTarget() const { return IsEnemy(t); }
    bool PartyTarget() const { return IsParty(t); }

    // Flag k of the nine element flags: elements 0..7, then "no element".
    bool Element(int k) const {
        if (k < 0 || k >= kNineFlags) return false;
        return (k < SPELL_ELEMENT_COUNT ? spell.elementFlags[k] : spell.noElement) >= 1;
    }
    bool AnyElement(int first, int last) const {
        for (int k = first; k <= last; ++k)
            if (Element(k)) return true;
        return false;
    }
    bool AttackSpell() const { return IsAttackSpell(spell); }
    int Resistance() const { return b.GetElementResistance(t); }

    // Popups of the tables: a skill or a buff name with Battle.tsv line 99 (or the line given).
    void SkillAt(int slot, Colour c, int skillId, std::u16string_view format) const {
        SkillPopup(b, slot, c, format, skillId);
    }
    void BuffAt(int slot, Colour c, int buffId, int line, std::u16string_view format) const {
        Popup(b, slot, c, format, BuffName(b, buffId), Line(b, line));
    }
    // A damage percent buff's name, "raised" or "lowered" by the sign of its value, and line 99.
    void SignedBuffAt(int slot, int buffId, int64_t value, std::u16string_view format) const {
        Popup(b, slot, kWhite, format, BuffName(b, buffId), BuffName(b, value > 0 ? kBuffRaised : kBuffLowered),
              Line(b, kTextActed));
    }
    void EffectAt(int slot, Colour c, int type, std::u16string_view format) const {
        Popup(b, slot, c, format, EffectName(b, type), Line(b, kTextActed));
    }

    CBattle& b;
    CSpell& spell;
    int a;
    int t;
};

// One slot's pass: the rules plus the running values. Every rule that changes `damage` by a percent needs damage >= 1
// where the tables say so; Live() is that test.
class PassRules : public Rules {
public:
    PassRules(CBattle& battle, CBattle::DamagePass& pass) : Rules(battle, battle.actorSlot, pass.slot), p(pass) {}

    bool Live() const { return p.damage >= 1; }
    // +x % and -x % of the running damage; x x % of it; -x per mille. The minus sits in the divisor, so a product
    // saturated at the int64 floor is never negated.
    void Up(int64_t x) { p.damage = AddPercent64(p.damage, x); }
    void Down(int64_t x) { p.damage = AddSaturate64(p.damage, MulDivSaturate64(p.damage, x, -100)); }
    void Step(int sign, int64_t x) {
        if (sign > 0)
            Up(x);
        else
            Down(x);
    }
    void PerMilleDown(int64_t x) { p.damage = AddSaturate64(p.damage, MulDivSaturate64(p.damage, x, -1000)); }
    // damage x (x + 100) / 100, floor 1.
    void Scale(int64_t x) { p.damage = std::max<int64_t>(Percent(p.damage, AddSaturate64(x, 100)), 1); }

    CBattle::DamagePass& p;
};

} // namespace damagepassives
