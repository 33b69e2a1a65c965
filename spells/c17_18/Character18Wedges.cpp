// Spells 361 and 362: the wedge rain under the sky glow, one timeline with the second spell's own numbers.
#include "spells/c17_18/Character18.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c17_18/Character17.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <cstdint>
#include <iterator>

namespace character18 {

namespace character18wedges {

using character17::SoundCue;

// Half-open ranges, one for each kind of particle. They must not overlap, because the kinds below
// give the same field numbers different meanings.
constexpr int kWedgeFirst = 1, kWedgeEnd = 100;
constexpr int kEchoFirst = 100, kEchoEnd = 1000;
constexpr int kGlitterFirst = 1000, kGlitterEnd = 3000;
constexpr int kSparkFirst = 3000, kSparkEnd = 4000;
constexpr int kDebrisFirst = 4000, kDebrisEnd = 5000;
constexpr int kBandFirst = 5000, kBandEnd = 5100;
constexpr int kRayFirst = 5100, kRayEnd = 5300;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

namespace ray {
// Layout of a ray. Its alpha climbs while the phase is 0 and falls once it is 1, with kPeak as the
// turning point.
constexpr int kScaleX = 3, kScaleYPercent = 4, kRotation = 5, kRotationStep = 6, kAlpha = 8, kPeak = 9, kPhase = 10,
              kAlphaStep = 11, kScaleXStep = 12;
}
namespace wedge {
// Layout of a wedge. It stores no drawn position: the corners are worked out each frame from the
// aim point, the direction and the two shrinking lengths.
constexpr int kDirection = 1, kAimX = 3, kAimY = 4, kNear = 5, kShrink = 6, kLength = 7, kHalfAngle = 8, kLandX = 9,
              kLandY = 10, kCountdown = 11, kCountdownStep = 12, kSecondCountdown = 13, kRadius = 14, kLanded = 15,
              kStopMs = 16;
}
namespace echo {
constexpr int kCorners = 1, kAlpha = 9, kAlphaStep = 10; // corners: x1, y1 .. x4, y4 in fields 1..8
}
namespace glitter { // angles in 1/10 degree
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeDivisor = 9, kDirectionStep = 10;
}
namespace shard { // sparks and debris; angles in 1/10 degree
// One layout for two kinds, but kDecay is used differently: sparks divide by it, with values from
// 106, and debris multiply by it as a percentage of at most 80.
constexpr int kDistance = 3, kScaleX = 4, kScaleY = 5, kAngle = 6, kDecay = 7, kAlpha = 8, kDistanceStep = 9,
              kScaleXPercent = 10;
}
namespace band {
constexpr int kScaleX = 4, kScaleY = 5, kAlpha = 6;
}

constexpr SpellFile kImages361[] = {
    {0, "CLine01_PH.png"},   {1, "Blur01_PH.png"},   {2, "Spark01_PU.png"},  {3, "Spark02_WH.png"},
    {10, "CLine02_PH.png"},  {11, "CLine02_PU.png"}, {20, "SRing01_PH.png"}, {21, "Blur01_PH.png"},
    {22, "SRing01B_PH.png"}, {30, "Shine01_PH.png"},
};
// Images 10 and 11 trade places compared with the first table. The drawing code goes by number, so
// this swap alone changes the colours of sparks and debris.
constexpr SpellFile kImages362[] = {
    {0, "CLine01_PH.png"},   {1, "Blur01_PH.png"},   {2, "Spark01_PU.png"},  {3, "Spark02_WH.png"},
    {10, "CLine02_PU.png"},  {11, "CLine02_PH.png"}, {20, "SRing01_PH.png"}, {21, "Blur01_PH.png"},
    {22, "SRing01B_PH.png"}, {30, "Shine01_PH.png"},
};
constexpr SpellFile kSound361[] = {{0, "zp_hol_001.mp3"}};
constexpr SpellFile kSound362[] = {{0, "zp_hol_001_1.mp3"}};
constexpr SoundCue kCues[] = {{1, 0}};

// What sets the two spells apart. Most fields are plain numbers, but landing also picks the spawn
// frames, the kind of flash and whether there is a hit stop.
struct Numbers {
    character17::FileTable files;
    int hit, end;
    int rayScaleRange, rayPeakBase, rayPeakRange;
    bool landing; // 362: wedges land; 361: they never do
    int directionSlope, landXStep, landXSpread, landYDrop, landYSpread;
    int stopMs, echoWhileLanded;
    int glowLast, glowsPerFrame, glowSpeedBase, glowSpeedRange, glowHaloScale;
    int shakeBase, shakeLast;
};

// AnimateWedges picks a row by position, so spell 361 must stay first and 362 second.
constexpr Numbers kSpells[] = {
    {.files = Files(kImages361, kSound361, kCues),
     .hit = 16,
     .end = 60,
     .rayScaleRange = 1200,
     .rayPeakBase = 50,
     .rayPeakRange = 100,
     .landing = false,
     .directionSlope = 310,
     .landXStep = 7000,
     .landXSpread = 12000,
     .landYDrop = 8000,
     .landYSpread = 12000,
     .stopMs = 35,
     .echoWhileLanded = 5,
     .glowLast = 31,
     .glowsPerFrame = 4,
     .glowSpeedBase = 4000,
     .glowSpeedRange = 50000,
     .glowHaloScale = 50,
     .shakeBase = 30,
     .shakeLast = 47},
    {.files = Files(kImages362, kSound362, kCues),
     .hit = 20,
     .end = 64,
     .rayScaleRange = 2400,
     .rayPeakBase = 60,
     .rayPeakRange = 120,
     .landing = true,
     .directionSlope = 600,
     .landXStep = 12800,
     .landXSpread = 6000,
     .landYDrop = 0,
     .landYSpread = 6000,
     .stopMs = 18,
     .echoWhileLanded = 10,
     .glowLast = 39,
     .glowsPerFrame = 5,
     .glowSpeedBase = 12000,
     .glowSpeedRange = 48000,
     .glowHaloScale = 33,
     .shakeBase = 50,
     .shakeLast = 51},
};

// Draws one frame of either spell. What lasts between frames is kept in the spell's particle
// records, and the helpers called by Run each spawn, draw and advance their own kind.
class WedgeRain {
public:
    // Keeps a reference to the numbers, so they must outlive the object; the rows of kSpells do.
    WedgeRain(CSpell& spell, const Numbers& n) : s_(spell), n_(n), g_(*spell.system) {}

    void Run(int f) {
        const int64_t t = f;
        s_.DrawScreenDim(f, n_.end, 220);
        character17::LoadAndPlay(s_, n_.files, f);
        // Rises to 210 on frame 7, jumps to 400 on frame 8 and then falls by 10 a frame, reaching
        // 0 on frame 48.
        SpellBlend(plat::kBlendAdd, f < 8 ? 30 * t : 480 - 10 * t);
        g_.DrawRotatedImage(960, -216, 3 + 0.2 * f, 0, s_.Image(21), 1, 0, 1);
        // The scales below shrink with the frame. By frame 15 they are down to 1.75 and 2.8; the
        // second would reach 0 on frame 19, so the bound and the factors belong together.
        if (f <= 15) {
            SpellBlend(plat::kBlendAdd, 12 * t);
            g_.DrawRotatedImage(960, -216, 10 - 0.55 * f, 0, s_.Image(21), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 480 - 20 * t);
            g_.DrawRotatedImage(960, -216, 13.3 - 0.7 * f, 0, s_.Image(22), 1, 0, 1);
            g_.DrawRotatedImage(960, -216, 13.3 - 0.7 * f, 0, s_.Image(20), 1, 0, 1);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
        }
        Rays(f);
        Wedges(f);
        Echoes();
        Glitter();
        Shards();
        Bands(f);
        // The glows start along the bottom at y 1188, and a direction near -90 degrees sends them
        // upward.
        if (f >= 14 && f <= n_.glowLast)
            for (int i = 0; i < n_.glowsPerFrame; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = int64_t{SpellRand(1920)} * 100,
                           .y = 118800,
                           .speed = n_.glowSpeedBase + SpellRand(n_.glowSpeedRange),
                           .speedDivisor = 110 + SpellRand(15),
                           .direction = SpellRandSigned(500) - 9000,
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(10000),
                           .scaleDivisor = 110 + SpellRand(10),
                           .alpha = 2000,
                           .alphaStep = -100,
                           .image = 1});
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, n_.glowHaloScale);
        if (n_.landing) {
            // One flash that falls from 150 on frame 8 to 15 on frame 17.
            if (f >= 8 && f <= 17) FillScreen(g_, 0xFFFFFF, plat::kBlendAdd, 150 - 15 * (f - 8));
        } else if (f >= 8 && f <= 37) {
            // Five pulses of six frames, each stepping from 60 down to 10.
            FillScreen(g_, 0xFFFFFF, plat::kBlendAdd, 60 - (f - 8) % 6 * 10);
        }
        // Written on all frames, so the shake returns to 0 by itself. The fade ends at 3 on frame
        // 47 for spell 361 and at 11 on frame 51 for 362.
        g_.shakeRequest = f >= 8 && f <= 37              ? n_.shakeBase
                          : f >= 38 && f <= n_.shakeLast ? n_.shakeBase - 3 * (f - 38)
                                                         : 0;
        if (n_.landing) s_.HitStop(f, 20, 23, 50);
    }

private:
    void Rays(int f) {
        using namespace ray;
        const int64_t t = f;
        if (f >= 16 && f <= 31)
            for (int i = f % 2 == 0 ? -1 : 0; i < 10; ++i) {
                SpellInt* r = s_.SpawnRecord(kRayFirst, kRayEnd);
                if (!r) continue;
                const bool spoke = i < 0;
                r[PARTICLE_X] = 96000;
                r[PARTICLE_Y] = -21600;
                r[kScaleX] = spoke ? 1000 + SpellRand(1000) : 20 * t + 80 + SpellRand(n_.rayScaleRange);
                // Height as a percentage of the width. For a spoke the base grows from 6 to 13
                // between frames 16 and 31.
                r[kScaleYPercent] = spoke ? 6 + (t - 16) / 2 + SpellRand(4) : 1 + SpellRand(200);
                r[kRotation] = SpellRand(35999);
                r[kRotationStep] = SpellRandSigned(spoke ? 100 : 8);
                r[kAlpha] = spoke ? 0 : 20;
                r[kPeak] = spoke ? 200 + SpellRand(200) : n_.rayPeakBase + SpellRand(n_.rayPeakRange);
                r[kPhase] = 0;
                r[kAlphaStep] = spoke ? 13 + SpellRand(13) : 10 + SpellRand(2);
                r[kScaleXStep] = SpellRandSigned(20);
            }
        s_.ForEachLive(kRayFirst, kRayEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double sx = static_cast<double>(r[kScaleX]) / 1000;
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            g_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), sx,
                                  sx * static_cast<double>(r[kScaleYPercent]) / 100, Hundredths(r[kRotation]),
                                  s_.Image(30), 1);
            r[PARTICLE_AGE] += 1;
            r[kRotation] += r[kRotationStep];
            r[kScaleX] += r[kScaleXStep];
            if (r[kPhase] == 0)
                r[kAlpha] += r[kAlphaStep];
            else
                r[kAlpha] -= r[kAlphaStep];
            // Tested after the step, so the fall begins on the next frame. A ray from 20 with step
            // 10 and peak 100 climbs for 8 frames and is freed after 11 more, at -10.
            if (r[kAlpha] >= r[kPeak]) r[kPhase] = 1;
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    // Gives eight wedges for spell 362, on the even frames from 16 to 30, and nine for 361, on
    // each third frame from 18 to 42.
    bool WedgeFrame(int f) const {
        return n_.landing ? f >= 16 && f <= 30 && f % 2 == 0 : f >= 18 && f <= 42 && (f - 18) % 3 == 0;
    }

    // Each wedge is a four-cornered slice of a ring around its aim point, between a near and a far
    // distance. Both the near distance and the length shrink to 66 percent a frame, which makes
    // the wedge rush in towards the aim. For spell 362 it lands on the way, and the landed count
    // then times the burst, glitter and stop.
    void Wedges(int f) {
        using namespace wedge;
        const int64_t t = f;
        if (WedgeFrame(f))
            if (SpellInt* r = s_.SpawnRecord(kWedgeFirst, kWedgeEnd)) {
                // The wedges fan out as they fall: for spell 362 the base direction turns from 135
                // degrees on frame 16 to 51 on frame 30, while the landing point moves right by
                // 128 pixels a frame.
                const int64_t direction = 13500 - n_.directionSlope * (t - 16) + SpellRandSigned(800);
                const int64_t landX = n_.landXStep * (t - 16) + SpellRandSigned(n_.landXSpread);
                const int64_t landY = int64_t{s_.TargetY()} * 100 + n_.landYDrop + SpellRandSigned(n_.landYSpread);
                // Zero for spell 361, and this is what keeps its wedges from landing: the near
                // distance does not go below 0, so it is never under the radius.
                const int64_t radius = n_.landing ? 48000 + SpellRand(6000) : 0;
                r[kDirection] = direction;
                // The aim lies beyond the landing point by the radius. The wedge comes from the
                // opposite side, so its near edge reaches the landing point just when the near
                // distance equals the radius.
                r[kAimX] = landX + PolarX(radius, Hundredths(direction));
                r[kAimY] = landY + PolarY(radius, Hundredths(direction));
                // Shrinks to about 158400, 104500, 69000 and 45500, so with a radius of 48000 or
                // more the wedge counts as inside from its fourth frame on.
                r[kNear] = 240000;
                r[kShrink] = 66;
                r[kLength] = 16000;
                r[kHalfAngle] = 600;
                r[kLandX] = landX;
                r[kLandY] = landY;
                r[kCountdown] = 600;
                r[kCountdownStep] = -40;
                r[kSecondCountdown] = 300;
                r[kRadius] = radius;
                r[kLanded] = 0;
                r[kStopMs] = n_.stopMs;
            }
        int width = 0, height = 0;
        plat::GetImageSize(s_.Image(0), &width, &height);
        s_.ForEachLive(kWedgeFirst, kWedgeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // An image wider than 1342 pixels takes the far distance past the int range: kept in 64 bits.
            const int64_t w = int64_t{width} * 100;
            const int64_t nearD = r[kNear];
            // The length is in thousandths of the image width: an image 100 pixels wide with
            // length 16000 reaches 1600 pixels past the near edge.
            const int64_t farD = AddSaturate64(nearD, MulDivSaturate64(w, r[kLength], 1000));
            // Half a turn is added because the wedge stretches back to where it came from; the
            // half angle opens it by 6 degrees to each side.
            const double a1 = Hundredths(int64_t{r[kDirection]} + 18000 - r[kHalfAngle]);
            const double a2 = Hundredths(int64_t{r[kDirection]} + 18000 + r[kHalfAngle]);
            const int64_t ax = r[kAimX], ay = r[kAimY];
            // Corners run around the shape: near and far on the first side, then far and near on
            // the second. TailGlitter relies on the far pair being entries 2 to 5.
            const int64_t c[8] = {ax + PolarX(nearD, a1), ay + PolarY(nearD, a1), ax + PolarX(farD, a1),
                                  ay + PolarY(farD, a1),  ax + PolarX(farD, a2),  ay + PolarY(farD, a2),
                                  ax + PolarX(nearD, a2), ay + PolarY(nearD, a2)};
            SpellBlend(plat::kBlendAdd, 255);
            Quad(c, 0);
            SpellBlend(plat::kBlendAlpha, 255);
            // The second copy is dimmed and laid over the additive one; the brightness must be
            // reset afterwards or later drawing would stay dim.
            plat::SetDrawBright(100, 100, 100);
            Quad(c, 0);
            plat::SetDrawBright(255, 255, 255);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            // Shrunk after the corners were taken, so the echo and glitter below match the wedge
            // as it was just drawn.
            r[kNear] = ScaleDiv(r[kNear], r[kShrink], 100);
            r[kLength] = ScaleDiv(r[kLength], r[kShrink], 100);
            r[kCountdown] += r[kCountdownStep];
            const bool inside = r[kNear] < r[kRadius];
            if (inside) r[kSecondCountdown] -= 100;
            // Both countdowns must have run out. For spell 362 the second does so after four
            // frames inside, and the first after 16 frames in all, so the first decides. For 361
            // the second does not move at all.
            if (r[kCountdown] < 0 && r[kSecondCountdown] < 0) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            if (inside) r[kLanded] += 1;
            const int64_t landed = r[kLanded];
            // The zeros make a window that the given frame 0 falls into, so the stop depends on
            // the landed count and not on the spell's frame.
            if (landed == 8) s_.HitStop(0, 0, 0, SaturateInt(r[kStopMs]));
            if (landed == 5 || landed == 6) Burst(r[kLandX], r[kLandY]);
            // Spell 361 never counts as landed, so its wedges leave an echo on each frame; those
            // of 362 stop at a count of 10.
            if (landed < n_.echoWhileLanded)
                if (SpellInt* e = s_.SpawnRecord(kEchoFirst, kEchoEnd)) {
                    for (int i = 0; i < 8; ++i)
                        e[echo::kCorners + i] = c[i];
                    e[echo::kAlpha] = 150;
                    e[echo::kAlphaStep] = -12;
                }
            const bool tail = n_.landing ? landed < 10 : r[PARTICLE_AGE] < 15;
            if (tail)
                for (int i = 0; i < 8; ++i)
                    TailGlitter(r, c);
            // Six pieces on each of the first three landed frames, and none for spell 361, whose
            // count stays 0.
            if (landed >= 1 && landed <= 3)
                for (int i = 0; i < 6; ++i)
                    LandingGlitter(r);
        });
    }

    // Takes the eight coordinates in hundredths of a pixel, in the corner order built in Wedges.
    void Quad(const int64_t* c, int image) {
        g_.DrawQuadImage(SpellPixels(c[0]), SpellPixels(c[1]), SpellPixels(c[2]), SpellPixels(c[3]), SpellPixels(c[4]),
                         SpellPixels(c[5]), SpellPixels(c[6]), SpellPixels(c[7]), s_.Image(image), 1, 1);
    }

    void TailGlitter(const SpellInt* w, const int64_t* c) {
        using namespace glitter;
        SpellInt* r = s_.SpawnRecord(kGlitterFirst, kGlitterEnd);
        if (!r) return;
        const int64_t nearD = w[wedge::kNear];
        // Starts midway between the two far corners. The near distance has already shrunk for this
        // frame, so the spread is about 158 pixels at first and tightens as the wedge closes in.
        r[PARTICLE_X] = (c[2] + c[4]) / 2 + SpellRandSigned(nearD / 10);
        r[PARTICLE_Y] = (c[3] + c[5]) / 2 + SpellRandSigned(nearD / 10);
        r[kSpeed] = MulDivSaturate64(SpellRand(100), nearD / 5, 100);
        // The wedge's age adds to the divisor, so glitter shed later slows down sooner.
        r[kSpeedDivisor] = 112 + int64_t{w[PARTICLE_AGE]} + SpellRand(12);
        // Wedges keep hundredths of a degree and glitter tenths, hence the division.
        r[kDirection] = int64_t{w[wedge::kDirection]} / 10;
        r[kRotation] = SpellRand(3599);
        r[kSize] = 160 + MulDivSaturate64(SpellRand(100), nearD / 10, 100);
        r[kRotationStep] = 10 + SpellRand(30);
        r[kSizeDivisor] = 110 + SpellRand(4);
        r[kDirectionStep] = 0;
    }

    void LandingGlitter(const SpellInt* w) {
        using namespace glitter;
        SpellInt* r = s_.SpawnRecord(kGlitterFirst, kGlitterEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{w[wedge::kLandX]} + SpellRandSigned(2000);
        r[PARTICLE_Y] = int64_t{w[wedge::kLandY]} + SpellRandSigned(2000);
        r[kSpeed] = 500 + SpellRand(8000);
        r[kSpeedDivisor] = 115 + SpellRand(15);
        // A full turn minus the wedge's direction mirrors it up and down, so the glitter bounces
        // off the ground: a wedge falling at 135 degrees throws it to 225, give or take 15.
        r[kDirection] = 3600 - int64_t{w[wedge::kDirection]} / 10 + SpellRandSigned(150);
        r[kRotation] = SpellRand(3599);
        r[kSize] = 100 + SpellRand(5000);
        r[kRotationStep] = 20 + SpellRand(100);
        r[kSizeDivisor] = 112 + SpellRand(8);
        // Gives a turn to either side, up to about 2 degrees a frame.
        r[kDirectionStep] = 20 - SpellRand(40);
    }

    // 10 groups of 8 sparks, then 4 groups of 3 debris, at the landing point.
    void Burst(int64_t x, int64_t y) {
        using namespace shard;
        // One row of spawn numbers per kind, so that sparks and debris can share the loops below.
        struct Kind {
            int first, end, groups, perGroup, distanceBase, distanceRange, scaleBase, scaleRange, scaleXSpread,
                scaleYBase, scaleYRange, stepRange, percentBase;
            bool spark;
        };
        const Kind kinds[] = {{kSparkFirst, kSparkEnd, 10, 8, 120, 40, 16, 4, 12, 5, 120, 1200, 76, true},
                              {kDebrisFirst, kDebrisEnd, 4, 3, 200, 50, 24, 6, 22, 100, 1500, 2400, 90, false}};
        for (const Kind& k : kinds)
            for (int group = 0; group < k.groups; ++group) {
                // Distance, width and direction are drawn once per group, and its pieces vary only
                // slightly around them: 10 pixels in distance and 3 degrees in angle. This makes
                // the burst look like separate jets.
                const int64_t g = k.distanceBase + SpellRand(k.distanceRange);
                const int64_t z = k.scaleBase + SpellRand(k.scaleRange);
                const int64_t d = SpellRand(3599);
                for (int i = 0; i < k.perGroup; ++i) {
                    SpellInt* r = s_.SpawnRecord(k.first, k.end);
                    if (!r) continue;
                    r[PARTICLE_X] = x;
                    r[PARTICLE_Y] = y;
                    r[kDistance] = (g + SpellRand(20) - 10) * 100;
                    r[kScaleX] = z + SpellRand(2 * k.scaleXSpread) - k.scaleXSpread;
                    r[kScaleY] = k.scaleYBase + SpellRand(k.scaleYRange);
                    r[kAngle] = d + SpellRand(60) - 30;
                    // Above 100 for sparks, which divide by it, and at most 80 for debris, which
                    // use it as a percentage; either way the piece shortens.
                    r[kDecay] = k.spark ? 106 + SpellRand(10) : 80 - SpellRand(20);
                    r[kAlpha] = 300 + SpellRand(300);
                    r[kDistanceStep] = 1200 + SpellRand(k.stepRange);
                    r[kScaleXPercent] = k.percentBase + SpellRand(12);
                }
            }
    }

    // Redraws each wedge outline where it was left. Alpha starts at 150 and loses 12 a frame, so
    // an echo is drawn 13 times before it goes below 0.
    void Echoes() {
        using namespace echo;
        s_.ForEachLive(kEchoFirst, kEchoEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, MulSaturate64(2, r[kAlpha]));
            // Copied out of the record because Quad takes plain 64-bit values.
            const int64_t c[8] = {r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]};
            Quad(c, 0);
            r[PARTICLE_AGE] += 1;
            r[kAlpha] += r[kAlphaStep];
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void Glitter() {
        using namespace glitter;
        s_.ForEachLive(kGlitterFirst, kGlitterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[kSize]);
            SpellBlend(plat::kBlendAdd, 128);
            g_.DrawRotatedImage(x, y, size / 1280, 0, s_.Image(1), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 255);
            g_.DrawRotatedImage(x, y, size / 1000, Tenths(r[kRotation]), s_.Image(2), 1, 0, 1);
            g_.DrawRotatedImage(x, y, size / 1000, Tenths(r[kRotation]), s_.Image(3), 1, 0, 1);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            const double direction = Tenths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            r[kDirection] += r[kDirectionStep];
            // Size 1120 with divisor 112 becomes 1000 and then 990; the fixed 10 makes sure the
            // smallest pieces end too.
            r[kSize] = ScaleDiv(r[kSize], 100, r[kSizeDivisor]) - 10;
            if (r[kSize] < 10) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            r[kRotation] += r[kRotationStep];
        });
    }

    // Places the piece at its distance from the burst point and turns the image by the same angle,
    // so it points away from the centre. Larger divisors draw it smaller.
    void Shard(const SpellInt* r, int image, double xDivisor, double yDivisor) {
        using namespace shard;
        const double angle = Tenths(r[kAngle]);
        const int64_t px = int64_t{r[PARTICLE_X]} + PolarX(r[kDistance], angle);
        const int64_t py = int64_t{r[PARTICLE_Y]} + PolarY(r[kDistance], angle);
        DrawRotatedXY(s_, SpellPixels(px), SpellPixels(py), static_cast<double>(r[kScaleX]) / xDivisor,
                      static_cast<double>(r[kScaleY]) / yDivisor, angle, image);
    }

    // Sparks take two passes: a fainter and slightly larger copy of all of them first, then the
    // additive copy on top. Only the second pass ages and moves them, or they would run at double
    // speed.
    void Shards() {
        using namespace shard;
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAlpha, int64_t{r[kAlpha]} / 4);
            Shard(r, 10, 92, 92);
        });
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            Shard(r, 11, 100, 100);
            r[PARTICLE_AGE] += 1;
            if (r[PARTICLE_AGE] >= 10) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            r[kDistance] += r[kDistanceStep];
            // The step shrinks after it is used, so sparks slow down as they fly out. Debris keep
            // their step and travel evenly.
            r[kDistanceStep] = ScaleDiv(r[kDistanceStep], 100, r[kDecay]);
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXPercent], 100);
            r[kScaleY] = ScaleDiv(r[kScaleY], 100, r[kDecay]);
            r[kAlpha] -= 50;
        });
        s_.ForEachLive(kDebrisFirst, kDebrisEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            Shard(r, 10, 100, 1000);
            plat::SetDrawBlendMode(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            if (r[PARTICLE_AGE] >= 20) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            r[kDistance] += r[kDistanceStep];
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXPercent], 100);
            // A height of 1000 with decay 75 becomes 750 and then 735, so many pieces vanish
            // before the age limit of 20.
            r[kScaleY] = ScaleDiv(r[kScaleY], r[kDecay], 100) - 15;
            if (r[kScaleY] <= 0) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            r[kAlpha] -= 30;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    void Bands(int f) {
        using namespace band;
        // Eight bands for spell 362, on each third frame from 3 to 24, and nine for 361, on the
        // even frames from 12 to 28.
        const bool spawn = n_.landing ? f >= 3 && f <= 24 && f % 3 == 0 : f >= 12 && f <= 28 && f % 2 == 0;
        if (spawn)
            if (SpellInt* r = s_.SpawnRecord(kBandFirst, kBandEnd)) {
                // The band is placed 100 pixels left of the screen and reaches across by growing
                // in width.
                r[PARTICLE_X] = -10000;
                r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} + SpellRandSigned(300)) * 100;
                r[kScaleX] = 120 + SpellRand(360);
                r[kScaleY] = 60 + SpellRand(80);
                r[kAlpha] = 100 + SpellRand(150);
            }
        s_.ForEachLive(kBandFirst, kBandEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            g_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                  static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000, 0,
                                  s_.Image(1), 1);
            r[PARTICLE_AGE] += 1;
            // Grows about 2.06 times a frame: the product is taken in 64 bits and the field saturates.
            r[kScaleX] += ScaleDiv(r[kScaleX], 100, 94);
            // The height sets the lifetime: a band that starts at 60 is freed after 16 frames, at
            // -4.
            r[kScaleY] -= 4;
            if (r[kScaleY] < 0) r[PARTICLE_AGE] = 0;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    CSpell& s_;
    const Numbers& n_;
    CGameSystem& g_;
};

} // namespace character18wedges

// Hit and end frame come from the same row that is handed on to WedgeRain, so the timing and the
// drawing of a spell cannot be mixed up. Any value other than Spell361 selects the second row.
int AnimateWedges(CSpell& spell, int frame, WedgeSpell which) {
    using namespace character18wedges;
    const Numbers& n = kSpells[which == WedgeSpell::Spell361 ? 0 : 1];
    return RunAnimation<WedgeRain>(spell, frame, n.hit, n.end, n);
}

} // namespace character18
