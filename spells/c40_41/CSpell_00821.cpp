// Spell 821: the mandala sinks under the target and shoots up through it; may lower ATK.
#include "spells/c40_41/Spells41.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character41.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00821 {

class CSpell_00821 final : public CSpell {
public:
    CSpell_00821(int spellId, int param, CBattle* battle) { character41::Build(*this, battle, spellId, param, 821); }

    int Animate(int frame) override { return character41::AnimateRisingMandala(*this, frame, 821); }
    void OnCast() override { character41::Cast(*this, 821); }
    void OnImpact() override { character41::Impact(*this, 821); }
};

} // namespace spell00821

std::unique_ptr<CSpell> MakeSpell_00821(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00821::CSpell_00821>(spellId, param, battle);
}
