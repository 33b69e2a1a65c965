// Spell 906: 901's guard with a portrait and rising streaks; a gauge push and a barrier, counters at risk.
#include "spells/c45_46/Spells45.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character45.h"
#include "spells/c45_46/Character45Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00906 {

class CSpell_00906 final : public CSpell {
public:
    CSpell_00906(int spellId, int param, CBattle* battle) { character45::Build(*this, battle, spellId, param, 906); }

    int Animate(int frame) override { return character45::AnimateJewelGuard(*this, frame, true); }
    void OnCast() override { character45::Cast(*this, 906); }
    void OnImpact() override { character45::Impact(*this, 906); }
};

} // namespace spell00906

std::unique_ptr<CSpell> MakeSpell_00906(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00906::CSpell_00906>(spellId, param, battle);
}
