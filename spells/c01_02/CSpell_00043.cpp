// Character 2's spell 43: the larger form of spell 42, with a second column of crescents and more glows.
#include "spells/c01_02/Spells.h"

#include "spells/CSpell.h"
#include "spells/c01_02/Character2.h"

namespace spell00043 {

class CSpell_00043 final : public CSpell {
public:
    CSpell_00043(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        if (!ActorRecord()) return;
        character2::AddLearnedRaises(*this);
    }

    int Animate(int frame) override { return character2::AnimateRise(*this, frame, character2::RiseSpell::Spell43); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00043

std::unique_ptr<CSpell> MakeSpell_00043(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00043::CSpell_00043>(spellId, param, battle);
}
