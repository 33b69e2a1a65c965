// Character 3's spell 66: light gathers on the target and flares under a magic circle with a white flash; what it
// does comes from its effect table (DEF and MND up, damage taken down for a turn).
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00066 {

class CSpell_00066 final : public CSpell {
public:
    CSpell_00066(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 66, spellId, param, battle);
    }

    int Animate(int frame) override {
        return character3_5::AnimateYinyang(*this, frame, character3_5::YinyangSpell::Spell66);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00066

std::unique_ptr<CSpell> MakeSpell_00066(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00066::CSpell_00066>(spellId, param, battle);
}
