// Character 9's spell 181: one large icicle falls on the target; the caster's skills (or an enemy caster) add a
// lowering of SPD, and skill 2505 strengthens it on the caster's ninth turn and later.
#include "spells/c08_09/Spells.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c08_09/Character9.h"
#include "system/SafeMath.h"

namespace spell00181 {

// The constructor sets the spell's numbers and OnImpact adjusts them once more. Skill bonuses are
// laid over the bound values first, so an enemy caster's fixed power and damage ratio replace
// whatever a skill added to them. OnImpact edits the SPD entry of the effect table in place, which
// counts only if it runs before that entry is applied. All drawing is left to AnimateIcicles.
class CSpell_00181 final : public CSpell {
public:
    CSpell_00181(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        if (ActorRecord()) {
            if (ActorHasSkill(2501)) AddEffect(buff::kSpdPercent, -20, 0, 88);
            if (ActorHasSkill(2502)) AddEffect(buff::kSpdPercent, -10, 0, 10);
            if (ActorHasSkill(2503)) AddEffect(buff::kSpdPercent, -10, 0, 10);
            if (ActorHasSkill(2504)) power[0] = AddSaturate(power[0], 20);
        }
        if (character9::EnemyCaster(*this)) {
            power[0] = 144;
            damageRatio = 72;
            AddEffect(buff::kSpdPercent, -24, 0, 88);
        }
    }

    int Animate(int frame) override {
        return character9::AnimateIcicles(*this, frame, character9::IcicleSpell::Spell181);
    }
    void OnCast() override {}
    void OnImpact() override {
        if (!ActorUnit() || !ActorSlotHasSkill(2505)) return;
        const int64_t turn = character9::ActorTurnCount(*this);
        SpellEffectEntry& e = effects[buff::kSpdPercent];
        // Turn 9 doubles the entry: an amount of -20 with chance 88 becomes -40 with 176. The
        // products are formed in 64 bits before they are brought back to int.
        if (turn == 9) {
            e.amount = SaturateInt(int64_t{e.amount} * 2);
            e.chance = SaturateInt(int64_t{e.chance} * 2);
            ActorSkillPopup(2505, PopupColour::White, u"%s%s");
        }
        // From turn 10 the gain is a tenth with its fraction dropped: -20 and 88 become -22 and
        // 96.
        if (turn >= 10) {
            e.amount = AddSaturate(e.amount, e.amount / 10);
            e.chance = AddSaturate(e.chance, e.chance / 10);
            ActorSkillPopup(2505, PopupColour::White, u"%s%s");
        }
    }
};

} // namespace spell00181

std::unique_ptr<CSpell> MakeSpell_00181(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00181::CSpell_00181>(spellId, param, battle);
}
