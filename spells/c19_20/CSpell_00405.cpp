// Spell 405: lowers MND; each unit hit that was already weakened heals the front row. A water column out of a vortex.
#include "spells/c19_20/Spells20.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c19_20/Character20.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00405 {

class CSpell_00405 final : public CSpell {
public:
    CSpell_00405(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character20::SetUpNumbers(*this);
    }

    int Animate(int frame) override {
        return character20::AnimateVortex(*this, frame, character20::VortexSpell::Spell405);
    }
    void OnCast() override {}
    void OnImpact() override { character20::ImpactRule(*this); }
};

} // namespace spell00405

std::unique_ptr<CSpell> MakeSpell_00405(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00405::CSpell_00405>(spellId, param, battle);
}
