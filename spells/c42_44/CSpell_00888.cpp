// Spell 888: 885's comets, sixteen of them, shedding blobs; skill 4282 raises the damage factor's lower bound by the
// stacks of 445, and the actor gains a stack.
#include "spells/c42_44/Spells44.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character44.h"
#include "spells/c42_44/Character44Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00888 {

class CSpell_00888 final : public CSpell {
public:
    CSpell_00888(int spellId, int param, CBattle* battle) { character44::Build(*this, battle, spellId, param, 888); }

    int Animate(int frame) override { return character44::AnimateComets(*this, frame, true); }
    void OnCast() override { character44::Cast(*this, 888); }
    void OnImpact() override { character44::Impact(*this, 888); }
};

} // namespace spell00888

std::unique_ptr<CSpell> MakeSpell_00888(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00888::CSpell_00888>(spellId, param, battle);
}
