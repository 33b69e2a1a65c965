// Spell 522: four sweeps, two magic circles and light pillars round the target. Against a target whose MAG and ACC
// modifiers are not lowered it does half damage; a hit then eases those modifiers, or deepens them with skill 3359.
#include "spells/c25_27/Spells26.h"

#include "spells/CSpell.h"
#include "spells/c25_27/Character26.h"

namespace spell00522 {

class CSpell_00522 final : public CSpell {
public:
    CSpell_00522(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character26::AnimateSweep(*this, frame, true); }
    void OnCast() override { character26::FocusedCast(*this); }
    void OnImpact() override { character26::FocusedImpact(*this); }
};

} // namespace spell00522

std::unique_ptr<CSpell> MakeSpell_00522(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00522::CSpell_00522>(spellId, param, battle);
}
