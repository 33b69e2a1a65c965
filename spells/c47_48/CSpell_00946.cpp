// Spell 946: a sigil drops onto the target and bursts; five stats of the units hit are lowered (more with a full stock
// and skill 4431), 33 of the stock is spent.
#include "spells/c47_48/Spells.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character47.h"

namespace spell00946 {

class CSpell_00946 final : public CSpell {
public:
    CSpell_00946(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        for (int id = 40; id <= 44; ++id)
            AddEffect(id, -12, 0, 80);
    }

    int Animate(int frame) override { return character47::AnimateSigils(*this, frame); }
    void OnCast() override { character47::Cast946(*this); }
    void OnImpact() override { character47::SpendStock(*this, 33); }
};

} // namespace spell00946

std::unique_ptr<CSpell> MakeSpell_00946(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00946::CSpell_00946>(spellId, param, battle);
}
