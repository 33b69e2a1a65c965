// The impact rules character 12's spells share, and the drawing shorthands of their animations.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/c12_14/Character12.h"
#include "system/CGameSystem.h"

#include <cmath>
#include <string_view>

namespace character12 {

namespace character12rules {

// Raises pending damage by half when the acting unit has a given skill, either for every unit
// about to be hit on each third turn or only for those in a weakened state. Both rules change
// battle->pendingDamage in place, so rules applied one after the other build up: 100 becomes 150,
// then 225. The two drawing helpers fill in fixed arguments and clamp 64-bit positions to int.
constexpr int kAilmentSlowing = 11; // lowers ATK; the spells of this character read it as "weakened"
constexpr int kTagMarked = 5;

// Halving drops the fraction, so 101 becomes 151 and 1 stays 1; the sum stops at the limit instead
// of wrapping.
void RaiseByHalf(int64_t& pending) {
    pending = AddSaturate64(pending, pending / 2);
}

bool Qualifies(const CUnit& unit, Weakness weakness) {
    if (weakness == Weakness::Tagged) return unit.tags[kTagMarked] >= 1;
    return unit.buffs[kAilmentSlowing].value >= 1 || unit.buffs[buff::kSpdPercent].value < 0;
}

} // namespace character12rules

void RaiseAllOnThirdTurns(CSpell& spell, int skillId, std::u16string_view format) {
    CBattle* battle = spell.battle;
    const CUnit* actor = spell.ActorUnit();
    // The null test must come first because turnCount is read through actor. Turns 3, 6 and 9
    // pass, and so would 0.
    if (!actor || battle->HasSkill(battle->actorSlot, skillId) < 1 || actor->turnCount % 3 != 0) return;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot)
        if (spell.UnitAt(slot) && battle->pendingDamage[slot] >= 1)
            character12rules::RaiseByHalf(battle->pendingDamage[slot]);
    // Shown once per call, even when no slot had damage to raise.
    spell.ActorSkillPopup(skillId, PopupColour::White, format);
}

void RaiseWeakened(CSpell& spell, int skillId, Weakness weakness, std::u16string_view format) {
    CBattle* battle = spell.battle;
    if (!spell.ActorUnit() || battle->HasSkill(battle->actorSlot, skillId) < 1) return;
    for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
        const CUnit* unit = spell.UnitAt(slot);
        // Qualifies takes a reference, so the null test has to precede it.
        if (!unit || battle->pendingDamage[slot] < 1 || !character12rules::Qualifies(*unit, weakness)) continue;
        character12rules::RaiseByHalf(battle->pendingDamage[slot]);
        battle->ShowRulePopup(slot, battle->SkillName(skillId), 99, format, 255, 255, 255);
    }
}

void Rot(CGameSystem& sys, int64_t x, int64_t y, double scale, double angle, int image) {
    sys.DrawRotatedImage(SaturateInt(x), SaturateInt(y), scale, angle, image, 1, 0, 1);
}

void RotXY(CGameSystem& sys, int64_t x, int64_t y, double scaleX, double scaleY, double angle, int image) {
    sys.DrawRotatedImageXY(SaturateInt(x), SaturateInt(y), scaleX, scaleY, angle, image, 1);
}

} // namespace character12
