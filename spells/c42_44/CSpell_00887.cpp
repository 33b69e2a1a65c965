// Spell 887: orbs spiralling into the screen centre, then drifting blobs; the actor trades DEF, MND and SPD for MAG and
// gains a stack of 445.
#include "spells/c42_44/Spells44.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character44.h"
#include "spells/c42_44/Character44Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00887 {

class CSpell_00887 final : public CSpell {
public:
    CSpell_00887(int spellId, int param, CBattle* battle) { character44::Build(*this, battle, spellId, param, 887); }

    int Animate(int frame) override { return character44::AnimateCentreSpiral(*this, frame); }
    void OnImpact() override { character44::Impact(*this, 887); }
};

} // namespace spell00887

std::unique_ptr<CSpell> MakeSpell_00887(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00887::CSpell_00887>(spellId, param, battle);
}
