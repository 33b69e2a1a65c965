// Character 25's spells (501..509, 519): the chain states on the actor, the summoned double, and the line strokes
// most of the animations are made of.
//
// A line strike keeps three kinds of records: impact points (0..99), each making one stroke that starts twice its
// speed behind the point and sweeps through it (strokes 100..199, drawn and moved by slashstroke::UpdateSlashes),
// and the strokes' fading afterimages (200..999, slashstroke::UpdateTrails). What a point draws and throws differs
// per spell; the loop, the stroke it makes and its glow groups are shared.
#pragma once

#include "spells/CSpell.h"
#include "spells/SlashStroke.h"
#include "spells/SpellToolkit.h"

#include <cstdint>

class CBattle;

namespace character25 {

constexpr int kBuffSecondAtk = 50;
constexpr int kBuffChain = 368;  // after spell 501: 502 and 504 usable, 501 refunds its cost
constexpr int kBuffStrike = 369; // after 501 and 502: 503 usable
constexpr int kBuffSummonCharge = 370;
constexpr int kDoubleId = 9997; // the summoned double

// Frame 1 of a spell: its sound in slot 0 and its images (never played: the spells stay silent).
template <int N> void LoadOnFirst(CSpell& s, int frame, const char* sound, const SpellFile (&images)[N]) {
    if (frame != 1) return;
    s.LoadSoundAt(0, sound);
    LoadImageFiles(s, images);
}

// ---- Rules (Character25Rules.cpp)
// The ATK lowering of skills 3306 (-15, 72 %) and 3307 (-5, 8 %), each when its test passes.
void AddStrikeAtkLowering(CSpell& s, bool with3306, bool with3307);
// 501 at cast: the lowering while the actor holds the chain state (skills by the actor's slot).
void StrikeCast(CSpell& s);
// 501 at impact: the strike state, the refund under the chain state, the double's chance to knock itself out.
void StrikeImpact(CSpell& s);
// The strike state (369 at 2) on the actor.
void MarkStrike(CSpell& s);
// 503 at impact: with skill 3308, enemies hit at ATK -32 or lower lose 2 more of buff 50 while it is -7 or above.
void DeepenAtkLowering(CSpell& s);
// 506 at impact: with skill 3311, damage rises on every unit with lowered SPD (by its value) or EVA (twice it).
void PunishSlowed(CSpell& s);
// 507 at impact: spends the double (or one stored charge); skill 3342 spares both 40 % of the time.
void SpendDouble(CSpell& s);
// 508 and 509 at impact: the double in the first free enemy slot, or the charge roll of skill 3326.
void SummonDouble(CSpell& s);
// 519: the party's skills raise the entries at cast and heal the target at impact.
void GuardCast(CSpell& s);
void GuardImpact(CSpell& s);

// The summoning animation of 508 and 509 (Character25Summon.cpp): hit 44, end 80, no shake, no hit stop.
int AnimateSummon(CSpell& s, int frame);
// The strike layer of 507 (Character25Strike.cpp): spawned on frame 26, its point, stroke and afterimages drawn and
// advanced every frame (records 1000..1999; smoke 4000.., bursts 5000.., sparks 8000..).
void StrikeLayer(CSpell& s, int frame);

// ---- Line strokes (Character25Strokes.cpp)
namespace point {
constexpr int kStrokeDirection = 3;
constexpr int kStrokeSpeed = 4;
constexpr int kStrokeScale = 5;
constexpr int kSparkDirection = 6;
constexpr int kKind = 19; // spell-specific: centre point, large point, full effect
} // namespace point

constexpr int kPointFirst = 0, kPointEnd = 100;

// The strokes, afterimages and stroke glows of a spell: record ranges, glow range and image, and the image base b
// of the strokes (b + 3 core line, b + 4 haze, b + 5 glows).
slashstroke::Numbers StrokeNumbers(int glowFirst, int glowImage);

// A point in the first free record of [first, end), 0..99 unless given (null when full; *index gets its index).
SpellInt* SpawnPoint(CSpell& s, int64_t x, int64_t y, int64_t direction, int64_t speed, int64_t scale,
                     int* index = nullptr, int first = kPointFirst, int end = kPointEnd);
// The stroke of a point, starting twice its speed behind it; its core line drawn at its scales / lineDivisor.
void SpawnStroke(CSpell& s, const slashstroke::Numbers& n, const SpellInt* p, int imageBase, int lineDivisor);

// A glow group of a table: count per frame is the caller's; x and y spread by S(offset), speed base + R(spread),
// speed divisor, scale and scale divisor likewise; the direction is R(35999) for a negative spread, else
// heading + S(spread).
struct GlowRow {
    int offset, speedBase, speedSpread, divisorBase, divisorSpread, directionSpread, scaleBase, scaleSpread,
        scaleDivisorBase, scaleDivisorSpread;
};
void EmitGlows(CSpell& s, int first, int end, int64_t x, int64_t y, const GlowRow& row, int64_t count, int64_t heading,
               int image);
// `count` smoke puffs at the point (alpha 400).
void PointSmoke(CSpell& s, int first, int end, const SpellInt* p, int count, int64_t size, int widthFactor,
                int heightFactor, int doubleChance, int alphaStep, int image, int alphaBlend);
// One burst at the point: 420/-25 sparks, 560/-25 debris.
void PointBurst(CSpell& s, int first, int end, const SpellInt* p, int64_t radius, int64_t length, int64_t speed,
                int sparkGroups, int sparksPerGroup, int image);

// The young flare of a point (ages 1..5): additive 50 g, the glow at two scales, additive 30 g, the ring closing
// in (ring slot below 0: none); ends with blend mode none.
void DrawYoungPoint(CSpell& s, const SpellInt* p, int64_t g, int glow, double scaleA, double scaleB, int ring);
// The fading glow of an older point (slot 2 at 3 + 0.1 (g - 10), slot 1 at 0.5) under additive 390 - 15 g, which
// stays set for the spell's further draws.
void DrawFadingPoint(CSpell& s, const SpellInt* p, int64_t g);

// Every live point of [first, end) (0..99 unless given) in index order: draw(p, g, index) with g its age, its stroke
// at age 1, emit(p, g, index), then age + 1. Points are never freed.
template <typename Draw, typename Emit>
void UpdatePoints(CSpell& s, const slashstroke::Numbers& n, int imageBase, int lineDivisor, Draw&& draw, Emit&& emit,
                  int first = kPointFirst, int end = kPointEnd) {
    for (int i = first; i < end; ++i) {
        SpellInt* p = s.Particle(i);
        const int64_t g = p[PARTICLE_AGE];
        if (g < 1) continue;
        if (s.system) draw(p, g, i);
        if (g == 1) SpawnStroke(s, n, p, imageBase, lineDivisor);
        emit(p, g, i);
        ++p[PARTICLE_AGE];
    }
    SpellBlend(0, 255);
}

// The glows a point's bursts throw all round, small and large.
inline constexpr GlowRow kSmallSparks{.offset = 2000,
                                      .speedBase = 500,
                                      .speedSpread = 4500,
                                      .divisorBase = 115,
                                      .divisorSpread = 15,
                                      .directionSpread = -1,
                                      .scaleBase = 100,
                                      .scaleSpread = 1500,
                                      .scaleDivisorBase = 115,
                                      .scaleDivisorSpread = 10};
inline constexpr GlowRow kLargeSparks{.offset = 2000,
                                      .speedBase = 500,
                                      .speedSpread = 20000,
                                      .divisorBase = 120,
                                      .divisorSpread = 15,
                                      .directionSpread = -1,
                                      .scaleBase = 500,
                                      .scaleSpread = 7500,
                                      .scaleDivisorBase = 115,
                                      .scaleDivisorSpread = 10};

// The frame's shake request, from a spell's own formula.
using ShakeRule = int (*)(int frame);

// A strike on a ring of points around the target (503, 504): a glow at the top edge above the target, rings round
// it, points on one or two circles each making a stroke in a random direction, then a centre point whose stroke
// comes straight down and bursts.
struct RingCircle {
    int from, to, every; // spawn frames
    int radius;          // 1/100 pixel
};
struct RingStrike {
    int hit, end;
    const char* sound;
    const SpellFile* images;
    int imageCount;
    int glowLast, glowPeak, glowRise, glowDraws; // screen-blend glow frames 8..last, rise x (f - 30) below the peak
    int ringTo, ringFrom2;                       // rings from frame 12 to ringTo; the second from ringFrom2 (0: none)
    double ringScale, ringScale2;
    RingCircle circles[2];
    int centreFrame;
    bool centreOwnAlpha;       // the centre's rings under additive 360 - 10 g
    double orbInner, orbOuter; // ring points' orb scale, records 0..7 and 8..
    int orbLast;               // last frame of the orbs
    int smokeFirst, smokeLast; // centre point ages
    int smokeCount, smokeSize, smokeWidth, smokeHeight;
    int burstFirst, burstLast, burstRadius, burstLength, burstSpeed;
    int ringSparkLast;                             // ring points' first group, ages 4..this
    int riseFirst, riseLast;                       // ring points' second group, these frames
    int riseSpeed;                                 // its speed spread
    int centreSparkLast, centreSmall, centreLarge; // centre groups: ages 4..this, counts
    GlowRow centreLargeRow;
    int halo; // glow update halo alpha and scale
    ShakeRule shake;
    int stopFrom, stopTo, stopMs;
};
int AnimateRingStrike(CSpell& s, int frame, const RingStrike& n);

// The files of the single line strikes (501, 505).
inline constexpr SpellFile kLineImages[] = {
    {0, "Content/img1/Spell/SRing01_PH.png"},     {1, "Content/img1/Spell/Blur01_BL.png"},
    {2, "Content/img1/Spell/Blur01_PH.png"},      {10, "Content/img1/Spell/CLine01_PH.png"},
    {11, "Content/img1/Spell/Fog01_BL.png"},      {12, "Content/img1/Spell/Blur01_PH.png"},
    {13, "Content/img1/Spell/SRing02Big_PH.png"}, {20, "Content/img1/Spell/CLine02_PH.png"},
    {21, "Content/img1/Spell/CLine02_BL.png"},    {22, "Content/img1/Spell/Blur01_PH.png"},
    {30, "Content/img1/Spell/Slash01_PH.png"},    {40, "Content/img1/Spell/Blur01_BL.png"},
    {41, "Content/img1/Spell/Spark01_PH.png"},    {42, "Content/img1/Spell/Spark02_WH.png"},
};

// What a bursting point throws (smoke 5000.., bursts 6000.., glows 8000..): 30 puffs at age 4, a burst a frame on
// ages 4..6, and its small and large glows on ages 4 up to their last.
struct PointThrow {
    int64_t smokeSize;
    int smokeImage;
    int64_t radius, length, speed;
    int burstImage;
    GlowRow small;
    int smallLast, smallCount;
    GlowRow large;
    int largeLast, largeCount;
    int glowImage;
};
void ThrowFromPoint(CSpell& s, const SpellInt* p, int64_t g, const PointThrow& t);
// The common tail of a line strike's frame: strokes, afterimages, then the toolkit's smoke [smokeFirst, burstFirst),
// bursts [burstFirst, glowFirst) and glows [glowFirst, 10000).
void UpdateLineStrokes(CSpell& s, const slashstroke::Numbers& n, int smokeFirst, int burstFirst, int glowFirst,
                       int halo);

} // namespace character25
