// Spell 852: every unit hit takes a third less and deals a third more for a turn; spends two points of 427.
#include "spells/c42_44/Spells42.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character42.h"
#include "spells/c42_44/Character42Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00852 {

class CSpell_00852 final : public CSpell {
public:
    CSpell_00852(int spellId, int param, CBattle* battle) { character42::Build(*this, battle, spellId, param, 852); }

    int Animate(int frame) override { return character42::AnimateGuardRing(*this, frame); }
    void OnImpact() override { character42::Impact(*this, 852); }
};

} // namespace spell00852

std::unique_ptr<CSpell> MakeSpell_00852(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00852::CSpell_00852>(spellId, param, battle);
}
