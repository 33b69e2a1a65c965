// Character 1's spell 24: the falling card in red with a rising trail; gives the targets buff 88 and raises their
// DEF and MND. The actor's skills change nothing.
#include "spells/c01_02/Spells.h"

#include "spells/CSpell.h"
#include "spells/c01_02/Character1.h"

namespace spell00024 {

class CSpell_00024 final : public CSpell {
public:
    CSpell_00024(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(88, 10, 4, 10000);
        AddEffect(41, 24, 0, 10000);
        AddEffect(43, 24, 0, 10000);
    }

    int Animate(int frame) override { return character1::AnimateCard(*this, frame, character1::CardSpell::Spell24); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00024

std::unique_ptr<CSpell> MakeSpell_00024(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00024::CSpell_00024>(spellId, param, battle);
}
