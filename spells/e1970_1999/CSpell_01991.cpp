// Enemy skill 1991: sixty ice crystals burst out of the ground around the target under rings, a pillar of light and
// ground glows. The crystal picture is drawn as rand(0), so every crystal shows the first of the three pictures.
#include "spells/e1970_1999/EnemySkill1990Spikes.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01991 {

constexpr enemyskill1990::SpikeStyle kStyle = {20000, 50, 1000, 160, 100, 150, true, -30, 5, true, 12, true};

class CSpell_01991 final : public enemyskill1990::SpikeSkill {
public:
    CSpell_01991(int spellId, int param, CBattle* battle) : SpikeSkill(1991, spellId, param, battle, kStyle) {}
};

} // namespace spell01991

std::unique_ptr<CSpell> MakeSpell_01991(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01991::CSpell_01991>(spellId, param, battle);
}
