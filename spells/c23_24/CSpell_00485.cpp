// The long bolt rain: more, faster and wider bolts, and glows rising from below the screen.
#include "spells/c23_24/Spells24.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character24.h"

namespace spell00485 {

class CSpell_00485 final : public CSpell {
public:
    CSpell_00485(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character24::RainEntries(*this, true);
    }

    int Animate(int frame) override { return character24::AnimateRain(*this, frame, true); }
    void OnCast() override { character24::LongRainCast(*this); }
    void OnImpact() override {}
};

} // namespace spell00485

std::unique_ptr<CSpell> MakeSpell_00485(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00485::CSpell_00485>(spellId, param, battle);
}
