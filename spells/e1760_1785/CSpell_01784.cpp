// The last gasp of enemy 5998: it falls and makes the other enemies much tougher.
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Flash.h"
#include "spells/e1760_1785/EnemySkill1760Rules.h"
#include "spells/e1760_1785/Spells.h"

namespace spell01784 {

class CSpell_01784 final : public CSpell {
public:
    CSpell_01784(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    int Animate(int frame) override {
        return enemyskill1760flash::Animate(*this, frame, enemyskill1760flash::kLastGasp1784);
    }
    void OnCast() override {}
    void OnImpact() override { enemyskill1760rules::Toughen(*this); }
};

} // namespace spell01784

std::unique_ptr<CSpell> MakeSpell_01784(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01784::CSpell_01784>(spellId, param, battle);
}
