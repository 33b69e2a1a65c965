// Enemy skill 1526: the sweep in yellow and cyan.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01526 {

// Turns two constant tables into a sweep spell: SweepSkill receives kStyle through the constructor
// and does the rest.
constexpr const char* kSounds[] = {"bash006.mp3", "magic009.ogg"};
// Position 8, counted from 0, repeats the CLine01_YE.png of position 0, where 1521 to 1525 switch
// to their second colour. sePercent is 95 here against their 92.
constexpr sweep::Style kStyle = {.images = {"CLine01_YE.png", "Blur01_YE.png", "Blur01_CY.png", "Spark01_YE.png",
                                            "Ball01_CY.png", "Fog02_YE.png", "Blur01_CY.png", "Spark01_YE.png",
                                            "CLine01_YE.png"},
                                 .sounds = kSounds,
                                 .sePercent = 95};

class CSpell_01526 final : public enemyskills1521::SweepSkill {
public:
    CSpell_01526(int spellId, int param, CBattle* battle) : SweepSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01526

std::unique_ptr<CSpell> MakeSpell_01526(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01526::CSpell_01526>(spellId, param, battle);
}
