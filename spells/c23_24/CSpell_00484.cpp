// The bolt rain: bolts fall across the screen onto the target's height; moves a stack from buff 365 to buff 366.
#include "spells/c23_24/Spells24.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character24.h"

namespace spell00484 {

class CSpell_00484 final : public CSpell {
public:
    CSpell_00484(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character24::RainEntries(*this, false);
    }

    int Animate(int frame) override { return character24::AnimateRain(*this, frame, false); }
    void OnCast() override { character24::ProtectionIntoRatio(*this); }
    void OnImpact() override { character24::RainImpact(*this); }
};

} // namespace spell00484

std::unique_ptr<CSpell> MakeSpell_00484(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00484::CSpell_00484>(spellId, param, battle);
}
