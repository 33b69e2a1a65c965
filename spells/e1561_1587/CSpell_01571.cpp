// Enemy skill 1571: the magic-circle burst in orange and red, with fire sounds
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01571 {

// Slots 0 to 6 hold the same files as in 1561. Slots 10 to 14 add the circles, a line and fog, and
// slots 7 to 9 stay unfilled. MagicCircle02_OR.png appears in both 10 and 14.
constexpr SpellFile kImages[] = {{0, "CLine01_OR.png"},    {1, "Blur01_RE.png"},         {2, "Spark01_YE.png"},
                                 {3, "Spark02_WH.png"},    {4, "CLine01_RE.png"},        {5, "Blur01_OR.png"},
                                 {6, "SRing02Big_OR.png"}, {10, "MagicCircle02_OR.png"}, {11, "MagicCircle03_OR.png"},
                                 {12, "CLine01_OR.png"},   {13, "Fog01C_OR.png"},        {14, "MagicCircle02_OR.png"}};
constexpr SpellFile kSounds[] = {{0, "magic012.ogg"}, {1, "magic009_1.ogg"}, {2, "bomb001_1.ogg"},
                                 {3, "wind010.ogg"},  {4, "fire001_1.ogg"},  {5, "fire004.ogg"}};
// The third and fourth arguments are false and 92 here, while 1572 to 1578 pass true and 90.
// Unlike PlainBurst, MagicBurst takes no cue table, so the start frames are not set in this file.
constexpr radialburst::Style kStyle = e1561skills::MagicBurst(kImages, kSounds, false, 92, e1561skills::kBroadRed,
                                                              radialburst::sparks::kPlain, false, 480, 400);

class CSpell_01571 final : public e1561skills::BurstSkill {
public:
    CSpell_01571(int spellId, int param, CBattle* battle) : BurstSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01571

std::unique_ptr<CSpell> MakeSpell_01571(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01571::CSpell_01571>(spellId, param, battle);
}
