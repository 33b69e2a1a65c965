// Spell 741: a thunder strike from a magic circle above the target; skills add ailment 11 and a DEF lowering that the
// stacks sharpen.
#include "spells/c36_37/Spells37.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character37.h"
#include "spells/c36_37/Character37Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00741 {

class CSpell_00741 final : public CSpell {
public:
    CSpell_00741(int spellId, int param, CBattle* battle) { character37::Build(*this, battle, spellId, param, 741); }

    int Animate(int frame) override {
        return character37::AnimateCircleStrike(*this, frame, {.id = 741, .topOfScreen = false});
    }
    void OnCast() override { character37::Cast(*this, 741); }
};

} // namespace spell00741

std::unique_ptr<CSpell> MakeSpell_00741(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00741::CSpell_00741>(spellId, param, battle);
}
