// Enemy skill 1553: the fireball of 1551 in yellow and purple, with darkened embers and star sparks; image 14 is never
// loaded, so a star spark's last layer draws nothing in one case of three.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01553 {

using namespace enemyskills::layers;
using namespace enemyskills1521::layers;

constexpr SpellFile kImages[] = {{0, "Ball02_YE.png"},   {1, "YinyangCircle01_YE.png"}, {2, "SRing02Big_YE.png"},
                                 {3, "Blur01_YE.png"},   {5, "Fog01_PU.png"},           {6, "Line02_YE.png"},
                                 {7, "Fog01_PU.png"},    {10, "Ball02_YE.png"},         {11, "Spark02_WH.png"},
                                 {12, "Spark01_YE.png"}, {13, "Blur01_PU.png"},         {31, "LINE03_PU.png"},
                                 {32, "CLine02_PU.png"}, {33, "LINE03_WH.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg",      "magic011_1.ogg", "bash005.ogg",
                                   "thunder001_2.ogg", "wind009.mp3",    "water002_1.mp3"};
constexpr thrownorb::SoundCue kCues[] = {{0, 1}, {1, 1}, {2, 20}, {3, 20}, {4, 20}, {5, 20}};
constexpr thrownorb::Style MakeStyle() {
    return thrownorb::HighMember(kImages, kSounds, kCues, kSparks1502, thrownorb::common::kNearAndOneWide,
                                 kOrbPasses1513, kShards1502);
}
constexpr thrownorb::Style kStyle = MakeStyle();

class CSpell_01553 final : public enemyskills1521::ThrownOrbSkill {
public:
    CSpell_01553(int spellId, int param, CBattle* battle) : ThrownOrbSkill(spellId, param, battle, kStyle, false) {}
};

} // namespace spell01553

std::unique_ptr<CSpell> MakeSpell_01553(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01553::CSpell_01553>(spellId, param, battle);
}
