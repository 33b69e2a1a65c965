// Spell 406: lowers MND more; weakened units hit heal the front row and may take more damage. A longer vortex.
#include "spells/c19_20/Spells20.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c19_20/Character20.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00406 {

class CSpell_00406 final : public CSpell {
public:
    CSpell_00406(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character20::SetUpNumbers(*this);
    }

    int Animate(int frame) override {
        return character20::AnimateVortex(*this, frame, character20::VortexSpell::Spell406);
    }
    void OnCast() override {}
    void OnImpact() override { character20::ImpactRule(*this); }
};

} // namespace spell00406

std::unique_ptr<CSpell> MakeSpell_00406(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00406::CSpell_00406>(spellId, param, battle);
}
