// 744: three orbs circle the target shedding sparks under a glow from above; at the hit a storm of smoke and light,
// spinning waves, rising bolts and spark bursts break out, with a growing white glow, shake and hit stops.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/c36_37/Character37.h"
#include "spells/effects/glows/ShadedGlows.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character37 {

namespace storm37 {

// Draws one frame of an animation from a frame number, keeping what must last between frames in
// integer records on the spell object. Draw is the conductor: for given frame windows it spawns
// records into separate index ranges, then has each group moved and drawn in a fixed order. Orbs
// and storm records also feed the shared glow range, which is updated late so that new glows
// appear in the same frame. Positions are hundredths of a pixel, and most angles hundredths of a
// degree. AnimateStorm sets the timing and calls Draw, whose frame windows are built around the
// hit at frame 50.
constexpr int kOrbs = 0, kOrbsEnd = 10;
constexpr int kStorm = 10, kStormEnd = 500;
constexpr int kWaves = 500, kWavesEnd = 600;
constexpr int kBolts = 600, kBoltsEnd = 800;
constexpr int kBursts = 4000, kBurstsEnd = 6000;
constexpr int kGlows = 6000, kGlowsEnd = 10000;

namespace orb {
// Slots inside one record, except kLife, which is the age limit in frames. The storm names below
// give the same slot numbers other meanings (3 is a distance here, a speed there), so read a
// record only with the names of its own range.
constexpr int kDistance = 3, kDistanceFactor = 4, kAngle = 5, kSpin = 6, kSpinFactor = 7, kSize = 8, kSizeFactor = 9,
              kImage = 10, kLife = 65;
}
namespace storm {
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeDivisor = 9;
}

// Draws one orb from its current values, sheds eight glows, and only then advances the record for
// the next frame.
void Orb(CSpell& s, int64_t f, SpellInt* r) {
    using namespace orb;
    CGameSystem& sys = *s.system;
    const double a = Hundredths(r[kAngle]);
    const int64_t px = r[PARTICLE_X] + PolarX(r[kDistance], a);
    // Dividing the vertical offset by 3 flattens the circle into an ellipse seen at a slant: a
    // distance of 40000 gives 400 pixels sideways but about 133 up and down.
    const int64_t py = r[PARTICLE_Y] + PolarY(r[kDistance], a) / 3;
    const int64_t size = r[kSize], age = r[PARTICLE_AGE];
    const int image = SaturateInt(r[kImage]);
    // Opacity climbs with the frame number, then from age 50 falls by 20 a frame: 240 at age 53,
    // 20 at age 64, the last age drawn.
    SpellBlend(plat::kBlendAdd, age < 50 ? 3 * int64_t{f} + 128 : 1300 - 20 * age);
    const double d = static_cast<double>(size);
    sys.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), d / 100, d / 100 / 3, 0, s.Image(image), 1);
    sys.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), d / 260, d / 260 / 3, 0, s.Image(image + 1), 1);
    SpellBlend(plat::kBlendNone, 255);
    // The first pass scatters glows close to the orb, the second widely. At size 400 that is up to
    // about 8 pixels each way, then about 240 across and 80 down, the same 3:1 flattening as the
    // orbit.
    for (int wide = 0; wide < 2; ++wide)
        for (int i = 0; i < 4; ++i) {
            const int64_t x = px + SpellRandSigned((wide ? 60 : 2) * size);
            const int64_t y = py + SpellRandSigned((wide ? 20 : 2) * size);
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = x,
                       .y = y,
                       .speed = SaturateInt(100 + int64_t{SpellRand(3 * size)}),
                       .speedDivisor = 115 + SpellRand(10),
                       .direction = SpellRandSigned(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = SaturateInt(100 + int64_t{SpellRand(5 * size)}),
                       .scaleDivisor = 115 + SpellRand(10),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = image + 2});
        }
    r[PARTICLE_AGE] += 1;
    // Age 0 retires the record, here and in Storm.
    if (r[PARTICLE_AGE] >= kLife) r[PARTICLE_AGE] = 0;
    r[kDistance] = ScaleDiv(r[kDistance], r[kDistanceFactor], 100);
    // The angle takes the current spin before the spin decays. With a factor of 90, a spin of 4800
    // turns the orb 48 degrees, then 43.2, and so on, so the orbit slows down.
    r[kAngle] += r[kSpin];
    r[kSpin] = ScaleDiv(r[kSpin], r[kSpinFactor], 100);
    r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
}

void Storm(CSpell& s, int64_t f) {
    using namespace storm;
    // Fifteen frames add up to ten records each. With k running from 0 to 14, the spread grows
    // from about 120 to 820 pixels sideways and from 80 to 528 vertically, so the cloud widens as
    // it fills.
    if (f >= 50 && f <= 64)
        for (int i = 0; i < 10; ++i) {
            SpellInt* r = s.SpawnRecord(kStorm, kStormEnd);
            // A null record means none could be had, so the rest of this frame's batch is dropped.
            if (!r) break;
            const int64_t k = f - 50;
            r[PARTICLE_X] = (int64_t{s.TargetX()} + SpellRandSigned(50 * k + 120)) * 100;
            r[PARTICLE_Y] = (int64_t{s.TargetY()} + SpellRandSigned(32 * k + 80)) * 100;
            r[kSpeed] = SpellRand(400);
            r[kSpeedDivisor] = 110 + SpellRand(15);
            r[kDirection] = SpellRand(3599);
            r[kRotation] = SpellRand(3599);
            r[kSize] = 400 + 40 * k + SpellRand(100 * k + 2000);
            r[kRotationStep] = 20 + SpellRand(4);
            r[kSizeDivisor] = 112 + SpellRand(18);
        }
    // A separate pass puts every underlay down before the first glow; merged with the next loop,
    // later underlays would cover earlier glows.
    s.ForEachLive(kStorm, kStormEnd, SPELL_PARTICLE_INTS,
                  [&](SpellInt* r) { shadedglows::DrawUnderlay(s, r, 50, 800, 660, 10); });
    s.ForEachLive(kStorm, kStormEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        shadedglows::DrawGlow(s, r, 12, 10, 11);
        const int64_t size = r[kSize];
        // Only records still large shed glows. Their alpha starts at 3000 and loses 100 a step, so
        // it stays above 255 for 27 steps before the visible fade.
        if (size > 330)
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(2 * size),
                       .y = r[PARTICLE_Y] + SpellRandSigned(2 * size),
                       .speed = SaturateInt(100 + int64_t{SpellRand(3 * size)}),
                       .speedDivisor = 120 + SpellRand(15),
                       .direction = SpellRand(35999),
                       .directionStep = 0,
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = SaturateInt(100 + int64_t{SpellRand(size)}),
                       .scaleDivisor = 116 + SpellRand(8),
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = 2});
        r[PARTICLE_AGE] += 1;
        // Storm directions are tenths of a degree (0 to 3599), unlike the hundredths used for the
        // orbs.
        const double dir = Tenths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], dir);
        r[PARTICLE_Y] += PolarY(r[kSpeed], dir);
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
        // The fixed 33 ends the shrinking quickly once a record is small: 1000 with divisor 125
        // becomes 767, while 40 becomes -1. The test below retires such a record in the same
        // frame, so a negative size is not drawn.
        r[kSize] = ScaleDiv(r[kSize], 100, r[kSizeDivisor]) - 33;
        if (r[kSize] < 10) r[PARTICLE_AGE] = 0;
        r[kRotation] += r[kRotationStep];
    });
    SpellBlend(plat::kBlendNone, 255);
}

// Spawns two waves of each kind on each of eight frames, starting two frames before the hit, and
// leaves their motion and drawing to UpdateEllipses.
void Waves(CSpell& s, int64_t f) {
    using namespace ellipse;
    if (f >= 48 && f <= 55)
        for (int kind = 1; kind <= 2; ++kind)
            for (int i = 0; i < 2; ++i) {
                SpellInt* r = s.SpawnRecord(kWaves, kWavesEnd);
                // This leaves only the innermost loop; the second kind still makes its own
                // attempt.
                if (!r) break;
                r[PARTICLE_X] = int64_t{s.TargetX()} * 100;
                r[PARTICLE_Y] = int64_t{s.TargetY()} * 100;
                r[kAngle] = SpellRand(35999);
                r[kSpin] = 100 + SpellRandSigned(600);
                r[kAlpha] = 0;
                r[kPhase] = 0;
                r[kPeak] = 300;
                // Kind 1 draws its width and height independently, so its shapes vary.
                if (kind == 1) {
                    r[kSpinFactor] = 103 + SpellRand(4);
                    r[kScaleX] = 300 + SpellRand(1200);
                    r[kScaleXFactor] = 100 + SpellRandSigned(5);
                    r[kScaleY] = 300 + SpellRand(1200);
                    r[kScaleYFactor] = 100 + SpellRandSigned(5);
                    r[kAlphaStep] = 32 + SpellRand(32);
                } else {
                    r[kSpinFactor] = 103 + SpellRand(2);
                    r[kScaleX] = 300 + SpellRand(1200);
                    // Kind 2 stays a 3:1 ellipse: a width of 900 gives a height of 300, and the
                    // shared growth factor below keeps the ratio. Both lines read the X value, so
                    // it must be set first.
                    r[kScaleY] = r[kScaleX] / 3;
                    r[kScaleXFactor] = 100 + SpellRandSigned(5);
                    r[kScaleYFactor] = r[kScaleXFactor];
                    r[kAlphaStep] = 24 + SpellRand(24);
                }
            }
    UpdateEllipses(s, kWaves, kWavesEnd, 31, 30);
}

// Runs once per frame. The order of calls is also the layering, with later groups drawn over
// earlier ones.
void Draw(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    s.DrawScreenDim(f, 92, 220);
    // Images are loaded once, on the first frame, ahead of the drawing that uses them.
    if (f == 1)
        LoadFiles(s, 744,
                  {{2, "Content/img1/Spell/Blur01_BL.png"},
                   {3, "Content/img1/Spell/Spark01_PU.png"},
                   {4, "Content/img1/Spell/Spark02_WH.png"},
                   {5, "Content/img1/Spell/CLine02_PU.png"},
                   {6, "Content/img1/Spell/CLine02_BL.png"},
                   {10, "Content/img1/Spell/Blur01_BL.png"},
                   {11, "Content/img1/Spell/Ball02_PU.png"},
                   {12, "Content/img1/Spell/Blur01_BL.png"},
                   {30, "Content/img1/Spell/Wave02_CY.png"},
                   {31, "Content/img1/Spell/Wave01B_CY.png"},
                   {40, "Content/img1/Spell/SRing02Big_PU.png"},
                   {41, "Content/img1/Spell/YinyangCircle01_BL.png"},
                   {42, "Content/img1/Spell/Blur01_PU.png"},
                   {50, "Content/img1/Spell/LightningBlur01_CY.png"},
                   {51, "Content/img1/Spell/Lightning01A_BL.png"},
                   {52, "Content/img1/Spell/Lightning01B_BL.png"},
                   {53, "Content/img1/Spell/Lightning01C_BL.png"},
                   {54, "Content/img1/Spell/Lightning01D_BL.png"}});
    const int tx = s.TargetX(), ty = s.TargetY();
    sys.BeginScreenBlend();
    // The value is negative before frame 20, reaches 290 at frame 49, then falls from 255 at the
    // hit to below zero at frame 76. Three additive draws of the same image strengthen the glow.
    SpellBlend(plat::kBlendAdd, f < 50 ? 10 * f - 200 : 755 - 10 * f);
    for (int i = 0; i < 3; ++i)
        sys.DrawRotatedImage(tx, -540, 12, 0, s.Image(42), 1, 0, 1);
    SpellBlend(plat::kBlendNone, 255);
    sys.EndScreenBlend();
    DrawGroundSeal(s, f, f < 50 ? 10 * f : 800 - 10 * f,
                   {.origin = 48, .from = 50, .burstBase = 2600, .bursts = 2, .fadeBase = 1050, .ring = 40});
    // Three orbs start 120 degrees apart. A distance factor of 100 holds the radius at 400 pixels,
    // while a size factor of 101 grows them by about 1% a frame.
    if (f == 1)
        for (int start : {3200, 15200, 27200})
            if (SpellInt* r = s.SpawnRecord(kOrbs, kOrbsEnd)) {
                r[PARTICLE_X] = int64_t{tx} * 100;
                r[PARTICLE_Y] = int64_t{ty} * 100;
                r[orb::kDistance] = 40000;
                r[orb::kDistanceFactor] = 100;
                r[orb::kAngle] = start;
                r[orb::kSpin] = 4800;
                r[orb::kSpinFactor] = 90;
                r[orb::kSize] = 400;
                r[orb::kSizeFactor] = 101;
                r[orb::kImage] = 0;
            }
    s.ForEachLive(kOrbs, kOrbsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Orb(s, f, r); });
    Storm(s, f);
    Waves(s, f);
    // Ten falling bolts, on frames 4, 8 and so on to 40; the rising ones wait for the hit.
    if (f >= 4 && f <= 40 && f % 4 == 0)
        SpawnFallingBolt(s, kBolts, kBoltsEnd, (int64_t{tx} + SpellRandSigned(480)) * 100, 50);
    if (f == 50 || f == 52 || f == 54) SpawnRisingBolts(s, kBolts, kBoltsEnd, 2000, 1000, 5000, 920, 50);
    UpdateBolts(s, kBolts, kBoltsEnd, f,
                {.glowFirst = kGlows,
                 .glowEnd = kGlowsEnd,
                 .along = 0,
                 .alongStep = 0,
                 .alongAges = 0,
                 .alongImage = 10,
                 .spray = 2,
                 .sprayAges = 4,
                 .sprayImage = 10,
                 .sprayEvenFrames = false,
                 .sprayDiv = 3,
                 .sprayRandDiv = 1});
    // Both ranges widen with the frame: the speed limit goes from about 3700 at frame 1 to 45700
    // at frame 71.
    if (f >= 1 && f <= 71)
        for (int i = 0; i < 10; ++i)
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = int64_t{tx} * 100,
                       .y = int64_t{ty} * 100,
                       .speed = 100 + SpellRand(600 * int64_t{f} + 3000),
                       .speedDivisor = 120 + SpellRand(15),
                       .direction = SpellRand(35999),
                       .directionStep = 0,
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(100 * int64_t{f} + 1000),
                       .scaleDivisor = 116 + SpellRand(8),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 2});
    if (f >= 50 && f <= 59)
        for (int i = 0; i < 6; ++i)
            SpawnRisingSparkAt(s, kGlows, kGlowsEnd, (int64_t{tx} + SpellRandSigned(240)) * 100, 2, 255, 0,
                               kRisingSparkY, kRisingSparkRanges);
    // These sparks rise across a 2112-pixel width, unlike the group above, which stays within
    // about 240 pixels of the target.
    if (f >= 50 && f <= 65)
        for (int i = 0; i < 3; ++i)
            SpawnRisingSparkAt(s, kGlows, kGlowsEnd, int64_t{SpellRand(2112)} * 100, 2, 255, 0, kRisingSparkY,
                               kRisingSparkRanges);
    if (f >= 52 && f <= 56)
        s.SpawnBurst(kBursts, kBurstsEnd, tx * 100, ty * 100, 320, 40, 2000, 16, 10, 6, 6, 500, -20, 500, -25, 5);
    s.UpdateBurstParticles(kBursts, kBurstsEnd);
    // Must follow every spawner of the glow range, or new glows would wait a frame.
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 50, 50);
    // White builds from 0 at frame 20 to 145 at frame 49 and stops at the hit, which uncovers the
    // storm. Drawn last, it covers everything above.
    if (f >= 20 && f <= 49) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, 5 * (f - 20));
    // Written every frame, so the shake returns to 0 by itself: it creeps up to 22, holds 60 for
    // frames 47 to 66, then runs down from 20 to 1.
    sys.shakeRequest = f >= 1 && f <= 46 ? (f - 1) / 2 : f >= 47 && f <= 66 ? 60 : f >= 67 && f <= 86 ? 87 - f : 0;
    s.HitStop(f, 40, 44, 35);
    s.HitStop(f, 54, 57, 67);
}

} // namespace storm37

// Timing is set on every call, before FrameResult, and holds even without a system, when only the
// drawing is skipped. Changing the hit frame here does not move the windows in Draw, Storm, Waves
// and Orb, which carry their own numbers.
int AnimateStorm(CSpell& spell, int frame) {
    spell.hitFrame = 50;
    spell.endFrame = 92;
    if (spell.system) storm37::Draw(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character37
