// Enemy 7008 summons up to four enemies 7009.
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Flash.h"
#include "spells/e1760_1785/EnemySkill1760Rules.h"
#include "spells/e1760_1785/Spells.h"

namespace spell01768 {

// Plays the shared flash animation with kSummon1768 and calls the shared summon rule at the
// impact; it differs from CSpell_01764 in the enemy, the count and the look.
class CSpell_01768 final : public CSpell {
public:
    CSpell_01768(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    int Animate(int frame) override {
        return enemyskill1760flash::Animate(*this, frame, enemyskill1760flash::kSummon1768);
    }
    void OnCast() override {}
    // 7009 is the enemy to add, 4 the most it asks for.
    void OnImpact() override { enemyskill1760rules::Summon(*this, 7009, 4); }
};

} // namespace spell01768

std::unique_ptr<CSpell> MakeSpell_01768(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01768::CSpell_01768>(spellId, param, battle);
}
