// Internal to the action rules (Targets, HitRoll, DamageComputation, DamageStages, AfterAction, FollowUp): the
// popups that announce a rule at a slot, the names they show and the 64-bit percent steps.
#pragma once

#include "battle/CBattle.h"
#include "items/CItemData.h"
#include "party/CSkillData.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace actionrules {

struct Colour {
    int r, g, b;
};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kCyan{175, 255, 255};
constexpr Colour kMint{50, 255, 200};
constexpr Colour kRose{200, 150, 150};

// Battle.tsv lines that close the rules' popups.
constexpr int kTextActed = 99;
constexpr int kTextGained = 98;
constexpr int kTextLost = 97;
constexpr int kTextResource = 96;

// A popup at a slot's screen position in the battle popup font; the format is always a literal of the code.
template <typename... A>
void Popup(const CBattle& battle, int slot, Colour c, std::u16string_view format, const A&... args) {
    if (!battle.system) return;
    CGameSystem& s = *battle.system;
    s.AddPopupText(CGameSystem::SlotScreenX(slot), CGameSystem::SlotScreenY(slot), s.fonts[FONT_EDGE_26], c.r, c.g, c.b,
                   format, args...);
}

inline const std::u16string& SkillName(const CBattle& battle, int skillId) {
    return battle.SkillName(skillId);
}
inline const std::u16string& BuffName(const CBattle& battle, int buffId) {
    return battle.BuffName(buffId);
}
inline const std::u16string& EffectName(const CBattle& battle, int type) {
    static const std::u16string kEmpty;
    return battle.itemData ? battle.itemData->text.Get(ITEM_TEXT_EFFECT_NAME + type) : kEmpty;
}
inline const std::u16string& Line(const CBattle& battle, int line) {
    return battle.texts.Get(line);
}

// "Skill name" + line 99, the most common announcement.
inline void SkillPopup(const CBattle& battle, int slot, Colour c, std::u16string_view format, int skillId) {
    Popup(battle, slot, c, format, SkillName(battle, skillId), Line(battle, kTextActed));
}

// A number that upgrade skills raise: the last listed skill the unit in the slot holds gives the value, else the base.
struct TierStep {
    int skill = 0; // 0 ends the steps
    int64_t value = 0;
};
struct Tiered {
    int64_t base = 0;
    TierStep steps[4] = {};
};
inline int64_t PickTier(const CBattle& battle, int slot, const Tiered& t) {
    int64_t v = t.base;
    for (const TierStep& step : t.steps)
        if (step.skill != 0 && battle.HasSkill(slot, step.skill) >= 1) v = step.value;
    return v;
}

// The spell weighs the actor's ATK or MAG.
inline bool IsAttackSpell(const CSpell& spell) {
    return int64_t{spell.power[0]} + spell.power[1] >= 1;
}

// v x p / 100, saturating where buff values or table numbers could push it past int64.
constexpr int64_t Percent(int64_t v, int64_t p) {
    return MulDivSaturate64(v, p, 100);
}

} // namespace actionrules
