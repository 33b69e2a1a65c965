// Enemy skill 1562: the burst in cyan and blue with a larger glow, with an ice sound
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01562 {

constexpr SpellFile kImages[] = {{0, "CLine01_CY.png"},   {1, "Blur01_BL.png"},  {2, "Spark01_CY.png"},
                                 {3, "Spark02_WH.png"},   {4, "CLine01_BL.png"}, {5, "Blur01_CY.png"},
                                 {6, "SRing02Big_CY.png"}};
constexpr SpellFile kSounds[] = {{0, "ss001.ogg"}, {1, "ss001_2.ogg"}, {10, "ice004.ogg"}};
// Slot 11 is started on frame 24 but never loaded: it stays silent.
constexpr radialburst::Cue kCues[] = {{0, 1}, {1, 12}, {10, 12}, {11, 24}};
constexpr radialburst::Style kStyle =
    e1561skills::PlainBurst(kImages, kSounds, kCues, 1.2, e1561skills::kBroadBlue, radialburst::sparks::kPlain, false);

class CSpell_01562 final : public e1561skills::BurstSkill {
public:
    CSpell_01562(int spellId, int param, CBattle* battle) : BurstSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01562

std::unique_ptr<CSpell> MakeSpell_01562(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01562::CSpell_01562>(spellId, param, battle);
}
