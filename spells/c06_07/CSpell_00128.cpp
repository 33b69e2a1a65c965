// Character 6's spell 128: a crystal and a rising orb raise evasion (and with skill 2372 the damage dealt) and add 3
// heat to the units hit.
#include "spells/c06_07/Spells6.h"

#include "spells/CSpell.h"
#include "spells/c06_07/Character6.h"

namespace spell00128 {

class CSpell_00128 final : public CSpell {
public:
    CSpell_00128(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(46, 40, 0, 10000);
        AddEffect(character6::kBuffHeat, 3, 0, 10000);
        if (ActorHasSkill(2372)) AddEffect(90, 25, 1, 10000);
    }

    int Animate(int frame) override { return character6::AnimateOrbRise(*this, frame, character6::OrbRise::Crystal); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00128

std::unique_ptr<CSpell> MakeSpell_00128(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00128::CSpell_00128>(spellId, param, battle);
}
