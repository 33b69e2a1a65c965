// The thrown orb of enemy skills 1541 to 1558: a glowing orb is lobbed from beside the target, arcs high shedding
// sparks and lands on frame 20, where it bursts into a flattened circle, a wide ring and glow discs, sprays of sparks,
// fog, haze and rising lines, glowing blobs (embers, shards or smoke with dark shadows) and, for most members, big
// sparks, with a white flash and a shake; some add a slanted beam with a sliding streak, ice crystals, petals, rising
// lights or a magic circle. Hit 18, done 50. The members share one timeline; each is a Style of numbers, files and
// layers.
#pragma once

#include "spells/SpellFiles.h"
#include "spells/effects/falling/FallingBall.h"

#include <span>

class CSpell;

namespace thrownorb {

using fallingball::Layer;
using fallingball::OrbPass;
using fallingball::SoundCue;

// How the orb is thrown and what it sheds: Low rises about 470 pixels and sheds 3 sparks a frame that gather to it as
// it lands; High rises about 950 pixels and sheds 10 sparks a frame that start large and shrink.
enum class Throw { Low, High };

// Sparks of one burst group, spawned on frames 20 to 24 flying up and to the left: x = TX + random 0..xRange -
// xRange / 2, y = TY + random 0..yRange + yOffset.
struct SparkGroup {
    int count;
    int xRange, yRange, yOffset;
    int speedBase, speedRand, speedDivisorBase, speedDivisorRand;
    int scaleRand, scaleDivisorRand;
};

// Glowing blobs of one group (embers, shards, smoke), placed as the spark groups and flying upwards.
struct BlobGroup {
    int count;
    int xRange, yRange, yOffset;
};

// Big sparks: count a frame on frames 20 to 24, each with one of images 12 to 14 and its own fading alpha.
struct BigSparks {
    int count;
    int speedRand, speedDivisorBase, speedDivisorRand, scaleRand, directionStepRange;
    std::span<const Layer> layers;
};

struct Style {
    int dimAlpha;
    std::span<const SpellFile> images;
    std::span<const char* const> sounds; // slot i: Content/se1/Spell/<name>; a null name leaves the slot empty
    std::span<const SoundCue> cues;
    bool quieter;          // sound effects at 90 percent from frame 1 until the battle closes the action
    bool replayFirstSound; // sounds[0] starts again at the end of frame 1
    Throw orbThrow;
    bool topGlow; // a glow disc high over the target in the burst
    int topGlowBase, topGlowStep;
    bool beam; // a slanted beam from frame 10 with a streak sliding down it onto the target
    std::span<const SparkGroup> sparkGroups;
    std::span<const Layer> sparkLayers;
    bool crystals; // seven ice crystals stand around the target from frame 20
    int blobFirst, blobEnd, blobLastFrame;
    std::span<const BlobGroup> blobGroups;
    std::span<const OrbPass> blobPasses;
    BigSparks bigSparks; // count 0: none
    bool petals;         // petals swirl outwards on a widening, rising ellipse
    bool risingLights;   // lights rise straight up
    bool magicCircle;    // a flat magic circle over the target
    int shakeTail, shakeStep, shakeTailFrames;
};

// One frame: sets the hit and end frames, draws when a game system is linked, and gives the standard result.
int Animate(CSpell& spell, int frame, const Style& style);

// Spark and blob groups that several members throw alike.
inline constexpr SparkGroup kNearSparks{.count = 6,
                                        .xRange = 240,
                                        .yRange = 80,
                                        .yOffset = -40,
                                        .speedBase = 400,
                                        .speedRand = 12000,
                                        .speedDivisorBase = 115,
                                        .speedDivisorRand = 15,
                                        .scaleRand = 1200,
                                        .scaleDivisorRand = 10};
inline constexpr SparkGroup kWideSparks{.count = 6,
                                        .xRange = 560,
                                        .yRange = 80,
                                        .yOffset = -80,
                                        .speedBase = 100,
                                        .speedRand = 1600,
                                        .speedDivisorBase = 110,
                                        .speedDivisorRand = 15,
                                        .scaleRand = 1200,
                                        .scaleDivisorRand = 10};
inline constexpr SparkGroup kWidestSparks{.count = 6,
                                          .xRange = 880,
                                          .yRange = 160,
                                          .yOffset = -60,
                                          .speedBase = 100,
                                          .speedRand = 1000,
                                          .speedDivisorBase = 110,
                                          .speedDivisorRand = 15,
                                          .scaleRand = 800,
                                          .scaleDivisorRand = 6};
// The wide group eight at a time.
inline constexpr SparkGroup kEightWideSparks = [] {
    SparkGroup g = kWideSparks;
    g.count = 8;
    return g;
}();
inline constexpr BlobGroup kNearBlob{.count = 4, .xRange = 640, .yRange = 120, .yOffset = -120};
inline constexpr BlobGroup kTwoWideBlob{.count = 2, .xRange = 1280, .yRange = 640, .yOffset = -380};

// Numbers most members share.
namespace common {
inline constexpr SparkGroup kLowSparks1541[] = {{.count = 6,
                                                 .xRange = 240,
                                                 .yRange = 80,
                                                 .yOffset = -40,
                                                 .speedBase = 400,
                                                 .speedRand = 8000,
                                                 .speedDivisorBase = 110,
                                                 .speedDivisorRand = 15,
                                                 .scaleRand = 1200,
                                                 .scaleDivisorRand = 10},
                                                kWideSparks};
inline constexpr SparkGroup kTwoGroups[] = {kNearSparks, kWideSparks};
inline constexpr SparkGroup kThreeGroups[] = {kNearSparks, kWideSparks, kWidestSparks};
inline constexpr BlobGroup kNearBlobs[] = {kNearBlob};
inline constexpr BlobGroup kNearAndOneWide[] = {kNearBlob,
                                                {.count = 1, .xRange = 1280, .yRange = 640, .yOffset = -380}};
inline constexpr BlobGroup kNearAndTwoWide[] = {kNearBlob, kTwoWideBlob};
} // namespace common

// The shorter shake of the low members (also thrown high by 1551 and 1552).
constexpr void ShortShake(Style& s) {
    s.shakeTail = 30;
    s.shakeStep = 6;
    s.shakeTailFrames = 5;
}

// A member thrown low that bursts with the top glow and big sparks (1542 to 1548): files, cues and layers differ.
constexpr Style LowMember(std::span<const SpellFile> images, std::span<const char* const> sounds,
                          std::span<const SoundCue> cues, std::span<const Layer> sparkLayers,
                          std::span<const OrbPass> blobPasses, std::span<const Layer> bigSparkLayers) {
    Style s{};
    s.dimAlpha = 210;
    s.images = images;
    s.sounds = sounds;
    s.cues = cues;
    s.orbThrow = Throw::Low;
    s.topGlow = true;
    s.topGlowBase = 210;
    s.topGlowStep = 7;
    s.sparkGroups = common::kTwoGroups;
    s.sparkLayers = sparkLayers;
    s.blobFirst = 2400;
    s.blobEnd = 2500;
    s.blobLastFrame = 24;
    s.blobGroups = common::kNearBlobs;
    s.blobPasses = blobPasses;
    s.bigSparks = {.count = 6,
                   .speedRand = 12000,
                   .speedDivisorBase = 115,
                   .speedDivisorRand = 15,
                   .scaleRand = 2000,
                   .directionStepRange = 12,
                   .layers = bigSparkLayers};
    ShortShake(s);
    return s;
}

// A member thrown high with the beam, quieter sounds, three spark groups, big sparks and the longer shake (1553 to
// 1558).
constexpr Style HighMember(std::span<const SpellFile> images, std::span<const char* const> sounds,
                           std::span<const SoundCue> cues, std::span<const Layer> sparkLayers,
                           std::span<const BlobGroup> blobGroups, std::span<const OrbPass> blobPasses,
                           std::span<const Layer> bigSparkLayers) {
    Style s = LowMember(images, sounds, cues, sparkLayers, blobPasses, bigSparkLayers);
    s.quieter = true;
    s.orbThrow = Throw::High;
    s.beam = true;
    s.sparkGroups = common::kThreeGroups;
    s.blobGroups = blobGroups;
    s.shakeTail = 32;
    s.shakeStep = 5;
    s.shakeTailFrames = 7;
    return s;
}

} // namespace thrownorb
