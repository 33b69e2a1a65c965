// Boss 7015 marks the whole front row with both marks, under two circles and light rising from below.
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Marks.h"
#include "spells/e1760_1785/Spells.h"

namespace spell01781 {

class CSpell_01781 final : public CSpell {
public:
    CSpell_01781(int spellId, int param, CBattle* battle) {
        enemyskill1760marks::Construct(*this, battle, spellId, param, true, true);
    }
    int Animate(int frame) override {
        return enemyskill1760marks::Animate(*this, frame, enemyskill1760marks::kMarks1781);
    }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01781

std::unique_ptr<CSpell> MakeSpell_01781(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01781::CSpell_01781>(spellId, param, battle);
}
