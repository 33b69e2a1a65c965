// The frost burst: only units marked with exposure take the damage; it slows the units hit.
#include "spells/c23_24/Spells23.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character23.h"

namespace spell00465 {

class CSpell_00465 final : public CSpell {
public:
    CSpell_00465(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character23::ShardEntries(*this, false);
    }

    int Animate(int frame) override { return character23::AnimateFrost(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character23::MarkedFrost(*this); }
};

} // namespace spell00465

std::unique_ptr<CSpell> MakeSpell_00465(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00465::CSpell_00465>(spellId, param, battle);
}
