// A slash opens on frame 10 from a point high above and left of the target toward an end point that runs right
// from the target's centre and bends upward: bands of fog are laid along it every frame, stretching fast and
// fading, sparks stream from the start toward the end, and flat spots and sparks burst about the end.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/e1950_1967/EnemySkill1950Blasts.h"
#include "spells/e1950_1967/EnemySkill1950Wedge.h"
#include "spells/e1950_1967/Spells.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <iterator>

namespace spell01967 {

// Each pair is a half-open slot range, and the four ranges adjoin without overlap, so a pass over
// one kind of record never meets another. That matters because the same field number means
// different things in each layout: field 7 is the end point's speed in a slash but the size in a
// spot.
constexpr int kSlashFirst = 1, kSlashEnd = 100;
constexpr int kBandFirst = 100, kBandEnd = 500;
constexpr int kSpotFirst = 500, kSpotEnd = 1000;
constexpr int kSparkFirst = 1000, kSparkEnd = 3000;

// The slash: a start point that stays put and an end point flying off, slowing and turning; never freed.
namespace slash {
constexpr int kEndX = 5, kEndY = 6, kEndSpeed = 7, kEndSpeedFactor = 8, kEndDirection = 9, kEndTurn = 10;
}
// A band of fog from the start point toward the end point, stretching along its angle.
namespace band {
constexpr int kAngle = 3, kScaleX = 4, kScaleY = 5, kScaleXFactor = 6, kScaleYFactor = 7, kStrength = 8,
              kStrengthStep = 9;
}
// A flat spot (glow layout) about the end point, growing slightly and fading.
namespace spot {
constexpr int kSize = 7, kSizeDivisor = 9, kStrength = 11, kStrengthStep = 12;
}
// A spark (glow layout; direction in 1/100 degree, rotation in 1/10 degree).
namespace spark {
constexpr int kRotation = 6, kSize = 7;
}

// The number is the slot that later goes to Image: 3 draws the bands, 10 the spots and the glow
// behind each spark, 11 and 12 the spark itself.
constexpr SpellFile kImages[] = {
    {3, "Fog01C_PI.png"}, {10, "Blur01_RE.png"}, {11, "Spark01_PI.png"}, {12, "Spark02_WH.png"}};

// Holds only two references; whatever must last from one frame to the next lives in the spell's
// records.
class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 64, 200);
        if (f == 1) LoadImageFiles(s_, kImages, kSpellImages);
        // The slash is made before its pass, and that pass runs before the other three, so a new
        // slash, band, spot or spark is already moved or drawn on the frame it appears. The later
        // passes also paint over the earlier ones: fog, then spots, then sparks.
        if (f == 10) SpawnSlash();
        Slashes(f);
        Bands();
        Spots();
        Sparks();
    }

private:
    void SpawnSlash() {
        SpellInt* r = s_.SpawnRecord(kSlashFirst, kSlashEnd);
        if (!r) return;
        using namespace slash;
        // Positions are in hundredths of a pixel, widened before the multiplication so that it
        // cannot overflow an int. The start lies 400 pixels left of the target's centre and 1080
        // above it.
        const int64_t cx = int64_t{s_.TargetCenterX()} * 100, cy = int64_t{s_.TargetCenterY()} * 100;
        r[PARTICLE_X] = cx - 40000;
        r[PARTICLE_Y] = cy - 108000;
        r[3] = 0;
        r[4] = 0;
        r[kEndX] = cx;
        r[kEndY] = cy;
        r[kEndSpeed] = 16000;
        // The speed keeps 84 percent a frame: 16000, then 13440, and so on. The steps sum to no
        // more than about 100000, so the end point travels at most about 1000 pixels.
        r[kEndSpeedFactor] = 84;
        r[kEndDirection] = 0;
        r[kEndTurn] = -400;
    }
    void Slashes(int64_t f) {
        s_.ForEachLive(kSlashFirst, kSlashEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace slash;
            ++r[PARTICLE_AGE];
            // The step uses the direction and speed from before this frame's change, so the first
            // one goes straight right by 160 pixels; the slowing and the turn of 4 degrees take
            // effect from the next.
            const double d = Hundredths(r[kEndDirection]);
            r[kEndX] += PolarX(r[kEndSpeed], d);
            r[kEndY] += PolarY(r[kEndSpeed], d);
            r[kEndSpeed] = ScaleDiv(r[kEndSpeed], r[kEndSpeedFactor], 100);
            r[kEndDirection] += r[kEndTurn];
            const int64_t age = r[PARTICLE_AGE];
            const int sx = r[PARTICLE_X].Get(), sy = r[PARTICLE_Y].Get(), ex = r[kEndX].Get(), ey = r[kEndY].Get();
            // Measured again each frame from the fixed start to the moved end, so successive bands
            // fan out after the end point. On the first pass the offset is 56000 by 108000, which
            // gives about 62.6 degrees.
            const int along = CGameSystem::AngleHundredths(sx, sy, ex, ey);
            if (age < 30) SpawnBand(sx, sy, along, f);
            // Ages below 5 lay fog alone, ages 5 to 29 add spots and sparks, and later ages only
            // move the end point. The return leaves this record's callback, not the whole pass.
            if (age < 5 || age > 29) return;
            for (int i = 0; i < 2; ++i)
                SpawnSpot(ex, ey);
            for (int i = 0; i < 15; ++i)
                driftingsparks::SpawnAt(s_, kSparkFirst, kSparkEnd, [&] {
                    return driftingsparks::Spawn{.x = sx + SpellRandSigned(1200),
                                                 .y = sy + SpellRandSigned(1200),
                                                 .speed = 10000 + SpellRand(50000),
                                                 .speedDivisor = 120 + SpellRand(15),
                                                 .direction = along,
                                                 .rotation = SpellRand(3599),
                                                 .size = 10 + SpellRand(3000),
                                                 .rotationStep = 20 + SpellRand(100),
                                                 .sizeDivisor = 125 + SpellRand(8),
                                                 .directionStep = 0,
                                                 .alpha = 0,
                                                 .alphaStep = 0,
                                                 .image = 0};
                });
            for (int i = 0; i < 8; ++i)
                SpawnEndSpark(ex, ey);
        });
    }
    void SpawnBand(int x, int y, int angle, int64_t f) {
        SpellInt* r = s_.SpawnRecord(kBandFirst, kBandEnd);
        if (!r) return;
        using namespace band;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        r[kAngle] = angle;
        r[kScaleX] = 1000;
        // The first bands are far thicker: frame 10 gives 100 + 30 * 100 = 3100, frame 19 gives
        // 130, and from frame 20 on it stays 100. In thousandths, that is a scale from 3.1 down to
        // 0.1.
        r[kScaleY] = f < 20 ? 100 + 30 * (20 - f) * (20 - f) : 100;
        r[kScaleXFactor] = 166;
        r[kScaleYFactor] = 100;
        r[kStrength] = 300;
        r[kStrengthStep] = -30;
    }
    void SpawnSpot(int x, int y) {
        SpellInt* r = s_.SpawnRecord(kSpotFirst, kSpotEnd);
        if (!r) return;
        using namespace spot;
        r[PARTICLE_X] = int64_t{x} + SpellRandSigned(1200);
        r[PARTICLE_Y] = int64_t{y} + SpellRandSigned(1200);
        // This clearing has to come before the assignments below, since the size and its divisor
        // lie among fields 3 to 10.
        for (int field = 3; field <= 10; ++field)
            r[field] = 0;
        r[4] = 100;
        r[kSize] = 200 + SpellRand(400);
        r[kSizeDivisor] = 98;
        r[kStrength] = 450;
        r[kStrengthStep] = -15;
    }
    // One in four flies fast toward the upper right, the others anywhere.
    void SpawnEndSpark(int x, int y) {
        // The kind is the spark's first number, so a spark that a full range does not make does not draw it either.
        driftingsparks::SpawnAt(s_, kSparkFirst, kSparkEnd, [&] {
            const int w = SpellRand(3);
            // Braced initialisers run from left to right, so the order of the fields is also the
            // order of the random draws. With w at 0 the direction lies within 24 degrees of -45.
            return driftingsparks::Spawn{.x = int64_t{x} + SpellRandSigned(5000),
                                         .y = int64_t{y} + SpellRandSigned(5000),
                                         .speed = (100 + SpellRand(5000)) * (w == 0 ? 3 : 1),
                                         .speedDivisor = 125 + SpellRand(15),
                                         .direction = w == 0 ? SpellRandSigned(2400) - 4500 : SpellRand(35999),
                                         .rotation = SpellRand(3599),
                                         .size = 10 + SpellRand(2000),
                                         .rotationStep = 20 + SpellRand(100),
                                         .sizeDivisor = 112 + SpellRand(8),
                                         .directionStep = SpellRandSigned(32),
                                         .alpha = 0,
                                         .alphaStep = 0,
                                         .image = 0};
        });
    }
    void Bands() {
        s_.ForEachLive(kBandFirst, kBandEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace band;
            SpellBlend(plat::kBlendAdd, r[kStrength]);
            plat::SetDrawBright(255, 255, 255);
            // The wobble goes into the drawn height alone and is never stored, so the flicker does
            // not build up.
            const double wobble = CGameSystem::RandomStep(0.3, 0.001);
            sys_.DrawRotatedImageXY(
                SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), static_cast<double>(r[kScaleX]) / 1000.0,
                static_cast<double>(r[kScaleY]) / 1000.0 + wobble, Hundredths(r[kAngle]), s_.Image(3), 1);
            ++r[PARTICLE_AGE];
            r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
            r[kStrength] += r[kStrengthStep];
            // Age 0 marks the slot as free. Strength runs 300, 270 and so on to 0, which is still
            // drawn; the eleventh step makes it negative and ends the band.
            if (r[kStrength] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }
    void Spots() {
        s_.ForEachLive(kSpotFirst, kSpotEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace spot;
            const double size = static_cast<double>(r[kSize]);
            SpellBlend(plat::kBlendAdd, r[kStrength]);
            plat::SetDrawBright(255, 255, 255);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), size / 1000.0,
                                    size / 1000.0 / 3, 0, s_.Image(10), 1);
            ++r[PARTICLE_AGE];
            // Scaling by 100 / 98 adds about 2 percent and then 3 is taken off, so a size above
            // 147 grows: 600 becomes about 609. Spots start at 200 or more, so it is the strength
            // that ends them, on the 31st step down from 450.
            r[kSize] = int64_t{ScaleDiv(r[kSize], 100, r[kSizeDivisor])} - 3;
            if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
            r[kStrength] += r[kStrengthStep];
            if (r[kStrength] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }
    void Sparks() {
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace spark;
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double size = static_cast<double>(r[kSize]);
            const double turn = Tenths(r[kRotation]);
            SpellBlend(plat::kBlendAdd, 255);
            plat::SetDrawBright(255, 255, 255);
            sys_.DrawRotatedImage(x, y, size / 1500.0, 0, s_.Image(10), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, size / 1000.0, turn, s_.Image(11), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, size / 1000.0, turn, s_.Image(12), 1, 0, 1);
            SpellBlend(plat::kBlendNone, 255);
            driftingsparks::Drift(r, false, 3, angles::kHundredthDegree);
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_01967 final : public CSpell {
public:
    CSpell_01967(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 32, 64); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01967

std::unique_ptr<CSpell> MakeSpell_01967(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01967::CSpell_01967>(spellId, param, battle);
}
