// Spell 842: a comet of light falling on the target's side; spends a stock of 425, with skill 4166 raising the actor's
// modifiers.
#include "spells/c42_44/Spells42.h"

#include "spells/CSpell.h"
#include "spells/c42_44/Character42.h"
#include "spells/c42_44/Character42Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00842 {

class CSpell_00842 final : public CSpell {
public:
    CSpell_00842(int spellId, int param, CBattle* battle) { character42::Build(*this, battle, spellId, param, 842); }

    int Animate(int frame) override { return character42::AnimateComets(*this, frame, false); }
    void OnImpact() override { character42::Impact(*this, 842); }
};

} // namespace spell00842

std::unique_ptr<CSpell> MakeSpell_00842(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00842::CSpell_00842>(spellId, param, battle);
}
