// Character 7's spell 143, offered while buff 307 lasts: the slashing comet with larger marks, smoke and sparks.
// The battle's own rules double its attack raise; it has no rule of its own.
#include "spells/c06_07/Spells7.h"

#include "spells/CSpell.h"
#include "spells/c06_07/Character7.h"

namespace spell00143 {

class CSpell_00143 final : public CSpell {
public:
    CSpell_00143(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override { return character7::AnimateComet(*this, frame, character7::CometSpell::Spell143); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell00143

std::unique_ptr<CSpell> MakeSpell_00143(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00143::CSpell_00143>(spellId, param, battle);
}
