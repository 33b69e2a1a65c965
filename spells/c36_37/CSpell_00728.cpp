// Spell 728: four falling vajras, the charge and the larger strike; spends 3 of buff 402.
#include "spells/c36_37/Spells36.h"

#include "spells/CSpell.h"
#include "spells/c36_37/Character36.h"
#include "spells/c36_37/Character36Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00728 {

class CSpell_00728 final : public CSpell {
public:
    CSpell_00728(int spellId, int param, CBattle* battle) { character36::Build(*this, battle, spellId, param, 728); }

    int Animate(int frame) override { return character36::AnimateThunder(*this, frame, 728); }
    void OnImpact() override { character36::Impact(*this, 728); }
};

} // namespace spell00728

std::unique_ptr<CSpell> MakeSpell_00728(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00728::CSpell_00728>(spellId, param, battle);
}
