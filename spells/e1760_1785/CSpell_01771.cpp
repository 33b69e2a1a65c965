// Enemy 108 and every enemy beside it merge into one enemy 5014.
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Flash.h"
#include "spells/e1760_1785/EnemySkill1760Rules.h"
#include "spells/e1760_1785/Spells.h"

namespace spell01771 {

// Shows the shared flash with the settings kMerge1771 and leaves the merging to the shared Merge
// rule, called from the impact hook; no state is kept here.
class CSpell_01771 final : public CSpell {
public:
    CSpell_01771(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    int Animate(int frame) override {
        return enemyskill1760flash::Animate(*this, frame, enemyskill1760flash::kMerge1771);
    }
    void OnCast() override {}
    // Takes just the resulting enemy; the ones to merge are found by the rule itself.
    void OnImpact() override { enemyskill1760rules::Merge(*this, 5014); }
};

} // namespace spell01771

std::unique_ptr<CSpell> MakeSpell_01771(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01771::CSpell_01771>(spellId, param, battle);
}
