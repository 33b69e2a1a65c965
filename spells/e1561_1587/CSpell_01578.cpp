// Enemy skill 1578: the magic-circle burst in pale pink, its rings doubled
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01578 {

// Slots 11 and 14 hold purple circles and slot 10 a pale pink one, so the two MagicCircle02
// entries differ.
constexpr SpellFile kImages[] = {{0, "CLine01_PH.png"},    {1, "Blur01_PU.png"},         {2, "Spark01_PH.png"},
                                 {3, "Spark02_WH.png"},    {4, "CLine01_PH.png"},        {5, "Blur01_PH.png"},
                                 {6, "SRing02Big_PH.png"}, {10, "MagicCircle02_PH.png"}, {11, "MagicCircle03_PU.png"},
                                 {12, "CLine01_PH.png"},   {13, "Fog01C_PH.png"},        {14, "MagicCircle02_PU.png"}};
constexpr SpellFile kSounds[] = {{0, "magic012.ogg"}, {1, "magic009_1.ogg"}, {2, "bomb001_1.ogg"},
                                 {3, "wind010.ogg"},  {4, "bash008.mp3"},    {5, "fire002.ogg"}};
// The preset is built first and then three fields are overwritten; assigning them earlier would be
// undone by MagicBurst's result. A function is needed because statements cannot stand at namespace
// scope, and it is constexpr so that kStyle stays a compile-time constant.
constexpr radialburst::Style MakeStyle() {
    radialburst::Style s = e1561skills::MagicBurst(kImages, kSounds, true, 90, e1561skills::kBroadSlate,
                                                   radialburst::sparks::kFaint, false, 500, 0);
    // These values replace whatever MagicBurst set, so later changes to those defaults do not
    // reach this skill.
    s.circleBase = 320;
    s.circleStep = 8;
    s.ringsTwice = true;
    return s;
}
constexpr radialburst::Style kStyle = MakeStyle();

class CSpell_01578 final : public e1561skills::BurstSkill {
public:
    CSpell_01578(int spellId, int param, CBattle* battle) : BurstSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01578

std::unique_ptr<CSpell> MakeSpell_01578(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01578::CSpell_01578>(spellId, param, battle);
}
