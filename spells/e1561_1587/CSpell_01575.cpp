// Enemy skill 1575: the magic-circle burst in pink
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01575 {

// One pink line image fills slots 0, 4 and 12, and one pink circle fills 10 and 14. Each entry is
// still needed, because slots are numbered separately even when they name the same file.
constexpr SpellFile kImages[] = {{0, "CLine01_PI.png"},    {1, "Blur01_PU.png"},         {2, "Spark01_PI.png"},
                                 {3, "Spark02_WH.png"},    {4, "CLine01_PI.png"},        {5, "Blur01_PI.png"},
                                 {6, "SRing02Big_PI.png"}, {10, "MagicCircle02_PI.png"}, {11, "MagicCircle03_PI.png"},
                                 {12, "CLine01_PI.png"},   {13, "Fog01C_PI.png"},        {14, "MagicCircle02_PI.png"}};
constexpr SpellFile kSounds[] = {{0, "magic012.ogg"}, {1, "magic009_1.ogg"}, {2, "bomb001_1.ogg"},
                                 {3, "wind010.ogg"},  {4, "magic006_1.ogg"}, {5, "magic005.mp3"}};
// The colour preset is shared with 1565 but the spark preset is not: 1565 uses kPlain. Tuning
// kTurnedOneStar therefore leaves the plain pink burst as it is.
constexpr radialburst::Style kStyle = e1561skills::MagicBurst(kImages, kSounds, true, 90, e1561skills::kBroadMagenta,
                                                              radialburst::sparks::kTurnedOneStar, false, 480, 800);

class CSpell_01575 final : public e1561skills::BurstSkill {
public:
    CSpell_01575(int spellId, int param, CBattle* battle) : BurstSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01575

std::unique_ptr<CSpell> MakeSpell_01575(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01575::CSpell_01575>(spellId, param, battle);
}
