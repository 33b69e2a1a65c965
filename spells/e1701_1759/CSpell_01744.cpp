// Enemy skill 1744: five bites in a row, one pair every 5 frames, each near the target at a random tilt.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

namespace spell01744 {

// Holds 36 while the bites land, then drops to 32 on frame 34 and fades by 2 a frame to 2 on frame
// 49.
int Shake(int f) {
    return f >= 14 && f <= 33 ? 36 : f >= 34 && f <= 49 ? 2 * (50 - f) : 0;
}
// A pair every 5 frames up to frame 21 gives frames 1, 6, 11, 16 and 21, hence five bites. Raising
// lastPairFrame to 26 would add a sixth, and the shake, hit and stop frames would then need to
// move too.
constexpr queuedskills::BiteStyle kStyle = {.endFrame = 70,
                                            .hitFrame = 32,
                                            .pairEvery = 5,
                                            .lastPairFrame = 21,
                                            .anchorSpread = 24000,
                                            .baseAngle = 27000,
                                            .angleRand = 3000,
                                            .speed = -3200,
                                            .scale = 800,
                                            .divisor = 10,
                                            .shake = &Shake,
                                            .stopFrom = 36,
                                            .stopTo = 39};

// BiteSkill runs the bites; this class just supplies the style.
class CSpell_01744 final : public queuedskills::BiteSkill {
public:
    CSpell_01744(int spellId, int param, CBattle* battle) : BiteSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01744

std::unique_ptr<CSpell> MakeSpell_01744(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01744::CSpell_01744>(spellId, param, battle);
}
