// Spell 859: the counter-attack of the stance 429, queued by the battle; spends a point of 426.
#include "spells/c42_44/Spells42.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character42.h"
#include "spells/c42_44/Character42Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00859 {

class CSpell_00859 final : public CSpell {
public:
    CSpell_00859(int spellId, int param, CBattle* battle) { character42::Build(*this, battle, spellId, param, 859); }

    int Animate(int frame) override { return character42::AnimateCounter(*this, frame); }
    void OnCast() override { character42::Cast(*this, 859); }
    void OnImpact() override { character42::Impact(*this, 859); }
};

} // namespace spell00859

std::unique_ptr<CSpell> MakeSpell_00859(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00859::CSpell_00859>(spellId, param, battle);
}
