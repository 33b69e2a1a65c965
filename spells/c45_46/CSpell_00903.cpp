// Spell 903: a magic circle drawing in streaks and stars, then a ring of nodes; gains counter 448.
#include "spells/c45_46/Spells45.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character45.h"
#include "spells/c45_46/Character45Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00903 {

class CSpell_00903 final : public CSpell {
public:
    CSpell_00903(int spellId, int param, CBattle* battle) { character45::Build(*this, battle, spellId, param, 903); }

    int Animate(int frame) override { return character45::AnimateStarCircle(*this, frame, false); }
    void OnCast() override { character45::Cast(*this, 903); }
    void OnImpact() override { character45::Impact(*this, 903); }
};

} // namespace spell00903

std::unique_ptr<CSpell> MakeSpell_00903(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00903::CSpell_00903>(spellId, param, battle);
}
