// The falling-ball strike of enemy skills 1501 to 1518: a glowing ball drops onto the target trailing spinning
// crescents and bursts on frame 20 into rings (or a seal on the ground), layered glows, line bursts, sparks, smoke,
// streaks, fog, orbs and, for most members, shards, with a white flash and a shake; some add ice crystals, petals,
// rising motes or a magic circle. Hit 18, done 50. The members share one timeline; each is a Style of numbers,
// files and glow layers; the thrown orbs of 1521 to 1558 draw with its layer and cue types.
//
// Used by spells 1501-1508 and 1511-1518 through spells/EnemySkills.h (whose layer tables enemy skills 1521 to 1587
// reuse) and by the shared animations of enemy skills 1521-1558.
#pragma once

#include "spells/SpellFiles.h"

#include <cstdint>
#include <span>

class CSpell;
class SpellInt;

namespace fallingball {

// A sound played on its frame; cues of one frame play in list order.
struct SoundCue {
    int slot;
    int frame;
};

// One additive draw of a particle: the blend parameter is `alpha`, or the record's own alpha / alphaDivisor when the
// divisor is not 0; the image is `image` or, for ownImage, the record's image index; the scale is size / sizeDivisor;
// rotated layers turn by the record's rotation.
struct Layer {
    int alpha;
    int alphaDivisor;
    int image;
    int sizeDivisor;
    bool rotated;
    bool ownImage;
};
constexpr Layer Fixed(int alpha, int image, int sizeDivisor, bool rotated) {
    return {.alpha = alpha,
            .alphaDivisor = 0,
            .image = image,
            .sizeDivisor = sizeDivisor,
            .rotated = rotated,
            .ownImage = false};
}
constexpr Layer OfAlpha(int divisor, int image, int sizeDivisor) {
    return {.alpha = 0,
            .alphaDivisor = divisor,
            .image = image,
            .sizeDivisor = sizeDivisor,
            .rotated = false,
            .ownImage = false};
}
constexpr Layer OwnImage(int divisor, int sizeDivisor) {
    return {
        .alpha = 0, .alphaDivisor = divisor, .image = 0, .sizeDivisor = sizeDivisor, .rotated = true, .ownImage = true};
}

// A group of line bursts spawned on frames 20 to 22: radius base + random 0..radiusRand, plus random 0..jitter minus
// jitterOffset per line; width base + random 0..widthRand, plus random 0..widthExtra per line.
struct LineBursts {
    int first, end; // records of 10 ints
    int groups;
    int radiusBase, radiusRand, jitter, jitterOffset;
    int widthBase, widthRand, widthExtra, widthOffset;
    int speedBase, speedRand;
};
// Six groups of bursts of radius 240 plus up to 100 (the falling ball of 1501 and the seal members).
inline constexpr LineBursts kWideLineBursts{.first = 10000,
                                            .end = 10500,
                                            .groups = 6,
                                            .radiusBase = 240,
                                            .radiusRand = 100,
                                            .jitter = 100,
                                            .jitterOffset = 50,
                                            .widthBase = 12,
                                            .widthRand = 12,
                                            .widthExtra = 24,
                                            .widthOffset = 0,
                                            .speedBase = 600,
                                            .speedRand = 2400};

// Sparks (and shards) of one kind: count per spawn frame, x = TX + random 0..xRange - xOffset, y alike.
struct SparkKind {
    int count;
    int xRange, xOffset, yRange, yOffset;
    int speedBase, speedRand, speedDivisorBase, speedDivisorRand;
    int sizeRand, sizeDivisorRand;
};
// Orbs of one kind.
struct OrbKind {
    int count;
    int xRange, xOffset, yRange, yOffset;
};

// One pass over the live orbs: an optional dark shadow (alpha 255 under a grey colour multiplier: image 3 at size /
// 800, and again at size / 660 when `shadowTwice`), then the glow layers (under the grey too when
// `layersUnderShadow`), then, when `advances`, the orb's motion. An orb freed by a pass is skipped by the next.
struct OrbPass {
    int shadowGrey; // colour multiplier of the shadow; -1 draws no shadow
    bool shadowTwice;
    bool layersUnderShadow;
    std::span<const Layer> layers;
    bool advances;
};

enum class Impact {
    // A fast ring and a slow ring spread flat at the target.
    Rings,
    // A seal on the ground through a screen blend, the slow ring, and a glow over the target.
    Seal,
};

struct Style {
    int dimAlpha;
    int drop; // pixels above the target the ball falls from
    std::span<const SpellFile> images;
    std::span<const char* const> sounds; // slot i: Content/se1/Spell/<name>
    std::span<const SoundCue> cues;
    bool quieter;        // sound effects of the whole action at 90 percent
    bool ringOverTarget; // a tinted ring (image 52) swelling over the target from frame 20
    int ringColour[3];
    LineBursts lines;
    int crescentFirst, crescentEnd, crescentPasses;
    Impact impact;
    double slowRingBase, slowRingStep;
    int glowBase, glowStep; // Seal: the glow over the target
    int sparkDirection, sparkLastFrame;
    std::span<const SparkKind> sparkKinds;
    std::span<const Layer> sparkLayers;
    int smokeSpeedRand;
    bool fogDrawsDirection; // the drifting fog draws a (never used) direction at spawn
    int orbFirst, orbEnd, orbLastFrame;
    std::span<const OrbKind> orbKinds;
    std::span<const OrbPass> orbPasses;
    bool crystals;                      // seven ice crystals stand around the target from frame 20
    std::span<const Layer> shardLayers; // none: no shards
    bool petals;                        // 64 petals swirl on a flat ring, widen and rise
    bool motes;                         // light motes rise straight up
    bool magicCircle;                   // a flat magic circle (image 20) over the target
    int flashLastFrame, flashBase;
    int shakePeak, shakeTail, shakeStep, shakeTailFrames;
    bool pauseOnFrame22; // a fixed 35 ms wait, whatever the hit-stop option
};

// One frame: sets the hit and end frames, draws when a game system is linked, and gives the standard result.
int Animate(CSpell& spell, int frame, const Style& style);

// Spark and orb kinds that several members throw alike.
inline constexpr SparkKind kNearSparks{.count = 6,
                                       .xRange = 240,
                                       .xOffset = 120,
                                       .yRange = 80,
                                       .yOffset = 40,
                                       .speedBase = 400,
                                       .speedRand = 12000,
                                       .speedDivisorBase = 115,
                                       .speedDivisorRand = 15,
                                       .sizeRand = 1200,
                                       .sizeDivisorRand = 10};
inline constexpr SparkKind kWideSparks{.count = 6,
                                       .xRange = 560,
                                       .xOffset = 280,
                                       .yRange = 80,
                                       .yOffset = 80,
                                       .speedBase = 100,
                                       .speedRand = 1600,
                                       .speedDivisorBase = 110,
                                       .speedDivisorRand = 15,
                                       .sizeRand = 1200,
                                       .sizeDivisorRand = 10};
inline constexpr SparkKind kWidestSparks{.count = 6,
                                         .xRange = 880,
                                         .xOffset = 440,
                                         .yRange = 160,
                                         .yOffset = 60,
                                         .speedBase = 100,
                                         .speedRand = 1000,
                                         .speedDivisorBase = 110,
                                         .speedDivisorRand = 15,
                                         .sizeRand = 800,
                                         .sizeDivisorRand = 6};
inline constexpr OrbKind kNearOrbs{.count = 4, .xRange = 640, .xOffset = 320, .yRange = 120, .yOffset = 120};
inline constexpr OrbKind kTwoWideOrbs{.count = 2, .xRange = 1280, .xOffset = 640, .yRange = 640, .yOffset = 380};

// The members that share the timeline of 1502 to 1508 (seal, glow over the target, shards): images, sounds and
// layers differ; everything else is these numbers.
namespace seal {
inline constexpr SparkKind kSparks[] = {
    kNearSparks,
    kWideSparks,
};
inline constexpr OrbKind kOrbs[] = {kNearOrbs};
} // namespace seal

constexpr Style SealMember(std::span<const SpellFile> images, std::span<const char* const> sounds,
                           std::span<const SoundCue> cues, int glowBase, int glowStep,
                           std::span<const Layer> sparkLayers, std::span<const OrbPass> orbPasses,
                           std::span<const Layer> shardLayers) {
    Style s{};
    s.dimAlpha = 210;
    s.drop = 800;
    s.images = images;
    s.sounds = sounds;
    s.cues = cues;
    s.lines = kWideLineBursts;
    s.crescentFirst = 1400;
    s.crescentEnd = 1500;
    s.crescentPasses = 1;
    s.impact = Impact::Seal;
    s.slowRingBase = 5.0;
    s.slowRingStep = 0.025;
    s.glowBase = glowBase;
    s.glowStep = glowStep;
    s.sparkDirection = -1050;
    s.sparkLastFrame = 24;
    s.sparkKinds = seal::kSparks;
    s.sparkLayers = sparkLayers;
    s.smokeSpeedRand = 5000;
    s.orbFirst = 2400;
    s.orbEnd = 2500;
    s.orbLastFrame = 24;
    s.orbKinds = seal::kOrbs;
    s.orbPasses = orbPasses;
    s.shardLayers = shardLayers;
    s.flashLastFrame = 24;
    s.flashBase = 50;
    s.shakePeak = 40;
    s.shakeTail = 30;
    s.shakeStep = 6;
    s.shakeTailFrames = 5;
    return s;
}

// The members that fall from 1200 pixels with a tinted ring over the target and a seal (1512 to 1518): everything
// but the files, the ring's colour, the layers, the orb passes and kinds, the shard window and the extras.
namespace high {
inline constexpr SparkKind kSparks[] = {
    kNearSparks,
    kWideSparks,
    kWidestSparks,
};
inline constexpr OrbKind kOrbsOneWide[] = {kNearOrbs,
                                           {.count = 1, .xRange = 1280, .xOffset = 640, .yRange = 640, .yOffset = 380}};
inline constexpr OrbKind kOrbsTwoWide[] = {kNearOrbs, kTwoWideOrbs};
} // namespace high

constexpr Style HighMember(std::span<const SpellFile> images, std::span<const char* const> sounds,
                           std::span<const SoundCue> cues, int red, int green, int blue,
                           std::span<const Layer> sparkLayers, std::span<const OrbKind> orbKinds,
                           std::span<const OrbPass> orbPasses, std::span<const Layer> shardLayers) {
    Style s = SealMember(images, sounds, cues, 210, 7, sparkLayers, orbPasses, shardLayers);
    s.drop = 1200;
    s.quieter = true;
    s.ringOverTarget = true;
    s.ringColour[0] = red;
    s.ringColour[1] = green;
    s.ringColour[2] = blue;
    s.lines = {.first = 10100,
               .end = 10500,
               .groups = 8,
               .radiusBase = 320,
               .radiusRand = 100,
               .jitter = 200,
               .jitterOffset = 100,
               .widthBase = 24,
               .widthRand = 6,
               .widthExtra = 88,
               .widthOffset = 22,
               .speedBase = 800,
               .speedRand = 4800};
    s.crescentFirst = 10500;
    s.crescentEnd = 10600;
    s.sparkKinds = high::kSparks;
    s.fogDrawsDirection = true;
    s.orbKinds = orbKinds;
    s.shakeTail = 32;
    s.shakeStep = 5;
    s.shakeTailFrames = 7;
    return s;
}

// Record steps the falling balls share with the thrown orbs of 1521 to 1558.

// How a spawn turns: rotation step base + random 0..rand, direction step half - random 0..2 x half.
struct Spin {
    int rotationStepBase, rotationStepRand, directionStepHalf;
};
inline constexpr Spin kSparkSpin = {.rotationStepBase = 20, .rotationStepRand = 100, .directionStepHalf = 24};
// Places a spark-shaped record at the target from a kind's numbers (its count is not read) and draws its motion,
// once each in field order; the direction is in tenths of a degree.
void SpawnSparkFields(CSpell& spell, SpellInt* r, const SparkKind& k, int direction, const Spin& spin);
// Draws a spark-shaped record's layers (image field 11); an alpha-divided layer divides `alpha`.
void DrawSparkLayers(CSpell& spell, const SpellInt* r, std::span<const Layer> layers, int64_t alpha);
// Moves a smoke, fog or haze record (direction 3 in degrees, speed 4, rotation 6, rotation step 8) one frame.
void Drift(SpellInt* r);
// Draws and moves the fog records 1300-1399 one frame; the caller spawns them.
void StepFog(CSpell& spell);
// Draws an orb record's speed, slowing, direction, rotation, size, turn and shrink, in that order.
void SpawnOrbMotion(SpellInt* r);
// Eight smoke puffs a frame on frames 20 to 23 at records 1000-1099, speed 1000 + random 0..speedRand.
void Smoke(CSpell& spell, int frame, int speedRand);
// Two rising streaks a frame on frames 20 to 23 at records 1200-1299.
void Streaks(CSpell& spell, int frame);
// Seven ice crystals placed on frame 20 from record 2300 on; they stand and fade.
void Crystals(CSpell& spell, int frame);
// Sixteen petals a frame on frames 20 to 23 at records 5000-5099, circling a rising centre.
void Petals(CSpell& spell, int frame);
// Eight light motes a frame on frames 20 to 24 at records 5000-5099, rising and shrinking.
void Motes(CSpell& spell, int frame);

} // namespace fallingball
