// Enemy skill 1563: the burst in orange and yellow with warm sparks, with thunder
#include "spells/e1561_1587/Skills.h"
#include "spells/e1561_1587/Spells.h"

namespace spell01563 {

// Blur01_YE.png fills both slot 1 and slot 5, where 1561 has two colours. Both entries have to
// stay, since each slot has its own place in the layout the bursts share.
constexpr SpellFile kImages[] = {{0, "CLine01_OR.png"},   {1, "Blur01_YE.png"},  {2, "Spark01_OR.png"},
                                 {3, "Spark02_WH.png"},   {4, "CLine01_YE.png"}, {5, "Blur01_YE.png"},
                                 {6, "SRing02Big_YE.png"}};
constexpr SpellFile kSounds[] = {{0, "ss001.ogg"}, {1, "ss001_2.ogg"}, {2, "bash005.ogg"}, {3, "thunder001_2.ogg"}};
constexpr radialburst::Cue kCues[] = {{0, 1}, {1, 12}, {2, 12}, {3, 12}};
// The style is a compile-time constant, so PlainBurst must stay usable in constant expressions. In
// return kStyle is ready before any constructor runs.
constexpr radialburst::Style kStyle =
    e1561skills::PlainBurst(kImages, kSounds, kCues, 1.0, e1561skills::kBroadViolet, radialburst::sparks::kWarm, false);

class CSpell_01563 final : public e1561skills::BurstSkill {
public:
    CSpell_01563(int spellId, int param, CBattle* battle) : BurstSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01563

std::unique_ptr<CSpell> MakeSpell_01563(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01563::CSpell_01563>(spellId, param, battle);
}
