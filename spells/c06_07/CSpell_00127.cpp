// Character 6's spell 127: a drill falls onto the target through three rings of light; offered only on a heat that is a
// multiple of 3.
#include "spells/c06_07/Spells6.h"

#include "spells/CSpell.h"
#include "spells/c06_07/Character6.h"

namespace spell00127 {

class CSpell_00127 final : public CSpell {
public:
    CSpell_00127(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character6::AnimateDrill(*this, frame); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00127

std::unique_ptr<CSpell> MakeSpell_00127(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00127::CSpell_00127>(spellId, param, battle);
}
