// Enemy skill 1731: the rock storm with glows of seven colours.
#include "spells/e1701_1759/SpellsUnqueued.h"
#include "spells/e1701_1759/UnqueuedSkillsRocks.h"

namespace spell01731 {

// Seven glow sets start at ids 0, 10, 20 and so on to 60, each with images at offsets 0, 1, 2, 5,
// 6 and 7. The three rocks follow at 70 to 72. A set that lacks an offset would break the pattern
// the others share.
constexpr SpellFile kImages[] = {
    {0, "Blur01_RE.png"},   {1, "Spark01_OR.png"},  {2, "Spark02_WH.png"},  {5, "CLine02_RE.png"},
    {6, "CLine02_OR.png"},  {7, "Blur01_RE.png"},   {10, "Blur01_YE.png"},  {11, "Spark01_OR.png"},
    {12, "Spark02_WH.png"}, {15, "CLine02_YE.png"}, {16, "CLine02_OR.png"}, {17, "Blur01_YE.png"},
    {20, "Blur01_GR.png"},  {21, "Spark01_OL.png"}, {22, "Spark02_WH.png"}, {25, "CLine02_GR.png"},
    {26, "CLine02_OL.png"}, {27, "Blur01_GR.png"},  {30, "Blur01_CY.png"},  {31, "Spark01_BL.png"},
    {32, "Spark02_WH.png"}, {35, "CLine02_CY.png"}, {36, "CLine02_BL.png"}, {37, "Blur01_CY.png"},
    {40, "Blur01_BL.png"},  {41, "Spark01_CY.png"}, {42, "Spark02_WH.png"}, {45, "CLine02_BL.png"},
    {46, "CLine02_CY.png"}, {47, "Blur01_BL.png"},  {50, "Blur01_PU.png"},  {51, "Spark01_BL.png"},
    {52, "Spark02_WH.png"}, {55, "CLine02_PU.png"}, {56, "CLine02_BL.png"}, {57, "Blur01_PU.png"},
    {60, "Blur01_PI.png"},  {61, "Spark01_RE.png"}, {62, "Spark02_WH.png"}, {65, "CLine02_PI.png"},
    {66, "CLine02_RE.png"}, {67, "Blur01_PI.png"},  {70, "Rock01_BR.png"},  {71, "Rock02_BR.png"},
    {72, "Rock03_BR.png"}};
constexpr SpellFile kSounds[] = {{0, "01731.ogg"}};
// Must agree with the table: choices 0 to 6 stand for the seven sets from 0 to 60. A choice of 7
// would land on the rocks at 70.
constexpr unqueuedrocks::RockStyle kStyle = {.images = kImages, .sounds = kSounds, .firstSet = 0, .lastSetChoice = 6};

// Differs from the plain rock storm in its tables alone; RockSkill does the work.
class CSpell_01731 final : public unqueuedrocks::RockSkill {
public:
    CSpell_01731(int spellId, int param, CBattle* battle) : RockSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01731

std::unique_ptr<CSpell> MakeSpell_01731(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01731::CSpell_01731>(spellId, param, battle);
}
