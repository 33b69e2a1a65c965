// Spell 401: lowers DEF; each unit hit that was already weakened heals the front row. Light rains onto the target.
#include "spells/c19_20/Spells20.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c19_20/Character20.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00401 {

class CSpell_00401 final : public CSpell {
public:
    CSpell_00401(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character20::SetUpNumbers(*this);
    }

    int Animate(int frame) override { return character20::AnimateRain(*this, frame, character20::RainSpell::Spell401); }
    void OnCast() override {}
    void OnImpact() override { character20::ImpactRule(*this); }
};

} // namespace spell00401

std::unique_ptr<CSpell> MakeSpell_00401(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00401::CSpell_00401>(spellId, param, battle);
}
