// Spell 963: red and blue cuts; a drain by chance, the targets' damage buffs copied.
#include "spells/c47_48/Spells48.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character48.h"
#include "spells/c47_48/Character48Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00963 {

class CSpell_00963 final : public CSpell {
public:
    CSpell_00963(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_MEDIUM); }

    int Animate(int frame) override { return character48::AnimateCuts(*this, frame, false); }
    void OnCast() override { character48::Cast963(*this); }
    void OnImpact() override { character48::Impact963(*this); }
};

} // namespace spell00963

std::unique_ptr<CSpell> MakeSpell_00963(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00963::CSpell_00963>(spellId, param, battle);
}
