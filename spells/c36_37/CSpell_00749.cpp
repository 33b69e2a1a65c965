// Spell 749: bubbles, fog and orbs about the target; the lasting state 404.
#include "spells/c36_37/Spells37.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character37.h"
#include "spells/c36_37/Character37Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00749 {

class CSpell_00749 final : public CSpell {
public:
    CSpell_00749(int spellId, int param, CBattle* battle) { character37::Build(*this, battle, spellId, param, 749); }

    int Animate(int frame) override { return character37::AnimateBubbles(*this, frame); }
};

} // namespace spell00749

std::unique_ptr<CSpell> MakeSpell_00749(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00749::CSpell_00749>(spellId, param, battle);
}
