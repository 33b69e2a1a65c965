// Character 6's spell 123: three fireballs pour streams of flame over the field; cools the caster by 3 heat.
#include "spells/c06_07/Spells6.h"

#include "spells/CSpell.h"
#include "spells/c06_07/Character6.h"

namespace spell00123 {

class CSpell_00123 final : public CSpell {
public:
    CSpell_00123(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_MEDIUM); }

    int Animate(int frame) override {
        return character6::AnimateFlameStream(*this, frame, character6::FlameStream::ThreeFireballs);
    }
    void OnCast() override {}
    void OnImpact() override { character6::AddHeat(*this, -3); }
};

} // namespace spell00123

std::unique_ptr<CSpell> MakeSpell_00123(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00123::CSpell_00123>(spellId, param, battle);
}
