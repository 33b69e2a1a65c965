// Spell 430: a drain on physical attacks for the units hit, paid with the second counter: a turning emblem.
#include "spells/c21_22/Spells21.h"

#include "spells/CSpell.h"
#include "spells/c21_22/Character21.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00430 {

class CSpell_00430 final : public CSpell {
public:
    CSpell_00430(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, character21::CutInOf(430));
        character21::SetUpNumbers(*this);
    }

    int Animate(int frame) override { return character21::AnimateEmblem(*this, frame); }
    void OnCast() override { character21::CastRule(*this); }
    void OnImpact() override { character21::ImpactRule(*this); }
};

} // namespace spell00430

std::unique_ptr<CSpell> MakeSpell_00430(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00430::CSpell_00430>(spellId, param, battle);
}
