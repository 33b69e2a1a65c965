// Enemy skill 1558: the orb thrown high in PH with purple glows and shadowed glows moving twice a frame.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01558 {

using namespace enemyskills::layers;
using namespace enemyskills1521::layers;

// Describes the high throw in PH and purple as data for ThrownOrbSkill. The HighMember preset is
// used as it comes, so this skill differs from its relatives by its tables and by the layers
// passed in. Slots 13 and 30 both hold the purple blur, and 8 and 9 the same moon slash; each is a
// slot of its own and is recoloured separately.
constexpr SpellFile kImages[] = {{0, "Ball02_PH.png"},      {1, "YinyangCircle01_CY.png"}, {2, "SRing02Big_PH.png"},
                                 {3, "Blur01_PH.png"},      {4, "Fragment01_PH.png"},      {5, "Fog01_PH.png"},
                                 {6, "Line02_PH.png"},      {7, "Fog01_PH.png"},           {8, "SlashMoon02_PH.png"},
                                 {9, "SlashMoon02_PH.png"}, {10, "Ball02_PH.png"},         {11, "Spark02_WH.png"},
                                 {12, "Spark01_PH.png"},    {13, "Blur01_PU.png"},         {14, "Ice01_CY.png"},
                                 {15, "Ice02_CY.png"},      {16, "Ice03_CY.png"},          {30, "Blur01_PU.png"},
                                 {31, "LINE03_PH.png"},     {32, "CLine02_PU.png"},        {33, "LINE03_WH.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "magic011_1.ogg", "bash008.mp3",
                                   "fire002.ogg", nullptr,          "water002_1.mp3"};
// Entry 4 of kSounds is nullptr, so the cues go from 3 to 5; fire002.ogg and water002_1.mp3 both
// have 20.
constexpr thrownorb::SoundCue kCues[] = {{0, 1}, {1, 1}, {2, 20}, {3, 20}, {5, 20}};
constexpr thrownorb::Style MakeStyle() {
    // The fifth argument picks the blob groups: near and two wide ones here, against near and one
    // wide in skill 1557.
    return thrownorb::HighMember(kImages, kSounds, kCues, kSparks1506, thrownorb::common::kNearAndTwoWide,
                                 kOrbPasses1518, kShards1508);
}
constexpr thrownorb::Style kStyle = MakeStyle();

class CSpell_01558 final : public enemyskills1521::ThrownOrbSkill {
public:
    CSpell_01558(int spellId, int param, CBattle* battle) : ThrownOrbSkill(spellId, param, battle, kStyle, false) {}
};

} // namespace spell01558

std::unique_ptr<CSpell> MakeSpell_01558(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01558::CSpell_01558>(spellId, param, battle);
}
