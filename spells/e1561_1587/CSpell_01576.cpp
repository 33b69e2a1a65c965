// Enemy skill 1576: the magic-circle burst in yellow and cyan, with light sounds
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01576 {

// The circles in slots 10 and 11 and the line in 12 are cyan, while the fog in 13 and the second
// MagicCircle02 in 14 are yellow. Slots 0 to 6 repeat the files of 1566.
constexpr SpellFile kImages[] = {{0, "CLine01_YE.png"},    {1, "Blur01_CY.png"},         {2, "Spark01_YE.png"},
                                 {3, "Spark02_WH.png"},    {4, "CLine01_CY.png"},        {5, "Blur01_YE.png"},
                                 {6, "SRing02Big_YE.png"}, {10, "MagicCircle02_CY.png"}, {11, "MagicCircle03_CY.png"},
                                 {12, "CLine01_CY.png"},   {13, "Fog01C_YE.png"},        {14, "MagicCircle02_YE.png"}};
constexpr SpellFile kSounds[] = {{0, "magic012.ogg"}, {1, "magic009_1.ogg"}, {2, "bomb001_1.ogg"},
                                 {3, "wind010.ogg"},  {4, "light005.mp3"},   {5, "light007_1.ogg"}};
constexpr radialburst::Style kStyle = e1561skills::MagicBurst(kImages, kSounds, true, 90, e1561skills::kBroadTeal,
                                                              radialburst::sparks::kWideHalo, false, 480, 800);

class CSpell_01576 final : public e1561skills::BurstSkill {
public:
    // The id is passed through rather than fixed at 1576, so the base sees whatever number the
    // caller gave the factory. The class adds no fields, leaving all per-cast state to the base.
    CSpell_01576(int spellId, int param, CBattle* battle) : BurstSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01576

std::unique_ptr<CSpell> MakeSpell_01576(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01576::CSpell_01576>(spellId, param, battle);
}
