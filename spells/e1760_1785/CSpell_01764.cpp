// Enemy 7005 summons an enemy 7006 into a free enemy slot.
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Flash.h"
#include "spells/e1760_1785/EnemySkill1760Rules.h"
#include "spells/e1760_1785/Spells.h"

namespace spell01764 {

// Plays the shared flash animation with the settings kSummon1764 and, at the impact, lets the
// shared rules add the enemy; the class holds no state of its own.
class CSpell_01764 final : public CSpell {
public:
    CSpell_01764(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    int Animate(int frame) override {
        return enemyskill1760flash::Animate(*this, frame, enemyskill1760flash::kSummon1764);
    }
    void OnCast() override {}
    // The last number limits the summons to one; CSpell_01768 passes 4.
    void OnImpact() override { enemyskill1760rules::Summon(*this, 7006, 1); }
};

} // namespace spell01764

std::unique_ptr<CSpell> MakeSpell_01764(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01764::CSpell_01764>(spellId, param, battle);
}
