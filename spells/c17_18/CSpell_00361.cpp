// The wedge rain: wedges of light slant in across the target's row under a glow at the top of the sky; with the
// skill, units bearing tag 5 take half as much again.
#include "spells/c17_18/Spells18.h"

#include "spells/CSpell.h"
#include "spells/c17_18/Character18.h"

namespace spell00361 {

class CSpell_00361 final : public CSpell {
public:
    CSpell_00361(int spellId, int param, CBattle* battle) { character18::Construct(*this, spellId, param, battle); }

    int Animate(int frame) override {
        return character18::AnimateWedges(*this, frame, character18::WedgeSpell::Spell361);
    }
    void OnCast() override {}
    void OnImpact() override { character18::TaggedBonus(*this); }
};

} // namespace spell00361

std::unique_ptr<CSpell> MakeSpell_00361(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00361::CSpell_00361>(spellId, param, battle);
}
