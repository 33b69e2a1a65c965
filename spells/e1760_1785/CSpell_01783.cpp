// Enemy 5999, left alone, falls and leaves its treasure.
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Flash.h"
#include "spells/e1760_1785/EnemySkill1760Rules.h"
#include "spells/e1760_1785/Spells.h"

namespace spell01783 {

// The cut-in is switched off at construction, and the shared flash draws itself from the
// kTreasure1783 table. The treasure is left in OnImpact and OnCast stays empty, so nothing happens
// to the battle from this class before impact.
class CSpell_01783 final : public CSpell {
public:
    CSpell_01783(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    int Animate(int frame) override {
        return enemyskill1760flash::Animate(*this, frame, enemyskill1760flash::kTreasure1783);
    }
    void OnCast() override {}
    void OnImpact() override { enemyskill1760rules::LeaveTreasure(*this); }
};

} // namespace spell01783

std::unique_ptr<CSpell> MakeSpell_01783(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01783::CSpell_01783>(spellId, param, battle);
}
