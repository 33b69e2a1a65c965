// Character 7's spell 146, the finisher of the wind blades: eight blades strike around the target under a magic
// circle, a great blade drops on it; it spends the wind and halves the actor's speed and evasion raises.
#include "spells/c06_07/Spells7.h"

#include "spells/CSpell.h"
#include "spells/c06_07/Character7.h"

namespace spell00146 {

class CSpell_00146 final : public CSpell {
public:
    CSpell_00146(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character7::WidenFinisher(*this);
    }

    int Animate(int frame) override { return character7::AnimateBladeRing(*this, frame); }
    void OnCast() override { character7::EmpowerFinisher(*this); }
    void OnImpact() override { character7::SpendFinisher(*this); }
};

} // namespace spell00146

std::unique_ptr<CSpell> MakeSpell_00146(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00146::CSpell_00146>(spellId, param, battle);
}
