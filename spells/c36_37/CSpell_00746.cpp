// Spell 746: a seal and a ball rising from the target; ATK and MAG raised by the stacks, ailment 11.
#include "spells/c36_37/Spells37.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character37.h"
#include "spells/c36_37/Character37Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00746 {

class CSpell_00746 final : public CSpell {
public:
    CSpell_00746(int spellId, int param, CBattle* battle) { character37::Build(*this, battle, spellId, param, 746); }

    int Animate(int frame) override {
        return character37::AnimateSealRaise(*this, frame, {.id = 746, .fallingBolts = false});
    }
    void OnCast() override { character37::Cast(*this, 746); }
};

} // namespace spell00746

std::unique_ptr<CSpell> MakeSpell_00746(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00746::CSpell_00746>(spellId, param, battle);
}
