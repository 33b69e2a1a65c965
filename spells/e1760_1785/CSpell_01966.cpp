// A sweep of glows across the screen from its top-left corner, with a shake.
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Flash.h"
#include "spells/e1760_1785/Spells.h"

namespace spell01966 {

class CSpell_01966 final : public CSpell {
public:
    CSpell_01966(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    int Animate(int frame) override {
        return enemyskill1760flash::Animate(*this, frame, enemyskill1760flash::kSweep1966);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01966

std::unique_ptr<CSpell> MakeSpell_01966(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01966::CSpell_01966>(spellId, param, battle);
}
