// Enemy skill 1574: the magic-circle burst in green and olive
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01574 {

// Olive is used for slots 10 to 12 and green for 13 and 14, so the two MagicCircle02 entries are
// different files. Slots 0 to 6 repeat 1564, with one green blur in both 1 and 5.
constexpr SpellFile kImages[] = {{0, "CLine01_GR.png"},    {1, "Blur01_GR.png"},         {2, "Spark01_OL.png"},
                                 {3, "Spark02_WH.png"},    {4, "CLine01_CY.png"},        {5, "Blur01_GR.png"},
                                 {6, "SRing02Big_GR.png"}, {10, "MagicCircle02_OL.png"}, {11, "MagicCircle03_OL.png"},
                                 {12, "CLine01_OL.png"},   {13, "Fog01C_GR.png"},        {14, "MagicCircle02_GR.png"}};
constexpr SpellFile kSounds[] = {{0, "magic012.ogg"}, {1, "magic009_1.ogg"}, {2, "bomb001_1.ogg"},
                                 {3, "wind010.ogg"},  {4, "bash005_1.ogg"},  {5, "debuff002.ogg"}};
// The final argument is 800, as in 1575 to 1577, where 1571 to 1573 pass 400. The sparks use the
// same kDoubleSpark preset as 1564.
constexpr radialburst::Style kStyle = e1561skills::MagicBurst(kImages, kSounds, true, 90, e1561skills::kBroadGreen,
                                                              radialburst::sparks::kDoubleSpark, false, 480, 800);

class CSpell_01574 final : public e1561skills::BurstSkill {
public:
    CSpell_01574(int spellId, int param, CBattle* battle) : BurstSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01574

std::unique_ptr<CSpell> MakeSpell_01574(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01574::CSpell_01574>(spellId, param, battle);
}
