// Character 5's spell 109: the larger circling dolls with converging streaks; it spends three doll stacks.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00109 {

class CSpell_00109 final : public CSpell {
public:
    CSpell_00109(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 109, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateDollPairs(*this, frame, character3_5::DollPairsSpell::Spell109);
    }
    void OnCast() override {}
    void OnImpact() override { character3_5::Spell109Impact(*this); }
};

} // namespace spell00109

std::unique_ptr<CSpell> MakeSpell_00109(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00109::CSpell_00109>(spellId, param, battle);
}
