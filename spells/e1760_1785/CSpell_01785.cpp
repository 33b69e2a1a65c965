// The last gasp of enemy 5997: it falls, strengthens the other enemies and feeds the party TP for each.
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Flash.h"
#include "spells/e1760_1785/EnemySkill1760Rules.h"
#include "spells/e1760_1785/Spells.h"

namespace spell01785 {

class CSpell_01785 final : public CSpell {
public:
    CSpell_01785(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    int Animate(int frame) override {
        return enemyskill1760flash::Animate(*this, frame, enemyskill1760flash::kLastGasp1785);
    }
    void OnCast() override {}
    void OnImpact() override { enemyskill1760rules::Strengthen(*this); }
};

} // namespace spell01785

std::unique_ptr<CSpell> MakeSpell_01785(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01785::CSpell_01785>(spellId, param, battle);
}
