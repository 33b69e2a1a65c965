// Spell 867: links the target to character 43 with buff 434, or dissolves the link when cast on itself.
#include "spells/c42_44/Spells43.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character43.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00867 {

class CSpell_00867 final : public CSpell {
public:
    CSpell_00867(int spellId, int param, CBattle* battle) { character43::Build(*this, battle, spellId, param, 867); }

    int Animate(int frame) override { return character43::AnimateLink(*this, frame); }
    void OnImpact() override { character43::Impact(*this, 867); }
};

} // namespace spell00867

std::unique_ptr<CSpell> MakeSpell_00867(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00867::CSpell_00867>(spellId, param, battle);
}
