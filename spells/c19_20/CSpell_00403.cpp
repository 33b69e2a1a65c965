// Spell 403: ailments 12 and 13 on the units hit (element 8 in the actor's stances); light converges on the target.
#include "spells/c19_20/Spells20.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c19_20/Character20.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00403 {

class CSpell_00403 final : public CSpell {
public:
    CSpell_00403(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character20::SetUpNumbers(*this);
    }

    int Animate(int frame) override {
        return character20::AnimateConverge(*this, frame, character20::ConvergeSpell::Spell403);
    }
    void OnCast() override { character20::CastRule(*this); }
    void OnImpact() override {}
};

} // namespace spell00403

std::unique_ptr<CSpell> MakeSpell_00403(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00403::CSpell_00403>(spellId, param, battle);
}
