// Spell 862: petals, orbs and a bouquet at the target; with skill 4228 it takes on the actor's elements.
#include "spells/c42_44/Spells43.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character43.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00862 {

class CSpell_00862 final : public CSpell {
public:
    CSpell_00862(int spellId, int param, CBattle* battle) { character43::Build(*this, battle, spellId, param, 862); }

    int Animate(int frame) override { return character43::AnimateBouquet(*this, frame); }
    void OnCast() override { character43::Cast(*this, 862); }
};

} // namespace spell00862

std::unique_ptr<CSpell> MakeSpell_00862(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00862::CSpell_00862>(spellId, param, battle);
}
