// Enemy 103, having devoured an enemy 601, turns into enemy 5012 and keeps its growth.
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Flash.h"
#include "spells/e1760_1785/EnemySkill1760Rules.h"
#include "spells/e1760_1785/Spells.h"

namespace spell01770 {

// Pairs the shared flash, set by kTransform1770, with the shared Transform rule: Animate shows the
// change and OnImpact carries it out.
class CSpell_01770 final : public CSpell {
public:
    CSpell_01770(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    int Animate(int frame) override {
        return enemyskill1760flash::Animate(*this, frame, enemyskill1760flash::kTransform1770);
    }
    void OnCast() override {}
    // The true asks for the growth to be carried over to enemy 5012; CSpell_01769 passes false
    // here.
    void OnImpact() override { enemyskill1760rules::Transform(*this, 5012, true); }
};

} // namespace spell01770

std::unique_ptr<CSpell> MakeSpell_01770(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01770::CSpell_01770>(spellId, param, battle);
}
