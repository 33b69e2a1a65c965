// Enemy skill 1572: the magic-circle burst in cyan and blue, with ice sounds
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01572 {

// The first seven slots repeat the files of 1562, so a recolour of the pair has to touch both
// tables. MagicCircle02_CY.png serves slots 10 and 14.
constexpr SpellFile kImages[] = {{0, "CLine01_CY.png"},    {1, "Blur01_BL.png"},         {2, "Spark01_CY.png"},
                                 {3, "Spark02_WH.png"},    {4, "CLine01_BL.png"},        {5, "Blur01_CY.png"},
                                 {6, "SRing02Big_CY.png"}, {10, "MagicCircle02_CY.png"}, {11, "MagicCircle03_CY.png"},
                                 {12, "CLine01_CY.png"},   {13, "Fog01C_BL.png"},        {14, "MagicCircle02_CY.png"}};
// Slots 0 to 3 are the same in all the magic-circle bursts, 1571 to 1578; the element's own sounds
// go in 4 and 5. The ice sound ice004.ogg is therefore slot 5 here but slot 10 in 1562.
constexpr SpellFile kSounds[] = {{0, "magic012.ogg"}, {1, "magic009_1.ogg"}, {2, "bomb001_1.ogg"},
                                 {3, "wind010.ogg"},  {4, "ice002_2.ogg"},   {5, "ice004.ogg"}};
constexpr radialburst::Style kStyle = e1561skills::MagicBurst(kImages, kSounds, true, 90, e1561skills::kBroadBlue,
                                                              radialburst::sparks::kPlain, false, 480, 400);

class CSpell_01572 final : public e1561skills::BurstSkill {
public:
    CSpell_01572(int spellId, int param, CBattle* battle) : BurstSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01572

std::unique_ptr<CSpell> MakeSpell_01572(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01572::CSpell_01572>(spellId, param, battle);
}
