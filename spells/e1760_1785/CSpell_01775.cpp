// Boss 7015 marks one front member with buff 167.
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Marks.h"
#include "spells/e1760_1785/Spells.h"

namespace spell01775 {

// Mirrors the sibling spell for buff 166: here the second flag alone is passed to the shared
// Construct, and kMark1775 to the shared Animate, so flags and settings must keep naming the same
// mark.
class CSpell_01775 final : public CSpell {
public:
    CSpell_01775(int spellId, int param, CBattle* battle) {
        enemyskill1760marks::Construct(*this, battle, spellId, param, false, true);
    }
    int Animate(int frame) override {
        return enemyskill1760marks::Animate(*this, frame, enemyskill1760marks::kMark1775);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01775

std::unique_ptr<CSpell> MakeSpell_01775(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01775::CSpell_01775>(spellId, param, battle);
}
