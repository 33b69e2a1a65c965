// Character 2's spell 41: lights rise around the target; it gives the target MP, moves its turn forward and, by
// chance, cures two ailments and lifts its lowered stats.
#include "spells/c01_02/Spells.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c01_02/Character2.h"
#include "system/SafeMath.h"

namespace spell00041 {

constexpr int kCuredAilments[] = {14, 15};

class CSpell_00041 final : public CSpell {
public:
    CSpell_00041(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        if (!ActorRecord()) return;
        if (ActorHasSkill(2152)) AddEffect(buff::kDamageTakenPercent, -20, 1, 10000);
        if (ActorHasSkill(2153)) AddEffect(buff::kDamageDealtPercent, 20, 1, 10000);
    }

    int Animate(int frame) override { return character2::AnimateRise(*this, frame, character2::RiseSpell::Spell41); }
    void OnCast() override {}

    // The skill tests ask about the target's own skills.
    void OnImpact() override {
        if (!battle) return;
        const int target = battle->targetSlot;
        battle->ChangeMp(target, 6);
        CUnit* unit = UnitAt(target);
        if (unit) {
            int raise = 1200;
            if (battle->HasSkill(target, 2153) >= 1) raise += 1800;
            battle->gauges[target] = SaturateInt(int64_t{battle->gauges[target]} + raise);
        }
        const int chance = battle->HasSkill(target, 2151) >= 1 ? 80 : 50;
        if (plat::Rand(99) >= chance) return;
        for (int ailment : kCuredAilments)
            AddEffect(ailment, -1, 0, 10000);
        if (!unit) return;
        for (int buff = buff::kAtkPercent; buff <= buff::kEvaPercent; ++buff)
            if (unit->buffs[buff].value < 0) unit->buffs[buff].value = 0;
    }
};

} // namespace spell00041

std::unique_ptr<CSpell> MakeSpell_00041(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00041::CSpell_00041>(spellId, param, battle);
}
