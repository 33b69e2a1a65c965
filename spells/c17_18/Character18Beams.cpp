// Spell 363's animation: four beams from the left and four from above, thin as they appear, flaring wide.
#include "spells/c17_18/Character18.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c17_18/Character17.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>
#include <iterator>

namespace character18 {

namespace character18beams {

using character17::SoundCue;

// Draws light beams as moving records that are never drawn themselves but throw off visible ones.
// Run spawns beam records on fixed frames, Beams moves their two end points and sheds streaks and
// glows along the line between them, and Streaks and UpdateGlowParticles handle what was shed. The
// half-open slot ranges here keep the kinds apart in the spell's records, so they must not
// overlap. Positions are in 1/100 pixel and directions in 1/100 degree. What lasts from frame to
// frame lives in those records, as the class holds nothing but references.
constexpr int kAcrossFirst = 1000, kDownFirst = 1050, kBeamEnd = 1100;
constexpr int kStreakFirst = 1100, kStreakEnd = 1500;
constexpr int kGlowFirst = 7000, kGlowEnd = 10000;

namespace beam {
// A beam has two moving points: its origin, driven by kSpeed and kDirection, and an aim point,
// driven by the kAim fields. kGroup is 0 or 10 and selects one of the two image sets.
constexpr int kSpeed = 3, kDirection = 4, kAimX = 5, kAimY = 6, kAimSpeed = 7, kAimPercent = 8, kAimDirection = 9,
              kAimDirectionStep = 10, kLife = 11, kLifeStep = 12, kDirectionStep = 13, kGroup = 14;
}
namespace streak {
constexpr int kAngle = 3, kScaleX = 4, kScaleY = 5, kScaleXPercent = 6, kAlpha = 8, kAlphaStep = 9, kGroup = 10;
}

constexpr SpellFile kImages[] = {
    {0, "Blur01_YE.png"},  {1, "Spark01_OR.png"},  {2, "Spark02_WH.png"},  {3, "Fog01C_YE.png"},
    {10, "Blur01_PI.png"}, {11, "Spark01_PU.png"}, {12, "Spark02_WH.png"}, {13, "Fog01C_PI.png"},
};
constexpr SpellFile kSounds[] = {{0, "zp_hol_002.mp3"}};
constexpr SoundCue kCues[] = {{1, 0}};
constexpr character17::FileTable kFiles = Files(kImages, kSounds, kCues);

class CrossBeams {
public:
    explicit CrossBeams(CSpell& spell) : s_(spell), g_(*spell.system) {}

    // The order counts: beams are spawned, then Beams sheds, then streaks and glows are handled,
    // so what is shed on a frame takes part in that same frame.
    void Run(int f) {
        const int64_t t = f;
        s_.DrawScreenDim(f, 76, 210);
        character17::LoadAndPlay(s_, kFiles, f);
        // The glow gains 10 a frame up to 190 on frame 35, then falls by 15 a frame from 300 on
        // frame 36 to 0 on frame 56, growing all the while.
        if (f >= 16) {
            SpellBlend(plat::kBlendAdd, f <= 35 ? 10 * (t - 16) : 300 - 15 * (t - 36));
            g_.DrawRotatedImage(-192, s_.TargetCenterY(), 4 + 0.4 * static_cast<double>(t - 16), 0, s_.Image(0), 1, 0,
                                1);
        }
        if (f == 8 || f == 12 || f == 16 || f == 20) SpawnBeam(false);
        if (f == 10 || f == 14 || f == 18 || f == 22) SpawnBeam(true);
        Beams(f);
        Streaks();
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        if (f >= 40 && f <= 49) FillScreen(g_, 0xFFFFFF, plat::kBlendAdd, 400 - 8 * f);
        // The shake holds at 20, jumps to 40 on frame 40 together with the white flash, then eases
        // by 2 a frame down to 2 on frame 59.
        g_.shakeRequest = f >= 14 && f <= 39 ? 20 : f >= 40 && f <= 59 ? 2 * (60 - f) : 0;
        s_.HitStop(f, 40, 45, 50);
    }

private:
    // The target's centre is widened to 64 bits before the factor 100 and then clamped, so a large
    // coordinate saturates instead of overflowing.
    int AimDirection(int64_t x, int64_t y) const {
        return CGameSystem::AngleHundredths(SaturateInt(x), SaturateInt(y),
                                            SaturateInt(int64_t{s_.TargetCenterX()} * 100),
                                            SaturateInt(int64_t{s_.TargetCenterY()} * 100));
    }

    void SpawnBeam(bool down) {
        using namespace beam;
        const int first = down ? kDownFirst : kAcrossFirst;
        int index = -1;
        SpellInt* r = s_.SpawnRecord(first, down ? kBeamEnd : kDownFirst, SPELL_PARTICLE_INTS, &index);
        if (!r) return;
        // The slot offset places the beam. From the left, offsets 0 to 3 lie 200 and 100 px above,
        // level with and 100 px below the target's centre; from above, they lie around x 384, 768,
        // 1152 and 1536, starting 324 px over the top edge.
        const int64_t k = index - first;
        const int64_t x = down ? (384 * k + 384 + SpellRandSigned(192)) * 100 : (SpellRandSigned(192) - 576) * 100;
        const int64_t y = down ? -32400 : (int64_t{s_.TargetCenterY()} + 100 * k - 200) * 100;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        // A beam from above keeps its origin still. One from the left moves 10 px a frame,
        // starting at 45 degrees and turning by 2 degrees a frame through kDirectionStep.
        r[kSpeed] = down ? 0 : 1000;
        r[kDirection] = down ? 9000 : 4500;
        r[kAimX] = down ? x + int64_t{SpellRandSigned(96)} * 100 : x + 288000 + int64_t{SpellRandSigned(96)} * 100;
        r[kAimY] = down ? y + 162000 : y + int64_t{SpellRandSigned(54)} * 100;
        r[kAimSpeed] = down ? 100 : 2000;
        r[kAimPercent] = down ? 90 : 95;
        // Needs kAimX and kAimY stored first: the aim point sets out towards the target's centre
        // from where it was just placed.
        r[kAimDirection] = AimDirection(r[kAimX], r[kAimY]);
        r[kAimDirectionStep] = down ? 0 : 100;
        // 1600 falling by 20 goes below zero on the 81st update, so even the earliest beam
        // outlives the flare of frames 36 to 46.
        r[kLife] = 1600;
        r[kLifeStep] = -20;
        r[kDirectionStep] = down ? 0 : -200;
        r[kGroup] = down ? 10 : 0;
    }

    void Beams(int f) {
        using namespace beam;
        const bool flare = f >= 36 && f <= 46;
        s_.ForEachLive(kAcrossFirst, kBeamEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            r[PARTICLE_AGE] += 1;
            const double direction = Hundredths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
            const double aim = Hundredths(r[kAimDirection]);
            r[kAimX] += PolarX(r[kAimSpeed], aim);
            r[kAimY] += PolarY(r[kAimSpeed], aim);
            r[kAimSpeed] = ScaleDiv(r[kAimSpeed], r[kAimPercent], 100);
            r[kAimDirection] += r[kAimDirectionStep];
            r[kLife] += r[kLifeStep];
            r[kDirection] += r[kDirectionStep];
            // Measured after both points have moved, so that streaks and glows shed below lie
            // along the beam as it stands on this frame.
            const int along =
                CGameSystem::AngleHundredths(r[PARTICLE_X].Get(), r[PARTICLE_Y].Get(), r[kAimX].Get(), r[kAimY].Get());
            const int64_t age = r[PARTICLE_AGE];
            // A beam shows twice, thin at ages 2 to 4 and wide in the flare, and moves unseen in
            // between. Eight beams shed 48 thin and 176 flare streaks, which fit the 400 slots.
            if ((age >= 2 && age <= 4) || flare)
                for (int k = 0; k < 2; ++k)
                    if (SpellInt* st = s_.SpawnRecord(kStreakFirst, kStreakEnd)) {
                        // Integer thousandths: a young streak gets 150 / 8 = 18, or 6 from above,
                        // and a flare streak 150, or 50 from above. Even the beam of frame 22 is
                        // past age 5 when the flare starts.
                        int64_t scaleY = age < 5 ? 150 / 8 : 150;
                        if (r[kGroup] == 10) scaleY /= 3; // the beams from above
                        st[PARTICLE_X] = r[PARTICLE_X];
                        st[PARTICLE_Y] = r[PARTICLE_Y];
                        st[streak::kAngle] = along;
                        st[streak::kScaleX] = 1500;
                        st[streak::kScaleY] = scaleY;
                        st[streak::kScaleXPercent] = 166;
                        st[streak::kAlpha] = 300;
                        st[streak::kAlphaStep] = -30;
                        st[streak::kGroup] = r[kGroup];
                    }
            if (flare)
                for (int k = 0; k < 22; ++k) {
                    // The last two of the 22 glows ignore the beam's height, start anywhere down
                    // the screen and may be larger.
                    const bool loose = k >= 20;
                    SpawnGlow(s_, kGlowFirst, kGlowEnd,
                              {.x = r[PARTICLE_X] + SpellRandSigned(2400),
                               .y = loose ? int64_t{SpellRand(1080)} * 100 : r[PARTICLE_Y] + SpellRandSigned(2400),
                               .speed = 20000 + SpellRand(80000),
                               .speedDivisor = 120 + SpellRand(15),
                               .direction = along,
                               .directionStep = 0,
                               .rotation = SpellRand(35999),
                               .rotationStep = 100 + SpellRand(400),
                               .scale = 10 + SpellRand(loose ? 8000 : 3000),
                               .scaleDivisor = 116 + SpellRand(8),
                               .alpha = 255,
                               .alphaStep = 0,
                               .image = r[kGroup].Get()});
                }
            if (r[kLife] < 0) r[PARTICLE_AGE] = 0;
        });
    }

    void Streaks() {
        using namespace streak;
        s_.ForEachLive(kStreakFirst, kStreakEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            g_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                  static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000,
                                  Hundredths(r[kAngle]), s_.Image(int64_t{r[kGroup]} + 3), 1);
            r[PARTICLE_AGE] += 1;
            // The length grows by two thirds a frame while alpha drops from 300 in steps of 30, so
            // a streak is drawn 11 times, the last time at alpha 0.
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXPercent], 100);
            r[kAlpha] += r[kAlphaStep];
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& g_;
};

} // namespace character18beams

int AnimateCrossBeams(CSpell& spell, int frame) {
    // Run hands the same 76 to DrawScreenDim, so the two values belong together.
    return RunAnimation<character18beams::CrossBeams>(spell, frame, 33, 76);
}

} // namespace character18
