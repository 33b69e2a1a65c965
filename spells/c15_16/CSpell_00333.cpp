// Spell 333: two summons, each falling back to stacks when no enemy slot is free.
#include "spells/c15_16/Spells16.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c15_16/Character16.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00333 {

class CSpell_00333 final : public CSpell {
public:
    CSpell_00333(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override {
        return character16::AnimateSummon(*this, frame, character16::SummonSpell::Spell333);
    }
    void OnCast() override {}
    void OnImpact() override {
        if (!ActorUnit()) return;
        character16::SummonStep(*this, false);
        character16::SummonStep(*this, false);
    }
};

} // namespace spell00333

std::unique_ptr<CSpell> MakeSpell_00333(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00333::CSpell_00333>(spellId, param, battle);
}
