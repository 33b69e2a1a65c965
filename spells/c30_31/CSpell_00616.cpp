// Spell 616: a holder of 380 may tend itself at its turn start: DEF, MND and SPD up under a mandala.
#include "spells/c30_31/Spells30.h"

#include "spells/CSpell.h"
#include "spells/c30_31/Character30.h"
#include "spells/c30_31/Character30Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00616 {

class CSpell_00616 final : public CSpell {
public:
    CSpell_00616(int spellId, int param, CBattle* battle) { character30::Build(*this, battle, spellId, param, 616); }

    int Animate(int frame) override { return character30::AnimateAscent(*this, frame, 616); }
    void OnCast() override { character30::Cast(*this, 616); }
    void OnImpact() override { character30::Impact(*this, 616); }
};

} // namespace spell00616

std::unique_ptr<CSpell> MakeSpell_00616(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00616::CSpell_00616>(spellId, param, battle);
}
