// Spell 329: spends 2 stacks to raise DEF and MND, more for every summon, with a share for the reserve.
#include "spells/c15_16/Spells16.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c15_16/Character16.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00329 {

class CSpell_00329 final : public CSpell {
public:
    CSpell_00329(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        AddEffect(buff::kDefPercent, 20, 0, 10000);
        AddEffect(buff::kMndPercent, 20, 0, 10000);
    }

    int Animate(int frame) override { return character16::AnimateCard(*this, frame, character16::CardSpell::Spell329); }
    void OnCast() override {}
    void OnImpact() override { character16::RaiseByAllies(*this); }
};

} // namespace spell00329

std::unique_ptr<CSpell> MakeSpell_00329(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00329::CSpell_00329>(spellId, param, battle);
}
