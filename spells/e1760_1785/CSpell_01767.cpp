// Boss 7008 raises its DEF and MND modifiers by the queued amount.
#include "spells/CSpell.h"
#include "spells/e1760_1785/EnemySkill1760Empower.h"
#include "spells/e1760_1785/Spells.h"

namespace spell01767 {

// Has the same shape as CSpell_01766, with the numbers 41 and 43 and the look kDefMnd1767; the
// shared empower code does the setup and the drawing.
class CSpell_01767 final : public CSpell {
public:
    CSpell_01767(int spellId, int param, CBattle* battle) {
        enemyskill1760empower::Construct(*this, battle, spellId, param, 41, 43);
    }
    int Animate(int frame) override {
        return enemyskill1760empower::Animate(*this, frame, enemyskill1760empower::kDefMnd1767);
    }
    // No step of its own at the cast or the impact.
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01767

std::unique_ptr<CSpell> MakeSpell_01767(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01767::CSpell_01767>(spellId, param, battle);
}
