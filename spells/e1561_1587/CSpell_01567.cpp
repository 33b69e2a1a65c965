// Enemy skill 1567: the burst in purple with shadowed sparks
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01567 {

// Slots 0 and 4 share one file and so do slots 1 and 5, so the seven slots use five different
// files.
constexpr SpellFile kImages[] = {{0, "CLine01_PU.png"},   {1, "Blur01_PU.png"},  {2, "Spark01_PU.png"},
                                 {3, "Spark02_WH.png"},   {4, "CLine01_PU.png"}, {5, "Blur01_PU.png"},
                                 {6, "SRing02Big_PU.png"}};
constexpr SpellFile kSounds[] = {{0, "ss001.ogg"}, {1, "ss001_2.ogg"}, {2, "magic009.ogg"}};
constexpr radialburst::Cue kCues[] = {{0, 1}, {1, 12}, {2, 12}};
// The last argument is true here, together with the kShadowed preset; the plain bursts 1561 to
// 1566 and 1568 pass false. Keep the two in step when copying this style for another skill.
constexpr radialburst::Style kStyle = e1561skills::PlainBurst(kImages, kSounds, kCues, 1.0, e1561skills::kBroadPurple,
                                                              radialburst::sparks::kShadowed, true);

class CSpell_01567 final : public e1561skills::BurstSkill {
public:
    CSpell_01567(int spellId, int param, CBattle* battle) : BurstSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01567

std::unique_ptr<CSpell> MakeSpell_01567(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01567::CSpell_01567>(spellId, param, battle);
}
