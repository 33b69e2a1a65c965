// Converging lances: stronger with characters 16 (damage ratio) and 17 (MAG weight) in the party.
#include "battle/CBattle.h"
#include "spells/CSpell.h"
#include "spells/c12_14/Character12.h"
#include "spells/c12_14/Spells12.h"

namespace spell00243 {

class CSpell_00243 final : public CSpell {
public:
    CSpell_00243(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_SHORT); }

    int Animate(int frame) override {
        hitFrame = 48;
        endFrame = 76;
        if (system) character12::AnimateLances(*this, frame);
        return FrameResult(frame);
    }
    // Party bonuses are added here at cast time, not in the constructor, and both can apply to the
    // same cast.
    void OnCast() override {
        if (!battle) return;
        const int actor = battle->actorSlot;
        auto has = [&](int skillId) { return battle->HasSkill(actor, skillId) >= 1; };
        int row16 = battle->GetPartyRow(16);
        const int bonus16 = has(2677) ? 52 : 40;
        int row17 = battle->GetPartyRow(17);
        const int bonus17 = has(2676) ? 36 : 30;
        // This has to follow both lookups and come before the row tests: it overwrites the rows
        // with 1, so both bonuses count whatever GetPartyRow returned.
        if (has(2678)) row16 = row17 = 1;
        // Rows 1 and 2 qualify; other results add nothing. The bonus counts twice: 40 adds 80 to
        // the ratio, or 52 adds 104 with skill 2677.
        if (row16 == 1 || row16 == 2) damageRatio = AddSaturate(damageRatio, 2 * bonus16);
        if (row17 == 1 || row17 == 2) power[1] = AddSaturate(power[1], 2 * bonus17);
    }
    void OnImpact() override {}
};

} // namespace spell00243

std::unique_ptr<CSpell> MakeSpell_00243(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00243::CSpell_00243>(spellId, param, battle);
}
