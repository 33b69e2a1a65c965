// Enemy skill 1501: the falling fire ball bursting into two flat rings; its crescents are drawn twice a frame, and
// the program pauses 35 ms on frame 22 whatever the hit-stop option says.
#include "spells/EnemySkills.h"
#include "spells/e1501_1518/Spells.h"

namespace spell01501 {

using namespace enemyskills::layers;

// Describes the skill purely as data: tables of images, sounds, cues, sparks and orbs are gathered
// into one constant Style, and the class hands that Style to FallingBallSkill, which it extends
// with no code of its own. The first number of an image entry is the slot it is loaded into, so
// entries may be reordered but not renumbered freely. Slots 5 and 7 hold the same picture here.
constexpr SpellFile kImages[] = {{0, "Ball02_OR.png"},      {2, "SRing02Big_OR.png"},  {3, "Blur01_YE.png"},
                                 {5, "Fog01_RE.png"},       {6, "Line02_OR.png"},      {7, "Fog01_RE.png"},
                                 {8, "SlashMoon02_OR.png"}, {9, "SlashMoon02_RE.png"}, {10, "Ball02_RE.png"},
                                 {11, "Spark02_WH.png"},    {12, "Spark01_YE.png"},    {13, "Blur01_RE.png"},
                                 {50, "CLine02_OR.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "bash004.mp3", "fire001.ogg", "fire002.mp3"};
// Each pair is an index into kSounds and a frame: the first sound starts on frame 1, the other
// three together on frame 20. Inserting a sound in the middle shifts the indices.
constexpr fallingball::SoundCue kCues[] = {{0, 1}, {1, 20}, {2, 20}, {3, 20}};
constexpr fallingball::SparkKind kSparks[] = {
    {.count = 6,
     .xRange = 240,
     .xOffset = 120,
     .yRange = 80,
     .yOffset = 40,
     .speedBase = 400,
     .speedRand = 8000,
     .speedDivisorBase = 110,
     .speedDivisorRand = 15,
     .sizeRand = 1200,
     .sizeDivisorRand = 10},
    fallingball::kWideSparks,
};
constexpr fallingball::OrbKind kOrbs[] = {fallingball::kNearOrbs};

constexpr fallingball::Style MakeStyle() {
    // The braces give each field not assigned below its default value.
    fallingball::Style s{};
    s.dimAlpha = 200;
    s.drop = 800;
    s.images = kImages;
    s.sounds = kSounds;
    s.cues = kCues;
    s.lines = fallingball::kWideLineBursts;
    s.crescentFirst = 1400;
    s.crescentEnd = 1500;
    s.crescentPasses = 2;
    s.impact = fallingball::Impact::Rings;
    s.slowRingBase = 5.0;
    s.slowRingStep = 0.025;
    s.sparkDirection = -900;
    s.sparkLastFrame = 24;
    s.sparkKinds = kSparks;
    s.sparkLayers = kSparks1502;
    s.smokeSpeedRand = 5000;
    s.fogDrawsDirection = true;
    s.orbFirst = 2000;
    s.orbEnd = 2100;
    s.orbLastFrame = 25;
    s.orbKinds = kOrbs;
    s.orbPasses = kOrbPasses1502;
    s.flashLastFrame = 24;
    s.flashBase = 50;
    s.shakePeak = 40;
    s.shakeTail = 30;
    s.shakeStep = 6;
    s.shakeTailFrames = 5;
    s.pauseOnFrame22 = true;
    return s;
}
// Built at compile time and kept for the whole run, so a reference to it stays valid for every
// spell made.
constexpr fallingball::Style kStyle = MakeStyle();

class CSpell_01501 final : public enemyskills::FallingBallSkill {
public:
    CSpell_01501(int spellId, int param, CBattle* battle) : FallingBallSkill(spellId, param, battle, kStyle, false) {}
};

} // namespace spell01501

std::unique_ptr<CSpell> MakeSpell_01501(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01501::CSpell_01501>(spellId, param, battle);
}
