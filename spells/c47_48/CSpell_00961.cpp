// Spell 961: a comet falls onto the target; the larger counter lowers or lifts stat modifiers.
#include "spells/c47_48/Spells48.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character48.h"
#include "spells/c47_48/Character48Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00961 {

class CSpell_00961 final : public CSpell {
public:
    CSpell_00961(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character48::AnimateComet(*this, frame); }
    void OnCast() override { character48::Cast961(*this); }
    void OnImpact() override { character48::Impact961(*this); }
};

} // namespace spell00961

std::unique_ptr<CSpell> MakeSpell_00961(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00961::CSpell_00961>(spellId, param, battle);
}
