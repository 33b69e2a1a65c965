// Spell 910: seven jewels falling onto a flat heptagon under a portrait; extra elements, counters at risk.
#include "spells/c45_46/Spells45.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character45.h"
#include "spells/c45_46/Character45Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00910 {

class CSpell_00910 final : public CSpell {
public:
    CSpell_00910(int spellId, int param, CBattle* battle) { character45::Build(*this, battle, spellId, param, 910); }

    int Animate(int frame) override { return character45::AnimateJewelFall(*this, frame, true); }
    void OnCast() override { character45::Cast(*this, 910); }
    void OnImpact() override { character45::Impact(*this, 910); }
};

} // namespace spell00910

std::unique_ptr<CSpell> MakeSpell_00910(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00910::CSpell_00910>(spellId, param, battle);
}
