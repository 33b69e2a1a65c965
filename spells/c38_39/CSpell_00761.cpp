// Spell 761: a press dropped onto the target; the caster is locked by buff 405.
#include "spells/c38_39/Spells38.h"

#include "spells/CSpell.h"
#include "spells/c38_39/Character38.h"
#include "spells/c38_39/Character38Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00761 {

class CSpell_00761 final : public CSpell {
public:
    CSpell_00761(int spellId, int param, CBattle* battle) { character38::Build(*this, battle, spellId, param, 761); }

    int Animate(int frame) override { return character38::AnimatePress(*this, frame, {.id = 761, .dimAlpha = 210}); }
    void OnCast() override { character38::Cast(*this, 761); }
    void OnImpact() override { character38::Impact(*this, 761); }
};

} // namespace spell00761

std::unique_ptr<CSpell> MakeSpell_00761(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00761::CSpell_00761>(spellId, param, battle);
}
