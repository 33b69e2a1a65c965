// Spell 334: a summoning blow with no rule of its own (the battle asks for 3 stacks).
#include "spells/c15_16/Spells16.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c15_16/Character16.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00334 {

class CSpell_00334 final : public CSpell {
public:
    CSpell_00334(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_MEDIUM); }

    int Animate(int frame) override {
        return character16::AnimateSummon(*this, frame, character16::SummonSpell::Spell334);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00334

std::unique_ptr<CSpell> MakeSpell_00334(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00334::CSpell_00334>(spellId, param, battle);
}
