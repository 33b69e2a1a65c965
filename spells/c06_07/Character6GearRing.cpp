// Spells 124 and 125's animation: green gears spiral in toward the target while speed lines converge on it; then a
// ring of green glows opens around it, each glow spinning and streaking fog trails and sparks along the ring, while a
// growing burst of sparks erupts from the target, with a white flash and a shake. Spell 125 is the longer form: more
// gears and lines, a ring of 32 glows, a large gear turning over the target and a later hit.
//
// Records of 20 ints: 0-99 speed lines, 100-199 gears, 200-299 ring glows, 300-999 fog trails, 6000-9999 sparks.
#include "spells/c06_07/Character6.h"

#include "system/CGameSystem.h"

namespace character6 {

namespace gearring {

constexpr int kLineFirst = 0, kLineEnd = 100;
constexpr int kGearFirst = 100, kGearEnd = 200;
constexpr int kRingFirst = 200, kRingEnd = 300;
constexpr int kFogFirst = 300, kFogEnd = 1000;
constexpr int kSparkFirst = 6000, kSparkEnd = 10000;

// The fields of the records that orbit a centre (fields 1, 2): speed lines and gears.
namespace line {
constexpr int kRadius = 3;
constexpr int kLength = 4, kThickness = 5; // 1/100 of the image
constexpr int kAngle = 6;                  // tenths of a degree
constexpr int kShrink = 7;                 // radius and thickness x 100 / this each frame
constexpr int kLife = 20;
} // namespace line
namespace gear {
constexpr int kRadius = 3, kRadiusFactor = 4;
constexpr int kAngle = 5, kAngleStep = 6;
constexpr int kWidth = 7, kWidthFactor = 8;
constexpr int kHeight = 9, kHeightFactor = 10;
constexpr int kRotation = 11, kRotationStep = 12;
constexpr int kAlpha = 13, kAlphaStep = 14;
} // namespace gear
namespace ring {
constexpr int kRotation = 3, kRotationStep = 4;
constexpr int kWidth = 5, kWidthFactor = 6;
constexpr int kHeight = 7, kHeightFactor = 8;
constexpr int kAlpha = 9, kAlphaStep = 10;
} // namespace ring
namespace fog {
constexpr int kAngle = 3;
constexpr int kWidth = 4, kHeight = 5;
constexpr int kWidthFactor = 6, kHeightFactor = 7;
constexpr int kAlpha = 8, kAlphaStep = 9;
} // namespace fog

struct Kind {
    int hitFrame, endFrame;
    const char* sounds[4];
    bool largeGear;
    int lineLast;         // speed lines spawn on frames 6..this
    int gearLast;         // gears spawn on frames 1..this
    int gearRadiusFactor; // a gear's radius factor: this - random 0..10
    int ringFrame;        // the frame the ring of glows opens
    int ringCount;        // glows in the ring: i and i + count / 2 share a point
    int ringStep;         // glow i sits at ringStep x i hundredths of a degree
    int ringTurn;         // rotation step of the first half (the second half turns back)
    int ringAlpha;
    int embers;     // embers each glow sheds a frame
    int ringSparks; // sparks each glow sheds a frame while its age is 1..sparkLast
    int sparkLast;
    int fogLast;    // a fog trail a frame while the glow's age is below this
    int burstFirst; // the burst from the target's centre on frames burstFirst..burstLast
    int burstLast;
    int flashFirst; // the white flash on frames flashFirst..flashFirst + 7
    int stopFrom, stopTo;
};

constexpr Kind kKinds[] = {
    {.hitFrame = 40,
     .endFrame = 72,
     .sounds = {"zp_ves_001.mp3"},
     .largeGear = false,
     .lineLast = 29,
     .gearLast = 15,
     .gearRadiusFactor = 90,
     .ringFrame = 40,
     .ringCount = 20,
     .ringStep = 3600,
     .ringTurn = 100,
     .ringAlpha = 400,
     .embers = 2,
     .ringSparks = 5,
     .sparkLast = 20,
     .fogLast = 24,
     .burstFirst = 30,
     .burstLast = 49,
     .flashFirst = 40,
     .stopFrom = 34,
     .stopTo = 38},
    {.hitFrame = 56,
     .endFrame = 100,
     .sounds = {"zp_ves_002.mp3", "charge001.mp3", "impact005.mp3", "bash008.mp3"},
     .largeGear = true,
     .lineLast = 43,
     .gearLast = 29,
     .gearRadiusFactor = 91,
     .ringFrame = 56,
     .ringCount = 32,
     .ringStep = 2250,
     .ringTurn = 50,
     .ringAlpha = 800,
     .embers = 4,
     .ringSparks = 10,
     .sparkLast = 30,
     .fogLast = 30,
     .burstFirst = 40,
     .burstLast = 71,
     .flashFirst = 60,
     .stopFrom = 50,
     .stopTo = 56},
};

class Animation {
public:
    Animation(CSpell& spell, int kind) : s_(spell), sys_(*spell.system), k_(kKinds[kind]), spell125_(kind == 1) {}

    void Run(int f) {
        s_.DrawScreenDim(f, k_.endFrame, 210);
        if (f == 1) {
            Load();
            s_.PlaySound(0);
            if (spell125_) s_.PlaySound(1);
        }
        if (spell125_ && f == 48) s_.PlaySound(2);
        if (spell125_ && f == 54) s_.PlaySound(3);
        if (k_.largeGear && f >= 30) {
            BlendAdd(f <= 59 ? 10 * (f - 30) : 300 - 8 * (int64_t{f} - 60));
            sys_.DrawRotatedImage(s_.TargetCenterX(), s_.TargetCenterY(), 1.0 + (f - 30) * 0.01, Degrees(8.0 * f),
                                  s_.Image(30), 1, 0, 1);
        }
        if (f >= 6 && f <= k_.lineLast)
            for (int i = 0; i < 6; ++i)
                SpawnLine();
        s_.ForEachLive(kLineFirst, kLineEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Line(r); });
        if (f <= k_.gearLast) SpawnGear();
        s_.ForEachLive(kGearFirst, kGearEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Gear(r); });
        if (f == k_.ringFrame) SpawnRing();
        s_.ForEachLive(kRingFirst, kRingEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { RingGlow(r); });
        s_.ForEachLive(kFogFirst, kFogEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Fog(r); });
        if (f >= k_.burstFirst && f <= k_.burstLast)
            for (int i = 0; i < 4; ++i)
                Burst(f);
        s_.UpdateGlowParticles(kSparkFirst, kSparkEnd, 50, 50);
        if (f >= k_.flashFirst && f <= k_.flashFirst + 7)
            FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 80 - 10 * (f - k_.flashFirst));
        Shake(f);
        s_.HitStop(f, k_.stopFrom, k_.stopTo, 35);
    }

private:
    void Load() {
        static constexpr SpellFile kImages[] = {
            {0, "Blur01_GR"},   {1, "MagicCircle02_GR"}, {2, "Ball02_GR"},  {3, "Blur01_CY"},  {10, "Blur01_OR"},
            {11, "Spark01_GR"}, {12, "Spark02_WH"},      {20, "Fog01C_GR"}, {30, "Gear01_GR"}, {40, "Blur01_OL"},
            {41, "Spark01_GR"}, {42, "Spark02_WH"},      {50, "CLine01_GR"}};
        LoadImageFiles(s_, kImages, kSpellImageStems);
        LoadSoundsBySlot(s_, k_.sounds);
    }

    // Spell 124 holds the shake at 0 outside its fall; spell 125 leaves the request alone there.
    void Shake(int f) {
        if (!spell125_) {
            sys_.shakeRequest = f >= 40 && f <= 59 ? 60 - f : 0;
            return;
        }
        if (f >= 45 && f <= 59) sys_.shakeRequest = 60 - f;
        if (f >= 60 && f <= 89) sys_.shakeRequest = (90 - f) * 3 / 2;
    }

    void Centre(SpellInt* r) {
        r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100;
        r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100;
    }

    void SpawnLine() {
        SpellInt* r = s_.SpawnRecord(kLineFirst, kLineEnd);
        if (!r) return;
        using namespace line;
        Centre(r);
        r[kRadius] = (int64_t{R(2000)} + 320) * 100;
        const int64_t t = r[kRadius] * 100 / 160000;
        r[kLength] = (int64_t{R(1200)} + 200) * t / 100;
        r[kThickness] = t;
        r[kAngle] = R(3599);
        r[kShrink] = R(20) + 120;
    }

    void Line(SpellInt* r) {
        using namespace line;
        const double angle = Tenths(r[kAngle]);
        BlendAdd(200);
        sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X] + PolarX(r[kRadius], angle)),
                                SpellPixels(r[PARTICLE_Y] + PolarY(r[kRadius], angle)), Ratio(r[kLength], 100),
                                Ratio(r[kThickness], 100), angle, s_.Image(50), 1);
        ++r[PARTICLE_AGE];
        if (r[PARTICLE_AGE] >= kLife) r[PARTICLE_AGE] = 0;
        r[kRadius] = ScaleDiv(r[kRadius], 100, r[kShrink]);
        r[kLength] = ScaleDiv(r[kLength], 100, 120);
        r[kThickness] = ScaleDiv(r[kThickness], 100, r[kShrink]);
    }

    void SpawnGear() {
        SpellInt* r = s_.SpawnRecord(kGearFirst, kGearEnd);
        if (!r) return;
        using namespace gear;
        Centre(r);
        r[kRadius] = int64_t{R(1920)} * 100 + 40000;
        r[kRadiusFactor] = k_.gearRadiusFactor - R(10);
        r[kAngle] = R(35999);
        r[kAngleStep] = RS(800);
        // Gears spawned beyond 1000 px get negative scales: drawn turned half round.
        r[kWidth] = (100000 - r[kRadius]) / 6;
        r[kWidthFactor] = r[kRadiusFactor];
        r[kHeight] = (int64_t{R(50)} + 50) * r[kWidth] / 100;
        r[kHeightFactor] = r[kRadiusFactor];
        r[kRotation] = R(35999);
        r[kRotationStep] = RS(1600);
        r[kAlpha] = 0;
        r[kAlphaStep] = R(8) + 12;
    }

    void Gear(SpellInt* r) {
        using namespace gear;
        const double angle = Hundredths(r[kAngle]);
        const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], angle);
        const int64_t py = r[PARTICLE_Y] + PolarY(r[kRadius], angle);
        BlendAdd(r[kAlpha]);
        White();
        sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), Ratio(r[kWidth], 1000), Ratio(r[kHeight], 1000),
                                Hundredths(r[kRotation]), s_.Image(30), 1);
        ++r[PARTICLE_AGE];
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100) - 400;
        r[kAngle] += r[kAngleStep];
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
        r[kHeight] = ScaleDiv(r[kHeight], r[kHeightFactor], 100);
        r[kRotation] += r[kRotationStep];
        r[kAlpha] += r[kAlphaStep];
        if (r[kRadius] < 0) r[PARTICLE_AGE] = 0;
        // Dust from the point drawn, also on the frame the gear is freed (its negative radius spreads it as well).
        for (int i = 0; i < 2; ++i)
            SpawnGlow(s_, kSparkFirst, kSparkEnd,
                      {.x = px + RS(r[kRadius] / 20),
                       .y = py + RS(r[kRadius] / 20),
                       .speed = R(1000) + 100,
                       .speedDivisor = R(15) + 120,
                       .direction = R(35999),
                       .directionStep = 0,
                       .rotation = R(35999),
                       .rotationStep = R(400) + 100,
                       .scale = SaturateInt(int64_t{R(r[kWidth])} + 1000),
                       .scaleDivisor = R(8) + 116,
                       .alpha = r[kAlpha].Get(),
                       .alphaStep = 0,
                       .image = 40});
    }

    void SpawnRing() {
        using namespace ring;
        const int half = k_.ringCount / 2;
        for (int i = 0; i < k_.ringCount; ++i) {
            SpellInt* r = s_.SpawnRecord(kRingFirst, kRingEnd);
            if (!r) return;
            const double at = Hundredths(int64_t{k_.ringStep} * i);
            r[PARTICLE_X] = int64_t{s_.TargetCenterX()} * 100 + PolarX(16000, at);
            r[PARTICLE_Y] = int64_t{s_.TargetCenterY()} * 100 + PolarY(16000, at);
            // The two glows of a point face opposite ways and turn opposite ways.
            r[kRotation] = int64_t{k_.ringStep} * i + (i < half ? 9000 : -9000);
            r[kRotationStep] = i < half ? k_.ringTurn : -k_.ringTurn;
            r[kWidth] = 500;
            r[kWidthFactor] = 100;
            r[kHeight] = 500;
            r[kHeightFactor] = 100;
            r[kAlpha] = k_.ringAlpha;
            r[kAlphaStep] = -20;
        }
    }

    void RingGlow(SpellInt* r) {
        using namespace ring;
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        BlendAdd(r[kAlpha]);
        White();
        for (int image = 0; image < 3; ++image)
            sys_.DrawRotatedImageXY(x, y, Ratio(r[kWidth], 1000), Ratio(r[kHeight], 1000), Hundredths(r[kRotation]),
                                    s_.Image(image), 1);
        ++r[PARTICLE_AGE];
        r[kRotation] += r[kRotationStep];
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
        r[kHeight] = ScaleDiv(r[kHeight], r[kHeightFactor], 100);
        r[kAlpha] += r[kAlphaStep];
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        const int64_t a = r[PARTICLE_AGE], px = r[PARTICLE_X], py = r[PARTICLE_Y], turn = r[kRotation];
        const int alpha = r[kAlpha].Get();
        for (int i = 0; i < k_.embers; ++i)
            SpawnGlow(s_, kSparkFirst, kSparkEnd,
                      {.x = px + RS(3600),
                       .y = py + RS(3600),
                       .speed = R(2400) + 100,
                       .speedDivisor = R(15) + 110,
                       .direction = SaturateInt(turn + RS(4500) + 18000),
                       .directionStep = RS(240),
                       .rotation = R(35999),
                       .rotationStep = R(400) + 100,
                       .scale = R(1200) + 240,
                       .scaleDivisor = R(10) + 106,
                       .alpha = alpha,
                       .alphaStep = 0,
                       .image = 10});
        if (a >= 1 && a <= k_.sparkLast)
            for (int i = 0; i < k_.ringSparks; ++i)
                SpawnGlow(s_, kSparkFirst, kSparkEnd,
                          {.x = px + RS(2400),
                           .y = py + RS(2400),
                           .speed = R(30000) + 5000,
                           .speedDivisor = R(15) + 120,
                           .direction = SaturateInt(turn),
                           .directionStep = 0,
                           .rotation = R(35999),
                           .rotationStep = R(400) + 100,
                           .scale = R(5000) + 10,
                           .scaleDivisor = R(8) + 116,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 10});
        if (a >= 1 && a < k_.fogLast) SpawnFog(px, py, turn, a);
    }

    void SpawnFog(int64_t x, int64_t y, int64_t angle, int64_t a) {
        SpellInt* r = s_.SpawnRecord(kFogFirst, kFogEnd);
        if (!r) return;
        using namespace fog;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        r[kAngle] = angle;
        r[kWidth] = 1000;
        r[kHeight] = 33 + (a < 12 ? 10 * (12 - a) * (12 - a) : 0);
        r[kWidthFactor] = 166;
        r[kHeightFactor] = 100;
        r[kAlpha] = 300;
        r[kAlphaStep] = -30;
    }

    void Fog(SpellInt* r) {
        using namespace fog;
        BlendAdd(r[kAlpha]);
        White();
        const double flicker = CGameSystem::RandomStep(0.3, 0.001);
        sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), Ratio(r[kWidth], 1000),
                                Ratio(r[kHeight], 1000) + flicker, Hundredths(r[kAngle]), s_.Image(20), 1);
        ++r[PARTICLE_AGE];
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
        r[kHeight] = ScaleDiv(r[kHeight], r[kHeightFactor], 100);
        r[kAlpha] += r[kAlphaStep];
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    // Sparks from the target centre whose speed and size ranges grow each frame (negative before frame 38).
    void Burst(int f) {
        SpawnGlow(s_, kSparkFirst, kSparkEnd,
                  {.x = int64_t{s_.TargetCenterX()} * 100,
                   .y = int64_t{s_.TargetCenterY()} * 100,
                   .speed = R((f - 40) * 1200 + 3000) + 100,
                   .speedDivisor = R(15) + 120,
                   .direction = R(35999),
                   .directionStep = 0,
                   .rotation = R(35999),
                   .rotationStep = R(400) + 100,
                   .scale = R((f - 40) * 500 + 1000) + 100,
                   .scaleDivisor = R(8) + 116,
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 40});
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Kind& k_;
    bool spell125_;
};

} // namespace gearring

int AnimateGearRing(CSpell& spell, int frame, GearRing kind) {
    const int k = kind == GearRing::WithLargeGear ? 1 : 0;
    return RunAnimation<gearring::Animation>(spell, frame, gearring::kKinds[k].hitFrame, gearring::kKinds[k].endFrame,
                                             k);
}

} // namespace character6
