// Spell 524: the projectile with a closing ring, streaks and orbs. It may lower the MAG modifier of the units hit
// (likelier with skill 3352); skill 3351 strengthens it on every third turn, and skill 3353 pushes enemies whose MAG
// is already far down further through the second MAG modifier.
#include "spells/c25_27/Spells26.h"

#include "spells/CSpell.h"
#include "spells/c25_27/Character26.h"

namespace spell00524 {

class CSpell_00524 final : public CSpell {
public:
    CSpell_00524(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(buff::kMagPercent, -10, 0, 80);
        if (ActorHasSkill(3352)) AddEffect(buff::kMagPercent, 0, 0, 12);
    }

    int Animate(int frame) override { return character26::AnimateProjectile(*this, frame, true); }
    void OnCast() override { character26::ThirdTurnCast(*this); }
    void OnImpact() override { character26::DeepenMagLowering(*this); }
};

} // namespace spell00524

std::unique_ptr<CSpell> MakeSpell_00524(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00524::CSpell_00524>(spellId, param, battle);
}
