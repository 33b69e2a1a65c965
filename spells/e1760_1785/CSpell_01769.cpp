// Enemy 107 turns into enemy 112.
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Flash.h"
#include "spells/e1760_1785/EnemySkill1760Rules.h"
#include "spells/e1760_1785/Spells.h"

namespace spell01769 {

// Shows the shared flash with the settings kTransform1769 and makes the change at the impact
// through the shared Transform rule, keeping no state itself.
class CSpell_01769 final : public CSpell {
public:
    CSpell_01769(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    int Animate(int frame) override {
        return enemyskill1760flash::Animate(*this, frame, enemyskill1760flash::kTransform1769);
    }
    void OnCast() override {}
    // 112 is the new enemy; the flag is false where CSpell_01770, which keeps its growth, passes
    // true.
    void OnImpact() override { enemyskill1760rules::Transform(*this, 112, false); }
};

} // namespace spell01769

std::unique_ptr<CSpell> MakeSpell_01769(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01769::CSpell_01769>(spellId, param, battle);
}
