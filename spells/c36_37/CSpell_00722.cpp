// Spell 722: the spinning circle and the hovering vajra; spends 3 of buff 401.
#include "spells/c36_37/Spells36.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character36.h"
#include "spells/c36_37/Character36Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00722 {

class CSpell_00722 final : public CSpell {
public:
    CSpell_00722(int spellId, int param, CBattle* battle) { character36::Build(*this, battle, spellId, param, 722); }

    int Animate(int frame) override { return character36::Animate722(*this, frame); }
    void OnImpact() override { character36::Impact(*this, 722); }
};

} // namespace spell00722

std::unique_ptr<CSpell> MakeSpell_00722(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00722::CSpell_00722>(spellId, param, battle);
}
