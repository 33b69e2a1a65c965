// Spell 612: turns the actor's 379 back into 378 and 381 into 380, each with a bonus; 601's animation with a rising
// pair.
#include "spells/c30_31/Spells30.h"

#include "spells/CSpell.h"
#include "spells/c30_31/Character30.h"
#include "spells/c30_31/Character30Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00612 {

class CSpell_00612 final : public CSpell {
public:
    CSpell_00612(int spellId, int param, CBattle* battle) { character30::Build(*this, battle, spellId, param, 612); }

    int Animate(int frame) override {
        return character30::AnimateMarker(*this, frame, character30::MarkerKind::Convert612);
    }
    void OnCast() override { character30::Cast(*this, 612); }
    void OnImpact() override { character30::Impact(*this, 612); }
};

} // namespace spell00612

std::unique_ptr<CSpell> MakeSpell_00612(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00612::CSpell_00612>(spellId, param, battle);
}
