// Spell 823: the mandala creeps past the target, three bursts and three flashes; may lower ATK most.
#include "spells/c40_41/Spells41.h"

#include "spells/CSpell.h"
#include "spells/c40_41/Character41.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00823 {

class CSpell_00823 final : public CSpell {
public:
    CSpell_00823(int spellId, int param, CBattle* battle) { character41::Build(*this, battle, spellId, param, 823); }

    int Animate(int frame) override { return character41::AnimateRisingMandala(*this, frame, 823); }
    void OnCast() override { character41::Cast(*this, 823); }
    void OnImpact() override { character41::Impact(*this, 823); }
};

} // namespace spell00823

std::unique_ptr<CSpell> MakeSpell_00823(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00823::CSpell_00823>(spellId, param, battle);
}
