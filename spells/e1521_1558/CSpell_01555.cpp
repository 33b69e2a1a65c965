// Enemy skill 1555: the orb thrown high in pink, with shadowed smoke and a magic circle over the target; lowers ATK.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01555 {

using namespace enemyskills::layers;
using namespace enemyskills1521::layers;

// Describes the pink high throw as data for ThrownOrbSkill, adding a magic circle to the
// HighMember preset. The circle needs two things that belong together: its picture in slot 20 and
// the magicCircle flag set in MakeStyle.
constexpr SpellFile kImages[] = {
    {0, "Ball02_PI.png"},         {1, "YinyangCircle01_PI.png"}, {2, "SRing02Big_PI.png"}, {3, "Blur01_PI.png"},
    {5, "Fog01_PI.png"},          {6, "Line02_PI.png"},          {7, "Fog01_PI.png"},      {10, "Ball02_PI.png"},
    {11, "Spark02_WH.png"},       {12, "Spark01_PI.png"},        {13, "Blur01_PI.png"},    {14, "Ice01_CY.png"},
    {20, "MagicCircle03_PI.png"}, {31, "LINE03_PI.png"},         {32, "CLine02_PI.png"},   {33, "LINE03_WH.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg",  "magic011_1.ogg", "magic006_1.ogg",
                                   "magic005.mp3", nullptr,          "water002_1.mp3"};
// Index 4 is skipped because kSounds holds nullptr there. The empty entry keeps water002_1.mp3 at
// 5; closing the gap would leave {5, 20} pointing past the end.
constexpr thrownorb::SoundCue kCues[] = {{0, 1}, {1, 1}, {2, 20}, {3, 20}, {5, 20}};
constexpr thrownorb::Style MakeStyle() {
    thrownorb::Style s = thrownorb::HighMember(kImages, kSounds, kCues, kSparks1502, thrownorb::common::kNearAndOneWide,
                                               kOrbPasses1512, kShards1502);
    s.magicCircle = true;
    return s;
}
constexpr thrownorb::Style kStyle = MakeStyle();

class CSpell_01555 final : public enemyskills1521::ThrownOrbSkill {
public:
    // The closing true goes with the lowered ATK; skill 1557, a close relative without that
    // effect, passes false.
    CSpell_01555(int spellId, int param, CBattle* battle) : ThrownOrbSkill(spellId, param, battle, kStyle, true) {}
};

} // namespace spell01555

std::unique_ptr<CSpell> MakeSpell_01555(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01555::CSpell_01555>(spellId, param, battle);
}
