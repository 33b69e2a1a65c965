// Spell 913: seven jewels settling round a rising moon; takes stat raises and spends counters.
#include "spells/c45_46/Spells45.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character45.h"
#include "spells/c45_46/Character45Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00913 {

class CSpell_00913 final : public CSpell {
public:
    CSpell_00913(int spellId, int param, CBattle* battle) { character45::Build(*this, battle, spellId, param, 913); }

    int Animate(int frame) override { return character45::AnimateMoonFlare(*this, frame); }
    void OnCast() override { character45::Cast(*this, 913); }
    void OnImpact() override { character45::Impact(*this, 913); }
};

} // namespace spell00913

std::unique_ptr<CSpell> MakeSpell_00913(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00913::CSpell_00913>(spellId, param, battle);
}
