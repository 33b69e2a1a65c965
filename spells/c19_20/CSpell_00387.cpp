// The great cure: the binding ailment leaves every enemy and the front row; with the skills the cured members are
// restored, and the actor's waiting turns become attack weight.
#include "spells/c19_20/Spells19.h"

#include "spells/CSpell.h"
#include "spells/c19_20/Character19.h"

namespace spell00387 {

class CSpell_00387 final : public CSpell {
public:
    CSpell_00387(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_MEDIUM); }

    int Animate(int frame) override { return character19::AnimateSpiral(*this, frame); }
    void OnCast() override { character19::TurnsIntoPower(*this); }
    void OnImpact() override {
        character19::CureEnemyBinding(*this);
        character19::CureFrontBinding(*this);
    }
};

} // namespace spell00387

std::unique_ptr<CSpell> MakeSpell_00387(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00387::CSpell_00387>(spellId, param, battle);
}
