// Enemy skill 1528: the sweep in PH and purple.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01528 {

// Sets up the PH and purple sweep as compile-time data that MakeSpell_01528 passes on through the
// class constructor; the class overrides nothing, so SweepSkill does the work from kStyle.
constexpr const char* kSounds[] = {"bash006.mp3", "bash007.ogg"};
// Entries count from 0 and their place matters: purple blurs sit at 2 and 6, while entry 1 is the
// same blur in PH. Style fields not named here keep their defaults.
constexpr sweep::Style kStyle = {.images = {"CLine01_PH.png", "Blur01_PH.png", "Blur01_PU.png", "Spark01_PH.png",
                                            "Ball01_PH.png", "Fog02_PH.png", "Blur01_PU.png", "Spark01_PH.png",
                                            "CLine01_PH.png"},
                                 .sounds = kSounds,
                                 .sePercent = 95};

class CSpell_01528 final : public enemyskills1521::SweepSkill {
public:
    CSpell_01528(int spellId, int param, CBattle* battle) : SweepSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01528

std::unique_ptr<CSpell> MakeSpell_01528(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01528::CSpell_01528>(spellId, param, battle);
}
