// Spell 323: physical strikes whose power and the target's defence change with the caster's skills.
#include "spells/c15_16/Spells16.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c15_16/Character16.h"
#include "system/SafeMath.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00323 {

class CSpell_00323 final : public CSpell {
public:
    CSpell_00323(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override {
        return character16::AnimateStrikes(*this, frame, character16::StrikeSpell::Spell323);
    }
    void OnCast() override {
        if (!ActorUnit()) return;
        if (ActorSlotHasSkill(2881)) power[0] = AddSaturate(power[0], 20);
        if (ActorSlotHasSkill(2882)) defense[0] = AddSaturate(defense[0], -25);
    }
    void OnImpact() override {}
};

} // namespace spell00323

std::unique_ptr<CSpell> MakeSpell_00323(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00323::CSpell_00323>(spellId, param, battle);
}
