// An eye mark on the target: every unit hit takes more damage from its next hit (buff 89); spends 4 counter
// points.
#include "spells/c10_11/Spells.h"

#include "spells/CSpell.h"
#include "spells/c10_11/Character11.h"

namespace spell00224 {

class CSpell_00224 final : public CSpell {
public:
    CSpell_00224(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character11::EyeMarkEntry(*this);
    }

    int Animate(int frame) override { return character11::AnimateEyeMark(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character11::SpendCounter(*this, 4); }
};

} // namespace spell00224

std::unique_ptr<CSpell> MakeSpell_00224(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00224::CSpell_00224>(spellId, param, battle);
}
