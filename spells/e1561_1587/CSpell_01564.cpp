// Enemy skill 1564: the burst in green with doubled sparks
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01564 {

constexpr SpellFile kImages[] = {{0, "CLine01_GR.png"},   {1, "Blur01_GR.png"},  {2, "Spark01_OL.png"},
                                 {3, "Spark02_WH.png"},   {4, "CLine01_CY.png"}, {5, "Blur01_GR.png"},
                                 {6, "SRing02Big_GR.png"}};
constexpr SpellFile kSounds[] = {{0, "ss001.ogg"}, {1, "ss001_2.ogg"}, {2, "bash002.ogg"}, {3, "debuff002_1.ogg"}};
// Frame 12 starts slots 1, 2 and 3 together, eleven frames after the lone sound of frame 1.
constexpr radialburst::Cue kCues[] = {{0, 1}, {1, 12}, {2, 12}, {3, 12}};
constexpr radialburst::Style kStyle = e1561skills::PlainBurst(kImages, kSounds, kCues, 1.0, e1561skills::kBroadGreen,
                                                              radialburst::sparks::kDoubleSpark, false);

// Nothing is overridden here: what sets this skill apart is its tables and kStyle. A change of
// behaviour belongs in BurstSkill, where it reaches the other skills built on it as well, while a
// change to this skill alone belongs in the data.
class CSpell_01564 final : public e1561skills::BurstSkill {
public:
    CSpell_01564(int spellId, int param, CBattle* battle) : BurstSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01564

std::unique_ptr<CSpell> MakeSpell_01564(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01564::CSpell_01564>(spellId, param, battle);
}
