// The sun ward: spends a stack of buff 367; every unit hit is spared one blow.
#include "spells/c23_24/Spells24.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character24.h"

namespace spell00490 {

class CSpell_00490 final : public CSpell {
public:
    CSpell_00490(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character24::WardEntry(*this, 94, 3282);
    }

    int Animate(int frame) override { return character24::AnimateWard(*this, frame, true); }
    void OnCast() override {}
    void OnImpact() override { character24::SpendStack(*this, character24::kBuffSun, 100); }
};

} // namespace spell00490

std::unique_ptr<CSpell> MakeSpell_00490(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00490::CSpell_00490>(spellId, param, battle);
}
