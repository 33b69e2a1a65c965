// Enemy skill 1568: the burst in pale pink with faint sparks
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01568 {

constexpr SpellFile kImages[] = {{0, "CLine01_PH.png"},   {1, "Blur01_PU.png"},  {2, "Spark01_PH.png"},
                                 {3, "Spark02_WH.png"},   {4, "CLine01_PH.png"}, {5, "Blur01_PH.png"},
                                 {6, "SRing02Big_PH.png"}};
// The sound formats are mixed, so each entry has to spell out its extension: slot 2 is an .mp3,
// the others are .ogg.
constexpr SpellFile kSounds[] = {{0, "ss001.ogg"}, {1, "ss001_2.ogg"}, {2, "bash008.mp3"}};
constexpr radialburst::Cue kCues[] = {{0, 1}, {1, 12}, {2, 12}};
// Images come before sounds. Both tables hold SpellFile entries, so their element type does not
// reveal a swap of the first two arguments.
constexpr radialburst::Style kStyle =
    e1561skills::PlainBurst(kImages, kSounds, kCues, 1.0, e1561skills::kBroadSlate, radialburst::sparks::kFaint, false);

class CSpell_01568 final : public e1561skills::BurstSkill {
public:
    CSpell_01568(int spellId, int param, CBattle* battle) : BurstSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01568

std::unique_ptr<CSpell> MakeSpell_01568(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01568::CSpell_01568>(spellId, param, battle);
}
