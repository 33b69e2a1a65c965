// Character 6's spell 130: a rising orb with light trails raises ATK, DEF, MAG, MND and SPD and adds heat to the units
// hit.
#include "spells/c06_07/Spells6.h"

#include "spells/CSpell.h"
#include "spells/c06_07/Character6.h"

namespace spell00130 {

class CSpell_00130 final : public CSpell {
public:
    CSpell_00130(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        // Each skill adds on its own: the stat raises end at 8, 12, 16 or 20, the heat at 2 or 3.
        int raise = 8, heat = 2;
        if (ActorHasSkill(2376)) raise += 4;
        if (ActorHasSkill(2377)) {
            heat += 1;
            raise += 8;
        }
        if (ActorHasSkill(2378)) range = 100;
        for (int buff = 40; buff <= 44; ++buff)
            AddEffect(buff, raise, 0, 10000);
        AddEffect(character6::kBuffHeat, heat, 0, 10000);
    }

    int Animate(int frame) override { return character6::AnimateOrbRise(*this, frame, character6::OrbRise::Trails); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00130

std::unique_ptr<CSpell> MakeSpell_00130(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00130::CSpell_00130>(spellId, param, battle);
}
