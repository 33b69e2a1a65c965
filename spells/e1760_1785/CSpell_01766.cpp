// Boss 7008 raises its ATK and MAG modifiers by the queued amount.
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Empower.h"
#include "spells/e1760_1785/Spells.h"

namespace spell01766 {

// Leaves both halves to the shared empower code: Construct sets the spell up with the numbers 40
// and 42, Animate plays the look kAtkMag1766.
class CSpell_01766 final : public CSpell {
public:
    CSpell_01766(int spellId, int param, CBattle* battle) {
        enemyskill1760empower::Construct(*this, battle, spellId, param, 40, 42);
    }
    int Animate(int frame) override {
        return enemyskill1760empower::Animate(*this, frame, enemyskill1760empower::kAtkMag1766);
    }
    // The cast and impact hooks add nothing of their own.
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01766

std::unique_ptr<CSpell> MakeSpell_01766(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01766::CSpell_01766>(spellId, param, battle);
}
