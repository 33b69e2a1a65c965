// Character 7's spell 141: the comet; it readies spell 142 when the actor has learned it.
#include "spells/c06_07/Spells7.h"

#include "spells/CSpell.h"
#include "spells/c06_07/Character7.h"

namespace spell00141 {

class CSpell_00141 final : public CSpell {
public:
    CSpell_00141(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character7::AnimateComet(*this, frame, character7::CometSpell::Spell141); }
    void OnCast() override {}
    void OnImpact() override { character7::ReadyNextComet(*this); }
};

} // namespace spell00141

std::unique_ptr<CSpell> MakeSpell_00141(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00141::CSpell_00141>(spellId, param, battle);
}
