// Enemy skill 1566: the burst in yellow and cyan, with a light sound
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01566 {

constexpr SpellFile kImages[] = {{0, "CLine01_YE.png"},   {1, "Blur01_CY.png"},  {2, "Spark01_YE.png"},
                                 {3, "Spark02_WH.png"},   {4, "CLine01_CY.png"}, {5, "Blur01_YE.png"},
                                 {6, "SRing02Big_YE.png"}};
constexpr SpellFile kSounds[] = {{0, "ss001.ogg"}, {1, "ss001_2.ogg"}, {2, "light005.mp3"}};
constexpr radialburst::Cue kCues[] = {{0, 1}, {1, 12}, {2, 12}};
// kBroadTeal and kWideHalo are also used by 1576, so editing either preset changes both skills. To
// alter this one alone, adjust a copy of the style here, as 1578 does in its MakeStyle.
constexpr radialburst::Style kStyle = e1561skills::PlainBurst(kImages, kSounds, kCues, 1.0, e1561skills::kBroadTeal,
                                                              radialburst::sparks::kWideHalo, false);

class CSpell_01566 final : public e1561skills::BurstSkill {
public:
    CSpell_01566(int spellId, int param, CBattle* battle) : BurstSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01566

// The caller owns the result. make_unique either returns an object or throws, so this never yields
// null.
std::unique_ptr<CSpell> MakeSpell_01566(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01566::CSpell_01566>(spellId, param, battle);
}
