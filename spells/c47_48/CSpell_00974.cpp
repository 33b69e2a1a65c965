// Spell 974: a seal of three circles spins up over the target.
#include "spells/c47_48/Spells48.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character48.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00974 {

class CSpell_00974 final : public CSpell {
public:
    CSpell_00974(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character48::AnimateSeal(*this, frame); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00974

std::unique_ptr<CSpell> MakeSpell_00974(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00974::CSpell_00974>(spellId, param, battle);
}
