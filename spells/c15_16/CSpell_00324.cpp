// Spell 324: strikes that grow with the caster's stacks and spend them all, or keep them by skill 2883's chance.
#include "spells/c15_16/Spells16.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c15_16/Character16.h"
#include "system/SafeMath.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00324 {

class CSpell_00324 final : public CSpell {
public:
    CSpell_00324(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override {
        return character16::AnimateStrikes(*this, frame, character16::StrikeSpell::Spell324);
    }
    void OnCast() override {
        if (!ActorUnit()) return;
        const int64_t v = character16::ActorStacks(*this);
        if (v > 0) damageRatio = AddSaturate(damageRatio, MulSaturate64(50, v));
    }
    void OnImpact() override {
        if (!ActorUnit()) return;
        const int64_t v = character16::ActorStacks(*this);
        if (v < 1) return;
        const int chance = ActorSlotHasSkill(2883) ? 67 : 100;
        if (SpellRand(99) < chance)
            character16::SpendStacks(*this, v);
        else
            ActorSkillPopup(2883, PopupColour::Cyan, u"%s %s");
    }
};

} // namespace spell00324

std::unique_ptr<CSpell> MakeSpell_00324(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00324::CSpell_00324>(spellId, param, battle);
}
