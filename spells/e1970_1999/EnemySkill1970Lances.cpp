/*
 * Runs a skill made of lances: DrawSkill launches the lances due on the current frame, then moves
 * and draws everything still alive. A lance is one sweep record shrinking toward an anchor beyond
 * the target. Once its near edge has passed the target, the closed-frame count s[15] starts and
 * times glints, rays or burst, hit stop and spear. UpdateLances draws a lance, ages it, then hands
 * the new fields to EmitOwn or EmitFramework as style_.frameworkParticles decides. The emitters
 * only fill record ranges, so DrawSkill has to run the matching update functions afterwards.
 */
#include "spells/e1970_1999/EnemySkill1970Lances.h"

#include "platform/plat.h"
#include "spells/e1970_1999/EnemySkill1970Records.h"
#include "system/CGameSystem.h"

#include <algorithm>

namespace enemyskill1970 {

namespace enemyskill1970lances {

using namespace records;

constexpr SweepLook kLook = {.ringScale = 8.8, .ringTurns = true, .ringImages = {21, 20}, .glowScale = 1.5};
// Both ranges start above the sweep, afterimage, spark, ray and streak ranges, which end at 3000.
// An overlap would make one update function read fields laid out for another kind of record.
constexpr int kBurstFirst = 6000, kBurstEnd = 8000;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

// Glints fly up-left off a lance coming from below-left of the target, else up-right (in 1/10 degree).
int GlintDirection(const SpellInt* lance) {
    // An axis from 9000 to 26999 puts the anchor in the left half. Of the axes Launch derives from
    // the index, 15000 gives 2100, while 3000 and 27000 give 3300, since the upper bound is
    // exclusive.
    return lance[1] >= 9000 && lance[1] < 27000 ? 2100 : 3300;
}

void Flash(CGameSystem& sys, int64_t alpha) {
    FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(std::clamp<int64_t>(alpha, 0, 255)));
}

} // namespace enemyskill1970lances

// A launch is dropped silently when the sweep range is full. The distance has to be above 0: the
// near distance shrinks toward 0 but not below it, so with 0 the lance would never close and never
// be freed.
void LanceSkill::Launch(const LanceLaunch& launch) {
    using namespace enemyskill1970lances;
    int index = -1;
    SpellInt* s = SpawnRecord(kSweepFirst, kSweepEnd, SPELL_PARTICLE_INTS, &index);
    if (!s) return;
    // Without a given direction the lances stand 120 degrees apart: index 1 gives 3000, index 2
    // gives 15000 and index 3 gives 27000.
    s[1] = launch.direction >= 0 ? launch.direction : 12000 * index - 9000;
    s[2] = 0;
    s[9] = int64_t{TargetCenterX()} * 100;
    s[10] = int64_t{TargetCenterY()} * 100;
    s[14] = launch.distance;
    const double direction = Hundredths(s[1]);
    s[3] = s[9] + PolarX(s[14], direction);
    s[4] = s[10] + PolarY(s[14], direction);
    // Near distance and length keep 66 percent per update: 300000, 198000, 130680 and so on. With
    // a launch distance of 150000 the second update closes the lance.
    s[5] = 300000;
    s[6] = 66;
    s[7] = 80000;
    s[8] = launch.halfSpread;
    s[11] = 800;
    // The body's blend drops below 0 on the 21st update. The glow loses 10 only on closed updates
    // and needs 41 of them, so it decides when the record is freed.
    s[12] = -40;
    s[13] = 400;
    s[15] = 0;
    s[16] = launch.hitStopMs;
    s[17] = launch.spearOffset;
}

// Sparks take directions in 1/10 degree, hence the axis divided by 10. The point p2 is the middle
// of the lance's outer edge, its trailing end.
void LanceSkill::EmitOwn(const SpellInt* s, int p2x, int p2y, int frame) {
    using namespace enemyskill1970lances;
    const int64_t n = s[5];
    // Tail sparks scatter over half the near distance to each side and start at 10 to 99 percent
    // of that half as speed, so they tighten and slow as the lance closes in.
    if (s[7] > 100)
        for (int k = 0; k < 24; ++k) {
            SpellInt* p = SpawnRecord(kSparkFirst, kSparkEnd);
            if (!p) break;
            p[1] = int64_t{p2x} + SpellRandSigned(n / 2);
            p[2] = int64_t{p2y} + SpellRandSigned(n / 2);
            p[3] = ScaleDiv(n / 2, SpellRand(90) + 10, 100);
            p[4] = 110 + SpellRand(10);
            p[5] = s[1] / 10;
            p[6] = SpellRand(3599);
            p[7] = int64_t{ScaleDiv(n / 5, SpellRand(100), 100)} + 40;
            p[8] = 10 + SpellRand(30);
            p[9] = 110 + SpellRand(4);
            p[10] = 0;
        }
    // Two frames of rays and streaks follow once the glints have stopped. Their random width grows
    // with the remaining length and the frame: length 1200 on frame 30 gives 12 + 15 = 27 for rays
    // and 20 + 15 = 35 for streaks.
    if (s[15] == 5 || s[15] == 6) {
        SpawnRays(*this, s[9], s[10], 12, 8, s[7] / 100 + frame / 2);
        SpawnStreaks(*this, s[9], s[10], 5, 4, s[7] / 60 + frame / 2);
    }
    if (s[15] >= 1 && s[15] <= 4)
        for (int k = 0; k < 16; ++k) {
            SpellInt* p = SpawnRecord(kSparkFirst, kSparkEnd);
            if (!p) break;
            p[1] = s[9] + SpellRandSigned(2000);
            p[2] = s[10] + SpellRandSigned(2000);
            p[3] = int64_t{SpellRand(s[7] * 3)} + 500;
            p[4] = 115 + SpellRand(15);
            p[5] = GlintDirection(s) + SpellRandSigned(450);
            p[6] = SpellRand(3599);
            p[7] = int64_t{SpellRand(s[7] / 3 * 2)} + 100;
            p[8] = 20 + SpellRand(100);
            p[9] = 118 + SpellRand(8);
            p[10] = 20 - SpellRand(40);
        }
}

// Mirrors the stages of EmitOwn, but glows take 1/100 degree: the axis goes in unscaled and
// GlintDirection is multiplied by 10.
void LanceSkill::EmitFramework(const SpellInt* s, int p2x, int p2y) {
    using namespace enemyskill1970lances;
    const int64_t n = s[5];
    if (s[7] > 100)
        for (int k = 0; k < 24; ++k)
            SpawnGlow(*this, kGlowFirst, kGlowEnd,
                      GlowSpawn{.x = int64_t{p2x} + SpellRandSigned(n / 2),
                                .y = int64_t{p2y} + SpellRandSigned(n / 2),
                                .speed = ScaleDiv(n / 2, SpellRand(90) + 10, 100),
                                .speedDivisor = 110 + SpellRand(10),
                                .direction = static_cast<int>(s[1]),
                                .directionStep = SpellRandSigned(100),
                                .rotation = SpellRand(35999),
                                .rotationStep = 100 + SpellRand(400),
                                .scale = SaturateInt(int64_t{ScaleDiv(n / 5, SpellRand(100), 100)} + 40),
                                .scaleDivisor = 110 + SpellRand(5),
                                .alpha = 255,
                                .alphaStep = 0,
                                .image = 1});
    if (s[15] == 5 || s[15] == 6)
        SpawnBurst(kBurstFirst, kBurstEnd, static_cast<int>(s[9]), static_cast<int>(s[10]), 160, 20, 1200, 16, 12, 6, 5,
                   420, -30, 560, -30, 10);
    if (s[15] >= 1 && s[15] <= 4)
        for (int k = 0; k < 16; ++k)
            SpawnGlow(*this, kGlowFirst, kGlowEnd,
                      GlowSpawn{.x = s[9] + SpellRandSigned(2000),
                                .y = s[10] + SpellRandSigned(2000),
                                .speed = ScaleDiv(n / 2, SpellRand(90) + 10, 100),
                                .speedDivisor = 115 + SpellRand(15),
                                .direction = GlintDirection(s) * 10 + SpellRandSigned(4500),
                                .directionStep = SpellRandSigned(200),
                                .rotation = SpellRand(35999),
                                .rotationStep = 100 + SpellRand(400),
                                .scale = SpellRand(s[7] / 3 * 2) + 100,
                                .scaleDivisor = 118 + SpellRand(8),
                                .alpha = 255,
                                .alphaStep = 0,
                                .image = 1});
}

void LanceSkill::UpdateLances(int frame) {
    using namespace enemyskill1970lances;
    CGameSystem& sys = *system;
    const int width = SweepImageWidth(*this);
    for (int i = kSweepFirst; i < kSweepEnd; ++i) {
        SpellInt* s = Particle(i);
        if (s[0] < 1) continue;
        // Taken before UpdateSweep, so the afterimage and the emission point match the lance as
        // drawn this frame, not its shrunken successor.
        const Corners c = SweepCorners(s, width);
        DrawSweepBody(*this, s, c, kLook);
        if (SweepClosed(s)) {
            // The spear flies on through the target along the lance.
            s[17] += 3000;
            const double direction = Hundredths(s[1]);
            SpellBlend(plat::kBlendAdd, 400 - 20 * s[15]);
            plat::SetDrawBright(255, 255, 255);
            sys.DrawRotatedImage(SpellPixels(s[9] + PolarX(s[17], direction)),
                                 SpellPixels(s[10] + PolarY(s[17], direction)), 1.5, direction, images[30], 1, 0, 1);
        }
        plat::SetDrawBright(255, 255, 255);
        // The update that closes the lance already sets s[15] to 1, so the stop at 8 comes seven
        // frames later. The spear, tested before this call, first shows one frame after closing.
        UpdateSweep(s);

        // The rest runs on the updated fields, also for a lance just freed.
        HitStop(static_cast<int>(s[15]), 8, 8, static_cast<int>(s[16]));
        if (s[7] > 100) SpawnAfterimage(*this, s, c);
        // The corners are saturated to int, so their sum needs 64 bits.
        const int midX = SaturateInt((int64_t{c.x[1]} + c.x[2]) / 2),
                  midY = SaturateInt((int64_t{c.y[1]} + c.y[2]) / 2);
        if (style_.frameworkParticles)
            EmitFramework(s, midX, midY);
        else
            EmitOwn(s, midX, midY, frame);
    }
}

void LanceSkill::DrawImpactPicture(int frame) {
    CGameSystem& sys = *system;
    const int x = TargetCenterX(), y = TargetCenterY();
    const int64_t since = int64_t{frame} - 40;
    // The red layer's blend value reaches 0 on frame 50, that of the white layers on frame 55.
    SpellBlend(plat::kBlendAdd, 300 - 30 * since);
    plat::SetDrawBright(255, 50, 50);
    for (int k = 0; k < 2; ++k)
        sys.DrawRotatedImage(x, y, 5.0, 3.1415922, images[40], 1, 0, 1);
    SpellBlend(plat::kBlendAdd, 450 - 30 * since);
    plat::SetDrawBright(255, 255, 255);
    for (double angle : {0.5235987, 2.6179935}) {
        sys.DrawRotatedImageXY(x, y, 9.0, 1.0, angle, images[1], 1);
        for (int k = 0; k < 2; ++k)
            sys.DrawRotatedImageXY(x, y, 7.0, 0.5, angle, images[41], 1);
    }
    // The spears lie at 30, 150 and 90 degrees, on the same lines as lances with axes 3000, 15000
    // and 27000; 90 is 270 reversed.
    sys.DrawRotatedImage(x, y, 2.0, 0.5235987, images[30], 1, 0, 1);
    sys.DrawRotatedImage(x, y, 2.0, 2.6179935, images[30], 1, 0, 1);
    sys.DrawRotatedImage(x, y, 2.5, 1.5707961, images[30], 1, 0, 1);
}

void LanceSkill::DrawSkill(int frame) {
    using namespace enemyskill1970lances;
    if (!system) return;
    CGameSystem& sys = *system;
    // Drawn first, so that the lances and particles land on top of it.
    if (!style_.frameworkParticles && frame >= 40) DrawImpactPicture(frame);
    // Launching comes before UpdateLances so that a new lance is drawn on its launch frame.
    for (const LanceLaunch& launch : style_.launches)
        if (launch.frame == frame) Launch(launch);
    UpdateLances(frame);
    UpdateAfterimages(*this);
    // This style emits no sparks, rays or streaks, so their updates are skipped. The burst and
    // glow ranges are filled only in this branch's style.
    if (style_.frameworkParticles) {
        UpdateBurstParticles(kBurstFirst, kBurstEnd);
        UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        if (frame >= 16 && frame <= 25) Flash(sys, 100 - 10 * (frame - 16));
        return;
    }
    UpdateSparks(*this);
    UpdateRays(*this, 10, 11);
    UpdateStreaks(*this, 10);
    // Each flash loses 10 per frame and ends at 10, here 70 on frame 16 down to 10 on frame 22.
    if (frame >= 16 && frame <= 22) Flash(sys, 70 - 10 * (frame - 16));
    if (frame >= 24 && frame <= 30) Flash(sys, 70 - 10 * (frame - 24));
    if (frame >= 42 && frame <= 51) Flash(sys, 100 - 10 * (frame - 42));
}

} // namespace enemyskill1970
