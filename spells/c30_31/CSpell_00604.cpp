// Spell 604: lays marker 380 on every unit it hits; 601's animation with a sinking character image.
#include "spells/c30_31/Spells30.h"

#include "spells/CSpell.h"
#include "spells/c30_31/Character30.h"
#include "spells/c30_31/Character30Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00604 {

class CSpell_00604 final : public CSpell {
public:
    CSpell_00604(int spellId, int param, CBattle* battle) { character30::Build(*this, battle, spellId, param, 604); }

    int Animate(int frame) override {
        return character30::AnimateMarker(*this, frame, character30::MarkerKind::Mark604);
    }
    void OnCast() override { character30::Cast(*this, 604); }
    void OnImpact() override { character30::Impact(*this, 604); }
};

} // namespace spell00604

std::unique_ptr<CSpell> MakeSpell_00604(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00604::CSpell_00604>(spellId, param, battle);
}
