// Enemy skill 1561: the burst in orange and red, with fire sounds
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01561 {

// Slot numbers, not list positions, identify the images. The bursts 1561 to 1568 all fill slots 0
// to 6 with the same kinds of picture and change the colour suffixes, so a recolour must keep each
// slot number.
constexpr SpellFile kImages[] = {{0, "CLine01_OR.png"},   {1, "Blur01_RE.png"},  {2, "Spark01_YE.png"},
                                 {3, "Spark02_WH.png"},   {4, "CLine01_RE.png"}, {5, "Blur01_OR.png"},
                                 {6, "SRing02Big_OR.png"}};
constexpr SpellFile kSounds[] = {{0, "ss001.ogg"}, {1, "ss001_2.ogg"}, {10, "fire001_1.ogg"}, {11, "fire004.ogg"}};
// Each pair is slot, then frame: {10, 12} starts fire001_1.ogg on frame 12, together with slots 1
// and 11.
constexpr radialburst::Cue kCues[] = {{0, 1}, {1, 12}, {10, 12}, {11, 12}};
constexpr radialburst::Style kStyle =
    e1561skills::PlainBurst(kImages, kSounds, kCues, 1.0, e1561skills::kBroadRed, radialburst::sparks::kPlain, false);

class CSpell_01561 final : public e1561skills::BurstSkill {
public:
    CSpell_01561(int spellId, int param, CBattle* battle) : BurstSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01561

std::unique_ptr<CSpell> MakeSpell_01561(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01561::CSpell_01561>(spellId, param, battle);
}
