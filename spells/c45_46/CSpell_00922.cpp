// Spell 922: circles and jewels bursting into rays and rings; buff-13 bonus on every fourth turn, MP with buff 454.
#include "spells/c45_46/Spells46.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character46.h"
#include "spells/c45_46/Character46Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00922 {

class CSpell_00922 final : public CSpell {
public:
    CSpell_00922(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_MEDIUM); }

    int Animate(int frame) override { return character46::AnimateRayBurst(*this, frame); }
    void OnCast() override { character46::Cast922(*this); }
    void OnImpact() override { character46::Impact922(*this); }
};

} // namespace spell00922

std::unique_ptr<CSpell> MakeSpell_00922(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00922::CSpell_00922>(spellId, param, battle);
}
