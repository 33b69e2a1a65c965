// The return after a knockout: the returning unit is healed to its full HP.
#include "spells/c23_24/Spells24.h"

#include "spells/CSpell.h"
#include "spells/c23_24/Character24.h"

namespace spell00499 {

class CSpell_00499 final : public CSpell {
public:
    CSpell_00499(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_MEDIUM); }

    int Animate(int frame) override { return character24::AnimateReturn(*this, frame); }
    void OnCast() override {}
    void OnImpact() override { character24::FullHeal(*this); }
};

} // namespace spell00499

std::unique_ptr<CSpell> MakeSpell_00499(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00499::CSpell_00499>(spellId, param, battle);
}
