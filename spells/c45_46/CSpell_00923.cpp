// Spell 923: a crystal spiralling in and bursting at the screen centre; skills 4355 and 4356 widen the damage range.
#include "spells/c45_46/Spells46.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character46.h"
#include "spells/c45_46/Character46Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00923 {

class CSpell_00923 final : public CSpell {
public:
    CSpell_00923(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        character46::Build923(*this);
    }

    int Animate(int frame) override { return character46::AnimateCrystal(*this, frame); }
};

} // namespace spell00923

std::unique_ptr<CSpell> MakeSpell_00923(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00923::CSpell_00923>(spellId, param, battle);
}
