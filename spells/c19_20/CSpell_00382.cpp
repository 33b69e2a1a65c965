// Two stacks spent on a row of rising images; marked or less accurate units take more with the skill.
#include "spells/c19_20/Spells19.h"

#include "spells/CSpell.h"
#include "spells/c19_20/Character19.h"

namespace spell00382 {

class CSpell_00382 final : public CSpell {
public:
    CSpell_00382(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        character19::EvasionEntry(*this);
    }

    int Animate(int frame) override { return character19::AnimateRisingRow(*this, frame); }
    void OnCast() override {}
    void OnImpact() override {
        character19::AddStacks(*this, -2);
        character19::MarkedBonus(*this);
    }
};

} // namespace spell00382

std::unique_ptr<CSpell> MakeSpell_00382(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00382::CSpell_00382>(spellId, param, battle);
}
