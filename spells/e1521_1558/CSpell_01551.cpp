// Enemy skill 1551: a fireball thrown high in orange and red, a streak falling down a slanted line onto the target.
#include "spells/e1521_1558/EnemySkill1521.h"
#include "spells/e1521_1558/Spells.h"

namespace spell01551 {

using namespace enemyskills::layers;
using namespace enemyskills1521::layers;

constexpr thrownorb::ImageFile kImages[] = {
    {0, "Ball02_OR.png"},   {1, "YinyangCircle01_OR.png"}, {2, "SRing02Big_OR.png"}, {3, "Blur01_YE.png"},
    {5, "Fog01_RE.png"},    {6, "Line02_OR.png"},          {7, "Fog01_RE.png"},      {10, "Ball02_RE.png"},
    {11, "Spark02_WH.png"}, {12, "Spark01_YE.png"},        {13, "Blur01_RE.png"},    {31, "LINE03_OR.png"},
    {32, "CLine02_OR.png"}, {33, "LINE03_WH.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "magic011_1.ogg", "fire001.ogg",
                                   "fire002.mp3", "fire003.mp3",    "water002_1.mp3"};
constexpr thrownorb::SoundCue kCues[] = {{0, 1}, {1, 1}, {2, 20}, {3, 20}, {4, 6}, {5, 20}};
constexpr thrownorb::SparkGroup kSparks[] = {{8, 240, 80, -40, 400, 10000, 110, 15, 1500, 10},
                                             {8, 560, 80, -80, 100, 1600, 110, 15, 1200, 10},
                                             {6, 880, 160, -60, 100, 1000, 110, 15, 800, 6}};
constexpr thrownorb::BlobGroup kEmbers[] = {{4, 640, 120, -180}, {2, 1280, 640, -380}};

constexpr thrownorb::Style MakeStyle() {
    thrownorb::Style s = thrownorb::HighMember(kImages, kSounds, kCues, kSparks1502, kEmbers, kOrbPasses1502, {});
    s.replayFirstSound = true;
    s.sparkGroups = kSparks;
    s.blobFirst = 2000;
    s.blobEnd = 2100;
    s.blobLastFrame = 27;
    s.bigSparks = {};
    s.shakeTail = 30;
    s.shakeStep = 6;
    s.shakeTailFrames = 5;
    return s;
}
constexpr thrownorb::Style kStyle = MakeStyle();

class CSpell_01551 final : public enemyskills1521::ThrownOrbSkill {
public:
    CSpell_01551(int spellId, int param, CBattle* battle) : ThrownOrbSkill(spellId, param, battle, kStyle) {}
};

} // namespace spell01551

std::unique_ptr<CSpell> MakeSpell_01551(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01551::CSpell_01551>(spellId, param, battle);
}
