// Spell 402: lowers DEF more; weakened units hit heal the front row and may deal less. Light rains, petals spiral out.
#include "spells/c19_20/Spells20.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c19_20/Character20.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00402 {

class CSpell_00402 final : public CSpell {
public:
    CSpell_00402(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character20::SetUpNumbers(*this);
    }

    int Animate(int frame) override { return character20::AnimateRain(*this, frame, character20::RainSpell::Spell402); }
    void OnCast() override {}
    void OnImpact() override { character20::ImpactRule(*this); }
};

} // namespace spell00402

std::unique_ptr<CSpell> MakeSpell_00402(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00402::CSpell_00402>(spellId, param, battle);
}
