// Enemy skill 1583: poison: a streak of light and blue magic circles sinking through the target
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01583 {

// Slots 30 to 33 supply the Circles layer: a line, two magic circles and an orb. The line in 30 is
// the same file as in 20.
constexpr SpellFile kImages[] = {
    {0, "SRing01_CY.png"},  {1, "Blur01_CY.png"},         {2, "CLine01_BL.png"},        {3, "CLine02_BL.png"},
    {4, "SRing02_CY.png"},  {5, "Ball01_CY.png"},         {6, "CLine02_BL.png"},        {7, "Blur01_BL.png"},
    {8, "Spark01_CY.png"},  {9, "Spark02_WH.png"},        {10, "SRing01B_BL.png"},      {20, "CLine01_CY.png"},
    {21, "CLine01_BL.png"}, {22, "Blur01_BL.png"},        {23, "Spark01_CY.png"},       {24, "Spark02_WH.png"},
    {30, "CLine01_CY.png"}, {31, "MagicCircle01_BL.png"}, {32, "MagicCircle03_BL.png"}, {33, "Ball02_CY.png"}};
constexpr SpellFile kSounds[] = {{0, "00010.ogg"}, {1, "bash005_1.ogg"}, {2, "debuff002_1.ogg"}};
constexpr ailmentstrike::Cue kCues[] = {{0, 1}, {1, 14}, {1, 14}};
// A streak spark's scale becomes scale x 100 / (104 + random 0..8), so the divisor runs from 104
// to 112. A scale of 100 drops to between about 96 and 89. Keep the base above 100: at 100 a spark
// could stay the same size, and below it could grow.
constexpr ailmentstrike::Style MakeStyle() {
    ailmentstrike::Style s = e1561skills::BrightStrike(ailmentstrike::Extra::Circles, 52, 200, kImages, kSounds, kCues);
    s.streakScaleDivisorRand = 8;
    s.streakScaleDivisorBase = 104;
    return s;
}
constexpr ailmentstrike::Style kStyle = MakeStyle();

class CSpell_01583 final : public e1561skills::StrikeSkill {
public:
    // The three trailing arguments match those of 1581, so the two poison skills differ here only
    // in style.
    CSpell_01583(int spellId, int param, CBattle* battle)
        : StrikeSkill(spellId, param, battle, kStyle, e1561skills::BUFF_POISON, 10000, 60) {}
};

} // namespace spell01583

std::unique_ptr<CSpell> MakeSpell_01583(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01583::CSpell_01583>(spellId, param, battle);
}
