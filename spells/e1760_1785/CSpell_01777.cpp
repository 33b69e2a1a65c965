// Boss 7015 spends its charge on three cuts at the target, each with a flying card.
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Cards.h"
#include "spells/e1760_1785/Spells.h"

namespace spell01777 {

class CSpell_01777 final : public CSpell {
public:
    CSpell_01777(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    int Animate(int frame) override {
        return enemyskill1760cards::Animate(*this, frame, enemyskill1760cards::kThreeCuts1777);
    }
    void OnCast() override {}
    void OnImpact() override { enemyskill1760cards::SpendCharge(*this); }
};

} // namespace spell01777

std::unique_ptr<CSpell> MakeSpell_01777(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01777::CSpell_01777>(spellId, param, battle);
}
