// Rising waves: bound units take more with the skill, and the front row is freed of its binding.
#include "spells/c19_20/Spells19.h"

#include "spells/CSpell.h"
#include "spells/c19_20/Character19.h"

namespace spell00386 {

class CSpell_00386 final : public CSpell {
public:
    CSpell_00386(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return character19::AnimateRisingWaves(*this, frame); }
    void OnCast() override {}
    void OnImpact() override {
        character19::BoundBonus(*this);
        character19::CureFrontBinding(*this);
    }
};

} // namespace spell00386

std::unique_ptr<CSpell> MakeSpell_00386(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00386::CSpell_00386>(spellId, param, battle);
}
