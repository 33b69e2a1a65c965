// The binding fall: a large image drops onto the target, which may be bound; the actor gains a stack.
#include "spells/c19_20/Spells19.h"

#include "spells/CSpell.h"
#include "spells/c19_20/Character19.h"

namespace spell00381 {

class CSpell_00381 final : public CSpell {
public:
    CSpell_00381(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        character19::BindingEntry(*this);
    }

    int Animate(int frame) override { return character19::AnimateFall(*this, frame, false); }
    void OnCast() override {}
    void OnImpact() override { character19::AddStacks(*this, 1); }
};

} // namespace spell00381

std::unique_ptr<CSpell> MakeSpell_00381(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00381::CSpell_00381>(spellId, param, battle);
}
