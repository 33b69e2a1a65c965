// Spell 763: a double bite on the target, harder against enemies that carry buff 33.
#include "spells/c38_39/Spells38.h"

#include "spells/CSpell.h"
#include "spells/c38_39/Character39.h"
#include "spells/c38_39/Character39Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00763 {

class CSpell_00763 final : public CSpell {
public:
    CSpell_00763(int spellId, int param, CBattle* battle) { character39::Build(*this, battle, spellId, param, 763); }

    int Animate(int frame) override { return character39::AnimateBite(*this, frame); }
    void OnCast() override { character39::Cast(*this, 763); }
};

} // namespace spell00763

std::unique_ptr<CSpell> MakeSpell_00763(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00763::CSpell_00763>(spellId, param, battle);
}
