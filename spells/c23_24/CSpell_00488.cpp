// The clock circle: by chance spends a stack of buff 367; can halve every ailment on the field into damage.
#include "spells/c23_24/Spells24.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character24.h"

namespace spell00488 {

class CSpell_00488 final : public CSpell {
public:
    CSpell_00488(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character24::ClockEntries(*this);
    }

    int Animate(int frame) override { return character24::AnimateClock(*this, frame, spellId); }
    void OnCast() override {}
    void OnImpact() override { character24::TimeStopImpact(*this); }
};

} // namespace spell00488

std::unique_ptr<CSpell> MakeSpell_00488(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00488::CSpell_00488>(spellId, param, battle);
}
