// 821, 822 and 823: pillars of light rise near the target while character 41's mandala, turned a quarter turn, sinks
// below the target, turns back and shoots upward through it, growing, brightening and trailing glow sparks; at the
// hit a spark burst opens on the target, glow balls with a dark halo drift out, and a flash, a shake and hit stops
// follow. 822 adds light trails shooting up from the bottom edge; 823 lets the mandala creep past the target before
// it races off, with three bursts and three flashes. Once the mandala climbs, its speed is negative and the spark
// speeds drawn from it come out negative too, so those sparks fly along with it.
#include "spells/c40_41/Character41.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/c40_41/Character41Parts.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character41 {

namespace mandala41 {

// Mandala fields (angles in hundredths of a degree).
constexpr int kSpeed = 3, kSpeedFactor = 4, kSpeedStep = 5, kDirection = 6, kScale = 7, kScaleFactor = 8, kTurn = 9,
              kAlpha = 10, kAlphaStep = 11;
// Glow-ball fields (angles in tenths of a degree).
constexpr int kBallSpeed = 3, kBallSpeedDivisor = 4, kBallDirection = 5, kBallTurn = 6, kBallScale = 7,
              kBallTurnStep = 8, kBallScaleDivisor = 9;

constexpr int kMandala = 0, kPillars = 100, kBalls = 200, kTrails = 300, kBurst = 5000, kSparks = 6000;

// What the three spells do differently.
struct MandalaStyle {
    int id, hit, end;
    const char* sound;
    int groupA, aScale, aScaleDivisor;             // wide sparks along the mandala
    int groupB, bSpread;                           // narrow sparks
    int cFrom, cTo, cCount, c2From, c2To, c2Count; // sparks round the target by the mandala's age
    int cSpeedTimes, cSpeedDivisorRange, cSpeedDivisor, cScale;
    int lastPillar;
    int ballFrom, ballTo, ballsPerFrame, ballSpread, ballScale;
    int trailFrom, trailTo, trailSpreadPerFrame;
    int stopFrom, stopTo, stopMs;
};
// clang-format off
constexpr MandalaStyle kStyles[] = {
    // id, hit, end, sound, A (count, scale, divisor), B (count, spread), C (two age windows with counts, speed
    // times, divisor range and base, scale)
    {.id = 821, .hit = 26, .end = 50, .sound = "Content/se1/Spell/00821.ogg", .groupA = 12, .aScale = 2000, .aScaleDivisor = 115, .groupB = 4, .bSpread = 6400, .cFrom = 26, .cTo = 30, .cCount = 10, .c2From = 0, .c2To = -1, .c2Count = 0, .cSpeedTimes = 1, .cSpeedDivisorRange = 10, .cSpeedDivisor = 115, .cScale = 5000,
    //  pillars  balls (frames, count, spread, scale)  trails (frames, spread)  hit stop
         .lastPillar = 21,     .ballFrom = 26, .ballTo = 32, .ballsPerFrame = 2, .ballSpread = 320, .ballScale = 2000,                 .trailFrom = 0, .trailTo = -1, .trailSpreadPerFrame = 0,                .stopFrom = 26, .stopTo = 30, .stopMs = 35},
    {.id = 822, .hit = 26, .end = 56, .sound = "Content/se1/Spell/00822.ogg", .groupA = 15, .aScale = 2000, .aScaleDivisor = 115, .groupB = 4, .bSpread = 8000, .cFrom = 26, .cTo = 31, .cCount = 15, .c2From = 0, .c2To = -1, .c2Count = 0, .cSpeedTimes = 2, .cSpeedDivisorRange = 15, .cSpeedDivisor = 125, .cScale = 6600,
         .lastPillar = 21,     .ballFrom = 26, .ballTo = 34, .ballsPerFrame = 3, .ballSpread = 400, .ballScale = 3000,                 .trailFrom = 22, .trailTo = 32, .trailSpreadPerFrame = 12,              .stopFrom = 26, .stopTo = 29, .stopMs = 50},
    {.id = 823, .hit = 40, .end = 70, .sound = "Content/se1/Spell/00823.ogg", .groupA = 12, .aScale = 3200, .aScaleDivisor = 110, .groupB = 6, .bSpread = 8000, .cFrom = 26, .cTo = 40, .cCount = 8, .c2From = 41, .c2To = 45, .c2Count = 16, .cSpeedTimes = 2, .cSpeedDivisorRange = 15, .cSpeedDivisor = 125, .cScale = 6600,
         .lastPillar = 41,     .ballFrom = 38, .ballTo = 50, .ballsPerFrame = 1, .ballSpread = 480, .ballScale = 3600,                 .trailFrom = 26, .trailTo = 42, .trailSpreadPerFrame = 16,              .stopFrom = 42, .stopTo = 46, .stopMs = 50},
};
// clang-format on

const MandalaStyle& StyleOf(int id) {
    return id == 823 ? kStyles[2] : id == 822 ? kStyles[1] : kStyles[0];
}

constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Mandara_41Vistra_01.png"}, {10, "Content/img1/Spell/Blur01_RE.png"},
    {11, "Content/img1/Spell/Spark01_YE.png"},         {12, "Content/img1/Spell/Spark02_WH.png"},
    {20, "Content/img1/Spell/CLine02_RE.png"},         {21, "Content/img1/Spell/CLine02_OR.png"},
    {22, "Content/img1/Spell/Blur01_RE.png"},          {30, "Content/img1/Spell/Blur01_RE.png"},
    {31, "Content/img1/Spell/Ball02_OR.png"},          {32, "Content/img1/Spell/Blur01_RE.png"},
    {40, "Content/img1/Spell/Blur01_RE.png"},          {50, "Content/img1/Spell/CLine01_RE.png"},
};

// 823's three bursts: two off the target centre, then a larger one on it.
void BurstAt(CSpell& s, int64_t x, int64_t y, int radius, int length, int speed, int sparkGroups, int debrisGroups) {
    s.SpawnBurst(kBurst, kSparks, SpellInt(x).Get(), SpellInt(y).Get(), radius, length, speed, sparkGroups, 12,
                 debrisGroups, 7, 420, -30, 560, -30, 20);
}

class RisingMandala {
public:
    RisingMandala(CSpell& s, int id) : s_(s), sys_(*s.system), style_(StyleOf(id)) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, style_.end, 210);
        if (f == 1) LoadFiles(s_, style_.sound, kImages);
        const bool first = style_.id == 821; // 821 draws its balls under the mandala
        if (first) Balls(f);
        if (f == 1) SpawnMandala();
        Mandala();
        if (f <= style_.lastPillar) SpawnTargetPillar(s_, kPillars, 200, -9000);
        UpdatePillars(s_, kPillars, 200, 40);
        if (!first) Balls(f);
        if (f >= style_.trailFrom && f <= style_.trailTo)
            for (int i = 0; i < 2; ++i) {
                const int64_t x =
                    (int64_t{s_.TargetCenterX()} + SpellRandSigned(style_.trailSpreadPerFrame * f + 100)) * 100;
                SpawnStreamer(s_, kTrails, 1000, f, x, 135000, -9000, 50, 10);
            }
        UpdateStreamers(s_, kTrails, 1000, 3000, -100, -54000, INT64_MAX);
        s_.UpdateBurstParticles(kBurst, kSparks);
        s_.UpdateGlowParticles(kSparks, 10000, 50, 50);
        Flash(f);
        sys_.shakeRequest = Shake(f);
        s_.HitStop(frame, style_.stopFrom, style_.stopTo, style_.stopMs);
    }

private:
    void SpawnBall() {
        SpellInt* r = s_.SpawnRecord(kBalls, 300);
        if (!r) return;
        r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} + SpellRandSigned(style_.ballSpread)) * 100;
        r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} + SpellRandSigned(style_.ballSpread)) * 100;
        r[kBallSpeed] = SpellRand(200);
        r[kBallSpeedDivisor] = SpellRand(15) + 110;
        r[kBallDirection] = SpellRand(3599);
        r[kBallTurn] = SpellRand(3599);
        r[kBallScale] = SpellRand(style_.ballScale) + 100;
        r[kBallTurnStep] = SpellRand(4) + 20;
        r[kBallScaleDivisor] = SpellRand(20) + 115;
    }

    void Balls(int64_t f) {
        if (f >= style_.ballFrom && f <= style_.ballTo)
            for (int i = 0; i < style_.ballsPerFrame; ++i)
                SpawnBall();
        UpdateGlowOrbs(s_, kBalls, 300, 30, 32, 31, false);
    }

    void SpawnMandala() {
        SpellInt* r = s_.SpawnRecord(kMandala, kPillars);
        if (!r) return;
        r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100;
        r[PARTICLE_Y] = (int64_t{s_.TargetCenterY()} + 108) * 100;
        r[kSpeed] = 6400;
        r[kSpeedFactor] = 100;
        r[kSpeedStep] = -560;
        r[kDirection] = 9000;
        r[kScale] = 500;
        r[kScaleFactor] = 103;
        r[kTurn] = -9000;
        r[kAlpha] = 0;
        r[kAlphaStep] = 15;
    }

    // A spark around the mandala: `spreadX` either side of it, scale up to `scale`, shrinking by `divisorBase`+.
    void TrailSpark(const SpellInt* r, int spreadX, int scale, int divisorBase) {
        SpawnGlow(s_, kSparks, 10000,
                  {.x = r[PARTICLE_X] + SpellRandSigned(spreadX),
                   .y = r[PARTICLE_Y] + SpellRandSigned(5400),
                   .speed = SpellRand(r[kSpeed] / 2) + 100,
                   .speedDivisor = SpellRand(10) + 115,
                   .direction = SpellInt(r[kDirection] + SpellRand(1500)).Get(),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(scale) + 100,
                   .scaleDivisor = SpellRand(10) + divisorBase,
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 10});
    }

    void Mandala() {
        s_.ForEachLive(kMandala, kPillars, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            sys_.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                  static_cast<double>(r[kScale]) / 1000, Hundredths(r[kTurn]), s_.Image(0), 1, 0, 1);
            for (int i = 0; i < style_.groupA; ++i)
                TrailSpark(r, 19200, style_.aScale, style_.aScaleDivisor);
            for (int i = 0; i < style_.groupB; ++i)
                TrailSpark(r, style_.bSpread, 4000, 105);
            const int64_t age = r[PARTICLE_AGE];
            const int targetSparks = age >= style_.cFrom && age <= style_.cTo     ? style_.cCount
                                     : age >= style_.c2From && age <= style_.c2To ? style_.c2Count
                                                                                  : 0;
            for (int i = 0; i < targetSparks; ++i)
                SpawnGlow(s_, kSparks, 10000,
                          {.x = int64_t{s_.TargetCenterX()} * 100 + SpellRandSigned(4800),
                           .y = int64_t{s_.TargetCenterY()} * 100 + SpellRandSigned(5400),
                           .speed = SpellRand(style_.cSpeedTimes * r[kSpeed]) + 100,
                           .speedDivisor = SpellRand(style_.cSpeedDivisorRange) + style_.cSpeedDivisor,
                           .direction = SpellInt(r[kDirection] + SpellRand(35999)).Get(),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(style_.cScale) + 100,
                           .scaleDivisor = SpellRand(10) + 115,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 10});
            Bursts(age);
            r[PARTICLE_AGE] += 1;
            if (r[PARTICLE_AGE] >= 100) r[PARTICLE_AGE] = 0;
            const double heading = Hundredths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], heading);
            // 823's mandala creeps at a twelfth of its speed past the target before it races off.
            const int64_t now = r[PARTICLE_AGE];
            const bool creep = style_.id == 823 && now >= 26 && now <= 42;
            r[PARTICLE_Y] += creep ? PolarY(r[kSpeed], heading) / 12 : PolarY(r[kSpeed], heading);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100) + r[kSpeedStep];
            r[kScale] = ScaleDiv(r[kScale], r[kScaleFactor], 100);
            r[kAlpha] += r[kAlphaStep];
        });
    }

    void Bursts(int64_t age) {
        const int64_t cx = int64_t{s_.TargetCenterX()} * 100, cy = int64_t{s_.TargetCenterY()} * 100;
        if (style_.id != 823) {
            if (age == 26) BurstAt(s_, cx, cy, 160, 20, 1200, 24, 10);
        } else if (age == 26 || age == 32) {
            const int64_t x = cx + SpellRandSigned(16000);
            BurstAt(s_, x, cy + SpellRandSigned(16000), 160, 20, 1200, 24, 10);
        } else if (age == 42) {
            BurstAt(s_, cx, cy, 200, 25, 1600, 30, 12);
        }
    }

    void Flash(int64_t f) {
        int64_t p = -1;
        if (style_.id != 823) {
            if (f >= 26 && f <= 33) p = 340 - 10 * f;
        } else if (f >= 26 && f <= 31) {
            p = 340 - 10 * f;
        } else if (f >= 32 && f <= 39) {
            p = 400 - 10 * f;
        } else if (f >= 42 && f <= 53) {
            p = 540 - 10 * f;
        }
        if (p >= 0) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(p));
    }

    int Shake(int64_t f) const {
        if (style_.id == 823) {
            if (f >= 26 && f <= 41) return 20;
            if (f >= 42 && f <= 61) return static_cast<int>((62 - f) * 2);
            return 0;
        }
        return f >= 26 && f <= 45 ? static_cast<int>((46 - f) * 3 / 2) : 0;
    }

    CSpell& s_;
    CGameSystem& sys_;
    const MandalaStyle& style_;
};

} // namespace mandala41

int AnimateRisingMandala(CSpell& spell, int frame, int id) {
    const mandala41::MandalaStyle& style = mandala41::StyleOf(id);
    return RunAnimation<mandala41::RisingMandala>(spell, frame, style.hit, style.end, id);
}

} // namespace character41
