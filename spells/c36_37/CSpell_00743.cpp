// Spell 743: a falling column of light and a rain of bolts; ailment 11, two stacks spent.
#include "spells/c36_37/Spells37.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character37.h"
#include "spells/c36_37/Character37Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00743 {

class CSpell_00743 final : public CSpell {
public:
    CSpell_00743(int spellId, int param, CBattle* battle) { character37::Build(*this, battle, spellId, param, 743); }

    int Animate(int frame) override { return character37::AnimateColumn(*this, frame); }
    void OnCast() override { character37::Cast(*this, 743); }
    void OnImpact() override { character37::Impact(*this, 743); }
};

} // namespace spell00743

std::unique_ptr<CSpell> MakeSpell_00743(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00743::CSpell_00743>(spellId, param, battle);
}
