// Spell 748: circles, swirls and feathers at the screen's centre; damage taken shifted for a turn, two stacks spent.
#include "spells/c36_37/Spells37.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character37.h"
#include "spells/c36_37/Character37Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00748 {

class CSpell_00748 final : public CSpell {
public:
    CSpell_00748(int spellId, int param, CBattle* battle) { character37::Build(*this, battle, spellId, param, 748); }

    int Animate(int frame) override { return character37::AnimateFeathers(*this, frame); }
    void OnImpact() override { character37::Impact(*this, 748); }
};

} // namespace spell00748

std::unique_ptr<CSpell> MakeSpell_00748(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00748::CSpell_00748>(spellId, param, battle);
}
