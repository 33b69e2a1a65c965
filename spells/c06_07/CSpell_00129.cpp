// Character 6's spell 129: spell 128's crystal and orb with a screen-blended crystal; more evasion, damage dealt and 6
// heat.
#include "spells/c06_07/Spells6.h"

#include "spells/CSpell.h"
#include "spells/c06_07/Character6.h"

namespace spell00129 {

class CSpell_00129 final : public CSpell {
public:
    CSpell_00129(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(46, 72, 0, 10000);
        AddEffect(90, 50, 1, 10000);
        AddEffect(character6::kBuffHeat, 6, 0, 10000);
    }

    int Animate(int frame) override {
        return character6::AnimateOrbRise(*this, frame, character6::OrbRise::BlendedCrystal);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00129

std::unique_ptr<CSpell> MakeSpell_00129(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00129::CSpell_00129>(spellId, param, battle);
}
