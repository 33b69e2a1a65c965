// Spell 901: a shield of fog and swinging jewels on the target; gains counter 446.
#include "spells/c45_46/Spells45.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character45.h"
#include "spells/c45_46/Character45Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00901 {

class CSpell_00901 final : public CSpell {
public:
    CSpell_00901(int spellId, int param, CBattle* battle) { character45::Build(*this, battle, spellId, param, 901); }

    int Animate(int frame) override { return character45::AnimateJewelGuard(*this, frame, false); }
    void OnCast() override { character45::Cast(*this, 901); }
    void OnImpact() override { character45::Impact(*this, 901); }
};

} // namespace spell00901

std::unique_ptr<CSpell> MakeSpell_00901(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00901::CSpell_00901>(spellId, param, battle);
}
