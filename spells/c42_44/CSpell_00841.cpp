// Spell 841: an emblem of light descending on the target; with stocks of 425 it lowers magic.
#include "spells/c42_44/Spells42.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character42.h"
#include "spells/c42_44/Character42Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00841 {

class CSpell_00841 final : public CSpell {
public:
    CSpell_00841(int spellId, int param, CBattle* battle) { character42::Build(*this, battle, spellId, param, 841); }

    int Animate(int frame) override { return character42::AnimateEmblem(*this, frame); }
    void OnCast() override { character42::Cast(*this, 841); }
    void OnImpact() override { character42::Impact(*this, 841); }
};

} // namespace spell00841

std::unique_ptr<CSpell> MakeSpell_00841(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00841::CSpell_00841>(spellId, param, battle);
}
