// Spell 682: waves with rhythm marks spin at the screen centre; inflicts ailment 15, stronger with each use in a row.
#include "spells/c34_35/Spells34.h"

#include "spells/CSpell.h"
#include "spells/c34_35/Character34.h"
#include "spells/c34_35/Character34Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00682 {

class CSpell_00682 final : public CSpell {
public:
    CSpell_00682(int spellId, int param, CBattle* battle) { character34::Build(*this, battle, spellId, param, 682); }

    int Animate(int frame) override { return character34::AnimateRhythm(*this, frame); }
    void OnCast() override { character34::Cast(*this, 682); }
    void OnImpact() override { character34::Impact(*this, 682); }
};

} // namespace spell00682

std::unique_ptr<CSpell> MakeSpell_00682(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00682::CSpell_00682>(spellId, param, battle);
}
