// Spell 849: a cyan burst on the target: flattened rings, rotating waves, lines rising from below the screen, the
// mandala block, sparks, a white flash and a shake around the impact.
#include "spells/c42_44/Character42.h"

#include "platform/plat.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character42 {

namespace character42gathering {

// Each call of Run draws one frame. The rings are computed from the frame number alone, while
// waves and rising lines live between frames as integer records in the spell's slot ranges. Run
// reads the target's centre, then spawns and advances the waves and lines, which throw glows into
// the range at kGlowFirst, so the glow update comes after both. Spawns and updates draw from the
// same random numbers, so moving a call changes the look of what follows. Positions are hundredths
// of a pixel and angles hundredths of a degree.
constexpr int kHitFrame = 20, kEndFrame = 60;
constexpr int kWaveFirst = 10, kWaveEnd = 200, kLineFirst = 200, kLineEnd = 500;
constexpr int kBurstFirst = 6000, kBurstEnd = 8000, kGlowFirst = 8000, kGlowEnd = 10000;

// A wave: a ring point turning about the target, drawn as two stretched waves; it fades from its peak.
namespace wave {
// These index the same record as PARTICLE_AGE, PARTICLE_X and PARTICLE_Y and must not collide with
// them. The line layout below gives the same numbers other meanings: index 3 is an angle here and
// a speed there, so a record may be read only through the layout of its own slot range.
constexpr int kAngle = 3, kAngularSpeed = 4, kAngularFactor = 5, kRadius = 6, kRadiusFactor = 7, kLength = 8,
              kLengthFactor = 9, kWidth = 10, kWidthFactor = 11, kAlpha = 12, kAlphaStep = 13, kFalling = 14,
              kPeak = 15;
} // namespace wave

// A rising line: a stretched streak shooting up from below the screen (the trail layout).
namespace line {
// Factors are percentages applied once per update: a speed of 10000 with factor 103 becomes 10300.
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kDirectionStep = 6, kSize = 7, kSizeFactor = 8,
              kRotation = 9, kRotationStep = 10, kAlpha = 11, kImage = 12, kStretch = 13;
} // namespace line

// The number is the slot the drawing code asks for, so renumbering an entry means changing
// literals too: Rings uses 1 to 5, Waves 0 and 1, SpawnLine 20 and the waves' glows 10.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Wave02_CY.png"},   {1, "Content/img1/Spell/Wave01B_CY.png"},
    {2, "Content/img1/Spell/Blur01_CY.png"},   {3, "Content/img1/Spell/Ball02_CY.png"},
    {4, "Content/img1/Spell/Ring01_CY.png"},   {5, "Content/img1/Spell/SRing02Big_CY.png"},
    {10, "Content/img1/Spell/Blur01_BL.png"},  {11, "Content/img1/Spell/Spark01_CY.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"}, {20, "Content/img1/Spell/CLine01_BL.png"},
    {30, "Content/img1/Spell/CLine02_BL.png"}, {31, "Content/img1/Spell/CLine02_CY.png"},
    {32, "Content/img1/Spell/Blur01_BL.png"},
};

class Gathering {
public:
    explicit Gathering(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 220);
        LoadOnFirst(s_, f, nullptr, kImages);
        LoadMandalaImages(s_, f);
        if (f == 1) s_.LoadSoundAt(0, "Content/se1/Spell/00849.ogg");
        // Read again on every frame, so the rings stay on a target that moves, while waves and
        // lines start from the centre as it was at their spawn.
        cx_ = s_.TargetCenterX();
        cy_ = s_.TargetCenterY();
        Rings(f);
        Waves(f);
        RisingLines(f);
        // The mandalas come after the rising lines, whose spawns draw random numbers on frame 1 too.
        const MandalaBlock mandalas = {.first = 500,
                                       .end = 600,
                                       .anchorX = cx_,
                                       .anchorY = cy_ - 80,
                                       .scale = 660,
                                       .fadeFrame = 40,
                                       .angularSpeed = 3200,
                                       .angularFactor = 90,
                                       .zeroSpreads = true};
        if (f == 1) SpawnMandalas(s_, mandalas);
        UpdateMandalas(s_, mandalas, f);
        if (f >= 20 && f <= 22)
            s_.SpawnBurst(kBurstFirst, kBurstEnd, cx_ * 100, cy_ * 100, 120, 16, 800, 15, 9, 6, 4, 420, -30, 560, -30,
                          30);
        // The frame test sits in the loop condition, so the body is skipped outside frames 20 to
        // 25; inside them six sparks are asked for per frame, 36 in all.
        for (int i = 0; f >= 20 && f <= 25 && i < 6; ++i)
            glowlooks::SpawnFlungSpark(s_, kGlowFirst, kGlowEnd, int64_t{cx_} * 100, int64_t{cy_} * 100, 10);
        for (int i = 0; f >= 5 && f <= 29 && i < 2; ++i)
            SpawnScreenGlitter(s_, kGlowFirst, kGlowEnd, 10, 255, 0);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        if (f >= 20 && f <= 27) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 280 - 10 * f);
        // Written on every frame, so the request returns to 0 by itself: 40 on frame 20, 2 on
        // frame 39, then 0.
        sys_.shakeRequest = f >= 20 && f <= 39 ? 80 - 2 * f : 0;
        s_.HitStop(f, 22, 25, 50);
    }

private:
    void Draw(double scale, int image) { DrawRotated(s_, cx_, cy_, scale, 0, image); }
    void DrawXY(double scaleX, double scaleY, int image) { DrawRotatedXY(s_, cx_, cy_, scaleX, scaleY, 0, image); }
    void Rings(int f) {
        const int64_t f64 = f;
        // The two ramps nearly meet at the hit: 228 on frame 19, 240 on frame 20, then down to 0
        // on frame 32.
        SpellBlend(plat::kBlendAdd, f < 20 ? 12 * f64 : 640 - 20 * f64);
        DrawXY(0.12 * f, 0.04 * f, 4);
        if (f >= 20) {
            SpellBlend(plat::kBlendAdd, 1000 - 30 * f64);
            // Both rings keep a width three times their height, which makes them look like circles
            // lying flat; they start at 3.6 and 7.4 and the outer one grows faster.
            const double a = 3.6 + 0.15 * (f - 20), b = 7.4 + 0.25 * (f - 20);
            DrawXY(a, a / 3, 5);
            DrawXY(b, b / 3, 5);
        }
        // Before frame 10 this is false as well, which picks the falling formula, but the frame
        // checks below draw nothing then. The ramp runs from 0 on frame 10 to 280 on frame 24, and
        // the falling formula takes over at 300 on frame 25.
        const bool rising = f >= 10 && f <= 24;
        SpellBlend(plat::kBlendAdd, rising ? 20 * f64 - 200 : 500 - 8 * f64);
        if (f >= 10) {
            // Drawn twice on purpose of brightness: with additive blending the second pass adds
            // its light to the first.
            DrawXY(8, 8.0 / 3, 1);
            DrawXY(8, 8.0 / 3, 1);
            Draw(8, 1);
            Draw(4, 2);
            Draw(2, 2);
        }
        // Same rise as the layer above but a steeper fall, from 300 on frame 25 to 0 on frame 45.
        SpellBlend(plat::kBlendAdd, rising ? 20 * f64 - 200 : 675 - 15 * f64);
        if (f >= 10)
            for (int i = 0; i < 2; ++i)
                Draw(0.3 + 0.012 * f, 3);
        // The blend setting outlasts the call, so it is put back for whatever draws next.
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnWave() {
        using namespace wave;
        SpellInt* r = s_.SpawnRecord(kWaveFirst, kWaveEnd);
        // Without a record the wave is dropped, before any random number has been drawn for it.
        if (!r) return;
        r[PARTICLE_X] = int64_t{cx_} * 100;
        r[PARTICLE_Y] = int64_t{cy_} * 100;
        r[kAngle] = SpellRand(35999);
        r[kAngularSpeed] = 1000 * SpellRand(5);
        r[kAngularFactor] = 90 - SpellRand(5);
        r[kRadius] = 10000 + SpellRand(30000);
        r[kRadiusFactor] = 101 + SpellRand(4);
        r[kLength] = 200 + SpellRand(200);
        // Length and width share one spread, so they grow or shrink by the same percentage and the
        // 3 to 1 shape set below holds, apart from rounding.
        const int spread = SpellRandSigned(5);
        r[kLengthFactor] = 100 + spread;
        r[kWidth] = r[kLength] / 3;
        r[kWidthFactor] = 100 + spread;
        // A wave is born at its peak and already falling. With a step of 20 it reaches 0 after 25
        // updates and is freed on the 26th, at -20.
        r[kAlpha] = 500;
        r[kAlphaStep] = 15 + SpellRand(15);
        r[kFalling] = 1;
        r[kPeak] = 500;
    }

    void Waves(int f) {
        using namespace wave;
        for (int i = 0; f >= 20 && f <= 24 && i < 10; ++i)
            SpawnWave();
        // Draws each wave from its current values and then advances it, so a new wave is seen once
        // exactly as it was spawned.
        s_.ForEachLive(kWaveFirst, kWaveEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double angle = Hundredths(r[kAngle]);
            const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
            const double length = static_cast<double>(r[kLength]), width = static_cast<double>(r[kWidth]);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            sys_.DrawTransformedImage(x, y, length / 960, width / 960, angle, s_.Image(1));
            sys_.DrawTransformedImage(x, y, length / 1000, width / 1000, angle, s_.Image(0));
            // Taken before the angle and radius advance, so the glows start at the ring point that
            // matches the wave just drawn. The wave images themselves are centred on the stored
            // position; the radius serves the glows alone.
            const int64_t ringX = r[PARTICLE_X] + PolarX(r[kRadius], angle);
            const int64_t ringY = r[PARTICLE_Y] + PolarY(r[kRadius], angle);
            const int64_t age = ++r[PARTICLE_AGE];
            r[kAngle] += r[kAngularSpeed];
            r[kAngularSpeed] = ScaleDiv(r[kAngularSpeed], r[kAngularFactor], 100);
            r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100);
            r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100);
            r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
            if (r[kFalling] == 0)
                r[kAlpha] += r[kAlphaStep];
            else
                r[kAlpha] -= r[kAlphaStep];
            // An age of 0 marks the record as free. Returning here also keeps a negative alpha
            // from being handed to the glows.
            if (r[kAlpha] < 0) {
                r[PARTICLE_AGE] = 0;
                return;
            }
            if (r[kFalling] == 0 && r[kAlpha] >= r[kPeak]) r[kFalling] = 1;
            // The glows take the wave's present alpha and so dim along with it, and their scale
            // range widens by 20 per frame of its age. The fields are evaluated in the order
            // written, so reordering them would change which random number each one gets.
            for (int i = 0; i < 4; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          GlowSpawn{.x = ringX + SpellRandSigned(3200),
                                    .y = ringY + SpellRandSigned(3200),
                                    .speed = SpellRand(2 * r[kAngularSpeed]),
                                    .speedDivisor = 120 + SpellRand(15),
                                    .direction = SpellRand(35999),
                                    .directionStep = SpellRandSigned(360),
                                    .rotation = SpellRand(35999),
                                    .rotationStep = 100 + SpellRand(400),
                                    .scale = SpellRand(20 * age + 480),
                                    .scaleDivisor = 108 + SpellRand(10),
                                    .alpha = r[kAlpha].Get(),
                                    .alphaStep = 15,
                                    .image = 10});
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnLine(int f, int spread) {
        using namespace line;
        SpellInt* r = s_.SpawnRecord(kLineFirst, kLineEnd);
        if (!r) return;
        r[PARTICLE_X] = (int64_t{cx_} + SpellRandSigned(spread)) * 100;
        r[PARTICLE_Y] = 135000;
        // The slowest possible speed and the random range both rise with the frame: 6200 plus up
        // to about 24800 on frame 1, 11600 plus up to about 46400 on frame 28.
        r[kSpeed] = 6000 + 200 * int64_t{f} + SpellRand(24000 + 800 * int64_t{f});
        r[kSpeedFactor] = 100 + SpellRand(4);
        r[kDirection] = -9000;
        r[kDirectionStep] = 0;
        // Faster lines are drawn larger: a speed of 12000 gives size 60. Size then shares the
        // speed's growth factor, so the two stay in proportion.
        r[kSize] = r[kSpeed] / 200;
        if (SpellRand(5) == 0) r[kSize] *= 3;
        r[kSizeFactor] = r[kSpeedFactor];
        r[kRotation] = -9000;
        r[kRotationStep] = 0;
        r[kAlpha] = 255;
        r[kImage] = 20;
        r[kStretch] = 100 + SpellRand(300);
    }

    void RisingLines(int f) {
        using namespace line;
        // A thin, widening curtain: the spread goes from 160 pixels on frame 1 to 592 on frame 28.
        // The loop after it adds a dense column within 80 pixels around the hit.
        for (int i = 0; f >= 1 && f <= 28 && i < 2; ++i)
            SpawnLine(f, 144 + 16 * f);
        for (int i = 0; f >= 15 && f <= 22 && i < 12; ++i)
            SpawnLine(f, 80);
        s_.ForEachLive(kLineFirst, kLineEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double size = static_cast<double>(r[kSize]);
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    StretchedScale(r[kSize], r[kStretch], 200), size / 200, Hundredths(r[kRotation]),
                                    s_.Image(r[kImage]), 1);
            // The sparks are spawned before the line moves, so they get the position, speed and
            // size it was just drawn with.
            for (int i = 0; i < 2; ++i)
                glowlooks::SpawnStreakSpark(s_, kGlowFirst, kGlowEnd, r[PARTICLE_X], r[PARTICLE_Y], r[kSpeed],
                                            r[kDirection], r[kSize], 10);
            const int64_t age = ++r[PARTICLE_AGE];
            const double direction = Hundredths(r[kDirection]);
            r[PARTICLE_X] += PolarX(r[kSpeed], direction);
            r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
            r[kDirection] += r[kDirectionStep];
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            r[kRotation] += r[kRotationStep];
            // Alpha stays constant, so age is what ends a rising line, even one that has left the
            // top of the screen. The lower limit must stay beyond the spawn row at 135000, or new
            // lines would be freed at once.
            if (age > 31 || r[PARTICLE_Y] > 161999) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    // Run sets both before anything reads them.
    int cx_ = 0, cy_ = 0;
};

} // namespace character42gathering

// Run tests literal frame numbers, so changing kHitFrame alone would not move the flash, bursts or
// shake that start on frame 20.
int AnimateGathering(CSpell& s, int frame) {
    return RunAnimation<character42gathering::Gathering>(s, frame, character42gathering::kHitFrame,
                                                         character42gathering::kEndFrame);
}

} // namespace character42
