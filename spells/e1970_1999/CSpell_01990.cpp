// Enemy skill 1990: sixty green spikes burst out of the ground around the target, throwing sparks, under a bluish
// flash.
#include "spells/e1970_1999/EnemySkill1990Spikes.h"
#include "spells/e1970_1999/Spells.h"

namespace spell01990 {

// Configures SpikeSkill, which does the work, and offers a factory for the result. Skill 1991
// fills the same struct with half the reach and turns on the picture, the additive body and the
// ground lights that are off here.
constexpr enemyskill1990::SpikeStyle kStyle = {.reach = 40000,
                                               .lengthDivisor = 40,
                                               .growthDivisor = 2000,
                                               .widthDivisor = 200,
                                               .widthRand = 200,
                                               .widthBase = 200,
                                               .drawsPicture = false,
                                               .alphaStep = -25,
                                               .tweenFrames = 6,
                                               .additiveBody = false,
                                               .sparkSizeMul = 8,
                                               .groundLights = false};

class CSpell_01990 final : public enemyskill1990::SpikeSkill {
public:
    // Passes 1990 as the skill's own number ahead of the caller's spellId, with kStyle as a
    // constant that lasts for the whole program.
    CSpell_01990(int spellId, int param, CBattle* battle) : SpikeSkill(1990, spellId, param, battle, kStyle) {}
};

} // namespace spell01990

// Hands ownership to the caller as a CSpell, hiding the concrete type.
std::unique_ptr<CSpell> MakeSpell_01990(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01990::CSpell_01990>(spellId, param, battle);
}
