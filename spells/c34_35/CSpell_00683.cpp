// Spell 683: an orb rises into a circle above the target; two ailments, usable with a stack of buff 396.
#include "spells/c34_35/Spells34.h"

#include "spells/CSpell.h"
#include "spells/c34_35/Character34.h"
#include "spells/c34_35/Character34Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00683 {

class CSpell_00683 final : public CSpell {
public:
    CSpell_00683(int spellId, int param, CBattle* battle) { character34::Build(*this, battle, spellId, param, 683); }

    int Animate(int frame) override { return character34::AnimateRisingOrb(*this, frame); }
    void OnCast() override { character34::Cast(*this, 683); }
    void OnImpact() override { character34::Impact(*this, 683); }
};

} // namespace spell00683

std::unique_ptr<CSpell> MakeSpell_00683(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00683::CSpell_00683>(spellId, param, battle);
}
