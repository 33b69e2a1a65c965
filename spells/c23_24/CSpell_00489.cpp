// The moon ward: spends a stack of buff 365; every unit hit is spared one ailment or lowering.
#include "spells/c23_24/Spells24.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character24.h"

namespace spell00489 {

class CSpell_00489 final : public CSpell {
public:
    CSpell_00489(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character24::WardEntry(*this, 97, 3270);
    }

    int Animate(int frame) override { return character24::AnimateWard(*this, frame, false); }
    void OnCast() override {}
    void OnImpact() override { character24::SpendStack(*this, character24::kBuffMoon, 100); }
};

} // namespace spell00489

std::unique_ptr<CSpell> MakeSpell_00489(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00489::CSpell_00489>(spellId, param, battle);
}
