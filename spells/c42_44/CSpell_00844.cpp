// Spell 844: the larger feathered bolt with a ring and a fan of lines; stronger on a slow target, spends a stock of
// 426.
#include "spells/c42_44/Spells42.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character42.h"
#include "spells/c42_44/Character42Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00844 {

class CSpell_00844 final : public CSpell {
public:
    CSpell_00844(int spellId, int param, CBattle* battle) { character42::Build(*this, battle, spellId, param, 844); }

    int Animate(int frame) override { return character42::AnimateBolt(*this, frame, true); }
    void OnCast() override { character42::Cast(*this, 844); }
    void OnImpact() override { character42::Impact(*this, 844); }
};

} // namespace spell00844

std::unique_ptr<CSpell> MakeSpell_00844(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00844::CSpell_00844>(spellId, param, battle);
}
