// Spell 729: the sigil and the rising comets; spends one of each counter, passes raised stats on.
#include "spells/c36_37/Spells36.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character36.h"
#include "spells/c36_37/Character36Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00729 {

class CSpell_00729 final : public CSpell {
public:
    CSpell_00729(int spellId, int param, CBattle* battle) { character36::Build(*this, battle, spellId, param, 729); }

    int Animate(int frame) override { return character36::AnimateSigil(*this, frame, 729); }
    void OnCast() override { character36::Cast(*this, 729); }
};

} // namespace spell00729

std::unique_ptr<CSpell> MakeSpell_00729(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00729::CSpell_00729>(spellId, param, battle);
}
