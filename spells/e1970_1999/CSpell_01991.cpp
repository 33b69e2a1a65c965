// Enemy skill 1991: sixty ice crystals burst out of the ground around the target under rings, a pillar of light and
// ground glows. The crystal picture is drawn as rand(0), so every crystal shows the first of the three pictures.
#include "spells/e1970_1999/EnemySkill1990Spikes.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01991 {

constexpr enemyskill1990::SpikeStyle kStyle = {.reach = 20000,
                                               .lengthDivisor = 50,
                                               .growthDivisor = 1000,
                                               .widthDivisor = 160,
                                               .widthRand = 100,
                                               .widthBase = 150,
                                               .drawsPicture = true,
                                               .alphaStep = -30,
                                               .tweenFrames = 5,
                                               .additiveBody = true,
                                               .sparkSizeMul = 12,
                                               .groundLights = true};

class CSpell_01991 final : public enemyskill1990::SpikeSkill {
public:
    CSpell_01991(int spellId, int param, CBattle* battle) : SpikeSkill(1991, spellId, param, battle, kStyle) {}
};

} // namespace spell01991

std::unique_ptr<CSpell> MakeSpell_01991(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01991::CSpell_01991>(spellId, param, battle);
}
