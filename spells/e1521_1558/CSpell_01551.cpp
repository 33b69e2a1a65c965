// Enemy skill 1551: a fireball thrown high in orange and red, a streak falling down a slanted line onto the target.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01551 {

using namespace enemyskills::layers;
using namespace enemyskills1521::layers;

// Describes the high fireball throw as data for ThrownOrbSkill. MakeStyle takes the HighMember
// preset, swaps in its own spark groups and embers, and shortens the shake, all at compile time.
// The constructor then hands kStyle to the base, and the class overrides nothing itself.
constexpr SpellFile kImages[] = {{0, "Ball02_OR.png"},   {1, "YinyangCircle01_OR.png"}, {2, "SRing02Big_OR.png"},
                                 {3, "Blur01_YE.png"},   {5, "Fog01_RE.png"},           {6, "Line02_OR.png"},
                                 {7, "Fog01_RE.png"},    {10, "Ball02_RE.png"},         {11, "Spark02_WH.png"},
                                 {12, "Spark01_YE.png"}, {13, "Blur01_RE.png"},         {31, "LINE03_OR.png"},
                                 {32, "CLine02_OR.png"}, {33, "LINE03_WH.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "magic011_1.ogg", "fire001.ogg",
                                   "fire002.mp3", "fire003.mp3",    "water002_1.mp3"};
// Cues are ordered by sound index, not by their second number: fire003.mp3, entry 4, has 6 and so
// comes before entries 2, 3 and 5 at 20. Code that reads this list must not expect rising values.
constexpr thrownorb::SoundCue kCues[] = {{0, 1}, {1, 1}, {2, 20}, {3, 20}, {4, 6}, {5, 20}};
// The first group is spelled out for this skill and the other two are shared presets, so editing
// those would reach other skills as well. The array stands at namespace scope and outlives the
// call to MakeStyle.
constexpr thrownorb::SparkGroup kSparks[] = {{.count = 8,
                                              .xRange = 240,
                                              .yRange = 80,
                                              .yOffset = -40,
                                              .speedBase = 400,
                                              .speedRand = 10000,
                                              .speedDivisorBase = 110,
                                              .speedDivisorRand = 15,
                                              .scaleRand = 1500,
                                              .scaleDivisorRand = 10},
                                             thrownorb::kEightWideSparks,
                                             thrownorb::kWidestSparks};
constexpr thrownorb::BlobGroup kEmbers[] = {{.count = 4, .xRange = 640, .yRange = 120, .yOffset = -180},
                                            thrownorb::kTwoWideBlob};

constexpr thrownorb::Style MakeStyle() {
    // HighMember takes the blob groups as its fifth argument, so kEmbers needs no later
    // assignment. The empty last argument goes with the bigSparks reset below and with slot 14
    // being absent from kImages.
    thrownorb::Style s = thrownorb::HighMember(kImages, kSounds, kCues, kSparks1502, kEmbers, kOrbPasses1502, {});
    s.replayFirstSound = true;
    s.sparkGroups = kSparks;
    s.blobFirst = 2000;
    s.blobEnd = 2100;
    s.blobLastFrame = 27;
    s.bigSparks = {};
    // Works on s in place, so it must run after the preset has filled the Style.
    thrownorb::ShortShake(s);
    return s;
}
constexpr thrownorb::Style kStyle = MakeStyle();

class CSpell_01551 final : public enemyskills1521::ThrownOrbSkill {
public:
    CSpell_01551(int spellId, int param, CBattle* battle) : ThrownOrbSkill(spellId, param, battle, kStyle, false) {}
};

} // namespace spell01551

std::unique_ptr<CSpell> MakeSpell_01551(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01551::CSpell_01551>(spellId, param, battle);
}
