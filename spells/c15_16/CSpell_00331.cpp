// Spell 331: the guard stance, switched off when the target already holds it.
#include "spells/c15_16/Spells16.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c15_16/Character16.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00331 {

class CSpell_00331 final : public CSpell {
public:
    CSpell_00331(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(character16::kBuffGuardStance, 1, 0, 10000);
    }

    int Animate(int frame) override {
        return character16::AnimateStance(*this, frame, character16::StanceSpell::Spell331);
    }
    void OnCast() override {}
    void OnImpact() override { character16::ToggleStance(*this, character16::kBuffGuardStance); }
};

} // namespace spell00331

std::unique_ptr<CSpell> MakeSpell_00331(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00331::CSpell_00331>(spellId, param, battle);
}
