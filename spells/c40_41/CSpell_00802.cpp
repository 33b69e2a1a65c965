// Spell 802: butterflies circle the screen's centre while more drift out; instant death, raised by the marks.
#include "spells/c40_41/Spells40.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character40.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00802 {

class CSpell_00802 final : public CSpell {
public:
    CSpell_00802(int spellId, int param, CBattle* battle) { character40::Build(*this, battle, spellId, param, 802); }

    int Animate(int frame) override { return character40::AnimateButterflies(*this, frame, 802); }
    void OnCast() override { character40::Cast(*this, 802); }
    void OnImpact() override { character40::Impact(*this, 802); }
};

} // namespace spell00802

std::unique_ptr<CSpell> MakeSpell_00802(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00802::CSpell_00802>(spellId, param, battle);
}
