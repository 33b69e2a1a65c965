// Spell 726: wide, near and bursting wheel comets under the eye; spends 2 of buff 402.
#include "spells/c36_37/Spells36.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character36.h"
#include "spells/c36_37/Character36Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00726 {

class CSpell_00726 final : public CSpell {
public:
    CSpell_00726(int spellId, int param, CBattle* battle) { character36::Build(*this, battle, spellId, param, 726); }

    int Animate(int frame) override { return character36::AnimateEye(*this, frame, 726); }
    void OnCast() override { character36::Cast(*this, 726); }
    void OnImpact() override { character36::Impact(*this, 726); }
};

} // namespace spell00726

std::unique_ptr<CSpell> MakeSpell_00726(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00726::CSpell_00726>(spellId, param, battle);
}
