// Spell 853: columns of crescent slashes over the target under the mandala block; spends a point of 427.
#include "spells/c42_44/Spells42.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character42.h"
#include "spells/c42_44/Character42Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00853 {

class CSpell_00853 final : public CSpell {
public:
    CSpell_00853(int spellId, int param, CBattle* battle) { character42::Build(*this, battle, spellId, param, 853); }

    int Animate(int frame) override { return character42::AnimateCrescents(*this, frame); }
    void OnImpact() override { character42::Impact(*this, 853); }
};

} // namespace spell00853

std::unique_ptr<CSpell> MakeSpell_00853(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00853::CSpell_00853>(spellId, param, battle);
}
