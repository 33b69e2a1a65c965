// Enemy skill 1577: the magic-circle burst in purple with shadowed sparks, a curse
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01577 {

// Two slots leave the purple scheme: the circle in 11 is pink and the fog in 13 is blue. The line
// image is shared by slots 0, 4 and 12, the blur by 1 and 5.
constexpr SpellFile kImages[] = {{0, "CLine01_PU.png"},    {1, "Blur01_PU.png"},         {2, "Spark01_PU.png"},
                                 {3, "Spark02_WH.png"},    {4, "CLine01_PU.png"},        {5, "Blur01_PU.png"},
                                 {6, "SRing02Big_PU.png"}, {10, "MagicCircle02_PU.png"}, {11, "MagicCircle03_PI.png"},
                                 {12, "CLine01_PU.png"},   {13, "Fog01C_BL.png"},        {14, "MagicCircle02_PU.png"}};
constexpr SpellFile kSounds[] = {{0, "magic012.ogg"}, {1, "magic009_1.ogg"}, {2, "bomb001_1.ogg"},
                                 {3, "wind010.ogg"},  {4, "magic009.ogg"},   {5, "curse002_2.ogg"}};
// As in 1567, a shadowed spark preset goes with true for the argument after it; the other
// magic-circle bursts pass false. The next number is 500 rather than the 480 used by 1571 to 1576.
constexpr radialburst::Style kStyle = e1561skills::MagicBurst(kImages, kSounds, true, 90, e1561skills::kBroadPurple,
                                                              radialburst::sparks::kShadowedOneStar, true, 500, 800);

class CSpell_01577 final : public e1561skills::BurstSkill {
public:
    CSpell_01577(int spellId, int param, CBattle* battle) : BurstSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01577

std::unique_ptr<CSpell> MakeSpell_01577(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01577::CSpell_01577>(spellId, param, battle);
}
