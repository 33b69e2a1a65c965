// Enemy skill 1573: the magic-circle burst in orange and yellow, with thunder
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01573 {

// The two MagicCircle02 slots differ in colour here, orange in 10 and purple in 14, and the fog in
// 13 is purple too. CLine01_YE.png is used twice, in slots 4 and 12.
constexpr SpellFile kImages[] = {{0, "CLine01_OR.png"},    {1, "Blur01_YE.png"},         {2, "Spark01_OR.png"},
                                 {3, "Spark02_WH.png"},    {4, "CLine01_YE.png"},        {5, "Blur01_YE.png"},
                                 {6, "SRing02Big_YE.png"}, {10, "MagicCircle02_OR.png"}, {11, "MagicCircle03_OR.png"},
                                 {12, "CLine01_YE.png"},   {13, "Fog01C_PU.png"},        {14, "MagicCircle02_PU.png"}};
constexpr SpellFile kSounds[] = {{0, "magic012.ogg"}, {1, "magic009_1.ogg"}, {2, "bomb001_1.ogg"},
                                 {3, "wind010.ogg"},  {4, "thunder007.ogg"}, {5, "thunder001.ogg"}};
// The colour and spark presets are those of 1563, so a change to kBroadViolet or kWarm shows in
// both skills. The final 480 and 400 are the same as in 1571 and 1572.
constexpr radialburst::Style kStyle = e1561skills::MagicBurst(kImages, kSounds, true, 90, e1561skills::kBroadViolet,
                                                              radialburst::sparks::kWarm, false, 480, 400);

class CSpell_01573 final : public e1561skills::BurstSkill {
public:
    CSpell_01573(int spellId, int param, CBattle* battle) : BurstSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01573

std::unique_ptr<CSpell> MakeSpell_01573(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01573::CSpell_01573>(spellId, param, battle);
}
