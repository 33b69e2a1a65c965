// Character 5's spell 106 (also a follow-up): three dolls plunge in from the left of the screen.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00106 {

class CSpell_00106 final : public CSpell {
public:
    CSpell_00106(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 106, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateDollDive(*this, frame, character3_5::DollDiveSpell::Spell106);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00106

std::unique_ptr<CSpell> MakeSpell_00106(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00106::CSpell_00106>(spellId, param, battle);
}
