// Spell 679: the counter-attack: a streak down onto the attacker and a burst; poison and ailment 11.
#include "spells/c32_33/Spells33.h"

#include "spells/CSpell.h"
#include "spells/c32_33/Character33Extra.h"
#include "spells/c32_33/Character33ExtraRules.h"

// A namespace of its own per class: the spell folders may be compiled as unity builds.
namespace spell00679 {

class CSpell_00679 final : public CSpell {
public:
    CSpell_00679(int spellId, int param, CBattle* battle) {
        character33extra::Build(*this, battle, spellId, param, 679);
    }

    int Animate(int frame) override { return character33extra::AnimateCounter(*this, frame); }
    void OnCast() override { character33extra::Cast(*this, 679); }
    void OnImpact() override { character33extra::Impact(*this, 679); }
};

} // namespace spell00679

std::unique_ptr<CSpell> MakeSpell_00679(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00679::CSpell_00679>(spellId, param, battle);
}
