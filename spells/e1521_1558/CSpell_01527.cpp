// Enemy skill 1527: the sweep in purple with a blue glow.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01527 {

// Builds the purple sweep from constant data: kSounds feeds kStyle, MakeSpell_01527 constructs the
// class, and the constructor hands kStyle to SweepSkill, which brings the rest of the behaviour.
constexpr const char* kSounds[] = {"bash006.mp3", "magic009_1.ogg"};
// Images go by position, so repeated names must stay: entries 1 and 2 are both Blur01_PU.png, and
// dropping one would move the blue blur from entry 6 to 5.
constexpr sweep::Style kStyle = {.images = {"CLine01_PU.png", "Blur01_PU.png", "Blur01_PU.png", "Spark01_PU.png",
                                            "Ball01_PU.png", "Fog02_PU.png", "Blur01_BL.png", "Spark01_PU.png",
                                            "CLine01_PU.png"},
                                 .sounds = kSounds,
                                 .sePercent = 95};

class CSpell_01527 final : public enemyskills1521::SweepSkill {
public:
    CSpell_01527(int spellId, int param, CBattle* battle) : SweepSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01527

std::unique_ptr<CSpell> MakeSpell_01527(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01527::CSpell_01527>(spellId, param, battle);
}
