// A pink bubble vortex takes the damage-taken reduction (buff 89) from every unit and may pass it on.
#include "spells/c10_11/Spells.h"

#include "spells/CSpell.h"
#include "spells/c10_11/Character11.h"

namespace spell00228 {

class CSpell_00228 final : public CSpell {
public:
    CSpell_00228(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override {
        return character11::AnimateBubbleVortex(*this, frame, character11::Strip::DamageTaken);
    }
    void OnCast() override {}
    void OnImpact() override { character11::StripDamageBuff(*this, character11::Strip::DamageTaken); }
};

} // namespace spell00228

std::unique_ptr<CSpell> MakeSpell_00228(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00228::CSpell_00228>(spellId, param, battle);
}
