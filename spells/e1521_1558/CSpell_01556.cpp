// Enemy skill 1556: the orb thrown high in cyan with olive glows, doubly drawn shadowed glows and rising lights; lowers
// ATK.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01556 {

using namespace enemyskills::layers;
using namespace enemyskills1521::layers;

// Describes the cyan and olive high throw as data for ThrownOrbSkill, with rising lights added to
// the HighMember preset. Slot 20 holds the light picture that goes with the risingLights flag.
// Slots 13 and 30 carry the same olive blur, so changing the glow colour means looking at both.
constexpr SpellFile kImages[] = {
    {0, "Ball02_CY.png"},      {1, "YinyangCircle01_CY.png"}, {2, "SRing02Big_CY.png"}, {3, "Blur01_CY.png"},
    {4, "Fragment01_CY.png"},  {5, "Fog01_CY.png"},           {6, "Line02_CY.png"},     {7, "Fog01_CY.png"},
    {8, "SlashMoon02_CY.png"}, {9, "SlashMoon02_CY.png"},     {10, "Ball02_CY.png"},    {11, "Spark02_WH.png"},
    {12, "Spark01_CY.png"},    {13, "Blur01_OL.png"},         {14, "Ice01_CY.png"},     {15, "Ice02_CY.png"},
    {16, "Ice03_CY.png"},      {20, "CLight01_CY.png"},       {30, "Blur01_OL.png"},    {31, "LINE03_OL.png"},
    {32, "CLine02_OL.png"},    {33, "LINE03_WH.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg",    "magic011_1.ogg", "light005.mp3",
                                   "light007_1.ogg", nullptr,          "water002_1.mp3"};
// The list follows the sound index and not the second number: light007_1.ogg, entry 3, has 14 and
// comes before entry 2 at 20. Entry 4 is nullptr and has no cue.
constexpr thrownorb::SoundCue kCues[] = {{0, 1}, {1, 1}, {2, 20}, {3, 14}, {5, 20}};
constexpr thrownorb::Style MakeStyle() {
    thrownorb::Style s = thrownorb::HighMember(kImages, kSounds, kCues, kSparks1506, thrownorb::common::kNearAndOneWide,
                                               kBlobPasses1556, kShards1506);
    s.risingLights = true;
    return s;
}
constexpr thrownorb::Style kStyle = MakeStyle();

class CSpell_01556 final : public enemyskills1521::ThrownOrbSkill {
public:
    // True goes with the lowered ATK, as in skill 1555.
    CSpell_01556(int spellId, int param, CBattle* battle) : ThrownOrbSkill(spellId, param, battle, kStyle, true) {}
};

} // namespace spell01556

std::unique_ptr<CSpell> MakeSpell_01556(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01556::CSpell_01556>(spellId, param, battle);
}
