// Spell 617: a holder of 378 may tend itself at its turn start: ATK up under a mandala.
#include "spells/c30_31/Spells30.h"

#include "spells/CSpell.h"
#include "spells/c30_31/Character30.h"
#include "spells/c30_31/Character30Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00617 {

class CSpell_00617 final : public CSpell {
public:
    CSpell_00617(int spellId, int param, CBattle* battle) { character30::Build(*this, battle, spellId, param, 617); }

    int Animate(int frame) override { return character30::AnimateAscent(*this, frame, 617); }
    void OnCast() override { character30::Cast(*this, 617); }
    void OnImpact() override { character30::Impact(*this, 617); }
};

} // namespace spell00617

std::unique_ptr<CSpell> MakeSpell_00617(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00617::CSpell_00617>(spellId, param, battle);
}
