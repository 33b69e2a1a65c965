// Spell 723: scroll comets sweeping in from the left with bursting flashes; raises buff 401.
#include "spells/c36_37/Spells36.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character36.h"
#include "spells/c36_37/Character36Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00723 {

class CSpell_00723 final : public CSpell {
public:
    CSpell_00723(int spellId, int param, CBattle* battle) { character36::Build(*this, battle, spellId, param, 723); }

    int Animate(int frame) override { return character36::AnimateSweep(*this, frame, 723); }
    void OnCast() override { character36::Cast(*this, 723); }
    void OnImpact() override { character36::Impact(*this, 723); }
};

} // namespace spell00723

std::unique_ptr<CSpell> MakeSpell_00723(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00723::CSpell_00723>(spellId, param, battle);
}
