// Enemy skill 1709: one red crescent slash. A wide arc band sweeps down through the target, shrinking, while two
// rings contract on it; once its inner edge has passed the target a glow, sparks, blood splashes and two bursts of
// rays break out, with a white flash, a shake and short pauses.
#include "spells/e1701_1759/QueuedSkills.h"
#include "spells/e1701_1759/SpellsQueued.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace spell01709 {

// Each pair is a slot number and a file name. The slot is the number that Image() and the draw
// helpers are given below, so renumbering one here means changing its draws as well.
constexpr SpellFile kImages[] = {{0, "CLine01_RE.png"},   {1, "Blur01_RE.png"},   {4, "Blur01_RE.png"},
                                 {2, "Spark01_RE.png"},   {3, "Spark02_WH.png"},  {10, "CLine02_RE.png"},
                                 {11, "CLine02_RE.png"},  {20, "SRing01_RE.png"}, {21, "SRing01B_RE.png"},
                                 {30, "Splash01_RE.png"}, {31, "Splash02_RE.png"}};
constexpr SpellFile kSounds[] = {{0, "charge004_1.mp3"}, {1, "slash002_1.mp3"}, {2, "blast002.mp3"}};

// Records of 20 ints: the arc 1-99, its trails 100-199, sparks 200-999, short rays 1000-1999, long rays 2000-2999,
// splashes 3000-3499. The arc's angles are in hundredths of a degree, the sparks' in tenths.
constexpr int kArcFirst = 1, kArcEnd = 100;
constexpr int kTrailFirst = 100, kTrailEnd = 200;
constexpr int kSparkFirst = 200, kSparkEnd = 1000;
constexpr int kShortFirst = 1000, kShortEnd = 2000;
constexpr int kLongFirst = 2000, kLongEnd = 3000;
constexpr int kSplashFirst = 3000, kSplashEnd = 3500;
namespace arc {
// Positions and distances are in hundredths of a pixel, kShrink is the percent kept at each
// update, and kBand counts thousandths of the image's width rather than pixels.
constexpr int kDirection = 1, kTurn = 2, kCenterX = 3, kCenterY = 4, kInner = 5, kShrink = 6, kBand = 7, kSpan = 8;
constexpr int kTargetX = 9, kTargetY = 10, kAlpha = 11, kAlphaStep = 12, kGlow = 13, kHitRadius = 14, kSinceHit = 15;
constexpr int kWaitMs = 16;
} // namespace arc
namespace trail {
// Slots 1 to 8 hold the four corners as x, y pairs in the order Quad takes them, so kAlpha cannot
// start before slot 9.
constexpr int kCorners = 1, kAlpha = 9, kAlphaStep = 10;
}
namespace mote = queuedskills::mote;
namespace ray = queuedskills::ray;

using queuedskills::Real;

// One arc record drives the whole effect. Arcs draws and shrinks it, counts the updates since its
// inner edge passed the target, and by that count spawns the hit sparks, splashes and rays; while
// the band is wide enough it also leaves trails and sparks behind. The other methods only advance
// records that the arc has spawned. A record whose PARTICLE_AGE is set to 0 is free for reuse.
class CSpell_01709 final : public queuedskills::QueuedSkill {
public:
    using QueuedSkill::QueuedSkill;

    int Animate(int f) override {
        // Both numbers are set before the null check, so the object holds them even when there is
        // no system to draw with.
        endFrame = 44;
        hitFrame = 12;
        if (!system) return FrameResult(f);
        DrawScreenDim(f, 44, 220);
        if (f == 1) {
            queuedskills::LoadFiles(*this, kImages, kSounds);
            PlaySound(0);
        }
        if (f == 16) {
            PlaySound(1);
            PlaySound(2);
        }
        if (f == 10) SpawnArc();
        // Arcs comes before the other updaters because it spawns the records they work on.
        Arcs(f);
        Trails();
        Sparks();
        Splashes();
        queuedskills::UpdateShortRays(*this, kShortFirst, kShortEnd, 10, 11, 1, 50);
        queuedskills::UpdateLongRays(*this, kLongFirst, kLongEnd, 10);
        if (f >= 16 && f <= 25) queuedskills::WhiteFlash(*this, 100 - (f - 16) * 10);
        // Written on every frame, so the request drops back to 0 outside the range. It falls from
        // 36 on frame 12 to 3 on frame 23.
        system->shakeRequest = f >= 12 && f <= 23 ? 36 - (f - 12) * 3 : 0;
        HitStop(f, 16, 20, 18);
        return FrameResult(f);
    }

private:
    using Corners = int64_t[8];
    // Corners stay in hundredths of a pixel until this point and are cut to whole pixels only for
    // the draw, which keeps the stored trail corners exact.
    void Quad(const Corners& c) {
        system->DrawQuadImage(SpellPixels(c[0]), SpellPixels(c[1]), SpellPixels(c[2]), SpellPixels(c[3]),
                              SpellPixels(c[4]), SpellPixels(c[5]), SpellPixels(c[6]), SpellPixels(c[7]), Image(0), 1,
                              1);
    }

    // Places the circle's centre, not the band. If there is no free record the cast goes on
    // without an arc, and so without anything the arc would spawn.
    void SpawnArc() {
        using namespace arc;
        SpellInt* r = SpawnRecord(kArcFirst, kArcEnd);
        if (!r) return;
        r[kTargetX] = int64_t{TargetCenterX()} * 100;
        r[kTargetY] = int64_t{TargetCenterY()} * 100;
        r[kHitRadius] = 60000;
        r[kDirection] = 8200;
        r[kTurn] = 0;
        // The centre lies kHitRadius (600 pixels) from the target at 82 degrees. Seen from the
        // centre the target is therefore exactly kHitRadius away in the opposite direction, which
        // is why comparing kInner with kHitRadius tells when the edge reaches it.
        r[kCenterX] = r[kTargetX] + PolarX(r[kHitRadius], Hundredths(8200));
        r[kCenterY] = r[kTargetY] + PolarY(r[kHitRadius], Hundredths(8200));
        r[kInner] = 300000;
        r[kShrink] = 66;
        r[kBand] = 80000;
        r[kSpan] = 2500;
        r[kAlpha] = 800;
        r[kAlphaStep] = -40;
        r[kGlow] = 660;
        r[kSinceHit] = 0;
        r[kWaitMs] = 50;
    }

    void Arcs(int f) {
        using namespace arc;
        int w = 0, h = 0;
        // If the size cannot be read the width is 0, the outer radius equals the inner one and the
        // band collapses to a line. Otherwise it is in hundredths of a pixel, like the radii.
        const int64_t width = plat::GetImageSize(Image(0), &w, &h) == 0 ? int64_t{w} * 100 : 0;
        ForEachLive(kArcFirst, kArcEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // For an image 10 pixels wide, width is 1000, and a band of 80000 gives 1000 * 80000 /
            // 1000 = 80000, so the outer edge starts 800 pixels beyond the inner one.
            const int64_t inner = r[kInner], outer = inner + width * r[kBand] / 1000;
            // Adding 18000 turns the angle from the centre back towards the target. With direction
            // 8200 and span 2500 the band covers 237 to 287 degrees.
            const int64_t a1 = r[kDirection] + 18000 - r[kSpan], a2 = r[kDirection] + 18000 + r[kSpan];
            // The corners go round the outline, so the quad does not cross itself. ShedTrail
            // relies on the second and third being the outer edge.
            const struct { int64_t radius, angle; } at[] = {{inner, a1}, {outer, a1}, {outer, a2}, {inner, a2}};
            Corners c;
            for (int i = 0; i < 4; ++i) {
                c[2 * i] = r[kCenterX] + PolarX(at[i].radius, Hundredths(at[i].angle));
                c[2 * i + 1] = r[kCenterY] + PolarY(at[i].radius, Hundredths(at[i].angle));
            }
            const int64_t age = r[PARTICLE_AGE];
            // The two rings contracting on the target.
            BlendAdd(360 - 30 * age);
            if (age < 12)
                for (int image : {21, 20})
                    DrawRotated(*this, SpellPixels(r[kTargetX]), SpellPixels(r[kTargetY]), 8.8 - 0.9 * Real(age),
                                Hundredths(r[kDirection] - 9000), image);
            // The glow fades in two ways: 15 for each update of age, and the stored value itself
            // drops by 10 per update after the hit.
            BlendAdd(r[kGlow] - 15 * age);
            if (r[kInner] < r[kHitRadius])
                for (double scale : {2.0, 0.5})
                    system->DrawRotatedImageXY(SpellPixels(r[kTargetX]), SpellPixels(r[kTargetY]), scale, scale, 0,
                                               Image(4), 1);
            BlendAdd(r[kAlpha]);
            Quad(c);
            // The same quad is laid over the additive one with normal blending and reduced
            // brightness. Brightness is lasting draw state, so it must go back to 255 or later
            // images would be darkened.
            SpellBlend(plat::kBlendAlpha, r[kAlpha]);
            plat::SetDrawBright(100, 100, 100);
            Quad(c);
            plat::SetDrawBright(255, 255, 255);
            BlendNone();

            ++r[PARTICLE_AGE];
            r[kDirection] += r[kTurn];
            // The inner radius runs 300000, 198000, 130680, about 86200, about 56900, so it falls
            // below the hit radius of 60000 at the fourth update.
            r[kInner] = ScaleDiv(r[kInner], r[kShrink], 100);
            r[kBand] = ScaleDiv(r[kBand], r[kShrink], 100);
            r[kAlpha] += r[kAlphaStep];
            const bool passed = r[kInner] < r[kHitRadius];
            if (passed) r[kGlow] -= 10;
            // Both fades must have ended. The alpha goes below zero after 21 updates, but the glow
            // needs 67 updates after the hit, so the record stays live long after the band is
            // gone.
            if (r[kAlpha] < 0 && r[kGlow] < 0) r[PARTICLE_AGE] = 0;
            // The radius only shrinks, so once passed is true it stays true and this counts up by
            // one per update. Each equality test on it below therefore holds for a single update.
            if (passed) ++r[kSinceHit];
            // The arc's own pause, on the eighth frame after the hit.
            if (r[kSinceHit] == 8 && system->skipHitStop == 0) plat::WaitMs(static_cast<int>(r[kWaitMs]));
            // The corners are the ones just drawn, while the record's radius, band and alpha have
            // already been stepped. Starting at 80000 and keeping 66 percent, the band stays above
            // 100 for about sixteen updates.
            if (r[kBand] > 100) ShedTrail(r, c);
            const int64_t since = r[kSinceHit];
            if (since == 5 || since == 6) Bursts(r, f);
            if (since >= 1 && since <= 4)
                for (int i = 0; i < 16; ++i)
                    HitSpark(r);
            if (since == 1 || since == 2)
                for (int i = 0; i < 2; ++i)
                    Splash(r);
        });
    }
    // Leaves a copy of the drawn quad and a cloud of sparks around the middle of its outer edge.
    // At 24 sparks a call for about sixteen calls, plus 64 hit sparks, the total stays within the
    // 800 spark records.
    void ShedTrail(SpellInt* a, const Corners& c) {
        using namespace arc;
        if (SpellInt* t = SpawnRecord(kTrailFirst, kTrailEnd)) {
            for (int i = 0; i < 8; ++i)
                t[trail::kCorners + i] = c[i];
            t[trail::kAlpha] = a[kAlpha];
            // Trails fade half as fast again as the arc: -40 becomes -60, so one left at alpha 760
            // is gone after 13 updates.
            t[trail::kAlphaStep] = a[kAlphaStep] * 3 / 2;
        }
        const int64_t half = a[kInner] / 2;
        for (int i = 0; i < 24; ++i) {
            SpellInt* r = SpawnRecord(kSparkFirst, kSparkEnd);
            if (!r) break;
            // Elements 2 to 5 are the two outer corners, so this is their midpoint. The scatter is
            // half the inner radius and narrows as the arc closes.
            r[PARTICLE_X] = (c[2] + c[4]) / 2 + SpellRandSigned(half);
            r[PARTICLE_Y] = (c[3] + c[5]) / 2 + SpellRandSigned(half);
            r[mote::kSpeed] = half * (10 + SpellRand(90)) / 100;
            r[mote::kSpeedDivisor] = 110 + SpellRand(10);
            // The arc's angle is in hundredths of a degree and a spark's in tenths: 8200 becomes
            // 820. The sparks thus travel the way the band is sweeping.
            r[mote::kDirection] = a[kDirection] / 10;
            r[mote::kRotation] = SpellRand(3599);
            r[mote::kScale] = a[kInner] / 5 * SpellRand(100) / 100 + 40;
            r[mote::kRotationStep] = 10 + SpellRand(30);
            r[mote::kScaleDivisor] = 118 + SpellRand(8);
            r[mote::kDirectionStep] = 0;
        }
    }
    // Sparks and splashes at the target fly down-right when the arc points right, else down-left.
    int64_t HitDirection(SpellInt* a) {
        // The test is in hundredths of a degree but the result is in tenths. The arc's 8200 is
        // below 9000, so the sparks leave at 330 degrees, up to 45 either way.
        const int64_t d = a[arc::kDirection];
        return (d < 9000 || d > 26999 ? 3300 : 2100) + SpellRandSigned(450);
    }
    void HitSpark(SpellInt* a) {
        using namespace arc;
        SpellInt* r = SpawnRecord(kSparkFirst, kSparkEnd);
        if (!r) return;
        r[PARTICLE_X] = a[kTargetX] + SpellRandSigned(2000);
        r[PARTICLE_Y] = a[kTargetY] + SpellRandSigned(2000);
        // The band has already shrunk, so each later batch is slower and smaller: about 15200 at
        // the first update after the hit, about 4400 at the fourth.
        r[mote::kSpeed] = 500 + SpellRand(3 * a[kBand]);
        r[mote::kSpeedDivisor] = 115 + SpellRand(15);
        r[mote::kDirection] = HitDirection(a);
        r[mote::kRotation] = SpellRand(3599);
        r[mote::kScale] = 100 + SpellRand(a[kBand] / 3);
        r[mote::kRotationStep] = 20 + SpellRand(100);
        r[mote::kScaleDivisor] = 118 + SpellRand(8);
        r[mote::kDirectionStep] = 20 - SpellRand(40);
    }
    void Splash(SpellInt* a) {
        using namespace arc;
        SpellInt* r = SpawnRecord(kSplashFirst, kSplashEnd);
        if (!r) return;
        r[PARTICLE_X] = a[kTargetX] + SpellRandSigned(2000);
        r[PARTICLE_Y] = a[kTargetY] + SpellRandSigned(2000);
        // With no speed a splash stays where it was spawned and only grows and fades.
        r[mote::kSpeed] = 0;
        r[mote::kSpeedDivisor] = 115 + SpellRand(15);
        r[mote::kDirection] = HitDirection(a);
        r[mote::kRotation] = SpellRandSigned(100);
        r[mote::kScale] = 500 + SpellRand(1500);
        r[mote::kRotationStep] = 0;
        r[mote::kScaleDivisor] = 92;
        r[mote::kDirectionStep] = 0;
        r[mote::kAlpha] = 400;
        r[mote::kAlphaStep] = -30 - SpellRand(12);
        // Gives 0 or 1, which Splashes turns into image slot 30 or 31.
        r[mote::kImage] = SpellRand(1);
    }
    // The two bursts of rays at the target; their lengths grow with the arc's band and the frame.
    void Bursts(SpellInt* a, int f) {
        using namespace ray;
        const int cx = SpellPixels(a[arc::kTargetX]), cy = SpellPixels(a[arc::kTargetY]);
        for (int g = 0; g < 10; ++g) {
            const int s = 120 + SpellRand(40);
            // The base of 16 leaves room for the 12 taken off below, so no short ray gets a length
            // under 4. The long rays do the same with 24 and 22, for a minimum of 2.
            const int64_t length = 16 + SpellRand(a[arc::kBand] / 100 + f / 2);
            const int d = SpellRand(3599);
            for (int i = 0; i < 8; ++i)
                if (SpellInt* r = queuedskills::SpawnRay(*this, kShortFirst, kShortEnd, cx, cy)) {
                    r[kRadius] = int64_t{s - 10 + SpellRand(20)} * 100;
                    r[kLength] = length - 12 + SpellRand(24);
                    r[kWidth] = 5 + SpellRand(120);
                    // Angles here are in tenths of a degree. The eight rays of a group share d and
                    // differ from it by at most 3 degrees, so they form a bundle.
                    r[kAngle] = d - 30 + SpellRand(60);
                    r[kDivisor] = 106 + SpellRand(10);
                    r[kAlpha] = 300 + SpellRand(300);
                    r[kRadialSpeed] = 1200 + SpellRand(1200);
                    r[kLengthPercent] = 76 + SpellRand(12);
                }
        }
        for (int g = 0; g < 4; ++g) {
            const int s = 200 + SpellRand(50);
            const int64_t length = 24 + SpellRand(a[arc::kBand] / 60 + f / 2);
            const int d = SpellRand(3599);
            for (int i = 0; i < 3; ++i)
                if (SpellInt* r = queuedskills::SpawnRay(*this, kLongFirst, kLongEnd, cx, cy)) {
                    r[kRadius] = int64_t{s - 10 + SpellRand(20)} * 100;
                    r[kLength] = length - 22 + SpellRand(44);
                    r[kWidth] = 100 + SpellRand(1500);
                    r[kAngle] = d - 30 + SpellRand(60);
                    r[kDivisor] = 80 - SpellRand(20);
                    r[kAlpha] = 300 + SpellRand(300);
                    r[kRadialSpeed] = 1200 + SpellRand(2400);
                    r[kLengthPercent] = 90 + SpellRand(12);
                }
        }
    }

    void Trails() {
        ForEachLive(kTrailFirst, kTrailEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            Corners c;
            for (int i = 0; i < 8; ++i)
                c[i] = r[trail::kCorners + i];
            BlendAdd(r[trail::kAlpha]);
            Quad(c);
            ++r[PARTICLE_AGE];
            r[trail::kAlpha] += r[trail::kAlphaStep];
            if (r[trail::kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        BlendNone();
    }
    void Sparks() {
        using namespace mote;
        ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double scale = Real(r[kScale]), rotation = Tenths(Real(r[kRotation]));
            BlendAdd(255);
            DrawRotatedAt(*this, r, scale / 2000.0, 0, 1);
            DrawRotatedAt(*this, r, scale / 800.0, rotation, 2);
            DrawRotatedAt(*this, r, scale / 1000.0, rotation, 3);
            BlendNone();
            queuedskills::MoveMote(r);
            queuedskills::ShrinkMote(r, 3);
        });
    }
    // Splashes grow (their divisor is below 100) and fade, then stay invisible.
    void Splashes() {
        using namespace mote;
        ForEachLive(kSplashFirst, kSplashEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            BlendAdd(r[kAlpha]);
            DrawRotatedAt(*this, r, Real(r[kScale]) / 800.0, Tenths(Real(r[kRotation])),
                          30 + static_cast<int>(r[kImage] != 0));
            queuedskills::MoveMote(r);
            queuedskills::ShrinkMote(r, 3);
            r[kAlpha] += r[kAlphaStep];
            if (r[kAlpha] < 0) r[kAlphaStep] = 0;
        });
        BlendNone();
    }
};

} // namespace spell01709

// The caller owns the spell through the base class pointer.
std::unique_ptr<CSpell> MakeSpell_01709(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01709::CSpell_01709>(spellId, param, battle);
}
