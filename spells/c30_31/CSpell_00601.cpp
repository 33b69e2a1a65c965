// Spell 601: lays marker 378 on every unit it hits, under an orb sinking onto the target.
#include "spells/c30_31/Spells30.h"

#include "spells/CSpell.h"
#include "spells/c30_31/Character30.h"
#include "spells/c30_31/Character30Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00601 {

class CSpell_00601 final : public CSpell {
public:
    CSpell_00601(int spellId, int param, CBattle* battle) { character30::Build(*this, battle, spellId, param, 601); }

    int Animate(int frame) override {
        return character30::AnimateMarker(*this, frame, character30::MarkerKind::Mark601);
    }
    void OnCast() override { character30::Cast(*this, 601); }
    void OnImpact() override { character30::Impact(*this, 601); }
};

} // namespace spell00601

std::unique_ptr<CSpell> MakeSpell_00601(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00601::CSpell_00601>(spellId, param, battle);
}
