// The deep frost: spends the exposure of the units it damages; slowed and weakened units take more with a skill.
#include "spells/c23_24/Spells23.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character23.h"

namespace spell00466 {

class CSpell_00466 final : public CSpell {
public:
    CSpell_00466(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character23::ShardEntries(*this, true);
    }

    int Animate(int frame) override { return character23::AnimateDeepFrost(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character23::SpendExposure(*this); }
};

} // namespace spell00466

std::unique_ptr<CSpell> MakeSpell_00466(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00466::CSpell_00466>(spellId, param, battle);
}
