// Enemy skill 1511: the fire ball falling from higher, a reddened ring swelling over the target, more and wider
// bursts, orbs with dark shadows, a harder shake, and every sound of the action at nine tenths of the volume.
#include "spells/EnemySkills.h"
#include "spells/e1501_1518/Spells.h"

namespace spell01511 {

using namespace enemyskills::layers;

// Describes a variant of the falling ball by filling a Style field by field, where its neighbours
// let SealMember or HighMember do that. The tables come first, MakeStyle gathers them into the
// constant kStyle, and the constructor hands that to FallingBallSkill. Fields left unset keep the
// defaults of Style{}. No shard table is given, and slots 1 and 14 have no image.
constexpr SpellFile kImages[] = {{0, "Ball02_OR.png"},      {2, "SRing02Big_OR.png"},  {3, "Blur01_YE.png"},
                                 {5, "Fog01_RE.png"},       {6, "Line02_OR.png"},      {7, "Fog01_RE.png"},
                                 {8, "SlashMoon02_OR.png"}, {9, "SlashMoon02_RE.png"}, {10, "Ball02_RE.png"},
                                 {11, "Spark02_WH.png"},    {12, "Spark01_YE.png"},    {13, "Blur01_RE.png"},
                                 {50, "CLine02_OR.png"},    {52, "Koukasen02_SP1.png"}};
constexpr const char* kSounds[] = {"SS001_1.ogg", "bash006.mp3", "fire001.ogg", "fire002.mp3", "fire003.mp3"};
// Cues are listed by start time, not by index: sound 4, fire003.mp3, comes in at 6, ahead of
// bash006.mp3 at 16, and two sounds share 20.
constexpr fallingball::SoundCue kCues[] = {{0, 1}, {4, 6}, {1, 16}, {2, 20}, {3, 20}};
// In the first kind xOffset is half of xRange (120 of 240) and yOffset half of yRange (40 of 80).
// Scale them in pairs, or the spread moves off centre.
constexpr fallingball::SparkKind kSparks[] = {
    {.count = 6,
     .xRange = 240,
     .xOffset = 120,
     .yRange = 80,
     .yOffset = 40,
     .speedBase = 400,
     .speedRand = 10000,
     .speedDivisorBase = 110,
     .speedDivisorRand = 15,
     .sizeRand = 1200,
     .sizeDivisorRand = 10},
    fallingball::kWideSparks,
    fallingball::kWidestSparks,
};
constexpr fallingball::OrbKind kOrbs[] = {{.count = 4, .xRange = 640, .xOffset = 320, .yRange = 120, .yOffset = 180},
                                          fallingball::kTwoWideOrbs};

constexpr fallingball::Style MakeStyle() {
    fallingball::Style s{};
    s.dimAlpha = 200;
    s.drop = 1200;
    s.images = kImages;
    s.sounds = kSounds;
    s.cues = kCues;
    s.quieter = true;
    s.ringOverTarget = true;
    s.ringColour[0] = 255;
    s.ringColour[1] = 128;
    s.ringColour[2] = 128;
    s.lines = {.first = 10100,
               .end = 10500,
               .groups = 8,
               .radiusBase = 220,
               .radiusRand = 100,
               .jitter = 200,
               .jitterOffset = 0,
               .widthBase = 2,
               .widthRand = 6,
               .widthExtra = 88,
               .widthOffset = 0,
               .speedBase = 800,
               .speedRand = 4800};
    // Starts at 10500, the value of lines.end, so the two ranges meet there. Giving the lines a
    // higher end means moving the crescents too.
    s.crescentFirst = 10500;
    s.crescentEnd = 10600;
    s.crescentPasses = 1;
    s.impact = fallingball::Impact::Rings;
    s.slowRingBase = 6.0;
    s.slowRingStep = 0.03;
    s.sparkDirection = -900;
    s.sparkLastFrame = 25;
    s.sparkKinds = kSparks;
    s.sparkLayers = kSparks1502;
    s.smokeSpeedRand = 8000;
    s.fogDrawsDirection = true;
    s.orbFirst = 2400;
    s.orbEnd = 2500;
    s.orbLastFrame = 26;
    s.orbKinds = kOrbs;
    s.orbPasses = kOrbPasses1511;
    s.flashLastFrame = 25;
    s.flashBase = 60;
    s.shakePeak = 50;
    s.shakeTail = 40;
    // Five steps of 8 use up the tail of 40, and 5 is also the value of shakeTailFrames, so change
    // the three numbers together.
    s.shakeStep = 8;
    s.shakeTailFrames = 5;
    return s;
}
constexpr fallingball::Style kStyle = MakeStyle();

class CSpell_01511 final : public enemyskills::FallingBallSkill {
public:
    CSpell_01511(int spellId, int param, CBattle* battle) : FallingBallSkill(spellId, param, battle, kStyle, false) {}
};

} // namespace spell01511

std::unique_ptr<CSpell> MakeSpell_01511(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01511::CSpell_01511>(spellId, param, battle);
}
