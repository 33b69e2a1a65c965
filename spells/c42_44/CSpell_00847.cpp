// Spell 847: spends a random stock; with skills 4169 and 4184 harder blows, a damage-taken cut and lowered 51/53/54.
#include "spells/c42_44/Spells42.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character42.h"
#include "spells/c42_44/Character42Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00847 {

class CSpell_00847 final : public CSpell {
public:
    CSpell_00847(int spellId, int param, CBattle* battle) { character42::Build(*this, battle, spellId, param, 847); }

    int Animate(int frame) override { return character42::AnimateSpiral(*this, frame); }
    void OnImpact() override { character42::Impact(*this, 847); }
};

} // namespace spell00847

std::unique_ptr<CSpell> MakeSpell_00847(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00847::CSpell_00847>(spellId, param, battle);
}
