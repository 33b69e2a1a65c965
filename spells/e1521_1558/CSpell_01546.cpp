// Enemy skill 1546: the orb thrown low onto the target, in cyan with olive and a fainter top glow.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01546 {

using namespace enemyskills::layers;
using namespace enemyskills1521::layers;

// Describes the cyan and olive low throw, starting from the LowMember preset and then changing its
// top glow. MakeStyle runs at compile time, and the constructor passes the finished kStyle to
// ThrownOrbSkill. Slot 13 is the one olive picture in the table.
constexpr SpellFile kImages[] = {{0, "Ball02_CY.png"},   {1, "YinyangCircle01_CY.png"}, {2, "SRing02Big_CY.png"},
                                 {3, "Blur01_CY.png"},   {5, "Fog01_CY.png"},           {6, "Line02_CY.png"},
                                 {7, "Fog01_CY.png"},    {10, "Ball02_CY.png"},         {11, "Spark02_WH.png"},
                                 {12, "Spark01_CY.png"}, {13, "Blur01_OL.png"},         {14, "Ice01_CY.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "magic011_1.ogg", "light005.mp3"};
constexpr thrownorb::SoundCue kCues[] = {{0, 1}, {1, 1}, {2, 20}};
constexpr thrownorb::Style MakeStyle() {
    // The preset has to come first, since it fills the whole Style and would wipe out glow values
    // set before it. Its last argument here is kBigSparks1546, where skill 1545 passes
    // kShards1502.
    thrownorb::Style s = thrownorb::LowMember(kImages, kSounds, kCues, kSparks1506, kOrbPasses1506, kBigSparks1546);
    s.topGlowBase = 120;
    s.topGlowStep = 4;
    return s;
}
constexpr thrownorb::Style kStyle = MakeStyle();

class CSpell_01546 final : public enemyskills1521::ThrownOrbSkill {
public:
    CSpell_01546(int spellId, int param, CBattle* battle) : ThrownOrbSkill(spellId, param, battle, kStyle, false) {}
};

} // namespace spell01546

std::unique_ptr<CSpell> MakeSpell_01546(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01546::CSpell_01546>(spellId, param, battle);
}
