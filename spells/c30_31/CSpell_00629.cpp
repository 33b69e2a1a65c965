// Spell 629: the row burst of spell 603 without its mandala; it inflicts ailments 13 and 14, makes the units hit take
// more damage and deal less for two turns (skill 3622 may add a turn), and spends the fourth marker. Skill 3621 adds
// an ATK and MAG lowering.
#include "spells/c30_31/Spells31.h"

#include "spells/c30_31/Character30.h"
#include "spells/c30_31/Character31.h"

namespace spell00629 {

using namespace character31;

constexpr character30::RowBurst kRowBurst629{
    .hitFrame = 16, .endFrame = 50, .dim = 200, .sound = "Content/se1/Spell/00629.ogg", .mandala = false};

class CSpell_00629 final : public CSpell {
public:
    CSpell_00629(int spellId, int param, CBattle* battle) {
        Bind(battle, spellId, param, CUTIN_SHORT);
        AddEffect(13, 100, 0, 88);
        AddEffect(14, 9800, 0, 88);
        AddEffect(buff::kDamageTakenPercent, 12, 2, 10000);
        AddEffect(buff::kDamageDealtPercent, -12, 2, 10000);
        if (!ActorHasSkill(3621)) return;
        AddEffect(buff::kAtkPercent, -12, 0, 66);
        AddEffect(buff::kMagPercent, -12, 0, 66);
        AddEffect(13, 0, 0, 12);
    }

    int Animate(int frame) override { return character30::AnimateRowBurst(*this, frame, kRowBurst629); }
    void OnCast() override { ShadowCast(*this); }
    void OnImpact() override { EndActorMarker(*this, kMarkerLight); }
};

} // namespace spell00629

std::unique_ptr<CSpell> MakeSpell_00629(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell00629::CSpell_00629>(spellId, param, battle);
}
