// Enemy 7015 takes its second form: a slow white flash, and a new sprite from the start of the action.
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Flash.h"
#include "spells/e1760_1785/EnemySkill1760Rules.h"
#include "spells/e1760_1785/Spells.h"

namespace spell01780 {

class CSpell_01780 final : public CSpell {
public:
    CSpell_01780(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    int Animate(int frame) override {
        return enemyskill1760flash::Animate(*this, frame, enemyskill1760flash::kSprite1780);
    }
    void OnCast() override { enemyskill1760rules::ChangeSprite(*this, "Content/img1/Enemy/07015_2.png"); }
    void OnImpact() override {}
};

} // namespace spell01780

std::unique_ptr<CSpell> MakeSpell_01780(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01780::CSpell_01780>(spellId, param, battle);
}
