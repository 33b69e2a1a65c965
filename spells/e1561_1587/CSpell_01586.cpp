// Enemy skill 1586: ailment 15: a streak of light, a large core orb and drifting orbs on the target
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01586 {

// Describes a strike purely as data: SoftStrike fills the common numbers, this code adds its
// tables and extra, and StrikeSkill::Animate later hands the finished Style to the shared timeline
// frame by frame.
constexpr SpellFile kImages[] = {
    {0, "SRing01_PH.png"},  {1, "Blur01_PH.png"},  {2, "CLine01_CY.png"},   {3, "CLine02_CY.png"},
    {4, "SRing02_PH.png"},  {5, "Ball01_PH.png"},  {6, "CLine02_CY.png"},   {7, "Blur01_CY.png"},
    {8, "Spark01_PH.png"},  {9, "Spark02_WH.png"}, {10, "SRing01B_PU.png"}, {20, "CLine01_PH.png"},
    {21, "CLine01_CY.png"}, {22, "Blur01_CY.png"}, {23, "Spark01_PH.png"},  {24, "Spark02_WH.png"},
    {30, "Blur01_PH.png"},  {31, "Ball02_PH.png"}, {32, "Blur01_PU.png"}};
constexpr SpellFile kSounds[] = {{0, "00010.ogg"}, {1, "00026_1.ogg"}};
constexpr ailmentstrike::Cue kCues[] = {{0, 1}, {1, 10}};
// SoftStrike fixes the dimming at 200 and the soft glow; only the extra, end frame 48, tables and
// doubled afterglow are chosen here.
constexpr ailmentstrike::Style kStyle =
    e1561skills::SoftStrike(ailmentstrike::Extra::CoreOrb, 48, kImages, kSounds, kCues, true);

class CSpell_01586 final : public e1561skills::StrikeSkill {
public:
    // kStyle is kept by reference, so a temporary Style passed here would dangle after
    // construction.
    CSpell_01586(int spellId, int param, CBattle* battle)
        : StrikeSkill(spellId, param, battle, kStyle, 15, 10000, 60) {}
};

} // namespace spell01586

std::unique_ptr<CSpell> MakeSpell_01586(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01586::CSpell_01586>(spellId, param, battle);
}
