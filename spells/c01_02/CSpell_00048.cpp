// Character 2's spell 48: the light column in purple with magic circles and orbiting petals; raises five stats of
// the units it hits at the price of a fifth of the front row's HP. The caster's skills lighten the price, guard the
// caster, push the front row's turns forward and turn the caster's waited turns into larger raises.
#include "spells/c01_02/Spells.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/c01_02/Character2.h"
#include "system/SafeMath.h"

#include <algorithm>

namespace spell00048 {

class CSpell_00048 final : public CSpell {
public:
    CSpell_00048(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        character2::AddOwnRaise(*this, 48);
    }

    int Animate(int frame) override {
        return character2::AnimateColumn(*this, frame, character2::ColumnSpell::Spell48);
    }
    void OnCast() override {}
    void OnImpact() override;
};

void CSpell_00048::OnImpact() {
    if (!battle) return;
    // The price is written straight into the HP: a tenth per step, so it never reaches 0.
    const int64_t steps = ActorSlotHasSkill(2165) ? 1 : 2;
    for (int slot = 0; slot < SLOT_RESERVE_FIRST; ++slot)
        if (CUnit* unit = UnitAt(slot)) unit->hp -= (unit->hp / 10) * steps;
    character2::GuardCaster(*this);
    if (ActorSlotHasSkill(2163))
        for (int slot = 0; slot < SLOT_RESERVE_FIRST; ++slot)
            if (UnitAt(slot)) battle->gauges[slot] = AddSaturate(battle->gauges[slot], 800);
    CUnit* caster = ActorUnit();
    if (caster && ActorSlotHasSkill(2164) && caster->turnCount >= 3) {
        const int64_t bonus = std::min<int64_t>(4 * int64_t{caster->turnCount} - 12, 48);
        for (int buff = buff::kAtkPercent; buff <= buff::kSpdPercent; ++buff)
            effects[buff].amount = AddSaturate(effects[buff].amount, bonus);
        caster->turnCount = 0;
    }
}

} // namespace spell00048

std::unique_ptr<CSpell> MakeSpell_00048(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00048::CSpell_00048>(spellId, param, battle);
}
