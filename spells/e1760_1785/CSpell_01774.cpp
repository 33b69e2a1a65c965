// Boss 7015 marks one front member with buff 166.
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Marks.h"
#include "spells/e1760_1785/Spells.h"

namespace spell01774 {

// Leaves set-up to the shared Construct, where the first flag set alone goes with buff 166, and
// playback to the shared Animate; the flags and kMark1774 both describe this mark and have to
// change together.
class CSpell_01774 final : public CSpell {
public:
    CSpell_01774(int spellId, int param, CBattle* battle) {
        enemyskill1760marks::Construct(*this, battle, spellId, param, true, false);
    }
    int Animate(int frame) override {
        return enemyskill1760marks::Animate(*this, frame, enemyskill1760marks::kMark1774);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01774

std::unique_ptr<CSpell> MakeSpell_01774(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01774::CSpell_01774>(spellId, param, battle);
}
