// The ring strike of spells 503 and 504: one timeline, each spell's numbers in its table.
#include "spells/c25_27/Character25.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <span>

namespace character25 {

namespace character25ring {

using namespace linestrike;

// The ranges adjoin: each one's end is the next one's first. The stroke update is given only the
// first records, so keep them in this order and without gaps. The glow range ends at 10000,
// written out in Emit.
constexpr int kSmokeFirst = 5000, kSmokeEnd = 6000, kBurstFirst = 6000, kBurstEnd = 8000, kGlowFirst = 8000;
constexpr int kGlowImage = 40;
constexpr int kImageBase = 7; // stroke core 10, haze 11, glows 12

// Run spawns the points, and UpdatePoints then calls DrawPoint and Emit for them. The smoke,
// bursts and glows that Emit spawns are updated after that by UpdateLineStrokes. Two clocks are in
// use: f is the spell's frame, g the age of one point.
class RingStrikeAnimation {
public:
    // The table is kept by reference, so it must outlive this object.
    RingStrikeAnimation(CSpell& s, const RingStrike& n) : s_(s), sys_(*s.system), n_(n) {}

    void Run(int f) {
        s_.DrawScreenDim(f, n_.end, 220);
        // The table holds a bare pointer and a count; the count must not exceed the length of the
        // array.
        LoadOnFirst(s_, f, n_.sound, std::span(n_.images, static_cast<size_t>(n_.imageCount)));
        const int cx = s_.TargetCenterX(), cy = s_.TargetCenterY();
        TopGlow(f, cx);
        if (f >= 12 && f <= n_.ringTo) Ring(cx, cy, n_.ringScale);
        if (n_.ringFrom2 > 0 && f >= n_.ringFrom2 && f <= n_.ringTo) Ring(cx, cy, n_.ringScale2);
        // A radius of 0 marks an unused circle. That test must stay first, as it keeps an empty
        // entry's interval of 0 out of the remainder. With from 20 and every 2, points appear on
        // frames 20, 22, 24 and so on.
        for (const RingCircle& c : n_.circles)
            if (c.radius > 0 && f >= c.from && f <= c.to && (f - c.from) % c.every == 0) RingPoint(cx, cy, c.radius);
        // Equality gives a single centre point. Its kind of 1 is what DrawPoint and Emit use to
        // tell it from the ring points. The angle 9000 is in 1/100 degree and points straight
        // down.
        if (f == n_.centreFrame)
            if (SpellInt* p =
                    SpawnPoint(s_, int64_t{cx} * 100, int64_t{cy} * 100, 9000, 48000, 4500, kPointFirst, kPointEnd))
                p[point::kKind] = 1;
        const slashstroke::Numbers strokes = StrokeNumbers(kGlowFirst, kGlowImage);
        // The lambdas add the frame number, which the point update does not pass on but the orbs
        // and the rising sparks need.
        UpdatePoints(
            s_, strokes, kImageBase, 1000, [&](const SpellInt* p, int64_t g, int k) { DrawPoint(p, g, k, f); },
            [&](const SpellInt* p, int64_t g, int) { Emit(p, g, f); }, kPointFirst, kPointEnd);
        UpdateLineStrokes(s_, strokes, kSmokeFirst, kBurstFirst, kGlowFirst, n_.halo);
        sys_.shakeRequest = n_.shake(f);
        s_.HitStop(f, n_.stopFrom, n_.stopTo, n_.stopMs);
    }

private:
    void TopGlow(int f, int cx) {
        // Leaving before the screen blend begins keeps its begin and end calls paired.
        if (f < 8 || f > n_.glowLast) return;
        static constexpr double kScales[] = {10, 15, 20, 25, 25};
        sys_.BeginScreenBlend();
        // From the peak frame on the glow loses 25 per frame, from 255 at the peak to 5 ten frames
        // later.
        SpellBlend(plat::kBlendAdd,
                   f < n_.glowPeak ? (int64_t{f} - 30) * n_.glowRise : 255 - (int64_t{f} - n_.glowPeak) * 25);
        // The second limit guards the five-entry scale table against a larger count in the spell's
        // numbers.
        for (int i = 0; i < n_.glowDraws && i < 5; ++i)
            sys_.DrawRotatedImage(cx, -108, kScales[i], 0, s_.Image(12), 1, 0, 1);
        sys_.EndScreenBlend();
    }
    void Ring(int cx, int cy, double scale) {
        BlendAdd(128);
        DrawRotated(s_, cx, cy, scale, 0, 13);
        BlendNone();
    }
    // The k-th point stands at -90 - 45 k degrees: the first straight above, then on round counter-clockwise.
    void RingPoint(int cx, int cy, int radius) {
        int k = -1;
        // The place depends on k, which is known only after spawning, so the point starts at 0, 0
        // and is moved below. The random angle is that of its stroke, not its place on the circle.
        SpellInt* p = SpawnPoint(s_, 0, 0, SpellRand(35999), 48000, 1800, kPointFirst, kPointEnd, &k);
        if (!p) return;
        // k = 0 gives -90 degrees, k = 2 gives -180, to the left. Eight points close the circle,
        // so k = 8 stands straight above again and a second circle lines up with the first.
        const int64_t a = -9000 - 4500 * int64_t{k};
        const double radians = Hundredths(a);
        p[PARTICLE_X] = int64_t{cx} * 100 + PolarX(radius, radians);
        p[PARTICLE_Y] = int64_t{cy} * 100 + PolarY(radius, radians);
        // The outward direction is kept for Emit, so the sparks fly away from the centre.
        p[point::kSparkDirection] = a;
    }

    void DrawPoint(const SpellInt* p, int64_t g, int k, int f) {
        const bool centre = p[point::kKind] == 1;
        if (g <= 5) {
            DrawYoungPoint(s_, p, g, 1, 1.0, 0.5, centre ? 0 : -1);
            return;
        }
        DrawFadingPoint(s_, p, g);
        // This replaces the fading blend for the centre's rings: 300 at age 6, 160 at age 20. Ring
        // points pass here too, but the blend is set to 255 before their orb is drawn.
        if (n_.centreOwnAlpha) SpellBlend(plat::kBlendAdd, 360 - 10 * g);
        if (centre) {
            DrawRotatedAt(s_, p, 5.4 + 0.04 * static_cast<double>(g - 6), 0, 13);
            // The outer ring grows far faster: at age 16 the two scales are 5.8 and 17.6.
            DrawRotatedAt(s_, p, 8.8 + 0.88 * static_cast<double>(g - 6), 0, 13);
        }
        SpellBlend(plat::kBlendAdd, 255);
        // The first eight points form the inner circle and the later ones the outer, each with its
        // own orb scale.
        if (!centre && f <= n_.orbLast) DrawRotatedAt(s_, p, k < 8 ? n_.orbInner : n_.orbOuter, 0, 50);
        SpellBlend(plat::kBlendNone, 255);
    }

    void Emit(const SpellInt* p, int64_t g, int f) {
        const int64_t x = p[PARTICLE_X], y = p[PARTICLE_Y];
        if (p[point::kKind] == 1) {
            // The centre's age windows are tested separately, so smoke, burst and sparks may
            // overlap as the table says.
            if (g >= n_.smokeFirst && g <= n_.smokeLast)
                PointSmoke(s_, kSmokeFirst, kSmokeEnd, p, n_.smokeCount, n_.smokeSize, n_.smokeWidth, n_.smokeHeight, 5,
                           -26, 30, 0);
            if (g >= n_.burstFirst && g <= n_.burstLast)
                PointBurst(s_, kBurstFirst, kBurstEnd, p, n_.burstRadius, n_.burstLength, n_.burstSpeed, 15, 9, 20);
            if (g >= 4 && g <= n_.centreSparkLast) {
                EmitGlows(s_, kGlowFirst, 10000, x, y,
                          GlowRow{.offset = 2000,
                                  .speedBase = 500,
                                  .speedSpread = 4500,
                                  .divisorBase = 115,
                                  .divisorSpread = 15,
                                  .directionSpread = -1,
                                  .scaleBase = 100,
                                  .scaleSpread = 1500,
                                  .scaleDivisorBase = 110,
                                  .scaleDivisorSpread = 8},
                          n_.centreSmall, 0, kGlowImage);
                EmitGlows(s_, kGlowFirst, 10000, x, y, n_.centreLargeRow, n_.centreLarge, 0, kGlowImage);
            }
            // Everything below is for ring points only, which use the outward direction stored at
            // spawning.
            return;
        }
        const int64_t heading = p[point::kSparkDirection];
        if (g >= 4 && g <= n_.ringSparkLast)
            EmitGlows(s_, kGlowFirst, 10000, x, y,
                      GlowRow{.offset = 2000,
                              .speedBase = 500,
                              .speedSpread = 4500,
                              .divisorBase = 115,
                              .divisorSpread = 15,
                              .directionSpread = 9000,
                              .scaleBase = 100,
                              .scaleSpread = 3300,
                              .scaleDivisorBase = 110,
                              .scaleDivisorSpread = 8},
                      4, heading, kGlowImage);
        // This window counts spell frames, not the point's age, so all ring points shed these
        // sparks together however far apart they were spawned. The spread is 1500 instead of 9000,
        // which makes narrow jets.
        if (f >= n_.riseFirst && f <= n_.riseLast)
            EmitGlows(s_, kGlowFirst, 10000, x, y,
                      GlowRow{.offset = 2000,
                              .speedBase = 500,
                              .speedSpread = n_.riseSpeed,
                              .divisorBase = 115,
                              .divisorSpread = 15,
                              .directionSpread = 1500,
                              .scaleBase = 100,
                              .scaleSpread = 3300,
                              .scaleDivisorBase = 110,
                              .scaleDivisorSpread = 8},
                      4, heading, kGlowImage);
    }

    CSpell& s_;
    CGameSystem& sys_;
    const RingStrike& n_;
};

} // namespace character25ring

int AnimateRingStrike(CSpell& s, int frame, const RingStrike& n) {
    return RunAnimation<character25ring::RingStrikeAnimation>(s, frame, n.hit, n.end, n);
}

} // namespace character25
