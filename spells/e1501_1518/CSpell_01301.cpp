// The special spell 1301 that a story scene hands to character 2: an implosion on the target that may inflict three
// ailments; the battle heals the caster when it knocks its target out.
#include "spells/CSpell.h"
#include "spells/e1501_1518/Spells.h"
#include "spells/effects/gathering/Implosion.h"

namespace spell01301 {

class CSpell_01301 final : public CSpell {
public:
    CSpell_01301(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        AddEffect(11, 12000, 0, 60);
        AddEffect(14, 6000, 0, 60);
        AddEffect(15, 12000, 0, 60);
    }
    int Animate(int frame) override { return implosion::Animate(*this, frame, implosion::kViolet); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01301

std::unique_ptr<CSpell> MakeSpell_01301(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01301::CSpell_01301>(spellId, param, battle);
}
