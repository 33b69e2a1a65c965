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

// The spark passes the members share.
namespace sparks {
constexpr SparkLayer L(Share share, int image, int divisor, bool rotated = false, int bright = -1) {
    return {.share = share, .image = image, .divisor = divisor, .rotated = rotated, .bright = bright};
}
inline constexpr SparkLayer kPlain[] = {L(Share::Whole, 1, 1500), L(Share::Whole, 2, 1000),
                                        L(Share::Whole, 3, 1000, true), L(Share::Whole, 3, 1000, true)};
inline constexpr SparkLayer kWarm[] = {L(Share::TwoThirds, 1, 1500, false, 0xFFAA80),
                                       L(Share::TwoThirds, 2, 1000, false, 0xFFFFFF),
                                       L(Share::TwoThirds, 3, 1000, true), L(Share::TwoThirds, 3, 1000, true)};
inline constexpr SparkLayer kDoubleSpark[] = {L(Share::Half, 1, 1500), L(Share::Whole, 2, 660, true),
                                              L(Share::Whole, 2, 1000, true), L(Share::Whole, 3, 1000, true),
                                              L(Share::Whole, 3, 1000, true)};
inline constexpr SparkLayer kWideHalo[] = {L(Share::TwoThirds, 1, 2000), L(Share::Whole, 2, 1000),
                                           L(Share::Whole, 3, 1000, true), L(Share::Whole, 3, 1000, true)};
inline constexpr SparkLayer kShadowed[] = {L(Share::Whole, 1, 3000, false, 0xFFFFFF), L(Share::Whole, 2, 800, true),
                                           L(Share::Whole, 2, 800, true), L(Share::Whole, 3, 1000, true),
                                           L(Share::Whole, 3, 1000, true)};
inline constexpr SparkLayer kShadowedOneStar[] = {L(Share::Whole, 1, 3000, false, 0xFFFFFF),
                                                  L(Share::Whole, 2, 800, true), L(Share::Whole, 2, 800, true),
                                                  L(Share::Whole, 3, 1000, true)};
inline constexpr SparkLayer kFaint[] = {L(Share::TwoThirds, 1, 1500), L(Share::TwoThirds, 2, 600, true),
                                        L(Share::TwoThirds, 2, 1000, true), L(Share::TwoThirds, 3, 1000, true),
                                        L(Share::TwoThirds, 3, 1000, true)};
inline constexpr SparkLayer kTurnedOneStar[] = {L(Share::Whole, 1, 1500), L(Share::Whole, 2, 1000, true),
                                                L(Share::Whole, 3, 1000, true)};
} // namespace sparks

} // namespace radialburst
