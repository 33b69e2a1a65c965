// Enemy skill 1543: the orb thrown low onto the target, in yellow with purple, fewer and wider shards; image 14 is
// never loaded, so a big spark's last layer draws nothing in one case of three.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01543 {

using namespace enemyskills::layers;
using namespace enemyskills1521::layers;

constexpr SpellFile kImages[] = {{0, "Ball02_YE.png"},   {1, "YinyangCircle01_YE.png"}, {2, "SRing02Big_YE.png"},
                                 {3, "Blur01_YE.png"},   {5, "Fog01_PU.png"},           {6, "Line02_YE.png"},
                                 {7, "Fog01_PU.png"},    {10, "Ball02_YE.png"},         {11, "Spark02_WH.png"},
                                 {12, "Spark01_YE.png"}, {13, "Blur01_PU.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "magic011_1.ogg", "bash005.ogg", "thunder001_2.ogg"};
constexpr thrownorb::SoundCue kCues[] = {{0, 1}, {1, 1}, {2, 20}, {3, 20}};
constexpr thrownorb::BlobGroup kShards[] = {{.count = 2, .xRange = 960, .yRange = 160, .yOffset = -140}};

constexpr thrownorb::Style MakeStyle() {
    thrownorb::Style s = thrownorb::LowMember(kImages, kSounds, kCues, kSparks1502, kBlobPasses1543, kShards1503);
    s.blobGroups = kShards;
    return s;
}
constexpr thrownorb::Style kStyle = MakeStyle();

class CSpell_01543 final : public enemyskills1521::ThrownOrbSkill {
public:
    CSpell_01543(int spellId, int param, CBattle* battle) : ThrownOrbSkill(spellId, param, battle, kStyle, false) {}
};

} // namespace spell01543

std::unique_ptr<CSpell> MakeSpell_01543(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01543::CSpell_01543>(spellId, param, battle);
}
