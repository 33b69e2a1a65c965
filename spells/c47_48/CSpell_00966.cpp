// Spell 966: a blade of light through a core; MAG power by 458.
#include "spells/c47_48/Spells48.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character48.h"
#include "spells/c47_48/Character48Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00966 {

class CSpell_00966 final : public CSpell {
public:
    CSpell_00966(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character48::AnimateBlade(*this, frame, 0); }
    void OnCast() override { character48::Cast966(*this); }
    void OnImpact() override {}
};

} // namespace spell00966

std::unique_ptr<CSpell> MakeSpell_00966(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00966::CSpell_00966>(spellId, param, battle);
}
