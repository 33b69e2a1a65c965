// Character 7's spell 148, offered from two points of buff 309: spell 147's streaks with mist and spiralling
// feathers; the target gets a whole turn and the actor spends two points of buff 309.
#include "spells/c06_07/Spells7.h"

#include "spells/CSpell.h"
#include "spells/c06_07/Character7.h"

namespace spell00148 {

class CSpell_00148 final : public CSpell {
public:
    CSpell_00148(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override {
        return character7::AnimateGaugePush(*this, frame, character7::GaugeSpell::Spell148);
    }
    void OnCast() override {}
    void OnImpact() override { character7::GiveWholeTurn(*this); }
};

} // namespace spell00148

std::unique_ptr<CSpell> MakeSpell_00148(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00148::CSpell_00148>(spellId, param, battle);
}
