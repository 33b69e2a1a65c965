// Five stacks spent on the heavy fall: the stacks pierce DEF and may break a binding for extra damage.
#include "spells/c19_20/Spells19.h"

#include "spells/CSpell.h"
#include "spells/c19_20/Character19.h"

namespace spell00383 {

class CSpell_00383 final : public CSpell {
public:
    CSpell_00383(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character19::AnimateFall(*this, frame, true); }
    void OnCast() override { character19::PierceByStacks(*this); }
    void OnImpact() override {
        character19::AddStacks(*this, -5);
        character19::BreakBinding(*this);
    }
};

} // namespace spell00383

std::unique_ptr<CSpell> MakeSpell_00383(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00383::CSpell_00383>(spellId, param, battle);
}
