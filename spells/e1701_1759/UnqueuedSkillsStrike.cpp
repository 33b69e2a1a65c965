/*
 * Draws and advances the light strike by one frame per call of AnimateStrike, with what must last
 * between frames kept in ranges of the spell's records. Frame 1 loads the files and sets up the
 * streaks, from frame 10 they fly and shed afterimages and sparks, and frames 16 to 20 start the
 * flash and the bursts. StrikeStyle supplies the numbers and switches that set one skill apart
 * from another. The order of calls is the stacking order on screen, and Streaks must run before
 * AfterimagesAndSparks so that newly shed records are drawn in the same frame.
 */
#include "spells/e1701_1759/UnqueuedSkillsStrike.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace unqueuedstrike {

// Record ranges of 20 ints besides the shared lines (10-99), outer (100-1999) and inner streaks (2100-2999) and
// sparkles (3000-3099). Streak and afterimage angles are in hundredths of a degree, the rest in tenths.
constexpr int kStreakFirst = 5000, kStreakEnd = 5100;
constexpr int kAfterFirst = 5100, kAfterEnd = 5400;
constexpr int kSparkFirst = 5400, kSparkEnd = 5700;
constexpr int kEmitterFirst = 9990, kEmitterEnd = 10000;
// Two spawns a frame over frames 18 to 23 use at most 12 of the 100 records in this range and in
// the next, so neither kind has to be freed to make room.
constexpr int kSplashFirst = 3100, kSplashEnd = 3200;
constexpr int kBloodFirst = 3200, kBloodEnd = 3300;
namespace streak {
constexpr int kSpeed = 3, kSpeedPercent = 4, kDirection = 5, kDirectionPercent = 6, kLength = 7, kWidth = 8;
constexpr int kLengthPercent = 9, kWidthPercent = 10, kAlpha = 11;
} // namespace streak
namespace after {
constexpr int kLength = 4, kWidth = 5, kAngle = 9, kAlpha = 10;
}
namespace emitter {
constexpr int kDirection = 3;
}
// Splashes and blood spots: the mote fields plus an alpha, its step and (splashes) the image variant; a blood spot's
// scale divisor field holds its growth percent.
namespace splash {
constexpr int kAlpha = 11, kAlphaStep = 12, kVariant = 13, kGrowth = 9;
}
constexpr int kFlashFrame = 16, kBurstFrom = 18, kBurstTo = 20;
namespace mote = queuedskills::mote;
void RXY(CSpell& s, const SpellInt* r, int64_t length, int64_t width, int64_t angle) {
    DrawRotatedXYAt(s, r, static_cast<double>(length) / 1000.0, static_cast<double>(width) / 1000.0, Hundredths(angle),
                    21);
}

// Three streaks 960 (or more) pixels back along direction d from (x, y), one spacing apart.
void PlaceStreaks(CSpell& s, const StrikeStyle& st, int64_t x, int64_t y, int d) {
    using namespace streak;
    // Adding 18000, half a turn, gives the direction opposite to the flight: for d = 9000,
    // straight down, the start lies straight above (x, y).
    const double back = Hundredths(int64_t{d} + 18000);
    for (int i = 0; i < 3; ++i) {
        SpellInt* r = s.SpawnRecord(kStreakFirst, kStreakEnd);
        if (!r) return;
        r[PARTICLE_X] = x + int64_t{i - 1} * st.streakSpacing + PolarX(st.startDistance, back);
        r[PARTICLE_Y] = y + PolarY(st.startDistance, back);
        r[kSpeed] = st.speed;
        // The speed is multiplied by this percentage each frame and the percentage then moves by
        // speedPercentStep, so a speed of 1000 becomes 900 on the first step whatever the style.
        r[kSpeedPercent] = 90;
        r[kDirection] = d;
        r[kDirectionPercent] = 100;
        r[kLength] = st.length;
        r[kWidth] = st.width;
        r[kLengthPercent] = st.lengthPercent;
        r[kWidthPercent] = st.widthPercent;
        r[kAlpha] = 1;
    }
}

void Streaks(CSpell& s, const StrikeStyle& st, int f) {
    using namespace streak;
    s.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        BlendAdd(r[kAlpha]);
        RXY(s, r, r[kLength], r[kWidth], r[kDirection]);
        ++r[PARTICLE_AGE];
        const double direction = Hundredths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedPercent], 100);
        r[kSpeedPercent] += st.speedPercentStep;
        r[kDirection] = ScaleDiv(r[kDirection], r[kDirectionPercent], 100);
        r[kLength] = ScaleDiv(r[kLength], r[kLengthPercent], 100);
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthPercent], 100);
        r[kLengthPercent] -= 3;
        r[kWidthPercent] += st.widthPercentStep;
        r[kAlpha] += 60;
        // This leaves the lambda for one streak, not the loop, so after frame 20 the streaks still
        // move but shed nothing more. Over frames 10 to 20 a streak sheds 22 afterimages; six
        // streaks shed 132, which fit the range of 300 even though their update frees none.
        if (f > kBurstTo) return;
        for (int i = 0; i < 2; ++i)
            if (SpellInt* a = s.SpawnRecord(kAfterFirst, kAfterEnd)) {
                // The streak has already been moved after its own drawing, so an afterimage marks
                // the place where the streak will be drawn on the next frame.
                a[PARTICLE_X] = r[PARTICLE_X];
                a[PARTICLE_Y] = r[PARTICLE_Y];
                a[after::kLength] = r[kLength];
                a[after::kWidth] = r[kWidth];
                a[after::kAngle] = st.diagonal ? int64_t{r[kDirection]} : 9000;
                a[after::kAlpha] = 500;
            }
        for (int i = 0; i < 25 - f; ++i)
            queuedskills::ShedStreakSpark(s, kSparkFirst, kSparkEnd, r, 3200, 480, 2);
    });
    BlendNone();
}

void AfterimagesAndSparks(CSpell& s) {
    s.ForEachLive(kAfterFirst, kAfterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        // The alpha starts at 500 and is halved for drawing, so an afterimage begins at 250 and
        // loses 25 a frame, reaching 0 after ten steps.
        BlendAdd(r[after::kAlpha] / 2);
        RXY(s, r, r[after::kLength], r[after::kWidth], r[after::kAngle]);
        ++r[PARTICLE_AGE];
        r[after::kAlpha] -= 50;
    });
    using namespace mote;
    s.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double scale = static_cast<double>(r[kScale]);
        BlendAdd(128);
        DrawRotatedAt(s, r, scale / 2000.0, 0, 22);
        BlendAdd(255);
        DrawRotatedAt(s, r, scale / 800.0, 0, 23);
        DrawRotatedAt(s, r, scale / 1000.0, Tenths(r[kRotation]), 24);
        BlendNone();
        queuedskills::MoveMote(r);
        queuedskills::ShrinkMote(r, 3);
    });
}

// 1727's splashes (two images) and blood spots at the target from frame 18 to 23; they grow and fade but keep their
// records.
void SplashesAndBlood(CSpell& s, int f) {
    using namespace mote;
    namespace sp = splash;
    const int64_t cx = int64_t{s.TargetCenterX()} * 100, cy = int64_t{s.TargetCenterY()} * 100;
    const bool spawn = f >= kBurstFrom && f < 24;
    for (int i = 0; spawn && i < 2; ++i)
        if (SpellInt* r = s.SpawnRecord(kSplashFirst, kSplashEnd)) {
            r[PARTICLE_X] = cx + SpellRandSigned(2000);
            r[PARTICLE_Y] = cy + SpellRandSigned(2000);
            r[kSpeed] = 0;
            r[kSpeedDivisor] = 115 + SpellRand(15);
            r[kDirection] = 3300 + SpellRandSigned(450);
            r[kRotation] = SpellRandSigned(100);
            r[kScale] = 300 + SpellRand(1200);
            r[kRotationStep] = 0;
            r[kScaleDivisor] = 94;
            r[kDirectionStep] = 0;
            r[sp::kAlpha] = 300;
            r[sp::kAlphaStep] = -30 - SpellRand(30);
            r[sp::kVariant] = SpellRand(1);
        }
    // The step is cleared once the alpha has gone below zero, which stops it from falling for as
    // long as the record stays live. With a step of -50 an alpha of 300 reaches 0 after six frames
    // and rests at -50 after the seventh.
    const auto fade = [](SpellInt* r) {
        r[sp::kAlpha] += r[sp::kAlphaStep];
        if (r[sp::kAlpha] < 0) r[sp::kAlphaStep] = 0;
    };
    s.ForEachLive(kSplashFirst, kSplashEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        BlendAdd(r[sp::kAlpha]);
        DrawRotatedAt(s, r, static_cast<double>(r[kScale]) / 800.0, Tenths(r[kRotation]),
                      30 + (r[sp::kVariant] != 0 ? 1 : 0));
        queuedskills::MoveMote(r);
        queuedskills::ShrinkMote(r, 3);
        fade(r);
    });
    for (int i = 0; spawn && i < 2; ++i)
        if (SpellInt* r = s.SpawnRecord(kBloodFirst, kBloodEnd)) {
            r[PARTICLE_X] = cx + SpellRandSigned(20000);
            r[PARTICLE_Y] = cy + SpellRandSigned(20000);
            r[kSpeed] = 0;
            r[kSpeedDivisor] = 115 + SpellRand(15);
            r[kDirection] = SpellRandSigned(3599);
            r[kRotation] = SpellRandSigned(3599);
            r[kScale] = 30 + SpellRand(720);
            r[kRotationStep] = 0;
            // The growth runs out by itself: the percentages used are 110, 108, 106, 104 and 102,
            // then 100 from there on, which leaves a spot about a third larger than it began.
            r[sp::kGrowth] = 110;
            r[kDirectionStep] = 0;
            r[sp::kAlpha] = 300 + SpellRand(300);
            r[sp::kAlphaStep] = -30 - SpellRand(6);
        }
    s.ForEachLive(kBloodFirst, kBloodEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        BlendAdd(r[sp::kAlpha]);
        DrawRotatedAt(s, r, static_cast<double>(r[kScale]) / 800.0, Tenths(r[kRotation]), 32);
        queuedskills::MoveMote(r);
        // The scale is stepped here and not by ShrinkMote, since this field holds a percentage to
        // multiply by and not a divisor.
        r[kScale] = ScaleDiv(r[kScale], r[sp::kGrowth], 100);
        if (r[kScale] < 10) r[PARTICLE_AGE] = 0;
        r[kRotation] += r[kRotationStep];
        if (r[sp::kGrowth] > 100) r[sp::kGrowth] -= 2;
        fade(r);
    });
    BlendNone();
}

void RingAndFlash(CSpell& s, int f) {
    const int64_t x = int64_t{s.TargetCenterX()} * 100, y = int64_t{s.TargetCenterY()} * 100;
    if (f >= 0 && f < kFlashFrame) {
        // The ring brightens from 0 to 180 as it closes from scale 10 to 1.75 on frame 15, while
        // images 10 and 0 dim from 480 to 180 and close from 13.3 to 2.8.
        BlendAdd(12 * f);
        DrawRotated(s, SpellPixels(x), SpellPixels(y), 10 - 0.55 * f, 0, 1);
        BlendAdd(480 - 20 * f);
        DrawRotated(s, SpellPixels(x), SpellPixels(y), 13.3 - 0.7 * f, 0, 10);
        DrawRotated(s, SpellPixels(x), SpellPixels(y), 13.3 - 0.7 * f, 0, 0);
        BlendNone();
    }
    if (f >= kFlashFrame) {
        BlendAdd(540 - int64_t{15} * f);
        DrawRotated(s, SpellPixels(x), SpellPixels(y), 4 + (f - kFlashFrame) * 0.1, 0, 7);
        BlendAdd(460 - int64_t{10} * f);
        DrawRotated(s, SpellPixels(x), SpellPixels(y), 0.5 + (f - kFlashFrame) * 0.01, 0, 1);
        BlendNone();
    }
}

int AnimateStrike(CSpell& s, int f, const StrikeStyle& st) {
    // Both are set ahead of the early return, so the style's timing is in place even for a spell
    // that has no system to draw with.
    s.endFrame = st.endFrame;
    s.hitFrame = st.hitFrame;
    if (!s.system) return s.FrameResult(f);
    s.DrawScreenDim(f, st.endFrame, 200);
    if (f == 1) queuedskills::LoadFiles(s, st.images, st.sounds);
    if (st.bloody) {
        if (f == 1) s.PlaySound(0);
        if (f == kFlashFrame) {
            s.PlaySound(1);
            s.PlaySound(2);
        }
    }
    const int tcx = s.TargetCenterX(), tcy = s.TargetCenterY();
    if (f >= kBurstFrom) {
        BlendAdd(732 - int64_t{24} * f);
        // The tint outlasts this one draw, so it must go back to 255, 255, 255 afterwards or the
        // images that follow would turn blue as well.
        plat::SetDrawBright(128, 150, 255);
        DrawRotated(s, SpellPixels(int64_t{tcx} * 100), SpellPixels((int64_t{tcy} - 60) * 100),
                    5 + (f - kBurstFrom) * 0.2, 0, 25);
        BlendNone();
        plat::SetDrawBright(255, 255, 255);
    }
    if (st.bloody) SplashesAndBlood(s, f);
    if (f == 1 && !st.diagonal) PlaceStreaks(s, st, int64_t{tcx} * 100, int64_t{tcy} * 100, 9000);
    if (f == 1 && st.diagonal)
        for (int e = 0; e < 2; ++e)
            if (SpellInt* r = s.SpawnRecord(kEmitterFirst, kEmitterEnd)) {
                r[PARTICLE_X] = int64_t{tcx} * 100 + SpellRandSigned(100);
                r[PARTICLE_Y] = int64_t{tcy} * 100 + SpellRandSigned(100);
                // The two emitters aim at 60 and 120 degrees, down to the right and down to the
                // left, so their streaks start at the upper left and upper right.
                r[emitter::kDirection] = 6000 + 6000 * e;
            }
    s.ForEachLive(kEmitterFirst, kEmitterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        // The age is equal to 2 only once, so an emitter throws a single set of three; counting on
        // past 2 keeps it from throwing again.
        if (++r[PARTICLE_AGE] == 2) PlaceStreaks(s, st, r[PARTICLE_X], r[PARTICLE_Y], r[emitter::kDirection]);
    });
    if (f >= 10) Streaks(s, st, f);
    AfterimagesAndSparks(s);
    RingAndFlash(s, f);
    if (f >= 0 && f < 10)
        for (int i = 0; i < 5; ++i)
            queuedskills::SpawnConvergingLine(s, tcx, tcy, 100, false, 120);
    queuedskills::UpdateConvergingLines(s);
    queuedskills::InnerStreaks(s, f >= kBurstFrom && f <= kBurstTo, tcx, tcy);
    queuedskills::OuterStreaks(s, f >= kBurstFrom && f <= kBurstTo, tcx, tcy);
    constexpr queuedskills::MoteSpawn kSparkle = {.speedRand = 4500,
                                                  .speedDivisorBase = 115,
                                                  .speedDivisorRand = 15,
                                                  .scaleRand = 1500,
                                                  .scaleDivisorBase = 112,
                                                  .scaleDivisorRand = 8,
                                                  .turn = 20};
    if (f >= kFlashFrame && f <= kBurstTo)
        for (int i = 0; i < 8; ++i)
            queuedskills::SpawnMoteNear(s, queuedskills::kSparkleFirst, queuedskills::kSparkleEnd, tcx, tcy, kSparkle);
    queuedskills::UpdateSparkles(s);
    if (f >= kFlashFrame && f < 26) queuedskills::WhiteFlash(s, st.flashBase - st.flashStep * f);
    // Written on every frame so that the shake also ends: 64 on frame 16, 8 on frame 23, then 0.
    s.system->shakeRequest = f >= kFlashFrame && f < 24 ? (24 - f) * 8 : 0;
    if (st.bloody) s.HitStop(f, 19, 22, 35);
    return s.FrameResult(f);
}

} // namespace unqueuedstrike
