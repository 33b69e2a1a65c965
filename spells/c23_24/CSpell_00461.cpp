// The falling orb: marks every unit hit with exposure; the actor exposes itself a little.
#include "spells/c23_24/Spells23.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character23.h"

namespace spell00461 {

class CSpell_00461 final : public CSpell {
public:
    CSpell_00461(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        character23::OrbEntry(*this);
    }

    int Animate(int frame) override { return character23::AnimateOrbs(*this, frame, false); }
    void OnCast() override { character23::ExposureIntoPower(*this); }
    void OnImpact() override { character23::ExposeActor(*this); }
};

} // namespace spell00461

std::unique_ptr<CSpell> MakeSpell_00461(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00461::CSpell_00461>(spellId, param, battle);
}
