// Spell 727: the vajra and the lightning strike with rising comets.
#include "spells/c36_37/Spells36.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character36.h"
#include "spells/c36_37/Character36Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00727 {

class CSpell_00727 final : public CSpell {
public:
    CSpell_00727(int spellId, int param, CBattle* battle) { character36::Build(*this, battle, spellId, param, 727); }

    int Animate(int frame) override { return character36::AnimateThunder(*this, frame, 727); }
    void OnCast() override { character36::Cast(*this, 727); }
    void OnImpact() override { character36::Impact(*this, 727); }
};

} // namespace spell00727

std::unique_ptr<CSpell> MakeSpell_00727(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00727::CSpell_00727>(spellId, param, battle);
}
