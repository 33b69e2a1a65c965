// Enemy skill 1582: ailment 11: a streak of light and yellow bolts crackling out of the target
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01582 {

// The bolt sprites are in slots 30 and 31. Slot 32 repeats the orange blur of slots 7 and 22.
constexpr SpellFile kImages[] = {
    {0, "SRing01_YE.png"},    {1, "Blur01_YE.png"},     {2, "CLine01_YE.png"},   {3, "CLine02_YE.png"},
    {4, "SRing02_YE.png"},    {5, "Ball01_YE.png"},     {6, "CLine02_OR.png"},   {7, "Blur01_OR.png"},
    {8, "Spark01_YE.png"},    {9, "Spark02_WH.png"},    {10, "SRing01B_YE.png"}, {20, "CLine01_YE.png"},
    {21, "CLine01_OR.png"},   {22, "Blur01_OR.png"},    {23, "Spark01_YE.png"},  {24, "Spark02_WH.png"},
    {30, "Paralys01_YE.png"}, {31, "Paralys02_YE.png"}, {32, "Blur01_OR.png"}};
constexpr SpellFile kSounds[] = {{0, "00010.ogg"}, {1, "thunder001_1.ogg"}};
constexpr ailmentstrike::Cue kCues[] = {{0, 1}, {1, 8}};
// The trail's additive parameter is its alpha divided by trailDivisor, so at 20 an alpha of 200
// gives 10. The divisor must never be zero. It is set after SoftStrike returns, so it replaces the
// preset's value.
constexpr ailmentstrike::Style MakeStyle() {
    ailmentstrike::Style s = e1561skills::SoftStrike(ailmentstrike::Extra::Bolts, 48, kImages, kSounds, kCues, true);
    s.trailDivisor = 20;
    return s;
}
constexpr ailmentstrike::Style kStyle = MakeStyle();

class CSpell_01582 final : public e1561skills::StrikeSkill {
public:
    // The ailment is given as the bare number 11, with 5000 after it where the two poison skills,
    // 1581 and 1583, pass 10000.
    CSpell_01582(int spellId, int param, CBattle* battle) : StrikeSkill(spellId, param, battle, kStyle, 11, 5000, 60) {}
};

} // namespace spell01582

std::unique_ptr<CSpell> MakeSpell_01582(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01582::CSpell_01582>(spellId, param, battle);
}
