// Spell 849: gathers the three stocks 425, 426 and 427; a cyan burst with the mandala block.
#include "spells/c42_44/Spells42.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character42.h"
#include "spells/c42_44/Character42Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00849 {

class CSpell_00849 final : public CSpell {
public:
    CSpell_00849(int spellId, int param, CBattle* battle) { character42::Build(*this, battle, spellId, param, 849); }

    int Animate(int frame) override { return character42::AnimateGathering(*this, frame); }
    void OnCast() override { character42::Cast(*this, 849); }
    void OnImpact() override { character42::Impact(*this, 849); }
};

} // namespace spell00849

std::unique_ptr<CSpell> MakeSpell_00849(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00849::CSpell_00849>(spellId, param, battle);
}
