// Character 5's spell 107 (also a follow-up): twelve dolls out of a magic circle, thread-like lines and red marks
// over the whole screen.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00107 {

class CSpell_00107 final : public CSpell {
public:
    CSpell_00107(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 107, spellId, param, battle);
    }

    int Animate(int frame) override { return character3_5::AnimateSpell107(*this, frame); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00107

std::unique_ptr<CSpell> MakeSpell_00107(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00107::CSpell_00107>(spellId, param, battle);
}
