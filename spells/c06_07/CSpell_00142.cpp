// Character 7's spell 142, offered while buff 306 lasts: the slashing comet; it readies spell 143 when the actor
// has learned it.
#include "spells/c06_07/Spells7.h"

#include "spells/CSpell.h"
#include "spells/c06_07/Character7.h"

namespace spell00142 {

class CSpell_00142 final : public CSpell {
public:
    CSpell_00142(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character7::AnimateComet(*this, frame, character7::CometSpell::Spell142); }
    void OnCast() override {}
    void OnImpact() override { character7::ReadyNextComet(*this); }
};

} // namespace spell00142

std::unique_ptr<CSpell> MakeSpell_00142(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00142::CSpell_00142>(spellId, param, battle);
}
