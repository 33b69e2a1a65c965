// Enemy skill 1581: poison: a streak of light and poison bubbles rising from the target
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01581 {

// Slots 0 to 10 and 20 to 24 hold the same kinds of picture in 1581, 1582 and 1583, with other
// colours. The slots from 30 up differ in kind with the member's own layer: here the bubble, its
// blurs, ball and sparks.
constexpr SpellFile kImages[] = {
    {0, "SRing01_PH.png"},   {1, "Blur01_PH.png"},  {2, "CLine01_PU.png"},   {3, "CLine02_PU.png"},
    {4, "SRing02_PH.png"},   {5, "Ball01_PH.png"},  {6, "CLine02_PU.png"},   {7, "Blur01_PU.png"},
    {8, "Spark01_PH.png"},   {9, "Spark02_WH.png"}, {10, "SRing01B_PU.png"}, {20, "CLine01_PH.png"},
    {21, "CLine01_PU.png"},  {22, "Blur01_PU.png"}, {23, "Spark01_PH.png"},  {24, "Spark02_WH.png"},
    {30, "Bubble01_DA.png"}, {31, "Blur01_PI.png"}, {32, "Ball01_PU.png"},   {33, "Blur01_PU.png"},
    {34, "Spark01_PI.png"},  {35, "Spark02_WH.png"}};
constexpr SpellFile kSounds[] = {{0, "00010.ogg"}, {1, "poison002.ogg"}, {2, "poison003.ogg"}};
constexpr ailmentstrike::Cue kCues[] = {{0, 1}, {1, 8}, {2, 8}};
// The 52 and 220 stand in the order of the style's endFrame and dimAlpha; 1583 ends on the same
// frame but passes 200.
constexpr ailmentstrike::Style kStyle =
    e1561skills::BrightStrike(ailmentstrike::Extra::Bubbles, 52, 220, kImages, kSounds, kCues);

class CSpell_01581 final : public e1561skills::StrikeSkill {
public:
    CSpell_01581(int spellId, int param, CBattle* battle)
        : StrikeSkill(spellId, param, battle, kStyle, e1561skills::BUFF_POISON, 10000, 60) {}
};

} // namespace spell01581

std::unique_ptr<CSpell> MakeSpell_01581(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01581::CSpell_01581>(spellId, param, battle);
}
