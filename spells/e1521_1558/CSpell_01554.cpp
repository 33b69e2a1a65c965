// Enemy skill 1554: the orb thrown high in olive and green, with shadowed smoke and petals swirling outwards.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01554 {

using namespace enemyskills::layers;
using namespace enemyskills1521::layers;

// Describes the olive and green high throw as data for ThrownOrbSkill, with petals added on top of
// the HighMember preset. kStyle is built once at compile time and passed to the base by the
// constructor.
constexpr SpellFile kImages[] = {
    {0, "Ball02_OL.png"},   {1, "YinyangCircle01_OL.png"}, {2, "SRing02Big_OL.png"}, {3, "Blur01_OL.png"},
    {5, "Fog01_GR.png"},    {6, "Line02_OL.png"},          {7, "Fog01_OL.png"},      {10, "Ball02_GR.png"},
    {11, "Spark02_WH.png"}, {12, "Spark01_OL.png"},        {13, "Blur01_GR.png"},    {14, "Ice01_CY.png"},
    {20, "Petal01_GR.png"}, {31, "LINE03_OL.png"},         {32, "CLine02_OL.png"},   {33, "LINE03_WH.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "magic011_1.ogg", "bash002.ogg", "debuff002_1.ogg", "water002_1.mp3"};
// The five sounds leave no gap, so water002_1.mp3 is entry 4 here and not 5 as in skill 1555; a
// cue copied between them needs a new index.
constexpr thrownorb::SoundCue kCues[] = {{0, 1}, {1, 1}, {2, 20}, {3, 20}, {4, 20}};
constexpr thrownorb::Style MakeStyle() {
    thrownorb::Style s = thrownorb::HighMember(kImages, kSounds, kCues, kSparks1506, thrownorb::common::kNearAndOneWide,
                                               kOrbPasses1512, kShards1504);
    s.petals = true;
    return s;
}
constexpr thrownorb::Style kStyle = MakeStyle();

class CSpell_01554 final : public enemyskills1521::ThrownOrbSkill {
public:
    CSpell_01554(int spellId, int param, CBattle* battle) : ThrownOrbSkill(spellId, param, battle, kStyle, false) {}
};

} // namespace spell01554

std::unique_ptr<CSpell> MakeSpell_01554(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01554::CSpell_01554>(spellId, param, battle);
}
