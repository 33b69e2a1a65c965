// Enemy skill 1544: the orb thrown low onto the target, in olive with green.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01544 {

using namespace enemyskills::layers;
using namespace enemyskills1521::layers;

// Describes the olive and green low throw as constant tables, which LowMember turns into kStyle at
// compile time. MakeSpell_01544 builds the class, whose constructor gives that style to
// ThrownOrbSkill; no method is overridden here.
constexpr SpellFile kImages[] = {{0, "Ball02_OL.png"},   {1, "YinyangCircle01_OL.png"}, {2, "SRing02Big_OL.png"},
                                 {3, "Blur01_OL.png"},   {5, "Fog01_GR.png"},           {6, "Line02_OL.png"},
                                 {7, "Fog01_OL.png"},    {10, "Ball02_GR.png"},         {11, "Spark02_WH.png"},
                                 {12, "Spark01_OL.png"}, {13, "Blur01_GR.png"},         {14, "Ice01_CY.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "magic011_1.ogg", "bash002.ogg"};
// Sounds 0 and 1 share the value 1 and so go together; bash002.ogg, entry 2, follows at 20.
constexpr thrownorb::SoundCue kCues[] = {{0, 1}, {1, 1}, {2, 20}};
// The sparks and shards are the 1504 layers, while the orb passes stay with the 1502 set.
constexpr thrownorb::Style kStyle =
    thrownorb::LowMember(kImages, kSounds, kCues, kSparks1504, kOrbPasses1502, kShards1504);

class CSpell_01544 final : public enemyskills1521::ThrownOrbSkill {
public:
    CSpell_01544(int spellId, int param, CBattle* battle) : ThrownOrbSkill(spellId, param, battle, kStyle, false) {}
};

} // namespace spell01544

std::unique_ptr<CSpell> MakeSpell_01544(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01544::CSpell_01544>(spellId, param, battle);
}
