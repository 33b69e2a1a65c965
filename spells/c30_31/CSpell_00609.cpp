// Spell 609: raises ATK, DEF, MAG and MND (more with skill 3580 and countdown 381); a ball rises from a circle.
#include "spells/c30_31/Spells30.h"

#include "spells/CSpell.h"
#include "spells/c30_31/Character30.h"
#include "spells/c30_31/Character30Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00609 {

class CSpell_00609 final : public CSpell {
public:
    CSpell_00609(int spellId, int param, CBattle* battle) { character30::Build(*this, battle, spellId, param, 609); }

    int Animate(int frame) override { return character30::AnimateAscent(*this, frame, 609); }
    void OnCast() override { character30::Cast(*this, 609); }
    void OnImpact() override { character30::Impact(*this, 609); }
};

} // namespace spell00609

std::unique_ptr<CSpell> MakeSpell_00609(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00609::CSpell_00609>(spellId, param, battle);
}
