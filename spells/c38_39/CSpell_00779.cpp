// Spell 779: the counter press of the guard, stronger with the guard's stacks.
#include "spells/c38_39/Spells38.h"

#include "spells/CSpell.h"
#include "spells/c38_39/Character38.h"
#include "spells/c38_39/Character38Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00779 {

class CSpell_00779 final : public CSpell {
public:
    CSpell_00779(int spellId, int param, CBattle* battle) { character38::Build(*this, battle, spellId, param, 779); }

    int Animate(int frame) override { return character38::AnimatePress(*this, frame, {.id = 779, .dimAlpha = 220}); }
    void OnCast() override { character38::Cast(*this, 779); }
};

} // namespace spell00779

std::unique_ptr<CSpell> MakeSpell_00779(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00779::CSpell_00779>(spellId, param, battle);
}
