// A burst of glows over enemy 7015 while it has little to draw on.
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Flash.h"
#include "spells/e1760_1785/Spells.h"

namespace spell01776 {

class CSpell_01776 final : public CSpell {
public:
    CSpell_01776(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    int Animate(int frame) override {
        return enemyskill1760flash::Animate(*this, frame, enemyskill1760flash::kBurst1776);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01776

std::unique_ptr<CSpell> MakeSpell_01776(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01776::CSpell_01776>(spellId, param, battle);
}
