// Enemy skill 1541: the orb thrown low in orange and red, with rising embers and no beam.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01541 {

using namespace enemyskills::layers;
using namespace enemyskills1521::layers;

// Describes a low orb throw as data and leaves the running of it to ThrownOrbSkill. MakeStyle
// starts from the LowMember preset and overrides parts of it at compile time; the constructor then
// passes the finished kStyle to the base. Slot 14 is left out of the images, which fits the
// emptied bigSparks below.
constexpr SpellFile kImages[] = {{0, "Ball02_OR.png"},   {1, "YinyangCircle01_OR.png"}, {2, "SRing02Big_OR.png"},
                                 {3, "Blur01_YE.png"},   {5, "Fog01_RE.png"},           {6, "Line02_OR.png"},
                                 {7, "Fog01_RE.png"},    {10, "Ball02_RE.png"},         {11, "Spark02_WH.png"},
                                 {12, "Spark01_YE.png"}, {13, "Blur01_RE.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "magic011_1.ogg", "fire003_1.ogg", "fire003_1.ogg", "fire002.mp3"};
// The first number is an index into kSounds. Entries 2 and 3 name the same file and both have 20,
// so fire003_1.ogg is cued twice.
constexpr thrownorb::SoundCue kCues[] = {{0, 1}, {1, 1}, {2, 20}, {3, 20}, {4, 20}};
constexpr thrownorb::BlobGroup kEmbers[] = {thrownorb::kNearBlob};

constexpr thrownorb::Style MakeStyle() {
    // LowMember returns a whole Style, so the overrides have to follow it.
    thrownorb::Style s = thrownorb::LowMember(kImages, kSounds, kCues, kSparks1502, kOrbPasses1502, {});
    s.quieter = true;
    s.topGlow = false;
    s.sparkGroups = thrownorb::common::kLowSparks1541;
    s.blobFirst = 2000;
    s.blobEnd = 2100;
    s.blobLastFrame = 25;
    s.blobGroups = kEmbers;
    // Resets the whole big spark group to its defaults.
    s.bigSparks = {};
    return s;
}
constexpr thrownorb::Style kStyle = MakeStyle();

class CSpell_01541 final : public enemyskills1521::ThrownOrbSkill {
public:
    CSpell_01541(int spellId, int param, CBattle* battle) : ThrownOrbSkill(spellId, param, battle, kStyle, false) {}
};

} // namespace spell01541

std::unique_ptr<CSpell> MakeSpell_01541(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01541::CSpell_01541>(spellId, param, battle);
}
