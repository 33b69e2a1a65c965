// Blue bubbles burst on the target: spends 3 counter points and deepens the lowered stats of every unit damaged,
// each adding to its damage.
#include "spells/c10_11/Spells.h"

#include "spells/CSpell.h"
#include "spells/c10_11/Character11.h"

namespace spell00223 {

class CSpell_00223 final : public CSpell {
public:
    CSpell_00223(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override {
        return character11::AnimateBubbleBurst(*this, frame, character11::Deepen::LoweredStats);
    }
    void OnCast() override {}
    void OnImpact() override {
        character11::SpendCounter(*this, 3);
        character11::DeepenConditions(*this, character11::Deepen::LoweredStats);
    }
};

} // namespace spell00223

std::unique_ptr<CSpell> MakeSpell_00223(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00223::CSpell_00223>(spellId, param, battle);
}
