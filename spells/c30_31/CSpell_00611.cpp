// Spell 611: spends both markers 378 and 380 for 379 and 819 (4 each); bites, a falling orb, a column of light.
#include "spells/c30_31/Spells30.h"

#include "spells/CSpell.h"
#include "spells/c30_31/Character30.h"
#include "spells/c30_31/Character30Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00611 {

class CSpell_00611 final : public CSpell {
public:
    CSpell_00611(int spellId, int param, CBattle* battle) { character30::Build(*this, battle, spellId, param, 611); }

    int Animate(int frame) override { return character30::AnimateUnion(*this, frame); }
    void OnCast() override { character30::Cast(*this, 611); }
    void OnImpact() override { character30::Impact(*this, 611); }
};

} // namespace spell00611

std::unique_ptr<CSpell> MakeSpell_00611(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00611::CSpell_00611>(spellId, param, battle);
}
