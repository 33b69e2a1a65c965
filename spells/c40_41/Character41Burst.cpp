// 831: a red glow and character 41's mandala glide down while streaks converge on the middle and glowing embers
// gather; at the hit the mandala stands large at the top, a ring opens low on the screen, light lines and glows rise
// from below the bottom edge and the screen shakes hard, then fades.
#include "spells/c40_41/Character41.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/SpellToolkit.h"
#include "spells/c40_41/Character41Parts.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character41 {

namespace burst41 {

// Converging streak fields (angle in tenths of a degree, scales in hundredths).
constexpr int kDistance = 3, kLength = 4, kWidth = 5, kAngle = 6, kShrink = 7, kImage = 19;

// First records of the particle ranges. Some starts also serve as the end of the range before:
// rising glows run from kGlowsUp to kLines and light lines from kLines to kSparks, so moving one
// start resizes its neighbour. Embers end at 200, streaks at 1000 and sparks at 10000.
constexpr int kEmbers = 10, kStreaks = 500, kGlowsUp = 4000, kLines = 5000, kSparks = 6000;

// Streaks draw slot 61 and then reach slot 62 as kImage + 1, so these two must stay next to each
// other.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_RE.png"},   {1, "Content/img1/Spell/Spark01_YE.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},  {7, "Content/img1/Spell/SRing02Big_OR.png"},
    {10, "Content/img1/Spell/Blur01_RE.png"},  {11, "Content/img1/Spell/Ball02_OR.png"},
    {12, "Content/img1/Spell/Blur01_OR.png"},  {50, "Content/img1/Spell/Mandara_41Vistra_01.png"},
    {60, "Content/img1/Spell/CLine01_OR.png"}, {61, "Content/img1/Spell/CLine01_OR.png"},
    {62, "Content/img1/Spell/Fog01C_OR.png"},
};

// Holds nothing but two references; what lasts from frame to frame lives in the spell's particle
// records, and the rest is computed from the frame number.
class Burst {
public:
    // Dereferences the system pointer, so the spell must already have one when this is
    // constructed.
    explicit Burst(CSpell& s) : s_(s), sys_(*s.system) {}

    // Later calls draw over earlier ones: dimming and the big layers first, then embers, streaks,
    // lines and glows. Files are loaded on frame 1 ahead of Layers, which needs the pictures in
    // that same frame.
    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 106, 220);
        if (f == 1) LoadFiles(s_, "Content/se1/Spell/00831.ogg", kImages);
        Layers(f);
        // One ember on each even frame up to 38 and two from 40 to 80 make 19 + 42 = 61 spawns,
        // well within the 190 records.
        if (f >= 2 && f <= 80 && f % 2 == 0) {
            SpawnGlowOrb(s_, kEmbers, 200, f, 10 * f + 120, 648, f >= 50);
            if (f >= 40) SpawnGlowOrb(s_, kEmbers, 200, f, 10 * f + 120, 648, f >= 50);
        }
        UpdateGlowOrbs(s_, kEmbers, 200, 10, 12, 11, true);
        // Integer division thins the streaks out in steps, from 7 on frame 1 to 2 on frame 23.
        if (f <= 23)
            for (int64_t i = 0; i < (24 - f) / 4 + 2; ++i)
                SpawnStreak();
        Streaks();
        // Two groups of lines overlap. The first opens like a fan, with a spread of 0 pixels at
        // frame 40 and 1056 at frame 84, while its count falls from 15 to 4. The second adds three
        // a frame across the full width throughout.
        if (f >= 40 && f <= 84) {
            for (int64_t i = 0; i < (90 - f) / 4 + 3; ++i)
                SpawnLine(f, 24 * (f - 40));
            for (int i = 0; i < 3; ++i)
                SpawnLine(f, 960);
        }
        // The count falls from 13 at frame 40 to 1 at frame 77; on frames 78 and 79 the division
        // gives 0 and nothing is spawned.
        if (f >= 40 && f <= 79)
            for (int64_t i = 0; i < (80 - f) / 3; ++i)
                SpawnRisingSparkAt(s_, kGlowsUp, kLines, int64_t{SpellRand(1920)} * 100, 0, 2000, -100, kRisingSparkY,
                                   {.speed = 50000, .direction = 500, .scale = 6600});
        // Separate statements keep the order of the two random draws fixed, which call arguments
        // would not.
        const int childDivisor = 125 + SpellRand(10);
        const int childShrink = 110 + SpellRand(5);
        // Runs before the update of the kSparks range so that sparks shed by the lines are drawn
        // in the frame they appear.
        s_.UpdateTrailParticles(kLines, kSparks, kSparks, 10000, 2, 200, 1, childDivisor, 12, childShrink);
        s_.UpdateGlowParticles(kSparks, 10000, 33, 50);
        s_.UpdateGlowParticlesAlpha(kGlowsUp, kLines, 66, 25);
        // The shake holds at 50 for thirty frames, drops to 30 at frame 70 and then falls by one a
        // frame to 1 at frame 99.
        if (f >= 40 && f <= 69) sys_.shakeRequest = 50;
        if (f >= 70 && f <= 99) sys_.shakeRequest = static_cast<int>(100 - f);
        s_.HitStop(frame, 46, 50, 67);
    }

private:
    void Layers(int64_t f) {
        const double q = -angles::kQuarterTurn, ff = static_cast<double>(f);
        // Strength climbs to 234 at frame 39, restarts at 180 on the hit and reaches zero at frame
        // 85.
        SpellBlend(plat::kBlendAdd, f < 40 ? 6 * f : 340 - 4 * f);
        sys_.DrawRotatedImage(960, 1296, 10, 0, s_.Image(12), 1, 0, 1);
        sys_.DrawRotatedImage(960, 1512, 15, 0, s_.Image(12), 1, 0, 1);
        if (f <= 39) {
            // The eased offset carries the mandala down from about y 324 towards 540. At the hit
            // the other branch puts it back at 324 and draws it at scale 3.4 instead of 1.66.
            const int y = 324 + CGameSystem::Tween(216, 40, TWEEN_EASE_OUT, 3.0, static_cast<int>(f));
            SpellBlend(plat::kBlendAdd, 6 * f);
            sys_.DrawRotatedImage(960, y, 5, 0, s_.Image(0), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 6 * f);
            sys_.DrawRotatedImage(960, y, 1.66, q, s_.Image(50), 1, 0, 1);
        } else {
            // The mandala is drawn twice in one place, alpha-blended for body and then additive
            // for glare. The body runs out at frame 80 and the glare at frame 84.
            SpellBlend(plat::kBlendAlpha, 640 - 8 * f);
            sys_.DrawRotatedImage(960, 324, 3 + 0.01 * ff, q, s_.Image(50), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 1260 - 15 * f);
            sys_.DrawRotatedImage(960, 324, 3 + 0.01 * ff, q, s_.Image(50), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 800 - 10 * f);
            // Width scale 6 at the hit, 1.2 more each frame, so 54 by frame 80. The height is a
            // third of it, which makes the ring look as if it lay flat.
            const double ring = 6 + 1.2 * (ff - 40);
            sys_.DrawRotatedImageXY(960, 756, ring, ring / 3, 0, s_.Image(7), 1);
        }
        // Slot 24 stays empty: these two layers draw nothing.
        SpellBlend(plat::kBlendAdd, 900 - 10 * f);
        const double inner = 0.8 + 0.01 * ff;
        sys_.DrawTransformedImage(960, 756, inner, inner / 3, Degrees(ff * 8), s_.Image(24));
        if (f >= 40) {
            SpellBlend(plat::kBlendAdd, 800 - 10 * f);
            const double outer = 3 + 0.02 * (ff - 40);
            sys_.DrawTransformedImage(960, 756, outer, outer / 3, Degrees(-ff * 8), s_.Image(24));
        }
        SpellBlend(plat::kBlendNone, 255);
    }

    // Does nothing when the range has no free record.
    void SpawnStreak() {
        SpellInt* r = s_.SpawnRecord(kStreaks, 1000);
        if (!r) return;
        const int64_t d = (320 + int64_t{SpellRand(3200)}) * 100;
        r[PARTICLE_X] = 96000;
        r[PARTICLE_Y] = 64800;
        r[kDistance] = d;
        // Size follows distance: d = 32000 gives a width of 32 and a length of 64..448, d = 352000
        // gives 352 and 704..4928. The division comes before the random factor, so its fraction is
        // dropped first.
        r[kLength] = d * 100 / 100000 * (200 + SpellRand(1200)) / 100;
        r[kWidth] = d * 100 / 100000;
        r[kAngle] = SpellRand(3599);
        r[kShrink] = 130 + SpellRand(20);
        r[kImage] = 61;
    }

    void Streaks() {
        s_.ForEachLive(kStreaks, 1000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // One angle both places the streak around (960, 648) and turns its picture, so it
            // points at the middle all the way in.
            const double angle = Tenths(r[kAngle]);
            const int x = SpellPixels(r[PARTICLE_X] + PolarX(r[kDistance], angle));
            const int y = SpellPixels(r[PARTICLE_Y] + PolarY(r[kDistance], angle));
            const double length = static_cast<double>(r[kLength]), width = static_cast<double>(r[kWidth]);
            SpellBlend(plat::kBlendAdd, 100);
            // The glow is about six times the body's size (a divisor of 16 against 100) and goes
            // underneath at half its strength.
            sys_.DrawRotatedImageXY(x, y, length / 16, width / 16, angle, s_.Image(r[kImage] + 1), 1);
            SpellBlend(plat::kBlendAdd, 200);
            sys_.DrawRotatedImageXY(x, y, length / 100, width / 100, angle, s_.Image(r[kImage]), 1);
            r[PARTICLE_AGE] += 1;
            if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
            // Distance, length and width share one divisor of 130..150, so a streak keeps its
            // proportions as it closes in.
            r[kDistance] = ScaleDiv(r[kDistance], 100, r[kShrink]);
            r[kLength] = ScaleDiv(r[kLength], 100, r[kShrink]);
            r[kWidth] = ScaleDiv(r[kWidth], 100, r[kShrink]);
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // Uses the same formulas as character 40's SpawnRisingTrail with t = f - 40. Speed lies in
    // 6000..30000 at the hit and in 14800..74000 at frame 84.
    void SpawnLine(int64_t f, int64_t spread) {
        const int x = SpellInt((960 + int64_t{SpellRandSigned(spread)}) * 100).Get();
        const int speed = SpellInt(6000 + 200 * (f - 40) + int64_t{SpellRand(24000 + 800 * (f - 40))}).Get();
        const int factor = 100 + SpellRand(4);
        const int stretch = 100 + SpellRand(300);
        s_.SpawnTrailParticle(kLines, kSparks, x, 135000, speed, factor, -9000, 0, 200, stretch, 255, 60, 0, 5);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace burst41

// The hit frame 40 is also written into the conditions and fades of Run and Layers, and the end
// 106 into the screen dimming, so a change here must be carried there.
int AnimateBurst(CSpell& spell, int frame) {
    return RunAnimation<burst41::Burst>(spell, frame, 40, 106);
}

} // namespace character41
