// Spell 967: magic circle and strokes; the actor's ailments handed on, modifiers raised by 458.
#include "spells/c47_48/Spells48.h"

#include "spells/CSpell.h"
#include "spells/c47_48/Character48.h"
#include "spells/c47_48/Character48Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00967 {

class CSpell_00967 final : public CSpell {
public:
    CSpell_00967(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character48::AnimateCircle(*this, frame, 967); }
    void OnCast() override { character48::Cast967(*this); }
    void OnImpact() override { character48::Impact967(*this); }
};

} // namespace spell00967

std::unique_ptr<CSpell> MakeSpell_00967(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00967::CSpell_00967>(spellId, param, battle);
}
