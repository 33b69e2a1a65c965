// Enemy skill 1548: the orb thrown low onto the target, in PH with cyan and purple.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01548 {

using namespace enemyskills::layers;
using namespace enemyskills1521::layers;

// Describes the low throw in PH through constant tables, which LowMember joins into kStyle for
// ThrownOrbSkill to run. The circle in slot 1 and the spark in slot 12 are cyan and the blur in
// slot 13 is purple, so a change of colour cannot simply swap one suffix throughout.
constexpr SpellFile kImages[] = {{0, "Ball02_PH.png"},   {1, "YinyangCircle01_CY.png"}, {2, "SRing02Big_PH.png"},
                                 {3, "Blur01_PH.png"},   {5, "Fog01_PH.png"},           {6, "Line02_PH.png"},
                                 {7, "Fog01_PH.png"},    {10, "Ball02_PH.png"},         {11, "Spark02_WH.png"},
                                 {12, "Spark01_CY.png"}, {13, "Blur01_PU.png"},         {14, "Ice01_CY.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "magic011_1.ogg", "bash008.mp3"};
constexpr thrownorb::SoundCue kCues[] = {{0, 1}, {1, 1}, {2, 20}};
// The layers come from two sets: sparks from 1506, orb passes and shards from 1508.
constexpr thrownorb::Style kStyle =
    thrownorb::LowMember(kImages, kSounds, kCues, kSparks1506, kOrbPasses1508, kShards1508);

class CSpell_01548 final : public enemyskills1521::ThrownOrbSkill {
public:
    CSpell_01548(int spellId, int param, CBattle* battle) : ThrownOrbSkill(spellId, param, battle, kStyle, false) {}
};

} // namespace spell01548

std::unique_ptr<CSpell> MakeSpell_01548(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01548::CSpell_01548>(spellId, param, battle);
}
