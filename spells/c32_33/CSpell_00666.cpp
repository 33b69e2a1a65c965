// Spell 666: three magic circles raise seven orbs; spends mark 394 and two stacks of 390, lays mark 395.
#include "spells/c32_33/Spells33.h"

#include "spells/CSpell.h"
#include "spells/c32_33/Character33.h"
#include "spells/c32_33/Character33Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00666 {

class CSpell_00666 final : public CSpell {
public:
    CSpell_00666(int spellId, int param, CBattle* battle) { character33::Build(*this, battle, spellId, param, 666); }

    int Animate(int frame) override { return character33::AnimateMarkCircles(*this, frame, 666); }
    void OnCast() override { character33::Cast(*this, 666); }
    void OnImpact() override { character33::Impact(*this, 666); }
};

} // namespace spell00666

std::unique_ptr<CSpell> MakeSpell_00666(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00666::CSpell_00666>(spellId, param, battle);
}
