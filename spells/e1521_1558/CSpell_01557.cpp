// Enemy skill 1557: the orb of 1555 in purple without the magic circle, its smoke black-shadowed, longer and moving
// twice a frame.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01557 {

using namespace enemyskills::layers;
using namespace enemyskills1521::layers;

// Describes the purple high throw as data for ThrownOrbSkill. MakeStyle takes the HighMember
// preset with the 1517 orb passes and changes one field, and the constructor passes the finished
// kStyle on. With no petals, circle or lights switched on, the table has no slot 20.
constexpr SpellFile kImages[] = {{0, "Ball02_PU.png"},   {1, "YinyangCircle01_PU.png"}, {2, "SRing02Big_PU.png"},
                                 {3, "Blur01_PU.png"},   {5, "Fog01_PU.png"},           {6, "Line02_PU.png"},
                                 {7, "Fog01_PU.png"},    {10, "Ball02_PU.png"},         {11, "Spark02_WH.png"},
                                 {12, "Spark01_PU.png"}, {13, "Blur01_PU.png"},         {14, "Ice01_CY.png"},
                                 {31, "LINE03_PU.png"},  {32, "CLine02_PU.png"},        {33, "LINE03_WH.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg",    "magic011_1.ogg", "magic009.ogg",
                                   "curse002_2.ogg", nullptr,          "water002_1.mp3"};
// Cues name entries of kSounds by index, and 4 is left out since that entry is nullptr. The last
// cue, {5, 20}, relies on the empty entry staying in place.
constexpr thrownorb::SoundCue kCues[] = {{0, 1}, {1, 1}, {2, 20}, {3, 20}, {5, 20}};
constexpr thrownorb::Style MakeStyle() {
    thrownorb::Style s = thrownorb::HighMember(kImages, kSounds, kCues, kSparks1502, thrownorb::common::kNearAndOneWide,
                                               kOrbPasses1517, kShards1502);
    // Must follow the HighMember call, which sets up the whole Style; 27 is also the value skill
    // 1551 uses.
    s.blobLastFrame = 27;
    return s;
}
constexpr thrownorb::Style kStyle = MakeStyle();

class CSpell_01557 final : public enemyskills1521::ThrownOrbSkill {
public:
    CSpell_01557(int spellId, int param, CBattle* battle) : ThrownOrbSkill(spellId, param, battle, kStyle, false) {}
};

} // namespace spell01557

std::unique_ptr<CSpell> MakeSpell_01557(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01557::CSpell_01557>(spellId, param, battle);
}
