// Spell 833: switches mode 422 (no turn-start heal, a larger counter gain) on or off.
#include "spells/c40_41/Spells41.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character41.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00833 {

class CSpell_00833 final : public CSpell {
public:
    CSpell_00833(int spellId, int param, CBattle* battle) { character41::Build(*this, battle, spellId, param, 833); }

    int Animate(int frame) override { return character41::AnimateSwitch(*this, frame, 833); }
    void OnCast() override { character41::Cast(*this, 833); }
    void OnImpact() override { character41::Impact(*this, 833); }
};

} // namespace spell00833

std::unique_ptr<CSpell> MakeSpell_00833(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00833::CSpell_00833>(spellId, param, battle);
}
