// Boss 7015 spends its charge on a storm of nine cuts with flying cards under a spinning magic circle.
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Cards.h"
#include "spells/e1760_1785/Spells.h"

namespace spell01778 {

class CSpell_01778 final : public CSpell {
public:
    CSpell_01778(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    int Animate(int frame) override {
        return enemyskill1760cards::Animate(*this, frame, enemyskill1760cards::kStorm1778);
    }
    void OnCast() override {}
    void OnImpact() override { enemyskill1760cards::SpendCharge(*this); }
};

} // namespace spell01778

std::unique_ptr<CSpell> MakeSpell_01778(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01778::CSpell_01778>(spellId, param, battle);
}
