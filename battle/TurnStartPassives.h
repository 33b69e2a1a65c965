// Internal to the turn-start passives that BeginUnitTurn runs after the buff stages, in three blocks of one file each
// (TurnStartPassivesFirstBlock, TurnStartPassivesMiddleBlock, TurnStartPassivesLastBlock): rules of learned skills,
// special effects and a few buffs. Each rule is a condition and its effects; they run in a fixed order, none ends
// the sequence, and each sees what the rules before it changed. Recurring shapes (a tiered grant, a granted buff on a
// chance, a heal, the popups) are the helpers of Turn below; rules that differ only by numbers are table rows.
#pragma once

#include "battle/ActionRules.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace turnstartpassives {

using actionrules::Colour;
using actionrules::kCyan;
using actionrules::kRose;
using actionrules::kTextActed;
using actionrules::kTextGained;
using actionrules::kTextLost;
using actionrules::kWhite;
using actionrules::Tiered;

constexpr int kFrontEnd = SLOT_RESERVE_FIRST;

inline bool Chance(int64_t percent) {
    return plat::Rand(99) < percent;
}

// How a grant announces itself: a skill popup ("skill" + line 99) or a buff popup of the granted buff ("buff" +
// line 98), in the given colour and format.
struct Announce {
    bool buffName;
    Colour colour;
    std::u16string_view format;
};
constexpr Announce kSkillWhite{false, kWhite, u"%s %s"};
constexpr Announce kSkillCyan{false, kCyan, u"%s %s"};
constexpr Announce kBuffWhite{true, kWhite, u"%s %s"};
// The first block writes its names and lines without a blank.
constexpr Announce kFirstSkill{false, kWhite, u"%s%s"};
constexpr Announce kFirstBuff{true, kWhite, u"%s%s"};

// The turn's unit and the shapes the rules share.
class Turn {
public:
    Turn(CBattle& battle, int slot, int64_t& hpChange) : battle(battle), slot(slot), hpChange(hpChange) {}

    CUnit* Self() const { return battle.units[slot].get(); }
    bool Has(int skill) const { return battle.HasSkill(slot, skill) >= 1; }
    bool FrontHas(int skill) const { return battle.FrontHasSkill(skill) >= 1; }
    int64_t Pick(const Tiered& t) const { return actionrules::PickTier(battle, slot, t); }
    int Buff(int id) const { return battle.GetBuff(slot, id); }
    // The whole 64-bit value, for the rules that read a value rather than GetBuff's low 32 bits.
    int64_t Value(int id) const { return ValueAt(slot, id); }
    int64_t ValueAt(int at, int id) const {
        const CUnit* unit = battle.units[at].get();
        return unit && id >= 0 && id < BUFF_COUNT ? unit->buffs[id].value : 0;
    }
    int64_t MaxHp() const { return Self() ? Self()->stats[STAT_MAX_HP] : 0; }

    void Add(int id, int64_t amount) const { battle.AddBuff(slot, id, amount, 0, 0); }
    void AddAt(int at, int id, int64_t amount) const { battle.AddBuff(at, id, amount, 0, 0); }
    // Writes a buff entry directly, past AddBuff's rules.
    void Clear(int id) const {
        if (CUnit* unit = Self()) unit->buffs[id] = {};
    }
    // A heal counted by the closing popup.
    void Heal(int64_t amount) const { hpChange = AddSaturate64(hpChange, battle.ChangeHp(slot, amount)); }
    void HealPercent(int64_t percent) const { Heal(MulDivSaturate64(MaxHp(), percent, 100)); }
    void Mp(int64_t amount) const { battle.ChangeMp(slot, amount); }

    void Announced(const Announce& a, int at, int skill, int buff) const {
        if (a.format.empty()) return;
        if (a.buffName)
            actionrules::Popup(battle, at, a.colour, a.format, battle.BuffName(buff), battle.texts.Get(kTextGained));
        else
            actionrules::SkillPopup(battle, at, a.colour, a.format, skill);
    }
    void SkillPopup(int at, const Announce& a, int skill) const { Announced(a, at, skill, 0); }
    void BuffPopup(int at, Colour c, std::u16string_view format, int buff, int line) const {
        actionrules::Popup(battle, at, c, format, battle.BuffName(buff), battle.texts.Get(line));
    }
    void CountPopup(int at, Colour c, std::u16string_view format, int buff, int64_t n, int line) const {
        actionrules::Popup(battle, at, c, format, battle.BuffName(buff), n, battle.texts.Get(line));
    }
    void EffectPopup(Colour c, int type, std::u16string_view format) const {
        actionrules::Popup(battle, slot, c, format, actionrules::EffectName(battle, type),
                           battle.texts.Get(kTextActed));
    }

    // A learned skill grants its tiered amount to each buff of the list, then announces itself.
    void Grant(int skill, const Tiered& amount, std::initializer_list<int> buffs, const Announce& a) const {
        if (!Has(skill)) return;
        const int64_t v = Pick(amount);
        for (int b : buffs)
            Add(b, v);
        Announced(a, slot, skill, buffs.size() ? *buffs.begin() : 0);
    }
    // A learned skill grants +1 of a buff on its tiered chance.
    void ChanceGrant(int skill, const Tiered& chance, int buff, const Announce& a) const {
        if (!Has(skill) || !Chance(Pick(chance))) return;
        Add(buff, 1);
        Announced(a, slot, skill, buff);
    }
    // HP moves toward the maximum by the weight k (k >= 1): (max + k x HP) / (k + 1), written directly. The new HP
    // lies between the old one and the maximum, so its distance from the old one fits.
    void Regenerate(int64_t k) const {
        CUnit* unit = Self();
        if (!unit) return;
        const int64_t before = unit->hp;
        unit->hp = WeightedAverage64(MaxHp(), 1, before, k);
        hpChange = AddSaturate64(hpChange, unit->hp - before);
    }

    template <typename F> void ForFront(F&& f) const {
        for (int s = 0; s < kFrontEnd; ++s)
            if (battle.units[s]) f(s);
    }
    template <typename F> void ForEnemies(F&& f) const {
        for (int s = SLOT_ENEMY_FIRST; s < UNIT_SLOT_COUNT; ++s)
            if (battle.units[s]) f(s);
    }
    // Front slots then enemy slots, occupied or not.
    template <typename F> void ForFrontAndEnemySlots(F&& f) const {
        for (int s = 0; s < kFrontEnd; ++s)
            f(s);
        for (int s = SLOT_ENEMY_FIRST; s < UNIT_SLOT_COUNT; ++s)
            f(s);
    }

    CBattle& battle;
    const int slot;
    int64_t& hpChange;
};

} // namespace turnstartpassives
