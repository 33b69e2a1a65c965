// Spell 968: mandala, a circle of strokes and orbs; pays 3 of 458.
#include "spells/c47_48/Spells48.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character48.h"
#include "spells/c47_48/Character48Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00968 {

class CSpell_00968 final : public CSpell {
public:
    CSpell_00968(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_MEDIUM); }

    int Animate(int frame) override { return character48::AnimateCircle(*this, frame, 968); }
    void OnCast() override {}
    void OnImpact() override { character48::Impact968(*this); }
};

} // namespace spell00968

std::unique_ptr<CSpell> MakeSpell_00968(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00968::CSpell_00968>(spellId, param, battle);
}
