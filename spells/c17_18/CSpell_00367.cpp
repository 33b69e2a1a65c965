// The mend: crescents stack up over the target and a streak of light rises; the target is healed by a share of its
// maximum HP, and with the skill the healing stock fills.
#include "spells/c17_18/Spells18.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character18.h"

namespace spell00367 {

class CSpell_00367 final : public CSpell {
public:
    CSpell_00367(int spellId, int param, CBattle* battle) { character18::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override {
        return character18::AnimateCrescentHeal(*this, frame, character18::CrescentHeal::Spell367);
    }
    void OnCast() override {}
    void OnImpact() override { character18::MendRules(*this); }
};

} // namespace spell00367

std::unique_ptr<CSpell> MakeSpell_00367(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00367::CSpell_00367>(spellId, param, battle);
}
