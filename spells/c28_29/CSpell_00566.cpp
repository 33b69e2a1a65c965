// Spell 566: lowers ATK, DEF, MAG and MND of the units hit (more surely with skill 3458 while the actor is marked);
// the battle's on-hit rules may mark the enemies hit with skill 3457. A core rushes onto the target and bursts into
// sparks, fragments and streaks.
#include "spells/c28_29/Spells28.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character28.h"

namespace spell00566 {

using namespace character28;

class CSpell_00566 final : public CSpell {
public:
    CSpell_00566(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        LoweringEntries566(*this);
    }

    int Animate(int frame) override { return AnimateCore(*this, frame); }
    void OnCast() override { Cast566(*this); }
};

} // namespace spell00566

std::unique_ptr<CSpell> MakeSpell_00566(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00566::CSpell_00566>(spellId, param, battle);
}
