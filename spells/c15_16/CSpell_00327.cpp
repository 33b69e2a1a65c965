// Spell 327: raises DEF and MND, more for every summon present.
#include "spells/c15_16/Spells16.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c15_16/Character16.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00327 {

class CSpell_00327 final : public CSpell {
public:
    CSpell_00327(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        AddEffect(buff::kDefPercent, 28, 0, 10000);
        AddEffect(buff::kMndPercent, 28, 0, 10000);
    }

    int Animate(int frame) override { return character16::AnimateCard(*this, frame, character16::CardSpell::Spell327); }
    void OnCast() override {}
    void OnImpact() override { character16::RaiseByAllies(*this); }
};

} // namespace spell00327

std::unique_ptr<CSpell> MakeSpell_00327(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00327::CSpell_00327>(spellId, param, battle);
}
