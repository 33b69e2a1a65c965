// Enemy skill 1585: ailment 14: a streak of light and pink magic circles sinking through the target
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01585 {

// Supplies the data for one ailment strike: the tables feed a constexpr Style, the class ties that
// Style to an ailment, and the factory returns the result as a plain CSpell owned by the caller.
constexpr SpellFile kImages[] = {
    {0, "SRing01_PH.png"},  {1, "Blur01_PH.png"},         {2, "CLine01_PI.png"},        {3, "CLine02_PI.png"},
    {4, "SRing02_PH.png"},  {5, "Ball01_PH.png"},         {6, "CLine02_PI.png"},        {7, "Blur01_PI.png"},
    {8, "Spark01_PH.png"},  {9, "Spark02_WH.png"},        {10, "SRing01B_PI.png"},      {20, "CLine01_PH.png"},
    {21, "CLine01_PU.png"}, {22, "Blur01_PU.png"},        {23, "Spark01_PH.png"},       {24, "Spark02_WH.png"},
    {30, "CLine01_PI.png"}, {31, "MagicCircle01_PU.png"}, {32, "MagicCircle03_PU.png"}, {33, "Ball02_PI.png"}};
constexpr SpellFile kSounds[] = {{0, "00010.ogg"}, {1, "magic002.ogg"}, {2, "debuff002_1.ogg"}};
constexpr ailmentstrike::Cue kCues[] = {{0, 1}, {1, 12}, {1, 14}};
// Ends on frame 54, where the neighbouring strikes use 48; the closing false has the afterglow
// drawn once. The spans point into the tables above, so those need static storage.
constexpr ailmentstrike::Style kStyle =
    e1561skills::SoftStrike(ailmentstrike::Extra::Circles, 54, kImages, kSounds, kCues, false);

class CSpell_01585 final : public e1561skills::StrikeSkill {
public:
    // The base constructor binds kStyle, sets up the enemy skill, then adds ailment 14.
    CSpell_01585(int spellId, int param, CBattle* battle)
        : StrikeSkill(spellId, param, battle, kStyle, 14, 10000, 60) {}
};

} // namespace spell01585

std::unique_ptr<CSpell> MakeSpell_01585(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01585::CSpell_01585>(spellId, param, battle);
}
