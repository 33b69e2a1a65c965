// The curse four bosses share: an implosion on the target that may inflict three ailments on the units it hits.
#include "spells/CSpell.h"
#include "spells/e1760_1785/Spells.h"
#include "spells/effects/gathering/Implosion.h"

namespace spell01763 {

class CSpell_01763 final : public CSpell {
public:
    CSpell_01763(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        AddEffect(11, 12000, 0, 60);
        AddEffect(14, 6000, 0, 60);
        AddEffect(15, 12000, 0, 60);
    }
    int Animate(int frame) override { return implosion::Animate(*this, frame, implosion::kViolet); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01763

std::unique_ptr<CSpell> MakeSpell_01763(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01763::CSpell_01763>(spellId, param, battle);
}
