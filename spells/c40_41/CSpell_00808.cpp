// Spell 808: 807 with twelve glows and sparks rising across the screen; mark 416 becomes 417.
#include "spells/c40_41/Spells40.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character40.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00808 {

class CSpell_00808 final : public CSpell {
public:
    CSpell_00808(int spellId, int param, CBattle* battle) { character40::Build(*this, battle, spellId, param, 808); }

    int Animate(int frame) override { return character40::AnimateOrbit(*this, frame, 808); }
    void OnCast() override { character40::Cast(*this, 808); }
    void OnImpact() override { character40::Impact(*this, 808); }
};

} // namespace spell00808

std::unique_ptr<CSpell> MakeSpell_00808(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00808::CSpell_00808>(spellId, param, battle);
}
