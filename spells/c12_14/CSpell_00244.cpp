// The falling card: DEF and MND up for the units hit; on odd turns ATK, MAG and SPD too, on even turns less
// damage taken, by the caster's skills.
#include "battle/CBattle.h"
#include "party/CUnit.h"
#include "spells/CSpell.h"
#include "spells/c12_14/Character12.h"
#include "spells/c12_14/Spells12.h"

#include <string_view>
#include <utility>

namespace spell00244 {

class CSpell_00244 final : public CSpell {
public:
    CSpell_00244(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_MEDIUM);
        AddEffect(41, 40, 0, 10000);
        AddEffect(43, 40, 0, 10000);
        // The skill adds to effects 41 and 43 here, before OnCast reads effect 41 to size the
        // offensive buffs.
        if (ActorRecord() && ActorHasSkill(2667)) {
            AddEffect(41, 10, 0, 0);
            AddEffect(43, 10, 0, 0);
        }
    }

    int Animate(int frame) override {
        hitFrame = 32;
        endFrame = 96;
        if (system) character12::AnimateFallingCard(*this, frame);
        return FrameResult(frame);
    }
    void OnCast() override {
        const CUnit* actor = ActorUnit();
        if (!actor) return;
        auto has = [&](int skillId) { return battle->HasSkill(battle->actorSlot, skillId) >= 1; };
        // Parity picks the branch: odd turns can only raise offence, even turns can only cut
        // damage. A turn count of 0 is even.
        const bool odd = actor->turnCount % 2 != 0;
        auto raiseOffence = [&](int skillId, int divisor, std::u16string_view format) {
            // The amount follows the current strength of effect 41 in integer division: 40 gives
            // 13 with divisor 3 and 8 with divisor 5. All three buffs get the same amount.
            const int amount = effects[41].amount / divisor;
            for (int buffId : {40, 42, 44})
                AddEffect(buffId, amount, 0, 10000);
            ActorSkillPopup(skillId, PopupColour::White, format);
        };
        // Skill 2669 wins over 2668, so a caster with both gets the larger third and one popup,
        // not the sum.
        if (odd && has(2669))
            raiseOffence(2669, 3, u"%s %s");
        else if (odd && has(2668))
            raiseOffence(2668, 5, u"%s %s");
        // Unlike the odd-turn skills these two do not exclude each other: a caster with both makes
        // two AddEffect calls, -18 and then -10, and shows two popups.
        for (const auto& [skillId, cut] : {std::pair{2671, 18}, std::pair{2670, 10}})
            if (!odd && has(skillId)) {
                AddEffect(89, -cut, 0, 10000);
                ActorSkillPopup(skillId, PopupColour::White, u"%s %s");
            }
    }
    void OnImpact() override {}
};

} // namespace spell00244

std::unique_ptr<CSpell> MakeSpell_00244(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00244::CSpell_00244>(spellId, param, battle);
}
