// Spell 846: tries every ailment and lowers every stat on the units hit; spends a point of 427; fog and ghosts rise.
#include "spells/c42_44/Spells42.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character42.h"
#include "spells/c42_44/Character42Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00846 {

class CSpell_00846 final : public CSpell {
public:
    CSpell_00846(int spellId, int param, CBattle* battle) { character42::Build(*this, battle, spellId, param, 846); }

    int Animate(int frame) override { return character42::AnimateGhosts(*this, frame); }
    void OnCast() override { character42::Cast(*this, 846); }
    void OnImpact() override { character42::Impact(*this, 846); }
};

} // namespace spell00846

std::unique_ptr<CSpell> MakeSpell_00846(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00846::CSpell_00846>(spellId, param, battle);
}
