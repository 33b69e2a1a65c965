// A giant crescent sweeps across the field; with skill 2606 every unit hit gains a point of the counter
// (buff 330).
#include "spells/c10_11/Spells.h"

#include "spells/CSpell.h"
#include "spells/c10_11/Character11.h"

namespace spell00221 {

class CSpell_00221 final : public CSpell {
public:
    CSpell_00221(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character11::CrescentEntry(*this);
    }

    int Animate(int frame) override { return character11::AnimateCrescent(*this, frame); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00221

std::unique_ptr<CSpell> MakeSpell_00221(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00221::CSpell_00221>(spellId, param, battle);
}
