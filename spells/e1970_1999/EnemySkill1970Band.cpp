/*
 * DrawSkill layers a glow, the strike point, flares, streaks, embers and the arc band, then the
 * effects they have spawned, and last the white flashes. Streaks cross the screen and drop embers,
 * while the band, started on frame 34, sheds sparks and bursts according to its counter in element
 * 15. All of them are records in one particle pool, with their age in element 0 and a slot free at
 * 0. The style passed at construction switches parts on and sets sizes and colours. Embers from
 * streaks are stepped in the same frame, but those from the band wait for the next, because
 * UpdateEmbers runs between the two.
 */
#include "spells/e1970_1999/EnemySkill1970Band.h"

#include "platform/plat.h"
#include "spells/e1970_1999/EnemySkill1970Records.h"
#include "system/CGameSystem.h"

#include <algorithm>

namespace enemyskill1970 {

namespace enemyskill1970band {

using namespace records;

// The three ranges adjoin, so none can grow without moving its neighbour. UpdateStreaks also uses
// the size of the ember range, 800, as its cap.
constexpr int kEmberFirst = 4200, kEmberEnd = 5000;
constexpr int kShotFirst = 5000, kShotEnd = 5100; // the streaks across the screen
constexpr int kFlareFirst = 5100, kFlareEnd = 5500;
constexpr SweepLook kLook = {.ringScale = 9.6, .ringTurns = false, .ringImages = {12, 10}, .glowScale = 1.0};
// In hundredths of a pixel, so x = 1440. DrawStrikePoint uses that pixel value directly, and the
// two have to agree.
constexpr int kStrikeX = 144000;

// Arrival sparks and embers fly down-right unless the band's axis turns them.
int ArrivalDirection(const SpellInt* band) {
    // The axis is in hundredths of a degree, the result in tenths. The band starts with axis 0,
    // which gives 3300, or 330 degrees.
    return band[1] < 9000 || band[1] > 26999 ? 3300 : 2100;
}

// A jitter of a scale by up to `percent` percent either way.
double Jitter(int percent) {
    // Each call draws a new number, so layers of one particle flicker independently. Jitter(50)
    // lies between 0.5 and 1.5.
    return 1 + SpellRandSigned(percent) / 100.0;
}

// The clamp is done in 64 bits before narrowing, so a fade formula that leaves 0 to 255 cannot
// wrap round.
void Flash(CGameSystem& sys, int64_t alpha) {
    FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(std::clamp<int64_t>(alpha, 0, 255)));
}

} // namespace enemyskill1970band

// Needs a non-null system, which DrawSkill has checked, and is meant for frame 42 onwards, since
// its fade and growth count from there.
void BandSkill::DrawStrikePoint(int frame) {
    CGameSystem& sys = *system;
    const int64_t since = int64_t{frame} - 42;
    const double t = static_cast<double>(since);
    // The blend value is 300 on frame 42, 270 on frame 43 and 0 on frame 52.
    SpellBlend(plat::kBlendAdd, 300 - 30 * since);
    plat::SetDrawBright(style_.tint[0], style_.tint[1], style_.tint[2]);
    // Drawing the same image twice with additive blending doubles its light.
    for (int k = 0; k < 2; ++k)
        sys.DrawRotatedImage(1440, TargetCenterY(), 5.0, style_.flashAngle, images[40], 1, 0, 1);
    SpellBlend(plat::kBlendAdd, 300 - 30 * since);
    // The brightness set for the flash stays in force until it is set again, so skipping this
    // reset is what tints the rings.
    if (!style_.ringsTinted) plat::SetDrawBright(255, 255, 255);
    // Three rings around the strike point, smaller towards the right and growing with time: after
    // ten frames their scales are 14.5, 12.2 and 9.9. A third of the width in the other direction
    // and a quarter turn make them tall, narrow ellipses.
    const struct {
        int x;
        double scale;
    } rings[] = {{1152, 13 + 0.15 * t}, {1344, 11 + 0.12 * t}, {1536, 9 + 0.09 * t}};
    for (const auto& ring : rings)
        sys.DrawRotatedImageXY(ring.x, TargetCenterY(), ring.scale, ring.scale / 3, 1.5707961, images[41], 1);
}

// Two kinds of flare share one range and one update loop: ten faint ones a frame up to frame 35,
// and a larger, brighter one on even frames from 2 to 28. They differ only in their starting
// fields.
void BandSkill::UpdateFlares(int frame) {
    using namespace enemyskill1970band;
    if (frame >= 1 && frame <= 35)
        for (int k = 0; k < 10; ++k) {
            SpellInt* p = SpawnRecord(kFlareFirst, kFlareEnd);
            if (!p) break;
            p[1] = -19200;
            p[2] = int64_t{TargetCenterY()} * 100;
            // Later flares start larger: the last term adds 32 on frame 1 and 1120 on frame 35,
            // where 1000 is a scale of 1.
            p[3] = SpellRand(1200) + 400 + 32 * frame;
            p[4] = SpellRand(200) + 1;
            p[5] = SpellRand(35999);
            p[6] = SpellRandSigned(8);
            p[7] = 0;
            p[8] = 20;
            p[9] = SpellRand(100) + 50;
            p[10] = 0;
            p[11] = SpellRand(1) + 8;
            p[12] = SpellRandSigned(20);
        }
    if (frame >= 2 && frame <= 28 && frame % 2 == 0)
        if (SpellInt* p = SpawnRecord(kFlareFirst, kFlareEnd)) {
            p[1] = -19200;
            p[2] = int64_t{TargetCenterY()} * 100;
            p[3] = SpellRand(4000) + 1500;
            // This is the height as a percentage of the width. The frame term runs from -4 on
            // frame 2 to 9 on frame 28, so the sum stays above zero.
            p[4] = SpellRand(4) + 6 + (frame - 10) / 2;
            p[5] = SpellRand(35999);
            p[6] = SpellRandSigned(150);
            p[7] = 0;
            p[8] = 0;
            p[9] = SpellRand(200) + 200;
            p[10] = 0;
            p[11] = SpellRand(10) + 10;
            p[12] = SpellRandSigned(20);
        }
    CGameSystem& sys = *system;
    ForEachLive(kFlareFirst, kFlareEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        SpellBlend(plat::kBlendAdd, p[8]);
        const double scale = static_cast<double>(p[3]) / 1000.0;
        sys.DrawRotatedImageXY(SpellPixels(p[1]), SpellPixels(p[2]), scale, scale * static_cast<double>(p[4]) / 100.0,
                               Hundredths(p[5]), images[60], 1);
        ++p[0];
        p[5] += p[6];
        p[3] += p[12];
        // Element 10 is the fade direction. The blend value climbs by element 11 until it reaches
        // the peak in element 9, then falls by the same step: with a step of 10 and a peak of 200
        // it rises for 20 frames from 0 and the slot is freed 21 frames later.
        if (p[10] == 0)
            p[8] += p[11];
        else
            p[8] -= p[11];
        if (p[8] >= p[9]) p[10] = 1;
        if (p[8] < 0) p[0] = 0;
    });
}

// Drops one ember within 20 pixels of the streak's position, or nothing if the range is full.
void BandSkill::SpawnStreakEmber(const SpellInt* s) {
    using namespace enemyskill1970band;
    SpellInt* p = SpawnRecord(kEmberFirst, kEmberEnd);
    if (!p) return;
    p[1] = s[1] + SpellRandSigned(2000);
    p[2] = s[2] + SpellRandSigned(2000);
    p[3] = SpellRand(2000);
    p[4] = SpellRand(15) + 115;
    p[5] = s[5] + SpellRandSigned(3599);
    p[6] = 0;
    p[7] = SpellRand(200) + 50;
    // A few embers are made much larger: a size of 100 becomes 500.
    if (SpellRand(15) == 0) p[7] = p[7] * 3 + 200;
    p[8] = 0;
    p[9] = SpellRand(10) + 115;
    p[10] = 0;
    p[11] = SpellRand(750) + 250;
    // The blend value falls by 50 a frame and the ember dies below 0, so a start of 250 lasts six
    // updates and 1000 lasts twenty-one.
    p[12] = -50;
}

// Starts a streak on even frames from 4 to 32, then draws, moves and ages the live ones, each
// dropping its children from its new position.
void BandSkill::UpdateStreaks(int frame) {
    using namespace enemyskill1970band;
    if (frame >= 4 && frame <= 32 && frame % 2 == 0)
        if (SpellInt* p = SpawnRecord(kShotFirst, kShotEnd)) {
            // Streaks start 256 to 640 pixels left of the screen and fly in.
            p[1] = (SpellRand(384) - 640) * 100;
            p[2] = int64_t{TargetCenterY()} * 100 + SpellRandSigned(24000);
            p[3] = SpellRand(12000) + 8000;
            p[4] = 88;
            p[5] = SpellRandSigned(4500);
            p[6] = p[5] < 0 ? 100 : -100;
            // The turn is opposite in sign to the heading, so a streak bends back towards the
            // horizontal by one degree a frame.
            p[7] = 0;
            p[8] = SpellRand(2400) + 1200;
            p[9] = 96;
            p[10] = SpellRand(35999);
            p[11] = SpellRand(360) + 120;
            p[12] = 0;
            p[13] = 30;
        }
    CGameSystem& sys = *system;
    ForEachLive(kShotFirst, kShotEnd, SPELL_PARTICLE_INTS, [&](SpellInt* s) {
        const int x = SpellPixels(s[1]), y = SpellPixels(s[2]);
        const double angle = Hundredths(s[10]), scale = static_cast<double>(s[8]);
        SpellBlend(plat::kBlendAdd, s[12] / 2);
        sys.DrawRotatedImage(x, y, scale / 1000.0 * Jitter(50), angle, images[1], 1, 0, 1);
        // Aging streaks draw their core at the full blend value and size; the others use half the
        // value and two thirds of the size.
        if (style_.agingStreaks) {
            SpellBlend(plat::kBlendAlpha, s[12]);
            sys.DrawRotatedImage(x, y, scale / 1000.0 * Jitter(50), angle, images[50], 1, 0, 1);
        } else {
            SpellBlend(plat::kBlendAlpha, s[12] / 2);
            sys.DrawRotatedImage(x, y, scale / 1500.0 * Jitter(50), angle, images[50], 1, 0, 1);
        }
        SpellBlend(plat::kBlendAdd, s[12]);
        sys.DrawRotatedImage(x, y, scale / 1000.0 * Jitter(50), angle, images[50], 1, 0, 1);

        ++s[0];
        const double direction = Hundredths(s[5]);
        s[1] += PolarX(s[3], direction);
        s[2] += PolarY(s[3], direction);
        s[3] = ScaleDiv(s[3], s[4], 100);
        // Until age 15 the 88 percent drag slows the streak. After that a push grows with the
        // square of the age, adding 0 at age 16, 33 at 17 and 132 at 18.
        if (s[0] > 15) {
            // Held to a bound the square cannot overflow: the streak leaves the screen long before.
            const int64_t late = std::min<int64_t>(s[0] - 16, 1000000);
            s[3] += late * late * 33;
        }
        // From frame 42 all live streaks are also driven on by the skill's own clock: 1000 on
        // frame 42 and 3000 on frame 50.
        if (frame >= 42) s[3] += int64_t{250} * frame - 9500;
        s[5] += s[6];
        s[6] += s[7];
        s[8] = ScaleDiv(s[8], s[9], 100);
        s[10] += s[11];
        s[12] += s[13];
        // Only passing the right side ends a streak. Until then it keeps its slot and goes on
        // shedding.
        if (s[1] / 100 > 2303) s[0] = 0;

        // Its children, from where it is now, also on the frame it has just gone.
        if (style_.agingStreaks) {
            // The age reads 0 on the frame the streak has just gone.
            const int64_t embers = s[0] < 16 ? 1 : std::min<int64_t>(s[0] - 14, kEmberEnd - kEmberFirst);
            for (int64_t k = 0; k < embers; ++k)
                SpawnStreakEmber(s);
            // Leaves the callback for this streak only, skipping the single ember and the sparks
            // of the other style.
            return;
        }
        SpawnStreakEmber(s);
        for (int k = 0; k < 2; ++k) {
            SpellInt* p = SpawnRecord(kSparkFirst, kSparkEnd);
            if (!p) break;
            p[1] = s[1] + SpellRandSigned(2000);
            p[2] = s[2] + SpellRandSigned(2000);
            p[3] = ScaleDiv(s[5] / 3, SpellRand(100), 100);
            p[4] = SpellRand(10) + 110;
            p[5] = s[5] / 10;
            p[6] = SpellRand(3599);
            p[7] = int64_t{ScaleDiv(s[8] / 5, SpellRand(100), 100)} + 40;
            p[8] = SpellRand(30) + 10;
            p[9] = SpellRand(4) + 108;
            p[10] = 0;
        }
    });
}

// Draws a wide, dim glow and a smaller, brighter core per ember, then moves and shrinks it. An
// ember ends when its size drops below 10 or its blend value below 0, whichever comes first.
void BandSkill::UpdateEmbers() {
    using namespace enemyskill1970band;
    CGameSystem& sys = *system;
    ForEachLive(kEmberFirst, kEmberEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
        const int x = SpellPixels(p[1]), y = SpellPixels(p[2]);
        const double angle = Tenths(p[6]), size = static_cast<double>(p[7]);
        SpellBlend(plat::kBlendAdd, p[11] / 4);
        sys.DrawRotatedImage(x, y, size / 500.0 * Jitter(10), angle, images[31], 1, 0, 1);
        SpellBlend(plat::kBlendAdd, SpellRandSigned(40) + p[11]);
        sys.DrawRotatedImage(x, y, size / 1000.0 * Jitter(10), angle, images[30], 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        ++p[0];
        Fly(p);
        // Elements set to 115 to 125 here divide the size each frame: with 125, a size of 100
        // becomes 80.
        p[7] = ScaleDiv(p[7], 100, p[9]);
        if (p[7] < 10) p[0] = 0;
        p[6] += p[8];
        p[11] += p[12];
        if (p[11] < 0) p[0] = 0;
    });
}

// Throws sparks and embers from the strike point on one frame of the band's arrival. Spark speed
// and size scale with the band's current thickness, so they weaken as it thins.
void BandSkill::SpawnArrival(const SpellInt* b) {
    using namespace enemyskill1970band;
    for (int k = 0; k < 8; ++k) {
        SpellInt* p = SpawnRecord(kSparkFirst, kSparkEnd);
        // Ends only the spark loop, so a full spark range does not hold back the embers.
        if (!p) break;
        p[1] = b[9] + SpellRandSigned(2000);
        p[2] = b[10] + SpellRandSigned(2000);
        p[3] = int64_t{SpellRand(b[7] * 3)} + 500;
        p[4] = SpellRand(15) + 115;
        p[5] = ArrivalDirection(b) + SpellRandSigned(450);
        p[6] = SpellRand(3599);
        p[7] = int64_t{SpellRand(b[7] * 3 / 2)} + 100;
        p[8] = SpellRand(100) + 20;
        p[9] = SpellRand(8) + 110;
        p[10] = 20 - SpellRand(40);
    }
    for (int k = 0; k < 4; ++k) {
        SpellInt* p = SpawnRecord(kEmberFirst, kEmberEnd);
        if (!p) break;
        p[1] = b[9] + SpellRandSigned(2000);
        p[2] = b[10] + SpellRandSigned(2000);
        p[3] = SpellRand(10000);
        p[4] = SpellRand(15) + 115;
        p[5] = ArrivalDirection(b) + SpellRandSigned(600);
        if (SpellRand(4) == 0) p[5] = SpellRandSigned(3599);
        p[6] = 0;
        p[7] = SpellRand(1200) + 80;
        p[8] = 0;
        p[9] = SpellRand(10) + 115;
        p[10] = 0;
        p[11] = SpellRand(250) + 500;
        p[12] = -20;
    }
}

// Creates the band on frame 34, then draws and steps it. The effects after UpdateSweep read the
// new counter and sizes, also on the frame in which the band is freed.
void BandSkill::UpdateBand(int frame) {
    using namespace enemyskill1970band;
    if (frame == 34)
        if (SpellInt* b = SpawnRecord(kSweepFirst, kSweepEnd)) {
            b[1] = 0;
            b[2] = 0;
            b[9] = kStrikeX;
            b[10] = int64_t{TargetCenterY()} * 100;
            b[14] = style_.arrivalRadius;
            // With axis 0 the start is the strike point plus the arrival radius along x alone,
            // with no change in y.
            b[3] = b[9] + b[14];
            b[4] = b[10];
            b[5] = style_.innerRadius;
            b[6] = 66;
            b[7] = style_.thickness;
            b[8] = 2000;
            b[11] = 800;
            b[12] = -40;
            b[13] = 400;
            b[15] = 0;
            // The pause length travels in the record and reaches HitStop when the counter is 8.
            b[16] = style_.pauseMs;
        }
    const int width = SweepImageWidth(*this);
    for (int i = kSweepFirst; i < kSweepEnd; ++i) {
        SpellInt* b = Particle(i);
        if (b[0] < 1) continue;
        const Corners c = SweepCorners(b, width);
        DrawSweepBody(*this, b, c, kLook);
        UpdateSweep(b);
        HitStop(static_cast<int>(b[15]), 8, 8, static_cast<int>(b[16]));
        if (b[7] > 100) {
            SpawnAfterimage(*this, b, c);
            for (int k = 0; k < style_.emissionSparks; ++k) {
                SpellInt* p = SpawnRecord(kSparkFirst, kSparkEnd);
                if (!p) break;
                p[1] = (int64_t{c.x[1]} + c.x[2]) / 2 + SpellRandSigned(b[5] / 2);
                p[2] = (int64_t{c.y[1]} + c.y[2]) / 2 + SpellRandSigned(b[5] / 2);
                p[3] = ScaleDiv(b[5] / 3, SpellRand(100), 100);
                p[4] = SpellRand(10) + 110;
                p[5] = b[1] / 10;
                p[6] = SpellRand(3599);
                p[7] = int64_t{ScaleDiv(b[5] / 5, SpellRand(100), 100)} + style_.emissionSizeBase;
                p[8] = SpellRand(30) + 10;
                p[9] = SpellRand(4) + 108;
                p[10] = 0;
            }
        }
        if (b[15] == 5 || b[15] == 6) {
            // Thickness and time both raise these last arguments: a thickness of 3000 on frame 40
            // gives 30 + 8 = 38 for the rays and 50 + 20 = 70 for the streaks.
            SpawnRays(*this, b[9], b[10], 10, 8, b[7] / 100 + frame / 5);
            SpawnStreaks(*this, b[9], b[10], 4, 3, b[7] / 60 + frame / 2);
        }
        if (b[15] >= 1 && b[15] <= 4) SpawnArrival(b);
    }
}

void BandSkill::DrawSkill(int frame) {
    using namespace enemyskill1970band;
    if (!system) return;
    CGameSystem& sys = *system;
    const int64_t f = frame;
    // The glow rises by a fixed step up to the peak frame, restarts at 300 on the frame after it
    // and loses 10 a frame, reaching 0 31 frames after the peak.
    SpellBlend(plat::kBlendAdd,
               f <= style_.glowPeakFrame ? style_.glowStep * f : 300 - 10 * (f - style_.glowPeakFrame - 1));
    plat::SetDrawBright(255, 255, 255);
    sys.DrawRotatedImage(192, TargetCenterY(), 4 + 0.4 * static_cast<double>(f), 0, images[1], 1, 0, 1);
    if (frame >= 42) DrawStrikePoint(frame);
    if (style_.flares) UpdateFlares(frame);
    UpdateStreaks(frame);
    UpdateEmbers();
    UpdateBand(frame);
    // The burst centres march right, at x = 320, 720 and 1120 before a jitter of up to 160 pixels.
    // The centre is drawn anew for the streaks, so they do not sit exactly on the rays.
    if (style_.frameBursts && (frame == 36 || frame == 38 || frame == 40)) {
        const auto centre = [&](int64_t* x, int64_t* y) {
            *x = 32000 + 20000 * (f - 36) + SpellRandSigned(16000);
            *y = int64_t{TargetCenterY()} * 100 + SpellRandSigned(16000);
        };
        int64_t x = 0, y = 0;
        centre(&x, &y);
        SpawnRays(*this, x, y, 10, 8, 10 + frame / 5);
        centre(&x, &y);
        SpawnStreaks(*this, x, y, 4, 3, 15 + frame / 2);
    }
    UpdateAfterimages(*this);
    UpdateSparks(*this);
    UpdateRays(*this, 20, 21);
    // The qualifier is needed because the member function of the same name hides the shared one.
    records::UpdateStreaks(*this, 20);
    // A sawtooth of eight frames: 80 on frame 5 down to 10 on frame 12, then 80 again on frame 13.
    if (frame >= 5 && frame <= 27) Flash(sys, 80 - 10 * ((frame - 5) % 8));
    // Falls from 120 on frame 42 to 8 on frame 56.
    if (frame >= 42 && frame <= 56) Flash(sys, 456 - 8 * f);
}

} // namespace enemyskill1970
