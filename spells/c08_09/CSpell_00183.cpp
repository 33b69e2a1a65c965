// Character 9's spell 183: a volley of six icicles across the target's row, with an ailment (buff 11) that skill
// 2515 and the caster's stock make likelier.
#include "spells/c08_09/Spells.h"

#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c08_09/Character9.h"

namespace spell00183 {

class CSpell_00183 final : public CSpell {
public:
    CSpell_00183(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(11, 6000, 0, 60);
        if (ActorHasSkill(2515)) AddEffect(11, 0, 0, 10);
        if (character9::EnemyCaster(*this)) {
            power[0] = 56;
            damageRatio = 400;
            actionValue = 2400;
        }
    }

    int Animate(int frame) override {
        return character9::AnimateIcicles(*this, frame, character9::IcicleSpell::Spell183);
    }
    void OnCast() override { character9::AddStockChance(*this); }
    void OnImpact() override {}
};

} // namespace spell00183

std::unique_ptr<CSpell> MakeSpell_00183(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00183::CSpell_00183>(spellId, param, battle);
}
