// 727 and 728: an orange sky glow over the target, a vajra sinking toward it and the lightning strike with a ground
// ring, spark bursts and rising scroll comets; 728 first drops four vajras in curves that throw flickering beams at
// an aim point near the target, builds a charge with a spinning circle and strikes larger.
#include "spells/c36_37/Character36.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/ClampedDraws.h"
#include "spells/SpellToolkit.h"
#include "spells/c36_37/Character36Vajra.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character36 {

namespace thunder36 {

// FallingVajra fields.
constexpr int kFallSpeed = 3, kFallDirection = 4, kFallAimX = 5, kFallAimY = 6, kFallAimSpeed = 7,
              kFallAimSpeedPercent = 8, kFallAimDirection = 9, kFallAimDirectionStep = 10, kFallAlpha = 11,
              kFallAlphaStep = 12;
// VajraBeam fields.
constexpr int kBeamAngle = 3, kBeamLength = 4, kBeamWidth = 5, kBeamLengthPercent = 6, kBeamWidthPercent = 7,
              kBeamAlpha = 8, kBeamAlphaStep = 9;

// The timing and sizes that differ between 727 and 728. What only 728 has, the falling vajras and
// the charge, depends on charge_ and has its frame numbers written in the code.
struct Timing {
    int classId, hitFrame, endFrame;
    int vajraFrame, strikeFrame; // the vajra over the target is made on vajraFrame; the strike opens on strikeFrame
    int heads, headRadius, headHeightRange;
    // boltAngle is in radians, near straight up in both rows. The scale and growth arrays have one
    // entry for each pass in Lightning, in the same order.
    double boltAngle, boltScale[3], boltGrowth[3];
    // The ring's alpha starts at 400, so a step of 40 fades it out in ten frames and a step of 80
    // in five, while ringGrowth widens it each frame.
    int ringAlphaStep;
    double ringScale, ringGrowth;
    int stopFirst, stopLast, stopMs;
};
// The constructor and AnimateThunder pick rows by index, so 727 must stay first.
constexpr Timing kTimings[] = {
    {.classId = 727,
     .hitFrame = 24,
     .endFrame = 70,
     .vajraFrame = 10,
     .strikeFrame = 30,
     .heads = 6,
     .headRadius = 30000,
     .headHeightRange = 800,
     .boltAngle = Degrees(-94),
     .boltScale = {1.8, 1.1, 1.0},
     .boltGrowth = {0.01, 0.01, 0.01},
     .ringAlphaStep = 40,
     .ringScale = 4,
     .ringGrowth = 0.4,
     .stopFirst = 30,
     .stopLast = 34,
     .stopMs = 35},
    {.classId = 728,
     .hitFrame = 56,
     .endFrame = 100,
     .vajraFrame = 30,
     .strikeFrame = 60,
     .heads = 10,
     .headRadius = 50000,
     .headHeightRange = 2000,
     .boltAngle = -1.5707961,
     .boltScale = {2.4, 1.66, 1.5},
     .boltGrowth = {0.015, 0.015, 0.0133},
     .ringAlphaStep = 80,
     .ringScale = 6,
     .ringGrowth = 0.8,
     .stopFirst = 62,
     .stopLast = 66,
     .stopMs = 50},
};

// The spark bursts of the strike: `count` a frame for `frames` frames from the strike.
struct BurstRow {
    // frames counts from the strike frame itself: 9 covers strike to strike + 8. Spreads are in
    // hundredths of a pixel.
    int frames, count, xSpread, ySpread; // ySpread < 0: up to -ySpread above the target, else signed
    // Angles are in hundredths of a degree and -9000 points straight up, as y grows downward. Each
    // Range is a random amount added to its Base.
    int speedBase, speedRange, divisorBase, direction, directionSpread, directionStepSpread, scaleBase, scaleRange;
};
// All five rows fire together on the strike frame, making 96 sparks; the shorter rows then drop
// out until only the first is left, with 16 a frame. The total is 504, all from the record range
// that the vajra sparks use too.
constexpr BurstRow kBursts[] = {
    {.frames = 9,
     .count = 16,
     .xSpread = 6000,
     .ySpread = -15000,
     .speedBase = 600,
     .speedRange = 20000,
     .divisorBase = 125,
     .direction = -7200,
     .directionSpread = 1500,
     .directionStepSpread = 100,
     .scaleBase = 100,
     .scaleRange = 5000},
    {.frames = 7,
     .count = 20,
     .xSpread = 15000,
     .ySpread = -5000,
     .speedBase = 400,
     .speedRange = 8000,
     .divisorBase = 130,
     .direction = -8500,
     .directionSpread = 500,
     .directionStepSpread = 120,
     .scaleBase = 50,
     .scaleRange = 2000},
    {.frames = 5,
     .count = 10,
     .xSpread = 5000,
     .ySpread = -5000,
     .speedBase = 400,
     .speedRange = 12000,
     .divisorBase = 120,
     .direction = -9000,
     .directionSpread = 9000,
     .directionStepSpread = 120,
     .scaleBase = 50,
     .scaleRange = 3000},
    {.frames = 5,
     .count = 10,
     .xSpread = 5000,
     .ySpread = -5000,
     .speedBase = 400,
     .speedRange = 4000,
     .divisorBase = 120,
     .direction = 0,
     .directionSpread = 35999,
     .directionStepSpread = 120,
     .scaleBase = 50,
     .scaleRange = 2500},
    {.frames = 3,
     .count = 40,
     .xSpread = 32000,
     .ySpread = 6000,
     .speedBase = 100,
     .speedRange = 3000,
     .divisorBase = 120,
     .direction = -9000,
     .directionSpread = 1000,
     .directionStepSpread = 240,
     .scaleBase = 50,
     .scaleRange = 1500},
};

// Loaded for both spells. The numbers are the slots named by the draw calls, such as 40 for the
// bolts, 50 for the orange glow and 51 for the ring.
constexpr SpellFile kFiles[] = {
    {0, "Content/img1/Spell/Blur01_WH.png"},      {1, "Content/img1/Spell/Spark01_WH.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},     {10, "Content/img1/Spell/Blur01_WH.png"},
    {20, "Content/img1/Spell/Vajra01_YE.png"},    {30, "Content/img1/Spell/Blur01_YE.png"},
    {31, "Content/img1/Spell/Spark01_OR.png"},    {32, "Content/img1/Spell/Spark02_WH.png"},
    {40, "Content/img1/Spell/Thunder01_YE.png"},  {50, "Content/img1/Spell/Blur01_OR.png"},
    {51, "Content/img1/Spell/SRing02Big_OR.png"},
};
// Loaded for 728 only, so code that draws slots 21, 22, 52 or 60 has to stay behind charge_.
constexpr SpellFile kChargeFiles[] = {
    {21, "Content/img1/Spell/Blur01_OR.png"},        {22, "Content/img1/Spell/MagicCircle02_OR.png"},
    {52, "Content/img1/Spell/MagicCircle02_OR.png"}, {60, "Content/img1/Spell/Fog01C_OR.png"},
    {61, "Content/img1/Spell/Blur01_RE.png"},
};

// Lasting state is kept in the spell's records by range: the sinking vajra from 1, scroll heads
// from 100, stamps from 200, falling vajras from 1000, their beams from 1100, tinted glow from
// 6000 and sparks from 8000. The class itself only holds references and one flag.
class Thunder {
public:
    Thunder(CSpell& s, int classId)
        : s_(s), sys_(*s.system), t_(classId == 728 ? kTimings[1] : kTimings[0]), charge_(classId == 728) {}

    // Draw order is layer order: sky and ground light first, then the bolts, the vajras, sparks
    // and comets, with the white flash last. Spawning comes before the matching update, so new
    // sparks and beams show on the frame that makes them.
    void Run(int frame) {
        const int64_t f = frame, strike = t_.strikeFrame;
        const int64_t tx = s_.TargetX(), ty = s_.TargetY();
        s_.DrawScreenDim(frame, t_.endFrame, 210);
        if (f == 1) Load();
        plat::SetDrawBright(255, 255, 255);
        // The shift by 30 makes the glow peak on the strike in both spells: t is 30 on frame 30
        // for 727 and on frame 60 for 728.
        if (!charge_ || f >= 30) Sky(charge_ ? f - 30 : f);
        if (f >= strike) {
            // The second scale is a third of the first, which flattens the ring onto the ground.
            // The glows and the circle below use the same ratio.
            const double t = static_cast<double>(f - strike), ring = t_.ringScale + t_.ringGrowth * t;
            SpellBlend(plat::kBlendAdd, 400 - t_.ringAlphaStep * (f - strike));
            clamped::DrawXY(s_, tx, ty, ring, ring / 3, 0, 51);
        }
        // The charge brightens from 0 to 290 and stops on the frame before the strike, where the
        // brighter glows below take over.
        if (charge_ && f >= 30 && f < 60) {
            SpellBlend(plat::kBlendAdd, 10 * (f - 30));
            clamped::DrawXY(s_, tx, ty, 0.33, 0.11, 0, 50);
            clamped::DrawXY(s_, tx, ty, 0.8, 0.8 / 3, 0, 50);
            clamped::DrawXY(s_, tx, ty, 2, 2.0 / 3, 0, 50);
        }
        if (f >= strike) {
            // The ground glows fade over 30 frames, while the large round one 150 pixels above the
            // target is gone after 15.
            SpellBlend(plat::kBlendAdd, 450 - 15 * (f - strike));
            for (const double scale : {1.0, 2.0, 4.0})
                clamped::DrawXY(s_, tx, ty, scale, scale / 3, 0, 50);
            SpellBlend(plat::kBlendAdd, 300 - 20 * (f - strike));
            clamped::DrawXY(s_, tx, ty - 150, 4, 4, 0, 50);
        }
        if (charge_ && f >= 30 && f < 60) {
            SpellBlend(plat::kBlendAdd, 7 * (f - 30));
            // 12 degrees a frame is a full turn in 30 frames, so the circle turns once during the
            // charge as it grows from 1 to 1.29.
            const double scale = 1 + 0.01 * static_cast<double>(f - 30);
            clamped::DrawFlat(s_, tx, ty, scale, scale / 3, Degrees(static_cast<double>(f * 12)), 52);
        }
        Lightning(f, tx, ty);
        for (const BurstRow& row : kBursts)
            if (f >= strike && f < strike + row.frames)
                for (int i = 0; i < row.count; ++i)
                    BurstSpark(row, tx, ty);
        if (charge_) {
            // Passes on frames 4, 12, 20 and 28, one vajra each. Shake uses the same spacing of
            // eight frames, so changing one calls for changing the other.
            if (f >= 4 && f <= 28 && f % 8 == 4) SpawnFalling(tx, ty);
            // Runs before FallingBeams, so a beam thrown now is also drawn now.
            Falling(f);
            FallingBeams();
        }
        // This leaves the vajra 20 frames before the strike in 727 and 30 in 728.
        if (f == t_.vajraFrame) SpawnVajra();
        UpdateVajras();
        // Comes after BurstSpark, Falling and UpdateVajras, which all add sparks to this range.
        s_.UpdateGlowParticles(8000, 10000, 20, 50);
        if (f == strike)
            for (int i = 0; i < t_.heads; ++i)
                SpawnRisingScrollHead(s_, 100, 200, s_.TargetX(), s_.TargetY(), t_.headRadius, 8000, 8000,
                                      t_.headHeightRange, 3);
        UpdateScrollHeads(s_, 100, 200, 200, 1000, -10, 11, 6000, 8000, 0);
        UpdateScrollStamps(s_, 200, 1000, 10);
        UpdateTintedGlowParticles(s_, 6000, 8000);
        // Eight frames, from 80 down to 10.
        if (f >= strike && f < strike + 8)
            FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(80 - 10 * (f - strike)));
        sys_.shakeRequest = Shake(f);
        s_.HitStop(frame, t_.stopFirst, t_.stopLast, t_.stopMs);
    }

private:
    void Load() {
        s_.LoadSoundAt(0, charge_ ? "Content/se1/Spell/00728.ogg" : "Content/se1/Spell/00727.ogg");
        // Both arms are written as spans because the conditional operator needs a common type. The
        // empty span means that 727 adds no second list.
        LoadImagesWithScrolls(s_, kFiles,
                              charge_ ? std::span<const SpellFile>(kChargeFiles) : std::span<const SpellFile>(), 11);
    }

    // For 728 the early shake is a sawtooth: 24 on frames 4, 12, 20 and 28, as each vajra appears,
    // falling by three a frame to 3. The strike shake of both spells starts at 25 and loses one a
    // frame.
    int Shake(int64_t f) const {
        if (!charge_) return f >= 30 && f < 55 ? static_cast<int>(55 - f) : 0;
        if (f >= 4 && f < 36) return static_cast<int>(24 - 3 * ((f - 4) % 8));
        return f >= 60 && f < 85 ? static_cast<int>(85 - f) : 0;
    }

    // The orange glow high over the target, t frames into its rise (it peaks at t = 30 and then fades).
    void Sky(int64_t t) {
        // Only x follows the target; the height is fixed at 108 pixels above the top edge of the
        // screen.
        const int64_t tx = s_.TargetX();
        const double td = static_cast<double>(t);
        // The rise reaches 232 at t = 29, then jumps to 300 on the strike and is gone 15 frames
        // later.
        BlendAdd(t < 30 ? 8 * t : 300 - 20 * (t - 30));
        clamped::DrawXY(s_, tx, -108, 4 + 0.1 * td, 4 + 0.1 * td, 0, 50);
        // The inner layer stays at or below zero until t = 12, so it joins late. It also fades
        // sooner, in 10 frames.
        BlendAdd(t < 30 ? 10 * t - 120 : 300 - 30 * (t - 30));
        clamped::DrawXY(s_, tx, -108, 4 + 0.05 * td, 4 + 0.05 * td, 0, 50);
    }

    // One bolt through a screen blend, two through another, two plain; all from the strike on.
    void Lightning(int64_t f, int64_t tx, int64_t ty) {
        // Negative before the strike; only the drawing is skipped then.
        const int64_t t = f - t_.strikeFrame;
        const bool on = t >= 0;
        const struct {
            int alpha, alphaStep, dx, draws;
        } passes[] = {{.alpha = 400, .alphaStep = 10, .dx = 60, .draws = 1},
                      {.alpha = 400, .alphaStep = 20, .dx = 0, .draws = 2},
                      {.alpha = 300, .alphaStep = 40, .dx = 0, .draws = 2}};
        for (int p = 0; p < 3; ++p) {
            // Begin and end run on every frame, even when nothing is drawn between them. Both
            // depend on the same test of p, which keeps them paired.
            if (p < 2) sys_.BeginScreenBlend();
            if (on) {
                const double d = t_.boltGrowth[p] * static_cast<double>(t);
                SpellBlend(plat::kBlendAdd, passes[p].alpha - passes[p].alphaStep * t);
                for (int i = 0; i < passes[p].draws; ++i)
                    clamped::DrawXY(s_, tx + passes[p].dx, ty, t_.boltScale[p] + d, t_.boltScale[p] - d, t_.boltAngle,
                                    40);
            }
            if (p < 2) sys_.EndScreenBlend();
        }
    }

    void BurstSpark(const BurstRow& row, int64_t tx, int64_t ty) {
        // The values are drawn one by one into locals, which fixes the order of the random
        // numbers; the scale divisor comes last, inside the initialiser.
        const int64_t x = tx * 100 + SpellRandSigned(row.xSpread);
        // With ySpread -15000 the spark starts up to 150 pixels above the target and not below it.
        const int64_t y = ty * 100 + (row.ySpread < 0 ? -SpellRand(-row.ySpread) : SpellRandSigned(row.ySpread));
        const int speed = SpellRand(row.speedRange) + row.speedBase;
        const int divisor = SpellRand(10) + row.divisorBase;
        const int direction = row.direction + SpellRandSigned(row.directionSpread);
        const int directionStep = SpellRandSigned(row.directionStepSpread);
        const int rotation = SpellRand(35999);
        const int rotationStep = SpellRand(400) + 100;
        const int scale = SpellRand(row.scaleRange) + row.scaleBase;
        SpawnGlow(s_, 8000, 10000,
                  {.x = x,
                   .y = y,
                   .speed = speed,
                   .speedDivisor = divisor,
                   .direction = direction,
                   .directionStep = directionStep,
                   .rotation = rotation,
                   .rotationStep = rotationStep,
                   .scale = scale,
                   .scaleDivisor = SpellRand(5) + 115,
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 30});
    }

    void SpawnVajra() {
        SpellInt* v = s_.SpawnRecord(1, 100);
        if (!v) return;
        v[PARTICLE_X] = int64_t{s_.TargetX()} * 100;
        // 400 pixels above the target, measured once; a later move of the target does not shift
        // it.
        v[PARTICLE_Y] = int64_t{s_.TargetY()} * 100 - 40000;
        // Twelve consecutive fields from vajra::kSpeed on, so the order has to follow the layout
        // in Character36Vajra.h. The first value is a speed of 20 pixels a frame.
        const int values[] = {2000, 92, 9000, 100, 500, 100, 9000, 0, 100, 0, 25, 0};
        for (int i = 0; i < 12; ++i)
            v[vajra::kSpeed + i] = values[i];
    }

    // The vajra sinks in a shrinking stride, brightening, and fades from age 45; it sheds a spark a frame.
    void UpdateVajras() {
        // Drawing uses the state left by the previous frame; movement, turning and fading follow.
        s_.ForEachLive(1, 100, SPELL_PARTICLE_INTS, [&](SpellInt* v) {
            DrawVajra(s_, v, 50);
            ++v[PARTICLE_AGE];
            const double a = Hundredths(v[vajra::kDirection]);
            v[PARTICLE_X] += PolarX(v[vajra::kSpeed], a);
            v[PARTICLE_Y] += PolarY(v[vajra::kSpeed], a);
            // Speed, direction, scale and turning step each have their own percentage, and 100
            // leaves a value as it is. The speed shrinks after it is used, so the first step is
            // full length.
            v[vajra::kSpeed] = ScaleDiv(v[vajra::kSpeed], v[vajra::kSpeedPercent], 100);
            v[vajra::kDirection] = ScaleDiv(v[vajra::kDirection], v[vajra::kDirectionPercent], 100);
            v[vajra::kScale] = ScaleDiv(v[vajra::kScale], v[vajra::kScalePercent], 100);
            v[vajra::kAngle] += v[vajra::kAngleStep];
            v[vajra::kAngleStep] = ScaleDiv(v[vajra::kAngleStep], v[vajra::kAngleStepPercent], 100);
            if (v[vajra::kFading] != 0)
                v[vajra::kAlpha] -= v[vajra::kAlphaStep];
            else
                v[vajra::kAlpha] += v[vajra::kAlphaStep];
            if (v[vajra::kAlpha] < 0) v[PARTICLE_AGE] = 0;
            // Alpha has been growing without a cap until now, so it is set back to 255 for the
            // fade to start from a known value. With a step of 25, eleven steps then take it below
            // zero.
            if (v[PARTICLE_AGE] == 45) {
                v[vajra::kFading] = 1;
                v[vajra::kAlpha] = 255;
            }
            // A vajra freed just above has age 0 and sheds no spark. A spark takes the vajra's
            // direction and current alpha, so the trail fades along with it.
            if (v[PARTICLE_AGE] > 1) {
                const int64_t x = v[PARTICLE_X] + SpellRandSigned(4800);
                const int64_t y = v[PARTICLE_Y] + SpellRandSigned(9600);
                const int speed = SpellRand(2000) + 200;
                SpawnGlow(s_, 8000, 10000,
                          {.x = x,
                           .y = y,
                           .speed = speed,
                           .speedDivisor = SpellRand(10) + 120,
                           .direction = v[vajra::kDirection].Get(),
                           .directionStep = SpellRandSigned(200),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(800) + 100,
                           .scaleDivisor = SpellRand(5) + 115,
                           .alpha = v[vajra::kAlpha].Get(),
                           .alphaStep = 0,
                           .image = 30});
            }
        });
    }

    void SpawnFalling(int64_t tx, int64_t ty) {
        SpellInt* v = s_.SpawnRecord(1000, 1100);
        if (!v) return;
        // Chosen in whole pixels around (960, -360) and then scaled, so each vajra starts above
        // the screen.
        v[PARTICLE_X] = (960 + SpellRandSigned(384)) * 100;
        v[PARTICLE_Y] = (-360 + SpellRandSigned(160)) * 100;
        v[kFallSpeed] = 6000;
        v[kFallDirection] = 9000;
        // The aim point starts up to 240 pixels beside and 80 above or below the target. Its
        // direction is then measured toward the target, so the beams sweep inward.
        v[kFallAimX] = tx * 100 + SpellRandSigned(24000);
        v[kFallAimY] = ty * 100 + SpellRandSigned(8000);
        // Losing a tenth of its speed each frame, the aim point covers about 300 pixels in all.
        v[kFallAimSpeed] = 3000;
        v[kFallAimSpeedPercent] = 90;
        v[kFallAimDirection] = CGameSystem::AngleHundredths(v[kFallAimX].Get(), v[kFallAimY].Get(),
                                                            SaturateInt(tx * 100), SaturateInt(ty * 100));
        v[kFallAimDirectionStep] = 0;
        // The high start delays the fade: at -20 a frame it takes 68 steps to fall below 255 and
        // 81 to fall below zero, which frees the record. A vajra made on frame 4 thus stays bright
        // past the strike on frame 60.
        v[kFallAlpha] = 1600;
        v[kFallAlphaStep] = -20;
    }

    // Direction from the vajra's present position to its aim point, in hundredths of a degree.
    static int AimAngle(const SpellInt* v) {
        return CGameSystem::AngleHundredths(v[PARTICLE_X].Get(), v[PARTICLE_Y].Get(), v[kFallAimX].Get(),
                                            v[kFallAimY].Get());
    }

    // The four vajras curve down toward their aim points, throwing beams and sparks at them.
    void Falling(int64_t f) {
        // Walks the range by index because the index matters: even records turn one way by 3
        // degrees a frame and odd ones the other. Free records have to be skipped by hand.
        for (int i = 1000; i < 1100; ++i) {
            SpellInt* v = s_.Particle(i);
            if (v[PARTICLE_AGE] < 1) continue;
            // Measured before the vajra and its aim point move, so the picture points from the
            // position where it is drawn.
            const double theta = CGameSystem::AngleRadians(v[PARTICLE_X].Get(), v[PARTICLE_Y].Get(), v[kFallAimX].Get(),
                                                           v[kFallAimY].Get());
            const int64_t px = v[PARTICLE_X] / 100, py = v[PARTICLE_Y] / 100;
            SpellBlend(plat::kBlendAdd, v[kFallAlpha]);
            clamped::DrawXY(s_, px, py, 1.2, 0.6, theta, 21);
            clamped::DrawXY(s_, px, py, 0.6, 0.2, theta + 1.5707961, 22);
            clamped::Draw(s_, px, py, 0.66, theta, 20);
            ++v[PARTICLE_AGE];
            const double d = Hundredths(v[kFallDirection]);
            v[PARTICLE_X] += PolarX(v[kFallSpeed], d);
            v[PARTICLE_Y] += PolarY(v[kFallSpeed], d);
            const double aim = Hundredths(v[kFallAimDirection]);
            v[kFallAimX] += PolarX(v[kFallAimSpeed], aim);
            v[kFallAimY] += PolarY(v[kFallAimSpeed], aim);
            v[kFallAimSpeed] = ScaleDiv(v[kFallAimSpeed], v[kFallAimSpeedPercent], 100);
            v[kFallAimDirection] += v[kFallAimDirectionStep];
            v[kFallAlpha] += v[kFallAlphaStep];
            // The vajra brakes by 5 percent a frame until frame 54, then gains 7 percent and a
            // further 2.4 pixels each frame.
            v[kFallSpeed] = f < 55 ? ScaleDiv(v[kFallSpeed], 95, 100) : ScaleDiv(v[kFallSpeed], 107, 100) + 240;
            v[kFallDirection] += i % 2 == 0 ? 300 : -300;
            // On the strike frame the aim point snaps to the target. This comes before SpawnBeam,
            // so the beams of that frame already point there.
            if (f == 60) {
                v[kFallAimX] = int64_t{s_.TargetX()} * 100;
                v[kFallAimY] = int64_t{s_.TargetY()} * 100;
            }
            const int64_t age = v[PARTICLE_AGE];
            // The first three arguments are all 5, so the given frame matches the given range
            // whatever the spell's real frame is. The vajra's age alone decides when this happens.
            if (age == 5) s_.HitStop(5, 5, 5, 50);
            // Two volleys: one beam a frame while the vajra is young, and again for the ten frames
            // from the strike.
            if ((age >= 1 && age < 15) || (f >= 60 && f < 70)) SpawnBeam(v, age, f);
            Sparks(v, f, age);
            if (v[kFallAlpha] < 0) v[PARTICLE_AGE] = 0;
        }
    }

    void SpawnBeam(const SpellInt* v, int64_t age, int64_t f) {
        SpellInt* b = s_.SpawnRecord(1100, 1500);
        if (!b) return;
        b[PARTICLE_X] = v[PARTICLE_X];
        b[PARTICLE_Y] = v[PARTICLE_Y];
        b[kBeamAngle] = AimAngle(v);
        b[kBeamLength] = 1000;
        int64_t width = 50;
        // The added width falls with a square, so the first beams are much thicker: age 5 gives 50
        // + 25 * 30 = 800, drawn as 0.8, and from age 10 only 50 is left. The strike volley does
        // the same, from 2050 on frame 60 to 70 on frame 69.
        if (age < 10) width += (10 - age) * (10 - age) * 30;
        if (f >= 60 && f < 70) width += (70 - f) * (70 - f) * 20;
        b[kBeamWidth] = width;
        // The beam shoots out by growing 1.66 times a frame, while its width stays put at 100
        // percent. Alpha falls from 300 by 30, so the eleventh step frees it.
        b[kBeamLengthPercent] = 166;
        b[kBeamWidthPercent] = 100;
        b[kBeamAlpha] = 300;
        b[kBeamAlphaStep] = -30;
    }

    void Sparks(const SpellInt* v, int64_t f, int64_t age) {
        const int alpha = v[kFallAlpha].Get();
        for (int i = 0; i < 4; ++i) {
            const int64_t x = v[PARTICLE_X] + SpellRandSigned(3600);
            const int64_t y = v[PARTICLE_Y] + SpellRandSigned(3600);
            const int speed = SpellRand(2400) + 100;
            const int divisor = SpellRand(15) + 110;
            // Half a turn from the flight direction, with up to 20 degrees of spread, so these
            // four sparks trail behind.
            const int direction = SaturateInt(v[kFallDirection] + 18000 + SpellRandSigned(2000));
            SpawnGlow(s_, 8000, 10000,
                      {.x = x,
                       .y = y,
                       .speed = speed,
                       .speedDivisor = divisor,
                       .direction = direction,
                       .directionStep = SpellRandSigned(240),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(1200) + 240,
                       .scaleDivisor = SpellRand(10) + 106,
                       .alpha = alpha,
                       .alphaStep = 0,
                       .image = 30});
        }
        // The aimed sparks run a little later than the beams, from age 5 and from frame 62. Within
        // these windows a vajra makes 39 sparks a frame instead of 4.
        if (!((age >= 5 && age < 15) || (f >= 62 && f < 72))) return;
        // These fly from the vajra along the line to the aim point; direction step 0 keeps them
        // straight.
        for (int i = 0; i < 20; ++i) {
            const int64_t x = v[PARTICLE_X] + SpellRandSigned(1600);
            const int64_t y = v[PARTICLE_Y] + SpellRandSigned(1600);
            const int speed = SpellRand(20000) + 3000;
            SpawnGlow(s_, 8000, 10000,
                      {.x = x,
                       .y = y,
                       .speed = speed,
                       .speedDivisor = SpellRand(15) + 120,
                       .direction = AimAngle(v),
                       .directionStep = 0,
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(3000) + 10,
                       .scaleDivisor = SpellRand(8) + 116,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 30});
        }
        // These scatter from the aim point itself, as if the beam struck there.
        for (int i = 0; i < 15; ++i) {
            const int c = SpellRand(3);
            const int64_t x = v[kFallAimX] + SpellRandSigned(5000);
            const int64_t y = v[kFallAimY] + SpellRandSigned(5000);
            const int speed = SpellRand(8000) + 800;
            const int index = SpawnGlow(s_, 8000, 10000,
                                        {.x = x,
                                         .y = y,
                                         .speed = speed,
                                         .speedDivisor = SpellRand(15) + 125,
                                         .direction = SpellRand(35999),
                                         .directionStep = SpellRandSigned(100),
                                         .rotation = SpellRand(35999),
                                         .rotationStep = SpellRand(400) + 100,
                                         .scale = SpellRand(3000) + 100,
                                         .scaleDivisor = SpellRand(8) + 112,
                                         .alpha = 255,
                                         .alphaStep = 0,
                                         .image = 30});
            // The index is negative when no record was free, so it is checked before use. The
            // chosen sparks are changed after spawning: three times the speed, twice the scale and
            // a direction within 24 degrees of up and to the right.
            if (c == 0 && index >= 0) {
                SpellInt* g = s_.Particle(index);
                g[glow::kSpeed] = ScaleDiv(g[glow::kSpeed], 3, 1);
                g[glow::kDirection] = -4500 + SpellRandSigned(2400);
                g[glow::kScale] = ScaleDiv(g[glow::kScale], 2, 1);
            }
        }
    }

    void FallingBeams() {
        s_.ForEachLive(1100, 1500, SPELL_PARTICLE_INTS, [&](SpellInt* b) {
            SpellBlend(plat::kBlendAdd, b[kBeamAlpha]);
            // The flicker is added while drawing and not stored, so the widths do not drift from
            // frame to frame.
            clamped::DrawXY(s_, b[PARTICLE_X] / 100, b[PARTICLE_Y] / 100, static_cast<double>(b[kBeamLength]) / 1000,
                            static_cast<double>(b[kBeamWidth]) / 1000 + CGameSystem::RandomStep(0.3, 0.001),
                            Hundredths(b[kBeamAngle]), 60);
            ++b[PARTICLE_AGE];
            b[kBeamLength] = ScaleDiv(b[kBeamLength], b[kBeamLengthPercent], 100);
            b[kBeamWidth] = ScaleDiv(b[kBeamWidth], b[kBeamWidthPercent], 100);
            b[kBeamAlpha] += b[kBeamAlphaStep];
            // An alpha of exactly 0 still counts as live; the beam goes on the step after.
            if (b[kBeamAlpha] < 0) b[PARTICLE_AGE] = 0;
        });
    }

    CSpell& s_;
    CGameSystem& sys_;
    const Timing& t_;
    // True for 728: adds the falling vajras, the charge and the second image list, and delays the
    // sky glow.
    bool charge_;
};

} // namespace thunder36

// Uses the same choice of row as the constructor, so the hit and end frames given to RunAnimation
// belong to the timing that Run follows.
int AnimateThunder(CSpell& s, int frame, int classId) {
    const thunder36::Timing& t = classId == 728 ? thunder36::kTimings[1] : thunder36::kTimings[0];
    return RunAnimation<thunder36::Thunder>(s, frame, t.hitFrame, t.endFrame, classId);
}

} // namespace character36
