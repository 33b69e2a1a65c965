// Enemy skill 1565: the burst in pink and purple
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01565 {

// CLine01_PI.png serves slots 0 and 4, while the two blurs differ: purple in slot 1, pink in slot
// 5.
constexpr SpellFile kImages[] = {{0, "CLine01_PI.png"},   {1, "Blur01_PU.png"},  {2, "Spark01_PI.png"},
                                 {3, "Spark02_WH.png"},   {4, "CLine01_PI.png"}, {5, "Blur01_PI.png"},
                                 {6, "SRing02Big_PI.png"}};
constexpr SpellFile kSounds[] = {{0, "ss001.ogg"}, {1, "ss001_2.ogg"}, {2, "magic006_1.ogg"}};
constexpr radialburst::Cue kCues[] = {{0, 1}, {1, 12}, {2, 12}};
constexpr radialburst::Style kStyle = e1561skills::PlainBurst(kImages, kSounds, kCues, 1.0, e1561skills::kBroadMagenta,
                                                              radialburst::sparks::kPlain, false);

class CSpell_01565 final : public e1561skills::BurstSkill {
public:
    // kStyle has static storage and outlives the skill, so the base may keep a reference to it or
    // copy it. A style built as a local in this constructor would be gone once the constructor
    // returned.
    CSpell_01565(int spellId, int param, CBattle* battle) : BurstSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01565

std::unique_ptr<CSpell> MakeSpell_01565(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01565::CSpell_01565>(spellId, param, battle);
}
