// Spell 332: a summon whose raised HP is also its maximum, and by skill 2886's chance a second one.
#include "spells/c15_16/Spells16.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c15_16/Character16.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00332 {

class CSpell_00332 final : public CSpell {
public:
    CSpell_00332(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override {
        return character16::AnimateSummon(*this, frame, character16::SummonSpell::Spell332);
    }
    void OnCast() override {}
    void OnImpact() override {
        if (!ActorUnit()) return;
        character16::SummonStep(*this, true);
        if (ActorSlotHasSkill(2886) && SpellRand(99) < 25) character16::SummonStep(*this, false);
    }
};

} // namespace spell00332

std::unique_ptr<CSpell> MakeSpell_00332(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00332::CSpell_00332>(spellId, param, battle);
}
