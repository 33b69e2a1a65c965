/*
 * Plays a spell in which fans of light sweep onto points near the target and break up there.
 * DrawSkill is the entry for a frame: it spawns what is due and runs the updates, which draw and
 * advance the live records. A fan is one sweep record whose field 15 starts at 0 and later picks
 * its stage; UpdateFans reads it to spawn sparks, glows, rays and streaks into other records.
 * FanStyle selects the variant, and several sizes also depend on the current frame.
 */
#include "spells/e1970_1999/EnemySkill1979Fans.h"

#include "platform/plat.h"
#include "spells/e1970_1999/EnemySkill1970Records.h"
#include "spells/e1970_1999/EnemySkill1979Bursts.h"
#include "system/CGameSystem.h"

#include <algorithm>

namespace enemyskill1970 {

namespace enemyskill1979fans {

using namespace records;

// The glows begin right behind the converging lines, which use 4000-4199. A lower first index
// would hand line records to the glow update.
constexpr int kGlowFirst = 4200, kGlowEnd = 5000;
constexpr SweepLook kLook = {.ringScale = 9.6, .ringTurns = false, .ringImages = {12, 10}, .glowScale = 1.0};

// The base direction of a fan's bursts and glows: up-left for a fan lying on the left of its point, else up-right.
int BurstDirection(const SpellInt* fan) {
    // Takes 1/100 degree and returns 1/10 degree: a fan at 18000 gets 2100. Angles from SpawnFan
    // may pass a full turn, up to nearly 45000 for odd records, and still count as right here.
    return fan[1] >= 9000 && fan[1] < 27000 ? 2100 : 3300;
}

void WhiteFlash(CGameSystem& sys, int64_t param) {
    FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(std::clamp<int64_t>(param, 0, 255)));
}

} // namespace enemyskill1979fans

void FanSkill::DrawBigBurst(int frame) {
    CGameSystem& sys = *system;
    const int x = TargetCenterX(), y = TargetCenterY();
    // Counted from frame 52, on which DrawSkill first calls this. The green part falls from 300 to
    // 0 at k = 10, the white part from 200 to 0 at k = 25.
    const int64_t k = int64_t{frame} - 52;
    SpellBlend(plat::kBlendAdd, 300 - 30 * k);
    plat::SetDrawBright(64, 255, 128);
    for (int i = 0; i < 2; ++i)
        sys.DrawRotatedImage(x, y, 5.0, 0, images[40], 1, 0, 1);
    SpellBlend(plat::kBlendAdd, 200 - 8 * k);
    // The draw brightness stays in force until it is set again, so the green tint must be undone
    // before the remaining images.
    plat::SetDrawBright(255, 255, 255);
    sys.DrawRotatedImageXY(x, y, 5.0, 5.0 / 3.0, 0, images[1], 1);
    sys.DrawRotatedImageXY(x, y, 1.0, 1.0 / 3.0, 0, images[1], 1);
    SpellBlend(plat::kBlendAdd, 300 - 30 * k);
    const double s = 13 + 0.15 * static_cast<double>(k);
    sys.DrawRotatedImageXY(x, y, s, s / 3, 0, images[41], 1);
}

void FanSkill::UpdateGlows() {
    using namespace enemyskill1979fans;
    records::UpdateStarGlows(*this, kGlowFirst, kGlowEnd);
}

void FanSkill::SpawnFan(bool large) {
    using namespace enemyskill1979fans;
    int index = -1;
    // The index is needed only for its parity, which picks the side when the style alternates.
    SpellInt* a = SpawnRecord(kSweepFirst, kSweepEnd, SPELL_PARTICLE_INTS, &index);
    if (!a) return;
    if (large)
        a[1] = 10500;
    else if (style_.alternateSides)
        a[1] = 9000 + SpellRand(18000) + 18000 * (index % 2);
    else
        a[1] = SpellRand(35999);
    a[2] = 0;
    if (large) {
        a[9] = int64_t{TargetCenterX()} * 100;
        a[10] = int64_t{TargetCenterY()} * 100;
    } else {
        a[9] = int64_t{TargetCenterX()} * 100 + SpellRandSigned(6000);
        a[10] = int64_t{TargetCenterY()} * 100 + SpellRandSigned(6000);
    }
    // The origin lies 240 pixels from the end point, or 400 for the large fan; field 5 starts at
    // ten times this in both cases.
    a[14] = large ? 40000 : 24000;
    // The end point is chosen first and the origin set off from it along the axis, so the fan
    // meets its point at any angle: 18000 puts the origin straight to the left.
    const double axis = Hundredths(a[1]);
    a[3] = a[9] + PolarX(a[14], axis);
    a[4] = a[10] + PolarY(a[14], axis);
    a[5] = large ? 400000 : 240000;
    a[6] = 70;
    a[7] = large ? 72000 : 50000;
    a[8] = large ? 6600 : style_.halfSpread;
    a[11] = large ? 800 : 600;
    a[12] = -40;
    a[13] = large ? 400 : 300;
    a[15] = 0;
    // UpdateFans reads field 16 only when the style has no fixed stop, so it is filled only then.
    if (style_.fixedStopMs == 0) a[16] = 35;
}

void FanSkill::SpawnArrival(const SpellInt* a, int frame) {
    using namespace enemyskill1979fans;
    // Held in 64 bits so that the multiplications below have room. UpdateFans calls this after the
    // sweep's update, so it is the already updated length.
    const int64_t length = a[7];
    for (int i = 0; i < 8; ++i) {
        SpellInt* p = SpawnRecord(kSparkFirst, kSparkEnd);
        // Leaves only this loop: with the spark range full, the glows below still get their
        // chance.
        if (!p) break;
        p[1] = a[9] + SpellRandSigned(2000);
        p[2] = a[10] + SpellRandSigned(2000);
        p[3] = 500 + SpellRand(style_.fanSizedBursts ? length * 3 : 10000);
        p[4] = 115 + SpellRand(15);
        p[5] = BurstDirection(a) + SpellRandSigned(450);
        p[6] = SpellRand(3599);
        p[7] = 100 + SpellRand(style_.fanSizedBursts ? length * 3 / 2 : 3500);
        p[8] = 20 + SpellRand(100);
        p[9] = (style_.fanSizedBursts ? 110 : 112) + SpellRand(8);
        p[10] = 20 - SpellRand(40);
    }
    for (int i = 0; i < 4; ++i) {
        SpellInt* p = SpawnRecord(kGlowFirst, kGlowEnd);
        if (!p) break;
        p[1] = a[9] + SpellRandSigned(2000);
        p[2] = a[10] + SpellRandSigned(2000);
        p[3] = SpellRand(10000);
        p[4] = 115 + SpellRand(15);
        p[5] = BurstDirection(a) + SpellRandSigned(600);
        // About one glow in four drops the fan's side and flies off in any direction.
        if (SpellRand(4) == 0) p[5] = SpellRandSigned(3599);
        p[6] = 0;
        p[7] = 80 + SpellRand(1200);
        p[8] = 0;
        // With growing divisors the base is 114 on frame 40 and reaches the other style's 115 on
        // frame 50.
        p[9] = style_.growingDivisors ? 110 + frame / 10 + SpellRand(5) : 115 + SpellRand(10);
        p[10] = 0;
        p[11] = 500 + SpellRand(250);
        p[12] = -20;
    }
}

void FanSkill::UpdateFans(int frame) {
    using namespace enemyskill1979fans;
    const int width = SweepImageWidth(*this);
    for (int i = kSweepFirst; i < kSweepEnd; ++i) {
        SpellInt* a = Particle(i);
        if (a[0] < 1) continue;
        // Taken before UpdateSweep changes the fan, so the afterimage and the trail sparks sit on
        // the body as drawn this frame.
        const Corners c = SweepCorners(a, width);
        DrawSweepBody(*this, a, c, kLook);
        UpdateSweep(a);

        // The rest runs on the updated fields, also for a fan just freed.
        HitStop(static_cast<int>(a[15]), 8, 8, style_.fixedStopMs > 0 ? style_.fixedStopMs : static_cast<int>(a[16]));
        if (a[7] > 100) {
            SpawnAfterimage(*this, a, c);
            // Scatter, speed and size of the trail follow the updated field 5: r = 30000 scatters
            // the sparks by up to 15000 and keeps their speed at or below 10000.
            const int64_t r = a[5];
            for (int k = 0; k < 8; ++k) {
                SpellInt* p = SpawnRecord(kSparkFirst, kSparkEnd);
                if (!p) break;
                p[1] = (int64_t{c.x[1]} + c.x[2]) / 2 + SpellRandSigned(r / 2);
                p[2] = (int64_t{c.y[1]} + c.y[2]) / 2 + SpellRandSigned(r / 2);
                p[3] = ScaleDiv(r / 3, SpellRand(100), 100);
                p[4] = 112 + SpellRand(12);
                p[5] = a[1] / 10;
                p[6] = SpellRand(3599);
                p[7] = int64_t{ScaleDiv(r / 5, SpellRand(100), 100)} + 160;
                p[8] = 10 + SpellRand(30);
                p[9] = (style_.growingDivisors ? 104 + frame / 10 : 108) + SpellRand(4);
                p[10] = 0;
            }
        }
        // Two frames, directly after the four that call SpawnArrival, each asking for 80 rays and
        // 12 streaks. With fan-sized bursts, a length of 3000 on frame 50 gives width ranges of 30
        // + 10 = 40 and 50 + 25 = 75.
        if (a[15] == 5 || a[15] == 6) {
            const int64_t rayWidth = style_.fanSizedBursts ? a[7] / 100 + frame / 5 : 4;
            const int64_t streakWidth = style_.fanSizedBursts ? a[7] / 60 + frame / 2 : 6;
            SpawnRays(*this, a[9], a[10], 10, 8, rayWidth);
            SpawnStreaks(*this, a[9], a[10], 4, 3, streakWidth);
        }
        if (a[15] >= 1 && a[15] <= 4) SpawnArrival(a, frame);
    }
}

void FanSkill::DrawSkill(int frame) {
    using namespace enemyskill1979fans;
    // The methods called below use system without a check of their own.
    if (!system) return;
    CGameSystem& sys = *system;
    const int64_t f = frame;
    if (style_.finale && frame >= 52) DrawBigBurst(frame);
    // On frame 31 the ring parameter is 380 - 372 = 8; frame 32 would make it negative.
    if (frame >= 0 && frame < 32) bursts::DrawCentreRings(*this, frame, 380, 11.0);
    // Runs before UpdateFans, so glows spawned by a fan on this frame first appear on the next.
    // Sparks, rays and streaks are updated after the fans and show at once.
    UpdateGlows();
    bursts::UpdateConvergingLines(*this, frame, style_.lineLastFrame);
    // The lower bound keeps out frame 0, which is a multiple of any interval. A fan spawned here
    // is drawn by UpdateFans on the same frame.
    if (frame >= 1 && frame <= style_.fanLast && frame % style_.fanEvery == 0) SpawnFan(false);
    if (style_.finale && frame == 44) SpawnFan(true);
    UpdateFans(frame);
    UpdateAfterimages(*this);
    UpdateSparks(*this);
    UpdateRays(*this, 20, 21);
    UpdateStreaks(*this, 20);
    // A saw of eight frames: 80, 70 and so on down to 10, then 80 again.
    if (frame >= style_.flickerFirst && frame <= style_.flickerLast)
        WhiteFlash(sys, 80 - 10 * ((f - style_.flickerFirst) % 8));
    // Falls from 120 on frame 52 to 8 on frame 66; one frame more would give 0.
    if (style_.finale && frame >= 52 && frame <= 66) WhiteFlash(sys, 120 - 8 * (f - 52));
}

} // namespace enemyskill1970
