// Red bubbles burst on the target: spends 3 counter points and deepens the ailments of every unit damaged, each
// adding to its damage.
#include "spells/c10_11/Spells.h"

#include "spells/CSpell.h"
#include "spells/c10_11/Character11.h"

namespace spell00222 {

class CSpell_00222 final : public CSpell {
public:
    CSpell_00222(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override {
        return character11::AnimateBubbleBurst(*this, frame, character11::Deepen::Ailments);
    }
    void OnCast() override {}
    void OnImpact() override {
        character11::SpendCounter(*this, 3);
        character11::DeepenConditions(*this, character11::Deepen::Ailments);
    }
};

} // namespace spell00222

std::unique_ptr<CSpell> MakeSpell_00222(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00222::CSpell_00222>(spellId, param, battle);
}
