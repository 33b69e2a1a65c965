// A skull orb and four flashes on the target; each summon shortens the caster's wait (skill 3526), which may spend one.
#include "spells/c28_29/Spells29.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character29.h"

namespace spell00581 {

class CSpell_00581 final : public CSpell {
public:
    CSpell_00581(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }

    int Animate(int frame) override { return character29::AnimateOrbBurst(*this, frame); }
    void OnCast() override { character29::Cast581(*this); }
    void OnImpact() override { character29::Impact581(*this); }
};

} // namespace spell00581

std::unique_ptr<CSpell> MakeSpell_00581(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00581::CSpell_00581>(spellId, param, battle);
}
