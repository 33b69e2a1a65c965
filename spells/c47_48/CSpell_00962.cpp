// Spell 962: a fan of swords; ATK, death and DEF lowering by 459, more damage to healthy targets.
#include "spells/c47_48/Spells48.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character48.h"
#include "spells/c47_48/Character48Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00962 {

class CSpell_00962 final : public CSpell {
public:
    CSpell_00962(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character48::AnimateSwords(*this, frame); }
    void OnCast() override { character48::Cast962(*this); }
    void OnImpact() override { character48::Impact962(*this); }
};

} // namespace spell00962

std::unique_ptr<CSpell> MakeSpell_00962(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00962::CSpell_00962>(spellId, param, battle);
}
