// The radial burst of enemy skills 1561 to 1578 at the fixed point (960, 432), whoever the target is: a dimmed
// screen, a glow and a shock ring swelling at the point, broad and thin streaks shooting out from a circle around
// it, accelerating sparks that fade in and out, a white flash and a shake; hit 24, done 60. The magic-circle members
// (1571 to 1578) add spinning magic circles, opening rings, fog wisps, a large circle and a hit stop. Members differ
// only in the numbers and files of their Style.
#pragma once

#include "spells/SpellFiles.h"

#include <span>

class CSpell;

namespace radialburst {

// A sound slot started on a frame; cues of one frame play in list order.
struct Cue {
    int slot;
    int frame;
};

// How a spark draws one image: the record's alpha as the additive parameter, whole, two thirds or half.
enum class Share { Whole, TwoThirds, Half };
struct SparkLayer {
    Share share;
    int image;
    int divisor;  // the image scale is the record's scale / divisor
    bool rotated; // turned by the record's rotation, else upright
    int bright;   // draw brightness set before this image as 0xRRGGBB; -1 leaves it
};

struct Style {
    bool magic; // the magic-circle timeline (circles, rings, fog, hit stop)
    int dimAlpha;
    std::span<const SpellFile> images;
    std::span<const SpellFile> sounds;
    std::span<const Cue> cues;
    int sePercent; // level of every sound started after frame 1 (magic members)
    double glowScale;
    int broadBlend, broadParam; // blend mode and parameter of the broad streaks
    int broadBright;            // 0xRRGGBB
    int broadImage;
    int thinFirstFrame, thinPerFrame;
    int thinWideRand; // > 0: the last two thin streaks of a frame are wide, 800 + random 0..this
    int sparkAttempts;
    std::span<const SparkLayer> sparkLayers;
    bool sparkShadow; // dark halos drawn under the sparks first
    // Magic members: the first circle's parameter base - step x f, the opening rings' base, and whether each ring
    // is drawn twice.
    int circleBase, circleStep;
    int ringsBase;
    bool ringsTwice;
};

// One frame: sets the hit and end frames, draws when a game system is linked, and gives the standard result.
int Animate(CSpell& spell, int frame, const Style& style);

// The spark passes the members share. A layer is drawn upright or turned by the record's rotation, and an upright
// one may first set the draw brightness.
namespace sparks {
constexpr int kKeepBright = -1;
constexpr SparkLayer Upright(Share share, int image, int divisor) {
    return {.share = share, .image = image, .divisor = divisor, .rotated = false, .bright = kKeepBright};
}
constexpr SparkLayer Turned(Share share, int image, int divisor) {
    return {.share = share, .image = image, .divisor = divisor, .rotated = true, .bright = kKeepBright};
}
constexpr SparkLayer UprightLit(Share share, int image, int divisor, int bright) {
    return {.share = share, .image = image, .divisor = divisor, .rotated = false, .bright = bright};
}
inline constexpr SparkLayer kPlain[] = {Upright(Share::Whole, 1, 1500), Upright(Share::Whole, 2, 1000),
                                        Turned(Share::Whole, 3, 1000), Turned(Share::Whole, 3, 1000)};
inline constexpr SparkLayer kWarm[] = {UprightLit(Share::TwoThirds, 1, 1500, 0xFFAA80),
                                       UprightLit(Share::TwoThirds, 2, 1000, 0xFFFFFF),
                                       Turned(Share::TwoThirds, 3, 1000), Turned(Share::TwoThirds, 3, 1000)};
inline constexpr SparkLayer kDoubleSpark[] = {Upright(Share::Half, 1, 1500), Turned(Share::Whole, 2, 660),
                                              Turned(Share::Whole, 2, 1000), Turned(Share::Whole, 3, 1000),
                                              Turned(Share::Whole, 3, 1000)};
inline constexpr SparkLayer kWideHalo[] = {Upright(Share::TwoThirds, 1, 2000), Upright(Share::Whole, 2, 1000),
                                           Turned(Share::Whole, 3, 1000), Turned(Share::Whole, 3, 1000)};
inline constexpr SparkLayer kShadowed[] = {UprightLit(Share::Whole, 1, 3000, 0xFFFFFF), Turned(Share::Whole, 2, 800),
                                           Turned(Share::Whole, 2, 800), Turned(Share::Whole, 3, 1000),
                                           Turned(Share::Whole, 3, 1000)};
inline constexpr SparkLayer kShadowedOneStar[] = {UprightLit(Share::Whole, 1, 3000, 0xFFFFFF),
                                                  Turned(Share::Whole, 2, 800), Turned(Share::Whole, 2, 800),
                                                  Turned(Share::Whole, 3, 1000)};
inline constexpr SparkLayer kFaint[] = {Upright(Share::TwoThirds, 1, 1500), Turned(Share::TwoThirds, 2, 600),
                                        Turned(Share::TwoThirds, 2, 1000), Turned(Share::TwoThirds, 3, 1000),
                                        Turned(Share::TwoThirds, 3, 1000)};
inline constexpr SparkLayer kTurnedOneStar[] = {Upright(Share::Whole, 1, 1500), Turned(Share::Whole, 2, 1000),
                                                Turned(Share::Whole, 3, 1000)};
} // namespace sparks

} // namespace radialburst
