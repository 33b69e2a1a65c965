// Spell 645: an orb of light opens above the target under a rising circle; the units hit gain ATK and DEF and lose
// SPD and EVA; a stack of 389.
#include "spells/c32_33/Spells32.h"

#include "spells/CSpell.h"
#include "spells/c32_33/Character32.h"
#include "spells/c32_33/Character32Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00645 {

class CSpell_00645 final : public CSpell {
public:
    CSpell_00645(int spellId, int param, CBattle* battle) { character32::Build(*this, battle, spellId, param, 645); }

    int Animate(int frame) override { return character32::AnimateRaiseOrb(*this, frame); }
    void OnCast() override { character32::Cast(*this, 645); }
    void OnImpact() override { character32::Impact(*this, 645); }
};

} // namespace spell00645

std::unique_ptr<CSpell> MakeSpell_00645(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00645::CSpell_00645>(spellId, param, battle);
}
