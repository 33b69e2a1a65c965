// Enemy skill 1522: the sweep in cyan and blue.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01522 {

// Hands a constant style to SweepSkill and adds no behaviour of its own, so a change of look or
// sound is made in these two tables.
constexpr const char* kSounds[] = {"bash006.mp3", "ice005.ogg"};
// Blur01_BL.png fills positions 2 and 6, counted from 0. Each position is set separately, so
// recolouring that blur takes two edits.
constexpr sweep::Style kStyle = {.images = {"CLine01_CY.png", "Blur01_CY.png", "Blur01_BL.png", "Spark01_CY.png",
                                            "Ball01_BL.png", "Fog02_CY.png", "Blur01_BL.png", "Spark01_CY.png",
                                            "CLine01_BL.png"},
                                 .sounds = kSounds,
                                 .sePercent = 92};

class CSpell_01522 final : public enemyskills1521::SweepSkill {
public:
    CSpell_01522(int spellId, int param, CBattle* battle) : SweepSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01522

std::unique_ptr<CSpell> MakeSpell_01522(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01522::CSpell_01522>(spellId, param, battle);
}
