// Spell 561: lowers the mind of every unit hit (more surely with skill 3452); red streaks, pink rings and sparks fill
// the middle of the screen.
#include "spells/c28_29/Spells28.h"

#include "spells/CSpell.h"
#include "spells/c28_29/Character28.h"

namespace spell00561 {

using namespace character28;

class CSpell_00561 final : public CSpell {
public:
    CSpell_00561(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        MindLoweringEntries(*this, 561);
    }

    int Animate(int frame) override { return AnimateMind(*this, frame, false); }
};

} // namespace spell00561

std::unique_ptr<CSpell> MakeSpell_00561(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00561::CSpell_00561>(spellId, param, battle);
}
