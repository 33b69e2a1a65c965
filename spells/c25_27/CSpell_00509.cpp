// Spell 509: summons character 25's double into the first free enemy slot, or, with the double already there,
// may store one summon charge by skill 3326. The battle queues this one by itself.
#include "spells/c25_27/Spells25.h"

#include "spells/CSpell.h"
#include "spells/c25_27/Character25.h"

namespace spell00509 {

class CSpell_00509 final : public CSpell {
public:
    CSpell_00509(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return character25::AnimateSummon(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character25::SummonDouble(*this); }
};

} // namespace spell00509

std::unique_ptr<CSpell> MakeSpell_00509(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00509::CSpell_00509>(spellId, param, battle);
}
