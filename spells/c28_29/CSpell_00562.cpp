// Spell 562: a stronger mind lowering that, with skills 3453 and 3454, inflicts ailments 14 and 15 by the stock and may
// spend a point of it; skill 3456 deepens buff 53 on the deeply lowered. A red eye opens over the middle of the screen.
#include "spells/c28_29/Spells28.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character28.h"

namespace spell00562 {

using namespace character28;

class CSpell_00562 final : public CSpell {
public:
    CSpell_00562(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        MindLoweringEntries(*this, 562);
    }

    int Animate(int frame) override { return AnimateMind(*this, frame, true); }
    void OnCast() override { AilmentCast562(*this); }
    // The battle's damage bonus against ailments 14 and 15 is skill 3455's, the skill its popup names.
    void OnImpact() override { Impact562(*this); }
};

} // namespace spell00562

std::unique_ptr<CSpell> MakeSpell_00562(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00562::CSpell_00562>(spellId, param, battle);
}
