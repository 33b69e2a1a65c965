// A blue bubble vortex takes the damage-dealt bonus (buff 90) from every unit and may pass it on.
#include "spells/c10_11/Spells.h"

#include "spells/CSpell.h"
#include "spells/c10_11/Character11.h"

namespace spell00227 {

class CSpell_00227 final : public CSpell {
public:
    CSpell_00227(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override {
        return character11::AnimateBubbleVortex(*this, frame, character11::Strip::DamageDealt);
    }
    void OnCast() override {}
    void OnImpact() override { character11::StripDamageBuff(*this, character11::Strip::DamageDealt); }
};

} // namespace spell00227

std::unique_ptr<CSpell> MakeSpell_00227(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00227::CSpell_00227>(spellId, param, battle);
}
