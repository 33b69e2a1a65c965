// Enemy skill 1552: the orb thrown high in cyan and blue onto seven ice crystals, with a beam and a sliding streak.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01552 {

using namespace enemyskills::layers;
using namespace enemyskills1521::layers;

// Describes the high ice throw as data for ThrownOrbSkill. MakeStyle starts from HighMember, turns
// the crystals on, and replaces the sparks and big sparks before kStyle is fixed at compile time.
// Slots 15 and 16 hold two more ice pictures beside the one in 14.
constexpr SpellFile kImages[] = {{0, "Ball02_CY.png"},   {1, "YinyangCircle01_CY.png"}, {2, "SRing02Big_CY.png"},
                                 {3, "Blur01_CY.png"},   {5, "Fog01_BL.png"},           {6, "Line02_CY.png"},
                                 {7, "Fog01_CY.png"},    {10, "Ball02_BL.png"},         {11, "Spark02_WH.png"},
                                 {12, "Spark01_CY.png"}, {13, "Blur01_BL.png"},         {14, "Ice01_CY.png"},
                                 {15, "Ice02_CY.png"},   {16, "Ice03_CY.png"},          {31, "LINE03_BL.png"},
                                 {32, "CLine02_CY.png"}, {33, "LINE03_WH.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "magic011_1.ogg", "ice001.mp3",
                                   "ice004.ogg",  "ice004.ogg",     "water002_1.mp3"};
// The first number indexes kSounds. Entries 3 and 4 are both ice004.ogg with 20, so that file is
// cued twice together, after ice001.mp3 at 16.
constexpr thrownorb::SoundCue kCues[] = {{0, 1}, {1, 1}, {2, 16}, {3, 20}, {4, 20}, {5, 20}};
constexpr thrownorb::SparkGroup kSparks[] = {thrownorb::kNearSparks, thrownorb::kEightWideSparks,
                                             thrownorb::kWidestSparks};

constexpr thrownorb::Style MakeStyle() {
    // Everything below edits the Style returned here; an override placed above this line would be
    // lost.
    thrownorb::Style s = thrownorb::HighMember(kImages, kSounds, kCues, kSparks1502, thrownorb::common::kNearAndTwoWide,
                                               kOrbPasses1502, kShards1502);
    s.sparkGroups = kSparks;
    s.crystals = true;
    s.blobLastFrame = 25;
    // The assignment replaces the whole group, so kShards1502 has to be named again as its layers
    // although HighMember was already given it. A field left out here falls back to its default,
    // not to the preset's value.
    s.bigSparks = {.count = 8,
                   .speedRand = 14400,
                   .speedDivisorBase = 116,
                   .speedDivisorRand = 20,
                   .scaleRand = 2500,
                   .directionStepRange = 24,
                   .layers = kShards1502};
    thrownorb::ShortShake(s);
    return s;
}
constexpr thrownorb::Style kStyle = MakeStyle();

class CSpell_01552 final : public enemyskills1521::ThrownOrbSkill {
public:
    CSpell_01552(int spellId, int param, CBattle* battle) : ThrownOrbSkill(spellId, param, battle, kStyle, false) {}
};

} // namespace spell01552

std::unique_ptr<CSpell> MakeSpell_01552(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01552::CSpell_01552>(spellId, param, battle);
}
