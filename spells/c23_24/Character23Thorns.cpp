// Spell 464: flowers open and fade around the target, spikes shoot up from a flattened ring around it and burst into
// sparks, unseen whirls circle and rise around it shedding sparks, and a rain of sparks rises from it.
#include "spells/c23_24/Character23.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <cstdint>

namespace character23 {

namespace thorns23 {

// Each kind of record keeps to its own range, because the range alone tells which field layout
// applies. The target's rising sparks stop at 2000, which leaves the last 500 records to sparks
// shed by whirls and spikes.
constexpr int kSpikesFirst = 10, kSpikesEnd = 200;
constexpr int kWhirlsFirst = 200, kWhirlsEnd = 400;
constexpr int kSparksFirst = 400, kRisingSparksEnd = 2000, kSparksEnd = 2500;

// A spike: grows upward from the ring, leaning outward.
namespace spike {
constexpr int kScaleX = 3, kScaleXGrowth = 4, kScaleY = 5, kScaleYGrowth = 6, kRotation = 7, kRotationStep = 8,
              kImage = 9, kAlpha = 10, kAlphaStep = 11;
}
// An unseen emitter circling and rising around the target.
namespace whirl {
constexpr int kAngle = 3, kRadius = 4, kRadiusFactor = 5, kRadiusStep = 6, kLift = 7, kLiftFactor = 8, kLiftStep = 9,
              kAngleStep = 10;
}
// Sparks use the glow record's fields, with angles in tenths of a degree and no image field.

struct Flower {
    int from;
    int fadeKind; // 0: 600 - 20 x (f - 20), 1: 750 - 30 x (f - 25), 2: 900 - 30 x (f - 20)
    int dx, dy;
    double scale;
    int degrees, flip;
};
constexpr Flower kFlowers[] = {
    {.from = 10, .fadeKind = 0, .dx = 160, .dy = 0, .scale = 1.0, .degrees = -50, .flip = 0},
    {.from = 10, .fadeKind = 0, .dx = 150, .dy = -200, .scale = 0.6, .degrees = 100, .flip = 1},
    {.from = 15, .fadeKind = 1, .dx = 0, .dy = -250, .scale = 0.75, .degrees = -90, .flip = 0},
    {.from = 15, .fadeKind = 1, .dx = 40, .dy = -40, .scale = 0.9, .degrees = -150, .flip = 0},
    {.from = 10, .fadeKind = 2, .dx = 0, .dy = 0, .scale = 0.66, .degrees = -120, .flip = 0},
    {.from = 10, .fadeKind = 0, .dx = 120, .dy = 0, .scale = 0.8, .degrees = 60, .flip = 1},
    {.from = 15, .fadeKind = 1, .dx = 40, .dy = -40, .scale = 1.1, .degrees = 40, .flip = 1},
    {.from = 10, .fadeKind = 2, .dx = 0, .dy = 0, .scale = 0.66, .degrees = 100, .flip = 1},
};

// Positions are in hundredths of a pixel, direction and rotation in tenths of a degree, and scale
// in thousandths. Keep the field order: the braced lists make their random draws in it, so moving
// a field changes which draw it receives.
struct SparkStart {
    int64_t x, y;
    int speed, speedDivisor, direction, rotation, scale, rotationStep, scaleDivisor, directionStep, alpha, alphaStep;
};

class Thorns {
public:
    explicit Thorns(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    // Runs one frame. Spawning comes before updating, so a new record is drawn in the frame that
    // makes it, and the sparks are updated last because whirls and spikes add to them. The target
    // position is read again each frame, before anything is placed by it.
    void Run(int f) {
        s_.DrawScreenDim(f, 60, 220);
        if (f == 1) Load();
        tx_ = s_.TargetX();
        ty_ = s_.TargetY();
        Flowers(f);
        if (f >= 10 && f <= 29)
            for (int i = 0; i < 20; ++i)
                Spark(kRisingSparksEnd, [&] {
                    // A direction of -900 is -90 degrees, straight up on a screen whose y grows
                    // downward. Alpha starts at 800 or more and loses 20 a frame, so fading takes
                    // at least 40 frames unless the spark shrinks away first.
                    return SparkStart{.x = tx_ * 100 + SpellRandSigned(2400),
                                      .y = ty_ * 100 + SpellRandSigned(2400),
                                      .speed = 2000 + SpellRand(24000),
                                      .speedDivisor = 120 + SpellRand(20),
                                      .direction = -900 + SpellRandSigned(40),
                                      .rotation = SpellRand(3599),
                                      .scale = 100 + SpellRand(5000),
                                      .rotationStep = 10 + SpellRand(30),
                                      .scaleDivisor = 108 + SpellRand(8),
                                      .directionStep = SpellRandSigned(10),
                                      .alpha = 800 + SpellRand(400),
                                      .alphaStep = -20};
                });
        if (f == 10) Whirls();
        s_.ForEachLive(kWhirlsFirst, kWhirlsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Whirl(r); });
        // Twenty frames of 5 make 100 spikes in all, which fit the 190 records of their range even
        // if none has ended.
        if (f >= 10 && f <= 29)
            for (int i = 0; i < 5; ++i)
                Spike();
        s_.ForEachLive(kSpikesFirst, kSpikesEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { UpdateSpike(r); });
        // The spikes leave their own tint set, which would colour the sparks.
        plat::SetDrawBright(255, 255, 255);
        UpdateSparks();
        // The flash falls from 150 at frame 14 to 24 at frame 21.
        if (f >= 14 && f <= 21) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 150 - 18 * (f - 14));
        // Written on every frame, so the request returns to 0 by itself: 24 up to frame 30, then 3
        // less each frame down to 3 at frame 37.
        sys_.shakeRequest = f >= 10 && f <= 29 ? 24 : f >= 30 && f <= 37 ? 24 - 3 * (f - 30) : 0;
        s_.HitStop(f, 11, 15, 18);
    }

private:
    void Load() {
        // The drawing code asks for these slots by number: 0 is the spike body, 5 and 6 its glow,
        // 7 to 9 the sparks and 14 the flowers. Changing a slot here means changing it there.
        s_.LoadImageAt(0, "Content/img1/Spell/Spike01C_OL.png");
        s_.LoadImageAt(5, "Content/img1/Spell/Blur01_GR.png");
        s_.LoadImageAt(6, "Content/img1/Spell/Blur01_WH.png");
        s_.LoadImageAt(7, "Content/img1/Spell/Blur01_PI.png");
        s_.LoadImageAt(8, "Content/img1/Spell/Spark01_RE.png");
        s_.LoadImageAt(9, "Content/img1/Spell/Spark02_WH.png");
        s_.LoadImageAt(14, "Content/img1/Spell/Flower02_PI.png");
        s_.LoadSoundAt(0, "Content/se1/Spell/stab002_1.mp3");
        s_.LoadSoundAt(1, "Content/se1/Spell/water005_1.mp3");
        s_.LoadSoundAt(2, "Content/se1/Spell/magic006.mp3");
        s_.LoadSoundAt(3, "Content/se1/Spell/magic008_2s");
        s_.LoadSoundAt(4, "Content/se1/Spell/impact005.mp3");
        for (int i = 0; i < 5; ++i)
            s_.PlaySound(i);
    }

    void Flowers(int f) {
        const int64_t t = f;
        for (const Flower& flower : kFlowers) {
            if (f < flower.from) continue;
            // Rises by 30 a frame for ten frames, then the flower's fade formula takes over with a
            // jump. A flower from frame 10 with kind 0 goes from 270 at frame 19 to 600 at frame
            // 20. All three formulas reach 0 at frame 50.
            int64_t p = 30 * (t - flower.from);
            if (f >= flower.from + 10) {
                if (flower.fadeKind == 0) p = 600 - 20 * (t - 20);
                if (flower.fadeKind == 1) p = 750 - 30 * (t - 25);
                if (flower.fadeKind == 2) p = 900 - 30 * (t - 20);
            }
            SpellBlend(plat::kBlendAdd, p);
            plat::SetDrawBright(255, 255, 255);
            sys_.DrawRotatedImage(SaturateInt(tx_ + flower.dx), SaturateInt(ty_ + flower.dy), flower.scale,
                                  Degrees(flower.degrees), s_.Image(14), 1, flower.flip, 1);
        }
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    // A spark into records [400, end); `draw` gives its numbers (a braced list draws them in field order) only once a
    // free record is found, so a spark that a full range does not make draws nothing.
    template <typename Draw> void Spark(int end, Draw&& draw) {
        SpellInt* r = s_.SpawnRecord(kSparksFirst, end);
        if (!r) return;
        const SparkStart v = draw();
        using namespace glow;
        r[PARTICLE_X] = v.x;
        r[PARTICLE_Y] = v.y;
        r[kSpeed] = v.speed;
        r[kSpeedDivisor] = v.speedDivisor;
        r[kDirection] = v.direction;
        r[kRotation] = v.rotation;
        r[kScale] = v.scale;
        r[kRotationStep] = v.rotationStep;
        r[kScaleDivisor] = v.scaleDivisor;
        r[kDirectionStep] = v.directionStep;
        r[kAlpha] = v.alpha;
        r[kAlphaStep] = v.alphaStep;
    }

    // Called on frame 10 alone. The five emitters share a centre, the target's position at that
    // moment, and do not follow it later.
    void Whirls() {
        using namespace whirl;
        for (int i = 0; i < 5; ++i) {
            SpellInt* r = s_.SpawnRecord(kWhirlsFirst, kWhirlsEnd);
            if (!r) return;
            r[PARTICLE_X] = tx_ * 100;
            r[PARTICLE_Y] = ty_ * 100;
            // Whirl angles are in hundredths of a degree, unlike the tenths used by sparks. The
            // radius starts at 400 pixels or more.
            r[kAngle] = SpellRand(35999);
            r[kRadius] = 40000 + SpellRand(10000);
            // The factors are percentages: 101 widens the circle by 1% a frame, while 100 leaves
            // the lift to grow by its fixed step.
            r[kRadiusFactor] = 101;
            r[kRadiusStep] = 0;
            r[kLift] = 12000 + SpellRand(24000);
            r[kLiftFactor] = 100;
            r[kLiftStep] = SpellRand(1200);
            r[kAngleStep] = 1200 + SpellRand(1200);
        }
    }

    // Sheds six sparks at the present position, which is worked out before the fields advance.
    // Nothing is drawn for the whirl itself.
    void Whirl(SpellInt* r) {
        using namespace whirl;
        const double a = Hundredths(r[kAngle]);
        const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], a);
        // Dividing by 3 flattens the circle into an ellipse seen at a slant. The lift is
        // subtracted because up is negative y.
        const int64_t py = r[PARTICLE_Y] + PolarY(r[kRadius], a) / 3 - r[kLift];
        r[PARTICLE_AGE] += 1;
        r[kAngle] += r[kAngleStep];
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100) + r[kRadiusStep];
        r[kLift] = ScaleDiv(r[kLift], r[kLiftFactor], 100) + r[kLiftStep];
        // The turn slows by 6% a frame, so a step of 2000 becomes 1880.
        r[kAngleStep] = ScaleDiv(r[kAngleStep], 94, 100);
        // Gives new sparks less alpha as the whirl ages: 488 at age 1, 8 at age 41 and -4 at age
        // 42. From then on UpdateSparks ends each new spark on its first pass.
        const int alpha = SaturateInt(500 - 12 * r[PARTICLE_AGE]);
        for (int i = 0; i < 6; ++i)
            Spark(kSparksEnd, [&] {
                return SparkStart{.x = px + SpellRandSigned(1600),
                                  .y = py + SpellRandSigned(1600),
                                  .speed = SpellRand(1000),
                                  .speedDivisor = 120 + SpellRand(15),
                                  .direction = SpellRandSigned(3599),
                                  .rotation = SpellRand(3599),
                                  .scale = 40 + SpellRand(2000),
                                  .rotationStep = 10 + SpellRand(30),
                                  .scaleDivisor = 108 + SpellRand(10),
                                  .directionStep = SpellRandSigned(36),
                                  .alpha = alpha,
                                  .alphaStep = 0};
            });
    }

    // The lean of a spike at angle a (1/100 degree) and distance d of the ring: up, tilted outward up to 45 degrees.
    static int64_t Lean(int64_t a, int64_t d) {
        // Must match the largest distance that Spike draws, or the tilt would no longer end at 45
        // degrees.
        constexpr int64_t q = 64000;
        // The four quarters join without a jump. At the full distance, angle 0 gives 4500 - 9000 =
        // -4500, angle 9000 gives -9000 (straight up) and angle 18000 gives -13500. At distance 0
        // each quarter gives -9000.
        if (a < 9000) return (9000 - a) / 2 * d / q - 9000;
        if (a < 18000) return -9000 - (a - 9000) / 2 * d / q;
        if (a < 27000) return -9000 - (27000 - a) / 2 * d / q;
        return (a - 27000) / 2 * d / q - 9000;
    }

    void Spike() {
        SpellInt* r = s_.SpawnRecord(kSpikesFirst, kSpikesEnd);
        if (!r) return;
        using namespace spike;
        int64_t d = SpellRand(64000);
        // One second draw for the inner half pushes spikes outward: about three in four land in
        // the outer half of the ring.
        if (d < 32000) d = SpellRand(64000);
        const int64_t a = SpellRand(35999);
        const double radians = Hundredths(a);
        r[PARTICLE_X] = tx_ * 100 + PolarX(d, radians);
        r[PARTICLE_Y] = ty_ * 100 + PolarY(d, radians) / 3;
        // Spikes near the centre are larger and grow faster. At distance 0 the base width is 666 +
        // 200 and the growth 120%, while at 64000 they are 200 and 100%, which means no growth.
        const int64_t scaleX = (64000 - d) / 96 + 200 + SpellRand(200);
        r[kScaleX] = scaleX;
        r[kScaleXGrowth] = (64000 - d) / 3200 + 100;
        r[kScaleY] = (64000 - d) / 727 + 100 + SpellRand(100);
        r[kScaleYGrowth] = r[kScaleXGrowth];
        r[kRotation] = Lean(a, d);
        r[kRotationStep] = 0;
        r[kImage] = 0;
        // Wider spikes start with more alpha and so last longer, since all lose 25 a frame: a
        // width of 600 starts at 600.
        r[kAlpha] = scaleX / 3 + 400;
        r[kAlphaStep] = -25;
    }

    // The tint formulas run below 0 as a spike ages: 255 - 7 x age is already -4 at age 37.
    // Clamping in 64 bits also keeps the narrowing to int in range.
    static void Bright(int64_t r, int64_t g, int64_t b) {
        plat::SetDrawBright(static_cast<int>(std::clamp<int64_t>(r, 0, 255)),
                            static_cast<int>(std::clamp<int64_t>(g, 0, 255)),
                            static_cast<int>(std::clamp<int64_t>(b, 0, 255)));
    }

    // Draws the glow and the body from the current fields, advances them, and then may burst into
    // sparks. The burst therefore uses the width after its first growth steps.
    void UpdateSpike(SpellInt* r) {
        using namespace spike;
        const int64_t age = r[PARTICLE_AGE];
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double sx = static_cast<double>(r[kScaleX]), sy = static_cast<double>(r[kScaleY]);
        // With 150 more alpha than the body, the glow outlasts it by six frames. This is why the
        // record is kept while the body's alpha is already negative.
        SpellBlend(plat::kBlendAdd, r[kAlpha] + 150);
        Bright(255 - 2 * age, 255 - 7 * age, 255 - 6 * age);
        sys_.DrawRotatedImageXY(x, y, sx / 1000, sy / 2000 + 0.2, 0, s_.Image(5), 1);
        for (int i = 0; i < 2; ++i)
            sys_.DrawRotatedImageXY(x, y, sx / 1500, sy / 3000 + 0.2, 0, s_.Image(6), 1);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        Bright(255 - 2 * age, 255 - 7 * age, 255 - 4 * age);
        const double k = CGameSystem::TweenReal(1.0, 6, TWEEN_EASE_OUT, 4.0, SaturateInt(age));
        sys_.DrawRotatedImageXY(x, y, sx / 1000 * k, sy / 1000 * k, Hundredths(r[kRotation]), s_.Image(r[kImage]), 1);
        r[PARTICLE_AGE] += 1;
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXGrowth], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYGrowth], 100);
        // Growth eases off by 2 points a frame and stops at 100, so spikes never shrink: 120 gets
        // there in ten frames. An odd value such as 101 drops to 99 and is lifted back to 100.
        for (int field : {kScaleXGrowth, kScaleYGrowth}) {
            if (r[field] > 100) r[field] -= 2;
            if (r[field] < 100) r[field] = 100;
        }
        r[kRotation] += r[kRotationStep];
        r[kAlpha] += r[kAlphaStep];
        // Age 0 marks the record as free. From an alpha of 600 this comes on the 37th step, at
        // -325.
        if (r[kAlpha] < -300) r[PARTICLE_AGE] = 0;
        // Age passes 2 once in a spike's life, so it bursts a single time and not on every frame.
        if (r[PARTICLE_AGE] != 2) return;
        // Spike rotation is in hundredths of a degree and spark direction in tenths, so -9000
        // becomes -900.
        const int64_t lean = r[kRotation] / 10;
        const int64_t width = r[kScaleX];
        // Sparks go into a different range, so r stays valid while they are made. These eight keep
        // close to the spike's lean and hold their alpha, ending when they have shrunk.
        for (int i = 0; i < 8; ++i)
            Spark(kSparksEnd, [&] {
                return SparkStart{.x = r[PARTICLE_X] + SpellRandSigned(3200),
                                  .y = r[PARTICLE_Y] + SpellRandSigned(3200),
                                  .speed = SpellRand(20 * width),
                                  .speedDivisor = 120 + SpellRand(15),
                                  .direction = SaturateInt(lean + SpellRandSigned(20)),
                                  .rotation = SpellRand(3599),
                                  .scale = SaturateInt(width / 2 + SpellRand(480)),
                                  .rotationStep = 10 + SpellRand(30),
                                  .scaleDivisor = 108 + SpellRand(10),
                                  .directionStep = SpellRandSigned(36),
                                  .alpha = 255,
                                  .alphaStep = 0};
            });
        // Four more scatter ten times as wide around the lean and fade by 30 a frame, so they can
        // end by alpha as well as by size.
        for (int i = 0; i < 4; ++i)
            Spark(kSparksEnd, [&] {
                return SparkStart{.x = r[PARTICLE_X] + SpellRandSigned(3200),
                                  .y = r[PARTICLE_Y] + SpellRandSigned(3200),
                                  .speed = SpellRand(12 * width),
                                  .speedDivisor = 120 + SpellRand(20),
                                  .direction = SaturateInt(lean + SpellRandSigned(200)),
                                  .rotation = SpellRand(3599),
                                  .scale = SaturateInt(640 + SpellRand(10 * width)),
                                  .rotationStep = 10 + SpellRand(30),
                                  .scaleDivisor = 108 + SpellRand(8),
                                  .directionStep = SpellRandSigned(10),
                                  .alpha = 300 + SpellRand(600),
                                  .alphaStep = -30};
            });
    }

    void UpdateSparks() {
        s_.ForEachLive(kSparksFirst, kSparksEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            using namespace glow;
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double scale = static_cast<double>(r[kScale]);
            const double rotation = Tenths(r[kRotation]);
            // The soft glow goes underneath at a third of the alpha and a third of the scale
            // factor.
            SpellBlend(plat::kBlendAdd, r[kAlpha] / 3);
            sys_.DrawRotatedImage(x, y, scale / 3000, 0, s_.Image(7), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            sys_.DrawRotatedImage(x, y, scale / 1000, rotation, s_.Image(8), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, scale / 1000, rotation, s_.Image(9), 1, 0, 1);
            r[PARTICLE_AGE] += 1;
            // The move uses this frame's speed and direction, and both are changed afterwards.
            const double d = Tenths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], d);
            r[PARTICLE_Y] += PolarY(r[kSpeed], d);
            // Dividing by a value above 100 slows the spark: with 120, a speed of 1200 becomes
            // 1000.
            r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
            r[kDirection] += r[kDirectionStep];
            // The fixed 3 on top of the division speeds small sparks to the cutoff: with 108, a
            // scale of 1080 becomes 1000 - 3 = 997.
            r[kScale] = ScaleDiv(r[kScale], 100, r[kScaleDivisor]) - 3;
            if (r[kScale] < 10) r[PARTICLE_AGE] = 0;
            r[kRotation] += r[kRotationStep];
            r[kAlpha] += r[kAlphaStep];
            // Second way to end. Sparks with an alpha step of 0 and a positive alpha never meet it
            // and rely on the scale test.
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        // Restores normal drawing, since the additive blend would otherwise carry over to whatever
        // is drawn next.
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    // In whole pixels, while records hold hundredths, hence the factor of 100 wherever a record is
    // placed. The particles themselves are kept by the spell, not by this object.
    int64_t tx_ = 0, ty_ = 0;
};

} // namespace thorns23

int AnimateThorns(CSpell& spell, int frame) {
    return RunAnimation<thorns23::Thorns>(spell, frame, 16, 60);
}

} // namespace character23
