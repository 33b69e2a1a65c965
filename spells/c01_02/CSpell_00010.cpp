// The attack command of a unit whose ATK is at least its MAG: the physical strike. The party's ally unit 9996 turns
// it into an ailment strike and a heavier hit through the party's skills 3504 and 3508.
#include "spells/c01_02/Spells.h"

#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c01_02/Commands.h"
#include "system/SafeMath.h"

namespace spell00010 {

constexpr int kAllyUnit = 9996;

class CSpell_00010 final : public CSpell {
public:
    CSpell_00010(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_NONE);
        if (!ActorRecord()) return;
        if (ActorHasSkill(3070)) AddEffect(356, 2, 0, 10000);
        const int v = ActorSpecialEffect(92);
        if (v >= 1) actionValue = AddSaturate(actionValue, int64_t{v} * 50);
    }

    int Animate(int frame) override { return commands::AnimatePhysicalStrike(*this, frame); }

    void OnCast() override {
        if (!ActorIsAlly()) return;
        if (battle->PartyHasSkill(3504) >= 1) {
            // An ailment 10..16 raised, or a stat modifier 40..46 lowered; the entry's turns stay.
            const int kind = plat::Rand(1);
            const int chance = plat::Rand(60) + 20;
            const int magnitude = plat::Rand(20) + 4;
            if (kind == 0)
                AddEffect(plat::Rand(6) + 10, magnitude * 600, 0, chance);
            else
                AddEffect(plat::Rand(6) + 40, -magnitude, 0, chance);
            ActorSkillPopup(3504, PopupColour::Cyan, u"%s %s");
        }
        // Its damage raise comes at the impact.
        if (battle->PartyHasSkill(3508) >= 1) ActorSkillPopup(3508, PopupColour::Cyan, u"%s %s");
    }

    void OnImpact() override {
        if (ActorIsAlly() && battle->PartyHasSkill(3508) >= 1)
            for (int64_t& damage : battle->pendingDamage)
                if (damage >= 1) damage = AddSaturate64(damage, MulDivSaturate64(damage, 25, 100));
        commands::ReleaseKeptBuff(*this);
    }

private:
    bool ActorIsAlly() const {
        const CUnit* actor = ActorUnit();
        return actor && actor->unitId == kAllyUnit;
    }
};

} // namespace spell00010

std::unique_ptr<CSpell> MakeSpell_00010(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00010::CSpell_00010>(spellId, param, battle);
}
