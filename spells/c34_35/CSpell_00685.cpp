// Spell 685: waves at the target side's base line; cures ailments and heals afflicted units.
#include "spells/c34_35/Spells34.h"

#include "spells/CSpell.h"
#include "spells/c34_35/Character34.h"
#include "spells/c34_35/Character34Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00685 {

class CSpell_00685 final : public CSpell {
public:
    CSpell_00685(int spellId, int param, CBattle* battle) { character34::Build(*this, battle, spellId, param, 685); }

    int Animate(int frame) override { return character34::AnimateHealWaves(*this, frame); }
    void OnCast() override { character34::Cast(*this, 685); }
    void OnImpact() override { character34::Impact(*this, 685); }
};

} // namespace spell00685

std::unique_ptr<CSpell> MakeSpell_00685(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00685::CSpell_00685>(spellId, param, battle);
}
