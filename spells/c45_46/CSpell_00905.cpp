// Spell 905: five jewels falling onto a flat pentagon; gains counter 450.
#include "spells/c45_46/Spells45.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character45.h"
#include "spells/c45_46/Character45Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00905 {

class CSpell_00905 final : public CSpell {
public:
    CSpell_00905(int spellId, int param, CBattle* battle) { character45::Build(*this, battle, spellId, param, 905); }

    int Animate(int frame) override { return character45::AnimateJewelFall(*this, frame, false); }
    void OnCast() override { character45::Cast(*this, 905); }
    void OnImpact() override { character45::Impact(*this, 905); }
};

} // namespace spell00905

std::unique_ptr<CSpell> MakeSpell_00905(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00905::CSpell_00905>(spellId, param, battle);
}
