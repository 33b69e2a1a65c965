// Character 4's spell 82: an orb falls onto the target and bursts into a flat ring, mist, blobs and rising lines;
// it spends one count of buff 300 (none under buff 301), and skills 2261 and 2263 may give counts back.
#include "spells/c03_05/Spells.h"

#include "spells/CSpell.h"
#include "spells/c03_05/Character3_5.h"

namespace spell00082 {

class CSpell_00082 final : public CSpell {
public:
    CSpell_00082(int spellId, int param, CBattle* battle) {
        character3_5::Construct(*this, 82, spellId, param, battle);
    }

    int Animate(int frame) override { return character3_5::AnimateSpell82(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character3_5::Spell82Impact(*this); }
};

} // namespace spell00082

std::unique_ptr<CSpell> MakeSpell_00082(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00082::CSpell_00082>(spellId, param, battle);
}
