// Spell 973: red crescents; cures, wider range and lifted lowerings by 459, pays all of 459.
#include "spells/c47_48/Spells48.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character48.h"
#include "spells/c47_48/Character48Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00973 {

class CSpell_00973 final : public CSpell {
public:
    CSpell_00973(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character48::Construct973(*this);
    }

    int Animate(int frame) override { return character48::AnimateCrescents(*this, frame, true); }
    void OnCast() override { character48::Cast973(*this); }
    void OnImpact() override { character48::Impact973(*this); }
};

} // namespace spell00973

std::unique_ptr<CSpell> MakeSpell_00973(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00973::CSpell_00973>(spellId, param, battle);
}
