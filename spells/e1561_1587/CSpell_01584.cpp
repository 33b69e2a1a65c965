// Enemy skill 1584: ailment 13: a streak of light and orange bolts crackling out of the target
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01584 {

// Gathers numbered image and sound slots and their cues into one constexpr Style, which the skill
// class passes to StrikeSkill; the ailment-strike timeline then plays it, so no frame code is
// needed here.
constexpr SpellFile kImages[] = {
    {0, "SRing01_YE.png"},    {1, "Blur01_RE.png"},     {2, "CLine01_OR.png"},   {3, "CLine02_OR.png"},
    {4, "SRing02_YE.png"},    {5, "Ball01_YE.png"},     {6, "CLine02_RE.png"},   {7, "Blur01_RE.png"},
    {8, "Spark01_YE.png"},    {9, "Spark02_WH.png"},    {10, "SRing01B_YE.png"}, {20, "CLine01_YE.png"},
    {21, "CLine01_OR.png"},   {22, "Blur01_RE.png"},    {23, "Spark01_YE.png"},  {24, "Spark02_WH.png"},
    {30, "Paralys01_OR.png"}, {31, "Paralys02_OR.png"}, {32, "Blur01_RE.png"}};
constexpr SpellFile kSounds[] = {{0, "00010.ogg"}, {1, "thunder001_1.ogg"}, {2, "fire001.ogg"}};
constexpr ailmentstrike::Cue kCues[] = {{0, 1}, {1, 8}, {2, 14}};
// The Style holds only spans over the three tables, and StrikeSkill keeps only a reference to the
// Style, so all four must stay at namespace scope.
constexpr ailmentstrike::Style kStyle =
    e1561skills::SoftStrike(ailmentstrike::Extra::Bolts, 48, kImages, kSounds, kCues, true);

class CSpell_01584 final : public e1561skills::StrikeSkill {
public:
    // Adds one effect entry for ailment 13: amount 10000, second value 0, chance 60.
    CSpell_01584(int spellId, int param, CBattle* battle)
        : StrikeSkill(spellId, param, battle, kStyle, 13, 10000, 60) {}
};

} // namespace spell01584

std::unique_ptr<CSpell> MakeSpell_01584(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01584::CSpell_01584>(spellId, param, battle);
}
