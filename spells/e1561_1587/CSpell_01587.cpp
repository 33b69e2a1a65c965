// Enemy skill 1587: death: a streak of light, a skull and dark-shadowed orbs over the target
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01587 {

// Starts from the soft strike preset, overrides its halo, spark and shadow settings at compile
// time, and gives the result to StrikeSkill, which plays it and carries the death effect.
constexpr SpellFile kImages[] = {
    {0, "SRing01_PH.png"},  {1, "Blur01_PH.png"},  {2, "CLine01_PU.png"},   {3, "CLine02_PU.png"},
    {4, "SRing02_PH.png"},  {5, "Ball01_PH.png"},  {6, "CLine02_PU.png"},   {7, "Blur01_PU.png"},
    {8, "Spark01_PH.png"},  {9, "Spark02_WH.png"}, {10, "SRing01B_PU.png"}, {20, "CLine01_PH.png"},
    {21, "CLine01_PU.png"}, {22, "Blur01_PU.png"}, {23, "Spark01_PH.png"},  {24, "Spark02_WH.png"},
    {30, "Blur01_PU.png"},  {31, "Ball02_PU.png"}, {32, "Blur01_PU.png"},   {33, "Skull01_DA.png"}};
constexpr SpellFile kSounds[] = {{0, "00010.ogg"}, {1, "magic009.ogg"}, {2, "bash007.ogg"}};
constexpr ailmentstrike::Cue kCues[] = {{0, 1}, {1, 10}, {2, 10}};
// SoftStrike takes no arguments for these five fields, so they are changed on a copy: streak halo
// 80 to 200, streak spark 200 to 255, spark halo 128 to 200, and both shadows on. The copied spans
// still refer to the tables above.
constexpr ailmentstrike::Style MakeStyle() {
    ailmentstrike::Style s = e1561skills::SoftStrike(ailmentstrike::Extra::Skull, 48, kImages, kSounds, kCues, true);
    s.streakHaloParam = 200;
    s.streakSparkParam = 255;
    s.streakShadow = true;
    s.sparkHaloParam = 200;
    s.sparkShadow = true;
    return s;
}
constexpr ailmentstrike::Style kStyle = MakeStyle();

class CSpell_01587 final : public e1561skills::StrikeSkill {
public:
    // The entry is BUFF_DEATH (16) with amount 10000 and chance 50, against 60 for ailments 13 to
    // 15.
    CSpell_01587(int spellId, int param, CBattle* battle)
        : StrikeSkill(spellId, param, battle, kStyle, e1561skills::BUFF_DEATH, 10000, 50) {}
};

} // namespace spell01587

std::unique_ptr<CSpell> MakeSpell_01587(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01587::CSpell_01587>(spellId, param, battle);
}
