// The lowering animation of 566: rings close in on the target while a core rushes onto it from far away; once there
// it glows, pauses, and throws sparks, fragments and two kinds of streaks; a card drifts past and a white flash.
#include "spells/c28_29/Character28.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character28 {

namespace character28core {

// A single core record spawned on frame 10 times the whole effect: its distance shrinks to 66
// percent each frame, and once it is under kNear a counter starts that decides when sparks,
// fragments, streaks and the pause occur. The core itself stays at the target centre, and its
// distance is a number that sets timing, not a position. Run updates the core before the four
// child ranges, so what it throws can be drawn in the same frame. The card, flash, shake and hit
// stop go by the frame number instead, so changing the core's spawn frame or shrink rate would
// pull them apart.
constexpr int kCoreFirst = 1, kCoreEnd = 100;
constexpr int kSparkFirst = 200, kSparkEnd = 1000;
constexpr int kStreakFirst = 1000, kStreakEnd = 2000;
constexpr int kWideFirst = 2000, kWideEnd = 3000;
constexpr int kFragmentFirst = 3000, kFragmentEnd = 3500;
constexpr int kNear = 60000; // the core glows and counts from this distance in

// The core's fields.
constexpr int kDistance = 3, kLineScale = 4, kFade = 5, kGlow = 6, kNearCount = 7;

constexpr SpellFile kImages[] = {
    {1, "Content/img1/Spell/Blur01_RE.png"},   {2, "Content/img1/Spell/Spark01_PI.png"},
    {3, "Content/img1/Spell/Spark02_WH.png"},  {4, "Content/img1/Spell/Blur01_RE.png"},
    {10, "Content/img1/Spell/CLine02_PI.png"}, {11, "Content/img1/Spell/CLine02_PI.png"},
    {20, "Content/img1/Spell/SRing01_PI.png"}, {21, "Content/img1/Spell/SRing01B_PI.png"},
    {30, "Content/img1/Spell/Card01_PI.png"},  {40, "Content/img1/Spell/Fragment01_RE.png"},
    {41, "Content/img1/Spell/Blur01_PI.png"},
};
// Unlike the beam animation, directions here are tenths of a degree, as the 3300 and 3599 in
// Children show.
constexpr SparkLook kSparks{.halo = 1,
                            .haloAlpha = 255,
                            .haloDivisor = 2000,
                            .body = 2,
                            .bodyDivisor = 800,
                            .bodyTurns = true,
                            .core = 3,
                            .coreDivisor = 1000,
                            .directionUnit = angles::kTenthDegree,
                            .faded = false};
// Fragments have no core image, hence -1. Being faded, they depend on the alpha and alpha step
// that Children writes after the spawn.
constexpr SparkLook kFragments{.halo = 41,
                               .haloAlpha = 255,
                               .haloDivisor = 2000,
                               .body = 40,
                               .bodyDivisor = 800,
                               .bodyTurns = true,
                               .core = -1,
                               .coreDivisor = 1000,
                               .directionUnit = angles::kTenthDegree,
                               .faded = true};

class Animation {
public:
    // Needs s.system to be set, as it is dereferenced here.
    explicit Animation(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 44, 210);
        if (frame == 1) LoadImagesThenSound(s_, kImages, "Content/se1/Spell/00000.ogg");
        // The card appears at strength 300 turned by 30 degrees, moves 5 pixels right and 2 down
        // and turns one degree each frame, and reaches strength 0 on frame 36.
        if (f >= 16) {
            SpellBlend(plat::kBlendAdd, 540 - 15 * f);
            sys_.DrawRotatedImage(SaturateInt(s_.TargetCenterX() + 5 * (f - 16)),
                                  SaturateInt(s_.TargetCenterY() + 2 * f - 32), 1.2, Degrees(f + 14), s_.Image(30), 1,
                                  0, 1);
            SpellBlend(plat::kBlendNone, 255);
        }
        if (f == 10)
            if (SpellInt* r = s_.SpawnRecord(kCoreFirst, kCoreEnd)) {
                r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100;
                r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100;
                // With these values the distance runs 300000, 198000, 130680, 86248, 56924, so the
                // core becomes near on its fourth update.
                r[kDistance] = 300000;
                r[kLineScale] = 80000;
                r[kFade] = 800;
                r[kGlow] = 400;
                r[kNearCount] = 0;
            }
        s_.ForEachLive(kCoreFirst, kCoreEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Core(r, f); });
        UpdateSparks(s_, kSparkFirst, kSparkEnd, kSparks);
        UpdateSparks(s_, kFragmentFirst, kFragmentEnd, kFragments);
        // The final 1 divides the body's alpha, so streak bodies draw at full alpha over the
        // fainter outline.
        UpdateShards(s_, kStreakFirst, kStreakEnd, 10, 11, 1);
        UpdateDebris(s_, kWideFirst, kWideEnd, 10);
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 260 - 10 * frame);
        // Falls from 48 on frame 12 to 4 on frame 23 and is reset to 0 on the other frames.
        sys_.shakeRequest = f >= 12 && f <= 23 ? 96 - 4 * frame : 0;
        s_.HitStop(frame, 16, 20, 18);
    }

private:
    void Core(SpellInt* r, int64_t f) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const int64_t age = r[PARTICLE_AGE];
        if (age < 12) {
            SpellBlend(plat::kBlendAdd, 360 - 30 * age);
            // The scale turns negative in the last two frames and is handed on as it is.
            const double scale = 8.8 - 0.9 * static_cast<double>(age);
            sys_.DrawRotatedImage(x, y, scale, Degrees(-20), s_.Image(21), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, scale, Degrees(-20), s_.Image(20), 1, 0, 1);
        }
        // This tests the distance before the shrink below, so the glow is first drawn on the
        // update after the one that starts the near count.
        if (r[kDistance] < kNear) {
            SpellBlend(plat::kBlendAdd, r[kGlow]);
            sys_.DrawRotatedImageXY(x, y, 2.5, 2.5, 0, s_.Image(4), 1);
            sys_.DrawRotatedImageXY(x, y, 0.33, 0.33, 0, s_.Image(4), 1);
        }
        SpellBlend(plat::kBlendNone, 255);
        ++r[PARTICLE_AGE];
        r[kDistance] = ScaleDiv(r[kDistance], 66, 100);
        r[kLineScale] = ScaleDiv(r[kLineScale], 66, 100);
        r[kFade] -= 40;
        const bool near = r[kDistance] < kNear;
        if (near) r[kGlow] -= 10;
        // Both values must be below 0 before the record is freed. The fade gets there on update
        // 21, but the glow loses 10 only while near and needs 41 such updates, so the glow decides
        // how long the core lives.
        if (r[kFade] < 0 && r[kGlow] < 0) r[PARTICLE_AGE] = 0;
        if (near) {
            ++r[kNearCount];
            // The count passes 8 once, so the wait happens once per core. It holds up the caller
            // for 50 ms, and a non-zero skipHitStop turns it off.
            if (r[kNearCount] == 8 && sys_.skipHitStop == 0) plat::WaitMs(50);
        }
        Children(r, f);
    }

    void Children(const SpellInt* r, int64_t f) {
        // The line scale has been shrinking all along, so later children are slower and smaller:
        // about 4360 at count 4, 2880 at 5, 1900 at 6 and 1250 at 7.
        const int64_t n = r[kNearCount], s = r[kLineScale];
        const int64_t cx = r[PARTICLE_X], cy = r[PARTICLE_Y];
        if (n == 5 || n == 6) {
            // Two bursts, at counts 5 and 6. With a line scale near 2880 on frame 17 the shard
            // range is 28 + 8 = 36 above a base of 16.
            SpawnShards(s_, kStreakFirst, kStreakEnd, cx, cy, 10, {.range = s / 100 + f / 2, .base = 16});
            SpawnDebris(s_, kWideFirst, kWideEnd, cx, cy, 4, {.range = s / 60 + f / 2, .base = 24});
        }
        if (n < 4 || n > 7) return;
        for (int k = 0; k < 4; ++k)
            SpawnSpark(s_, kSparkFirst, kSparkEnd,
                       {.x = cx + SpellRandSigned(2000),
                        .y = cy + SpellRandSigned(2000),
                        .speed = SpellRand(3 * s) + 500,
                        .speedDivisor = SpellRand(15) + 115,
                        .direction = 3300 + SpellRandSigned(450),
                        .rotation = SpellRand(3599),
                        .size = SpellRand((s / 3) * 2) + 100,
                        .rotationStep = SpellRand(100) + 20,
                        .sizeDivisor = SpellRand(8) + 118,
                        .directionStep = 20 - SpellRand(40)});
        for (int k = 0; k < 16; ++k) {
            const int64_t x = cx + SpellRandSigned(2000);
            const int64_t y = cy + SpellRandSigned(2000);
            const int64_t speed = SpellRand(5 * s) + 500;
            const int64_t divisor = SpellRand(15) + 120;
            int64_t direction = 3300 + SpellRandSigned(900);
            // Some fragments drop the fan of 90 degrees to either side and take a random
            // direction, which keeps the burst from looking one-sided.
            if (SpellRand(3) == 0) direction = SpellRand(3599);
            SpellInt* p = SpawnSpark(s_, kFragmentFirst, kFragmentEnd,
                                     {.x = x,
                                      .y = y,
                                      .speed = speed,
                                      .speedDivisor = divisor,
                                      .direction = direction,
                                      .rotation = SpellRand(3599),
                                      .size = SpellRand(s / 3) + 100,
                                      .rotationStep = SpellRand(40) + 10,
                                      .sizeDivisor = SpellRand(8) + 110,
                                      .directionStep = SpellRandSigned(20)});
            // A full range costs just this fragment. The alpha must be set on each one spawned,
            // and 400 less 20 a step lasts 20 steps.
            if (!p) continue;
            p[spark::kAlpha] = 400;
            p[spark::kAlphaStep] = -20;
        }
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace character28core

int AnimateCore(CSpell& s, int frame) {
    // 44 is also the length Run gives to DrawScreenDim; keep them equal.
    return RunAnimation<character28core::Animation>(s, frame, 12, 44);
}

} // namespace character28
