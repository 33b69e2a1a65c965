// Spell 608: 607's comet with converging streaks, waves and dark balls; may lower ATK and EVA.
#include "spells/c30_31/Spells30.h"

#include "spells/CSpell.h"
#include "spells/c30_31/Character30.h"
#include "spells/c30_31/Character30Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00608 {

class CSpell_00608 final : public CSpell {
public:
    CSpell_00608(int spellId, int param, CBattle* battle) { character30::Build(*this, battle, spellId, param, 608); }

    int Animate(int frame) override { return character30::AnimateComet(*this, frame, 608); }
    void OnCast() override { character30::Cast(*this, 608); }
    void OnImpact() override { character30::Impact(*this, 608); }
};

} // namespace spell00608

std::unique_ptr<CSpell> MakeSpell_00608(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00608::CSpell_00608>(spellId, param, battle);
}
