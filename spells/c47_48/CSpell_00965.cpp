// Spell 965: feathers and mist; damage and speed up, gauges pushed.
#include "spells/c47_48/Spells48.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character48.h"
#include "spells/c47_48/Character48Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00965 {

class CSpell_00965 final : public CSpell {
public:
    CSpell_00965(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character48::Construct965(*this);
    }

    int Animate(int frame) override { return character48::AnimateFeathers(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character48::Impact965(*this); }
};

} // namespace spell00965

std::unique_ptr<CSpell> MakeSpell_00965(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00965::CSpell_00965>(spellId, param, battle);
}
