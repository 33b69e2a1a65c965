// Spell 745: the circle strike held at the top of the screen; DEF lowering and ailment 11, one stack spent.
#include "spells/c36_37/Spells37.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character37.h"
#include "spells/c36_37/Character37Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00745 {

class CSpell_00745 final : public CSpell {
public:
    CSpell_00745(int spellId, int param, CBattle* battle) { character37::Build(*this, battle, spellId, param, 745); }

    int Animate(int frame) override {
        return character37::AnimateCircleStrike(*this, frame, {.id = 745, .topOfScreen = true});
    }
    void OnImpact() override { character37::Impact(*this, 745); }
};

} // namespace spell00745

std::unique_ptr<CSpell> MakeSpell_00745(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00745::CSpell_00745>(spellId, param, battle);
}
