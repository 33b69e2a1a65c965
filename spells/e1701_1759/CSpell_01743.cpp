// Enemy skill 1743: a pair of bites opens around the target and snaps shut on it; slashes cross it, slash marks and
// sparks burst, and the screen shakes.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

namespace spell01743 {

int Shake(int f) {
    return f >= 14 && f <= 37 ? 81 - 2 * f : 0;
}
constexpr queuedskills::BiteStyle kStyle = {.endFrame = 50,
                                            .hitFrame = 18,
                                            .pairEvery = 5,
                                            .lastPairFrame = 1,
                                            .anchorSpread = 0,
                                            .baseAngle = 26000,
                                            .angleRand = 0,
                                            .speed = -4000,
                                            .scale = 1000,
                                            .divisor = 8,
                                            .shake = &Shake,
                                            .stopFrom = 22,
                                            .stopTo = 25};

class CSpell_01743 final : public queuedskills::BiteSkill {
public:
    CSpell_01743(int spellId, int param, CBattle* battle) : BiteSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01743

std::unique_ptr<CSpell> MakeSpell_01743(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01743::CSpell_01743>(spellId, param, battle);
}
