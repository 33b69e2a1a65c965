// Spell 747: the rising seal under falling bolts; SPD raised by the stacks, ailment 11.
#include "spells/c36_37/Spells37.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character37.h"
#include "spells/c36_37/Character37Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00747 {

class CSpell_00747 final : public CSpell {
public:
    CSpell_00747(int spellId, int param, CBattle* battle) { character37::Build(*this, battle, spellId, param, 747); }

    int Animate(int frame) override {
        return character37::AnimateSealRaise(*this, frame, {.id = 747, .fallingBolts = true});
    }
    void OnCast() override { character37::Cast(*this, 747); }
};

} // namespace spell00747

std::unique_ptr<CSpell> MakeSpell_00747(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00747::CSpell_00747>(spellId, param, battle);
}
