// The blessing of the mandala: a target that has waited long enough is healed and its allies strengthened.
#include "spells/c23_24/Spells23.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character23.h"

namespace spell00469 {

class CSpell_00469 final : public CSpell {
public:
    CSpell_00469(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character23::BlessingEntries(*this);
    }

    int Animate(int frame) override { return character23::AnimateMandala(*this, frame, false); }
    void OnCast() override {}
    void OnImpact() override { character23::Blessing(*this); }
};

} // namespace spell00469

std::unique_ptr<CSpell> MakeSpell_00469(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00469::CSpell_00469>(spellId, param, battle);
}
