// Spell 326: raises ATK and MAG, more for every summon present.
#include "spells/c15_16/Spells16.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c15_16/Character16.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00326 {

class CSpell_00326 final : public CSpell {
public:
    CSpell_00326(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        AddEffect(buff::kAtkPercent, 20, 0, 10000);
        AddEffect(buff::kMagPercent, 20, 0, 10000);
    }

    int Animate(int frame) override { return character16::AnimateCard(*this, frame, character16::CardSpell::Spell326); }
    void OnCast() override {}
    void OnImpact() override { character16::RaiseByAllies(*this); }
};

} // namespace spell00326

std::unique_ptr<CSpell> MakeSpell_00326(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00326::CSpell_00326>(spellId, param, battle);
}
