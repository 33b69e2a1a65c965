// The attack with a short cut-in: the physical strike. No battle rule queues it by its number.
#include "spells/c01_02/Spells.h"

#include "spells/CSpell.h"
#include "spells/c01_02/Commands.h"

namespace spell00017 {

class CSpell_00017 final : public CSpell {
public:
    CSpell_00017(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return commands::AnimatePhysicalStrike(*this, frame); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00017

std::unique_ptr<CSpell> MakeSpell_00017(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00017::CSpell_00017>(spellId, param, battle);
}
