// Character 6's spell 122: one fireball pours a stream of flame over the field and cools the caster by 2 heat; skill
// 2373 widens it to a row.
#include "spells/c06_07/Spells6.h"

#include "spells/CSpell.h"
#include "spells/c06_07/Character6.h"

namespace spell00122 {

class CSpell_00122 final : public CSpell {
public:
    CSpell_00122(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        if (ActorHasSkill(2373)) range = 10;
    }

    int Animate(int frame) override {
        return character6::AnimateFlameStream(*this, frame, character6::FlameStream::OneFireball);
    }
    void OnCast() override {}
    void OnImpact() override { character6::AddHeat(*this, -2); }
};

} // namespace spell00122

std::unique_ptr<CSpell> MakeSpell_00122(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00122::CSpell_00122>(spellId, param, battle);
}
