// Spell 927: motes rising and a burst with shards on the target; the buff-90 gamble at impact.
#include "spells/c45_46/Spells46.h"

#include "spells/CSpell.h"
#include "spells/c45_46/Character46.h"
#include "spells/c45_46/Character46Rules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00927 {

class CSpell_00927 final : public CSpell {
public:
    CSpell_00927(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_MEDIUM); }

    int Animate(int frame) override { return character46::AnimateRiseBurst(*this, frame); }
    void OnImpact() override { character46::Impact927(*this); }
};

} // namespace spell00927

std::unique_ptr<CSpell> MakeSpell_00927(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00927::CSpell_00927>(spellId, param, battle);
}
