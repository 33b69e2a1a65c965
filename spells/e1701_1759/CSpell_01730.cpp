// Enemy skill 1730: a storm of rocks under cyan and blue glows flies across the whole screen from its left edge,
// shedding sparks; the screen shakes and flashes and the game pauses a moment at the hit.
#include "spells/e1701_1759/SpellsUnqueued.h"
#include "spells/e1701_1759/UnqueuedSkillsRocks.h"

namespace spell01730 {

constexpr SpellFile kImages[] = {{30, "Blur01_CY.png"},  {31, "Spark01_BL.png"}, {32, "Spark02_WH.png"},
                                 {35, "CLine02_CY.png"}, {36, "CLine02_BL.png"}, {37, "Blur01_CY.png"},
                                 {40, "Blur01_BL.png"},  {41, "Spark01_CY.png"}, {42, "Spark02_WH.png"},
                                 {45, "CLine02_BL.png"}, {46, "CLine02_CY.png"}, {47, "Blur01_BL.png"},
                                 {70, "Rock01_BR.png"},  {71, "Rock02_BR.png"},  {72, "Rock03_BR.png"}};
constexpr SpellFile kSounds[] = {{0, "01730.ogg"}};
constexpr unqueuedrocks::RockStyle kStyle = {.images = kImages, .sounds = kSounds, .firstSet = 30, .lastSetChoice = 1};

class CSpell_01730 final : public unqueuedrocks::RockSkill {
public:
    CSpell_01730(int spellId, int param, CBattle* battle) : RockSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01730

std::unique_ptr<CSpell> MakeSpell_01730(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01730::CSpell_01730>(spellId, param, battle);
}
