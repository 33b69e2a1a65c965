// Spell 725: scroll comets wheeling round the target under a cyan eye; raises buff 402.
#include "spells/c36_37/Spells36.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character36.h"
#include "spells/c36_37/Character36Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00725 {

class CSpell_00725 final : public CSpell {
public:
    CSpell_00725(int spellId, int param, CBattle* battle) { character36::Build(*this, battle, spellId, param, 725); }

    int Animate(int frame) override { return character36::AnimateEye(*this, frame, 725); }
    void OnCast() override { character36::Cast(*this, 725); }
    void OnImpact() override { character36::Impact(*this, 725); }
};

} // namespace spell00725

std::unique_ptr<CSpell> MakeSpell_00725(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00725::CSpell_00725>(spellId, param, battle);
}
