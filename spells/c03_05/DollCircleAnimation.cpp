// Spells 103 and 104 of character 5: a magic circle with soft halos turns in the upper middle of the screen while
// dolls spiral out of its centre, trailing sparks and leaving turning wave rings, under pulsing white flashes and a
// shake. Spell 104 adds two more circles and two more dolls, and each doll marks a strike point where a comet-like
// beam sweeps through and radial streaks and sparks fly out.
//
// Records of the work area (20 ints): 1-99 dolls, 100-199 strike points, 200-299 beams, 4000-4999 beam trails,
// 5000-5999 ring lines, 6000-6999 long ring lines, 7000-7999 waves, 8000-9999 sparks.
#include "spells/c03_05/Character3_5.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character3_5 {

namespace dollcircle {

namespace tl = targetlayers;
namespace spark = dollspark;

// In whole pixels, while records hold positions in hundredths of a pixel, so SpawnDoll multiplies
// it by 100. Circles, halos and dolls share this one height; moving it moves them together.
constexpr int kCircleY = 432;

// The number in each pair is the slot that the drawing calls ask for. Slots 0, 1, 10 to 12, 20 to
// 22, 30 and 31 are drawn for both spells, so both tables must fill them.
constexpr SpellFile kImages103[] = {{0, "MagicCircle02_PH"}, {1, "Blur01_PH"},  {10, "Doll02_CY"},  {11, "Blur01_PH"},
                                    {12, "SRing01_PH"},      {20, "Blur01_PH"}, {21, "Spark01_BL"}, {22, "Spark02_WH"},
                                    {30, "Wave02_PH"},       {31, "Wave01B_PH"}};
constexpr SpellFile kImages104[] = {
    {0, "MagicCircle02_PH"}, {1, "Blur01_PH"},    {2, "MagicCircle03_PH"}, {10, "Doll02_CY"},  {11, "Blur01_PH"},
    {12, "SRing01_PH"},      {20, "Blur01_PH"},   {21, "Spark01_BL"},      {22, "Spark02_WH"}, {30, "Wave02_PH"},
    {31, "Wave01B_PH"},      {40, "SRing01_BL"},  {41, "Blur01_BL"},       {42, "CLine01_BL"}, {43, "CLine02_BL"},
    {44, "SRing02_PH"},      {45, "Ball01_PH"},   {46, "CLine02_PH"},      {47, "Blur01_BL"},  {48, "Spark01_BL"},
    {49, "Spark02_PH"},      {50, "SRing01B_BL"}, {60, "CLine01_BL"},      {61, "CLine01_PH"}, {62, "Blur01_PH"},
    {63, "Spark01_BR"},      {64, "Spark02_WH"},  {65, "Fog01_PH"}};
constexpr SpellFile kSounds103[] = {{0, "wind006.mp3"}, {1, "wind005.mp3"}, {2, "ss001_2.ogg"}};
constexpr SpellFile kSounds104[] = {{0, "wind006.mp3"}, {1, "wind005.mp3"}, {2, "ss001_2.ogg"},
                                    {3, "wind010.mp3"}, {4, "ss001_2.ogg"}, {5, "curse002_1.ogg"}};
constexpr SoundCue kCues103[] = {{.frame = 1, .count = 2, .slots = {0, 1}}};
// Slots index the sound table of the same variant, so slot 3 here means wind010.mp3. The order in
// kSounds104 cannot change without changing this list and the slots 2 and 4 that Run plays.
constexpr SoundCue kCues104[] = {{.frame = 1, .count = 4, .slots = {0, 3, 1, 5}}};

// What spell 104 changes.
struct Variant {
    // Run hands endFrame to OpenFrame, and AnimateDollCircle hands both frames to RunAnimation, so
    // the two places read the same limits.
    int endFrame, hitFrame;
    std::span<const SpellFile> images;
    std::span<const SpellFile> sounds;
    std::span<const SoundCue> cues;
    int pulseLast; // sounds[2] every 8 frames from 16 to this
    int circleBase;
    // dollEvery is both the period and the first spawn frame. Spell 103 spawns at 8, 16, 24 and
    // 32, which makes four dolls; spell 104 at 6, 12 and so on to 36, which makes six.
    int dollEvery, dollLast;
    bool strikes; // the extra circles, strike points and sounds[4]
    // The flash drops by flashStep a frame and jumps back to 60 each period. Keep (flashPeriod -
    // 1) * flashStep at 60 or less so the strength does not go negative: it is 56 for spell 103
    // and 50 for spell 104.
    int flashFirst, flashLast, flashPeriod, flashStep;
};
constexpr Variant kSpell103{.endFrame = 66,
                            .hitFrame = 16,
                            .images = kImages103,
                            .sounds = kSounds103,
                            .cues = kCues103,
                            .pulseLast = 48,
                            .circleBase = 650,
                            .dollEvery = 8,
                            .dollLast = 32,
                            .strikes = false,
                            .flashFirst = 16,
                            .flashLast = 47,
                            .flashPeriod = 8,
                            .flashStep = 8};
constexpr Variant kSpell104{.endFrame = 76,
                            .hitFrame = 20,
                            .images = kImages104,
                            .sounds = kSounds104,
                            .cues = kCues104,
                            .pulseLast = 60,
                            .circleBase = 950,
                            .dollEvery = 6,
                            .dollLast = 36,
                            .strikes = true,
                            .flashFirst = 24,
                            .flashLast = 53,
                            .flashPeriod = 6,
                            .flashStep = 10};

namespace doll {
// Ranges are half open, so kEnd is the first index past the dolls. Radius is in hundredths of a
// pixel, angles in hundredths of a degree, scale in thousandths, and the factors are percentages
// applied once a step.
constexpr int kFirst = 1, kEnd = 100;
constexpr int kRadius = 3, kRadiusFactor = 4, kAngle = 5, kAngleStep = 6, kScale = 7, kScaleFactor = 8;
constexpr int kRotation = 9, kRotationStep = 10, kAlpha = 11, kAlphaStep = 12, kHaloAlpha = 13;
// The last age at which a doll is drawn; the step that takes it to 30 frees the record.
constexpr int kLife = 29;
// Compared with the age after the step. Ages rise by one, so a doll passes this value once and
// leaves a single strike point.
constexpr int kStrikeAge = 18;
} // namespace doll
namespace wave {
// Width and height are thousandths of the image size, each with its own percentage factor, so a
// wave can stretch in one direction while it shrinks in the other.
constexpr int kFirst = 7000, kEnd = 8000;
constexpr int kAngle = 3, kAngleStep = 4, kAngleStepFactor = 5, kWidth = 8, kWidthFactor = 9, kHeight = 10;
constexpr int kHeightFactor = 11, kAlpha = 12, kAlphaStep = 13;
} // namespace wave
namespace strike {
constexpr int kFirst = 100, kEnd = 200;
constexpr int kAngle = 3;
} // namespace strike
namespace beam {
// Speed, width and height are each multiplied by a percentage that itself falls every step, so the
// beam slows and thins faster the older it gets.
constexpr int kFirst = 200, kEnd = 300;
constexpr int kSpeed = 3, kSpeedFactor = 4, kAngle = 5, kAngleFactor = 6, kWidth = 7, kHeight = 8;
constexpr int kWidthFactor = 9, kHeightFactor = 10, kAlpha = 11;
constexpr int kStart = 96000; // 960 pixels before the strike point
} // namespace beam
namespace trail {
// There are no growth factors here: a trail keeps the size and angle its beam had when it was
// dropped, and only its alpha changes.
constexpr int kFirst = 4000, kEnd = 5000;
constexpr int kWidth = 4, kHeight = 5, kAngle = 9, kAlpha = 10;
} // namespace trail
// Radial streaks around a strike point; the long ones live longer and thin out by their own factor.
namespace ringline {
// Index 7 has two meanings. Short lines divide by it (110 to 120), long lines multiply by it as a
// percentage (60 to 80), so the two kinds must stay in their own record ranges and go through
// their own update loops.
constexpr int kFirst = 5000, kEnd = 6000, kLongFirst = 6000, kLongEnd = 7000;
constexpr int kRadius = 3, kWidth = 4, kHeight = 5, kAngle = 6, kDivisor = 7, kHeightFactor = 7, kAlpha = 8;
constexpr int kRadiusStep = 9, kWidthFactor = 10;
} // namespace ringline

// Holds nothing but references. Whatever has to last from one frame to the next lives in the
// spell's records, so a new per-frame value belongs there or must be derived from the frame
// number, as the flash and shake are.
class Animation {
public:
    Animation(CSpell& spell, const Variant& v) : s_(spell), sys_(*spell.system), v_(v) {}

    // The order decides when new records first appear. Strikes runs before Beams, Beams before
    // Trails, and all before the spark update, so what they launch is drawn in the same frame.
    // Dolls run after Strikes and the spark update, so their strike points and sparks wait for the
    // next frame, while their waves are drawn at once by Waves.
    void Run(int f) {
        OpenFrame(s_, f, v_.endFrame, 210, v_.images, v_.sounds, v_.cues);
        if (f >= 12 && f <= v_.pulseLast && f % 8 == 0) s_.PlaySound(2);
        // The first multiple of 14 in this window is 14, so the sound plays at frames 14, 28, 42
        // and 56.
        if (v_.strikes && f >= 12 && f <= 60 && f % 14 == 0) s_.PlaySound(4);
        Circles(f);
        if (v_.strikes) {
            Strikes();
            Beams();
            Trails();
            RingLines();
        }
        UpdateCircleSparks(s_);
        if (f >= v_.dollEvery && f <= v_.dollLast && f % v_.dollEvery == 0) SpawnDoll();
        Dolls(f);
        Waves();
        // Spell 103 gives 60, 52, 44 and so on down to 4, then 60 again, for four pulses over
        // frames 16 to 47. Spell 104 gives 60 down to 10 in steps of 10, for five pulses over
        // frames 24 to 53.
        if (f >= v_.flashFirst && f <= v_.flashLast)
            FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 60 - ((f - v_.flashFirst) % v_.flashPeriod) * v_.flashStep);
        // Written every frame, so the 0 that Shake returns outside its windows is what ends the
        // shake.
        sys_.shakeRequest = Shake(f);
    }

private:
    // Spell 104 rises from 0 at frame 6 to 17 at frame 23, holds 18, then falls from 18 at frame
    // 54 to 1 at frame 71. In spell 103 the last part uses integer division, so it loses 1 every
    // second frame, from 12 at frame 40 to 1 at frame 63.
    int Shake(int f) const {
        if (v_.strikes) return f >= 6 && f <= 23 ? f - 6 : f >= 24 && f <= 53 ? 18 : f >= 54 && f <= 71 ? 72 - f : 0;
        return f >= 8 && f <= 15 ? f - 8 : f >= 16 && f <= 39 ? 16 : f >= 40 && f <= 63 ? 12 - (f - 40) / 2 : 0;
    }

    // The order of drawing matters because DrawCircleHalos sets no blend itself. It takes the fade
    // last set: the magic circle's in spell 103, the extra circles' in spell 104.
    void Circles(int f) {
        DrawMagicCircle(s_, f, v_.circleBase);
        if (v_.strikes) {
            const int cx = s_.ScreenCenterX();
            // Twelve degrees a frame is a full turn in 30 frames. DrawMagicCircle uses the same
            // rate, so the three circles turn in step.
            const double turn = Degrees(static_cast<double>(f) * 12);
            SpellBlend(plat::kBlendAdd, tl::Ramp(f, 25, 380, 8));
            // The linear part is added to the tween, 0.6 at frame 40 for example, so the circle
            // keeps creeping outward once the tween has levelled off. The second circle differs
            // only in its larger size and longer tween.
            DrawRotated(s_, cx, kCircleY, 0.015 * f + CGameSystem::TweenReal(1.66, 40, TWEEN_EASE_OUT, 3.0, f), turn,
                        2);
            DrawRotated(s_, cx, kCircleY, 0.015 * f + CGameSystem::TweenReal(2.33, 50, TWEEN_EASE_OUT, 3.0, f), turn,
                        2);
        }
        DrawCircleHalos(s_, f);
    }

    void SpawnDoll() {
        namespace k = doll;
        // With no free record the doll is dropped without notice; nothing later in the frame
        // depends on it having been created.
        SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd);
        if (!r) return;
        // This stays the centre of the spiral for the doll's whole life. The visible position is
        // worked out from it with radius and angle in each frame.
        r[PARTICLE_X] = int64_t{s_.ScreenCenterX()} * 100;
        r[PARTICLE_Y] = kCircleY * 100;
        // Starts 18 to 24 pixels from the centre. The growth is compound: at 118 percent a radius
        // of 18 pixels is about 94 after ten steps.
        r[k::kRadius] = SpellRand(600) + 1800;
        r[k::kRadiusFactor] = SpellRand(2) + 118;
        r[k::kAngle] = SpellRand(35999);
        r[k::kAngleStep] = SpellRand(640) + 640;
        r[k::kScale] = SpellRand(200) + 100;
        // Sharing the radius factor keeps the ratio of size to distance constant, so the doll
        // seems to come toward the viewer as it moves out. Separate random factors would break
        // that.
        r[k::kScaleFactor] = r[k::kRadiusFactor];
        r[k::kRotation] = SpellRand(35999);
        r[k::kRotationStep] = SpellRand(800) + 640;
        // Doll and halo use the same step in opposite directions: after ten steps the doll is at
        // 230 and the halo, which started at 400, is at 200.
        r[k::kAlpha] = 30;
        r[k::kAlphaStep] = 20;
        r[k::kHaloAlpha] = 400;
    }

    // The newest doll is drawn first. Each spirals out growing, with a ring widening at the circle's centre.
    void Dolls(int f) {
        namespace k = doll;
        // The loop runs by hand to go backward, so it has to skip free records, whose age is 0,
        // itself.
        for (int i = k::kEnd - 1; i >= k::kFirst; --i) {
            SpellInt* r = s_.Particle(i);
            if (r[PARTICLE_AGE] < 1) continue;
            const double a = Hundredths(r[k::kAngle]);
            // Kept in hundredths and in 64 bits, and not recomputed after the fields advance. The
            // strike, sparks and waves spawned at the end of the loop body therefore start where
            // the doll was drawn in this frame.
            const int64_t px = int64_t{PolarX(r[k::kRadius], a)} + r[PARTICLE_X];
            const int64_t py = int64_t{PolarY(r[k::kRadius], a)} + r[PARTICLE_Y];
            const double scale = static_cast<double>(r[k::kScale]) / 1000;
            const double turn = Hundredths(r[k::kRotation]);
            SpellBlend(plat::kBlendAlpha, r[k::kAlpha]);
            DrawRotated(s_, SpellPixels(px), SpellPixels(py), scale, turn, 10);
            SpellBlend(plat::kBlendAdd, r[k::kHaloAlpha]);
            DrawRotated(s_, SpellPixels(px), SpellPixels(py), scale, turn, 11);
            SpellBlend(plat::kBlendAdd, 170);
            // Read before the increment below. The ring's tween counts from age 6 and lasts 20
            // frames, so it finishes at age 26, before the doll goes. The ring sits at the
            // spiral's centre, not at the doll.
            const int age = r[PARTICLE_AGE];
            DrawRotated(s_, SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                        CGameSystem::TweenReal(12.0, 20, TWEEN_EASE_IN, 2.0, age - 6), turn, 12);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            r[k::kRadius] = ScaleDiv(r[k::kRadius], r[k::kRadiusFactor], 100);
            r[k::kAngle] += r[k::kAngleStep];
            r[k::kScale] = ScaleDiv(r[k::kScale], r[k::kScaleFactor], 100);
            r[k::kRotation] += r[k::kRotationStep];
            r[k::kAlpha] += r[k::kAlphaStep];
            r[k::kHaloAlpha] -= r[k::kAlphaStep];
            // Freeing only clears the age. The rest of the body still runs for this doll, so its
            // final step leaves sparks and waves too; the strike test below cannot match an age of
            // 0.
            if (r[PARTICLE_AGE] > k::kLife) r[PARTICLE_AGE] = 0;
            if (v_.strikes && r[PARTICLE_AGE] == k::kStrikeAge) SpawnStrike(px, py);
            spark::SpawnAroundDoll(s_, px, py, r[k::kScale], 8, 4500, 500);
            // Tests the shared frame number and not the doll's age, so the live dolls drop this
            // kind of wave on the same frames.
            if (f % 3 == 1) SpawnWaveA(px, py);
            for (int n = 0; n < 2; ++n)
                SpawnWaveB(px, py, r[PARTICLE_AGE]);
        }
    }

    // Width and height are drawn independently, which gives ellipses of varied shape. With alpha
    // 400 and a loss of 60 to 80 a frame, a wave is drawn for six or seven frames.
    void SpawnWaveA(int64_t x, int64_t y) {
        namespace k = wave;
        SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd);
        if (!r) return;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        r[k::kAngle] = SpellRand(35999);
        // The spin can go either way, with a bias of 12 degrees forward. Its factor of 85 to 90
        // percent then makes it die down.
        r[k::kAngleStep] = SpellRandSigned(8000) + 1200;
        r[k::kAngleStepFactor] = 90 - SpellRand(5);
        r[k::kWidth] = SpellRand(2000) + 400;
        r[k::kWidthFactor] = SpellRandSigned(12) + 100;
        r[k::kHeight] = SpellRand(2000) + 200;
        r[k::kHeightFactor] = SpellRandSigned(5) + 100;
        r[k::kAlpha] = 400;
        r[k::kAlphaStep] = SpellRand(20) + 60;
    }

    // Wider for an older doll; a doll freed on this step (age 0) leaves the narrowest.
    void SpawnWaveB(int64_t x, int64_t y, int64_t age) {
        namespace k = wave;
        SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd);
        if (!r) return;
        r[PARTICLE_X] = x;
        // Only the height is scattered, by up to 100 pixels, so these waves form a column through
        // the doll.
        r[PARTICLE_Y] = y + SpellRandSigned(10000);
        r[k::kAngle] = SpellRand(35999);
        r[k::kAngleStep] = int64_t{SpellRand(20)} * 1000;
        r[k::kAngleStepFactor] = 92 - SpellRand(4);
        // In thousandths: a doll at age 10 gives 200 to 600, and age 0 gives exactly 50.
        r[k::kWidth] = 15 * age + 50 + SpellRand(40 * age);
        // One random number serves both factors. The wave starts three times as wide as it is
        // high, and two separate factors would let that shape drift.
        const int grow = SpellRandSigned(5) + 101;
        r[k::kWidthFactor] = grow;
        r[k::kHeight] = r[k::kWidth] / 3;
        r[k::kHeightFactor] = grow;
        r[k::kAlpha] = 500;
        r[k::kAlphaStep] = SpellRand(20) + 80;
    }

    void Waves() {
        namespace k = wave;
        // Each wave is drawn as it stands and then advanced, so its first picture shows the values
        // it was spawned with.
        s_.ForEachLive(k::kFirst, k::kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
            const double w = static_cast<double>(r[k::kWidth]), h = static_cast<double>(r[k::kHeight]);
            const double turn = Hundredths(r[k::kAngle]);
            SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            // The smaller divisor makes this layer about 4 percent larger than the one drawn over
            // it, leaving a thin rim.
            sys_.DrawTransformedImage(px, py, w / 960, h / 960, turn, s_.Image(31));
            sys_.DrawTransformedImage(px, py, w / 1000, h / 1000, turn, s_.Image(30));
            r[PARTICLE_AGE] += 1;
            r[k::kAngle] += r[k::kAngleStep];
            r[k::kAngleStep] = ScaleDiv(r[k::kAngleStep], r[k::kAngleStepFactor], 100);
            r[k::kWidth] = ScaleDiv(r[k::kWidth], r[k::kWidthFactor], 100);
            r[k::kHeight] = ScaleDiv(r[k::kHeight], r[k::kHeightFactor], 100);
            r[k::kAlpha] -= r[k::kAlphaStep];
            // The test is below 0, so a wave that lands exactly on 0 lives one more frame.
            if (r[k::kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // ---- Spell 104's strikes

    void SpawnStrike(int64_t x, int64_t y) {
        // Each doll makes one strike point, so at most six of these records are filled in a cast,
        // and leaving them live does not use up the range.
        SpellInt* r = s_.SpawnRecord(strike::kFirst, strike::kEnd);
        if (!r) return;
        r[PARTICLE_X] = x;
        r[PARTICLE_Y] = y;
        // Chosen now but used only when the beam is launched, which takes both its starting side
        // and its heading from it.
        r[strike::kAngle] = SpellRand(35999);
    }

    // A strike glows from age 6 and is never freed; it launches its beam, streaks and sparks at set ages.
    void Strikes() {
        s_.ForEachLive(strike::kFirst, strike::kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            // The age advances before anything else here, so the tests below see the new value.
            // Each age comes up once per strike, which is what makes the equality tests one-time
            // triggers.
            r[PARTICLE_AGE] += 1;
            const int64_t age = r[PARTICLE_AGE];
            const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
            if (age > 5) {
                // Fades from 380 at age 6 to 0 at age 25, while the large glow grows from scale
                // 2.6 to 4.5 over the same ages.
                SpellBlend(plat::kBlendAdd, 500 - 20 * age);
                DrawRotated(s_, px, py, 3.0 + static_cast<double>(age - 10) * 0.1, 0, 47);
                DrawRotated(s_, px, py, 0.5, 0, 1);
                SpellBlend(plat::kBlendNone, 255);
            }
            if (age == 2) SpawnBeam(r);
            // Two ages with ten groups of eight and eight groups of three: 160 short and 48 long
            // lines for one strike.
            if (age == 6 || age == 7) {
                for (int g = 0; g < 10; ++g)
                    SpawnRingLines(r, 8, false);
                for (int g = 0; g < 8; ++g)
                    SpawnRingLines(r, 3, true);
            }
            // Adds 32 sparks over four ages. Direction and rotation are in tenths of a degree
            // here, as UpdateCircleSparks expects, unlike the hundredths in the strike record.
            if (age >= 6 && age <= 9)
                for (int n = 0; n < 8; ++n)
                    spark::Spawn(s_, spark::kFirst, spark::kEnd,
                                 {.x = int64_t{r[PARTICLE_X]} + SpellRandSigned(2000),
                                  .y = int64_t{r[PARTICLE_Y]} + SpellRandSigned(2000),
                                  .speed = SpellRand(4500) + 500,
                                  .speedDivisor = SpellRand(15) + 115,
                                  .direction = SpellRand(3599),
                                  .rotation = SpellRand(3599),
                                  .scale = SpellRand(1500) + 10,
                                  .rotationStep = SpellRand(100) + 20,
                                  .scaleDivisor = SpellRand(8) + 112,
                                  .directionStep = 20 - SpellRand(40),
                                  .alpha = 0});
        });
    }

    // The beam starts 960 pixels back along the strike's angle and sweeps through the point.
    void SpawnBeam(const SpellInt* strikeRecord) {
        namespace k = beam;
        SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd);
        if (!r) return;
        const int64_t angle = strikeRecord[strike::kAngle];
        // The opposite heading, half a turn added. The sum can pass 36000, which does no harm
        // because it is only used as an angle.
        const double back = Hundredths(angle + 18000);
        r[PARTICLE_X] = int64_t{strikeRecord[PARTICLE_X]} + PolarX(k::kStart, back);
        r[PARTICLE_Y] = int64_t{strikeRecord[PARTICLE_Y]} + PolarY(k::kStart, back);
        // The steps cover 160, 152, about 143, 133, 122, 111 and 100 pixels, some 921 after seven
        // and 1010 after eight. The beam thus crosses the strike point, 960 pixels away, on its
        // eighth step. A change to speed, factor or kStart shifts that moment against the strike's
        // own ages.
        r[k::kSpeed] = 16000;
        r[k::kSpeedFactor] = 95;
        r[k::kAngle] = angle;
        // At 100 percent the angle does not change, so the beam flies straight and does meet the
        // point.
        r[k::kAngleFactor] = 100;
        r[k::kWidth] = 3000;
        r[k::kHeight] = 1200;
        r[k::kWidthFactor] = 92;
        r[k::kHeightFactor] = 90;
        // Gains 35 a step and reaches 246 after seven, so the beam is near full strength as it
        // arrives.
        r[k::kAlpha] = 1;
    }

    // Beams are never freed: their factors keep falling and the width and height reach 0.
    void Beams() {
        namespace k = beam;
        s_.ForEachLive(k::kFirst, k::kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
            const double w = static_cast<double>(r[k::kWidth]), h = static_cast<double>(r[k::kHeight]);
            const double turn = Hundredths(r[k::kAngle]);
            // The fog layer has its own fade, tied to age: it starts strong while the beam itself
            // is still faint and reaches 0 at age 20.
            SpellBlend(plat::kBlendAdd, 240 - 12 * int64_t{r[PARTICLE_AGE]});
            sys_.DrawRotatedImageXY(px, py, w / 150 + 0.5, h / 3000 + 0.2, turn, s_.Image(65), 1);
            SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
            sys_.DrawRotatedImageXY(px, py, w / 1000, h / 1000, turn, s_.Image(41), 1);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            // Uses the angle the beam was drawn with, and the position moves before the speed is
            // reduced, so the first step covers the full 160 pixels.
            r[PARTICLE_X] += PolarX(r[k::kSpeed], turn);
            r[PARTICLE_Y] += PolarY(r[k::kSpeed], turn);
            r[k::kSpeed] = ScaleDiv(r[k::kSpeed], r[k::kSpeedFactor], 100);
            r[k::kSpeedFactor] -= 1;
            r[k::kAngle] = ScaleDiv(r[k::kAngle], r[k::kAngleFactor], 100);
            r[k::kWidth] = ScaleDiv(r[k::kWidth], r[k::kWidthFactor], 100);
            r[k::kHeight] = ScaleDiv(r[k::kHeight], r[k::kHeightFactor], 100);
            // Falls by 3 a step and would turn negative after 31 steps. The width is down to 0
            // well before that, after about 18, so the sign never shows.
            r[k::kWidthFactor] -= 3;
            r[k::kHeightFactor] -= 1;
            r[k::kAlpha] += 35;
            const int64_t age = r[PARTICLE_AGE];
            // Two identical records on the same spot add their light together. They copy the beam
            // after it has moved and shrunk, so the trail begins at its new position.
            if (age <= 20)
                for (int n = 0; n < 2; ++n)
                    if (SpellInt* t = s_.SpawnRecord(trail::kFirst, trail::kEnd)) {
                        t[PARTICLE_X] = r[PARTICLE_X];
                        t[PARTICLE_Y] = r[PARTICLE_Y];
                        t[trail::kWidth] = r[k::kWidth];
                        t[trail::kHeight] = r[k::kHeight];
                        t[trail::kAngle] = r[k::kAngle];
                        t[trail::kAlpha] = 300;
                    }
            // Fewer sparks as the beam ages: nine at age 2, four at age 12, by integer division.
            // The beam's angle is divided by 10 because these sparks count in tenths of a degree;
            // the scatter is 10 degrees to each side.
            if (age <= 12)
                for (int64_t n = 10 - age / 2; n > 0; --n)
                    spark::Spawn(s_, spark::kFirst, spark::kEnd,
                                 {.x = int64_t{r[PARTICLE_X]} + 1000 - SpellRand(2000),
                                  .y = int64_t{r[PARTICLE_Y]} + 4000 - SpellRand(8000),
                                  .speed = SpellRand(10000) + 100,
                                  .speedDivisor = SpellRand(15) + 120,
                                  .direction = SaturateInt(int64_t{r[k::kAngle]} / 10 + 100 - SpellRand(200)),
                                  .rotation = SpellRand(3599),
                                  .scale = SpellRand(640) + 160,
                                  .rotationStep = SpellRand(30) + 10,
                                  .scaleDivisor = SpellRand(10) + 106,
                                  .directionStep = 4 - SpellRand(8),
                                  .alpha = 0});
        });
    }

    void Trails() {
        namespace k = trail;
        s_.ForEachLive(k::kFirst, k::kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
            // The added 0.16 keeps a minimum width, so trails dropped late, when the beam is
            // nearly gone, still have some.
            sys_.DrawRotatedImageXY(
                SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), static_cast<double>(r[k::kWidth]) / 1000 + 0.16,
                static_cast<double>(r[k::kHeight]) / 1000, Hundredths(r[k::kAngle]), s_.Image(61), 1);
            r[PARTICLE_AGE] += 1;
            r[k::kAlpha] -= 20;
            // Starting at 300 and losing 20 a frame, a trail is drawn 16 times, the last at alpha
            // 0.
            if (r[k::kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // One group of ring lines around a strike: a shared distance, width and direction for the group.
    void SpawnRingLines(const SpellInt* strikeRecord, int count, bool longLines) {
        namespace k = ringline;
        // Drawn once per call and not per line, so the lines of a group stay together as one tuft
        // and separate calls land in different directions.
        const int64_t g = SpellRand(longLines ? 50 : 40), h = SpellRand(longLines ? 6 : 4), a = SpellRand(3599);
        for (int n = 0; n < count; ++n) {
            SpellInt* r = longLines ? s_.SpawnRecord(k::kLongFirst, k::kLongEnd) : s_.SpawnRecord(k::kFirst, k::kEnd);
            // Gives up the rest of the group, since the next request to the same full range would
            // fail as well.
            if (!r) return;
            r[PARTICLE_X] = strikeRecord[PARTICLE_X];
            r[PARTICLE_Y] = strikeRecord[PARTICLE_Y];
            if (longLines) {
                // Long lines start 190 to 260 pixels out, short ones 110 to 170, so the long ones
                // begin outside the others. The angle is in tenths, which puts a line within 3
                // degrees of the group's direction.
                r[k::kRadius] = (g + 190 + SpellRand(20)) * 100;
                r[k::kWidth] = h + 2 + SpellRand(44);
                // Long heights are drawn in thousandths and short ones in hundredths, so 1500 here
                // and 120 below are of similar size on screen.
                r[k::kHeight] = SpellRand(1500) + 100;
                r[k::kAngle] = a - 30 + SpellRand(60);
                r[k::kHeightFactor] = 80 - SpellRand(20);
                r[k::kAlpha] = SpellRand(300) + 300;
                r[k::kRadiusStep] = SpellRand(2400) + 1200;
                r[k::kWidthFactor] = SpellRand(12) + 90;
            } else {
                r[k::kRadius] = (g + 110 + SpellRand(20)) * 100;
                r[k::kWidth] = h + 4 + SpellRand(24);
                r[k::kHeight] = SpellRand(120) + 5;
                r[k::kAngle] = a - 30 + SpellRand(60);
                // Divides both the outward step and the height, so a short line slows and shortens
                // at the same rate.
                r[k::kDivisor] = SpellRand(10) + 110;
                r[k::kAlpha] = SpellRand(300) + 300;
                r[k::kRadiusStep] = SpellRand(1200) + 1200;
                r[k::kWidthFactor] = SpellRand(12) + 70;
            }
        }
    }

    struct Point {
        int x, y;
        double turn;
    };
    // Both passes over the short lines call this before any field advances, which keeps a shadow
    // exactly under its line. The angle that places the line also turns it, so it points away from
    // the strike.
    static Point RingPoint(const SpellInt* r) {
        namespace k = ringline;
        const double turn = Tenths(r[k::kAngle]);
        return {.x = SpellPixels(r[PARTICLE_X] + PolarX(r[k::kRadius], turn)),
                .y = SpellPixels(r[PARTICLE_Y] + PolarY(r[k::kRadius], turn)),
                .turn = turn};
    }

    void RingLines() {
        namespace k = ringline;
        // A shadow pass over all of them first, then the lit pass that advances them.
        s_.ForEachLive(k::kFirst, k::kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const Point p = RingPoint(r);
            SpellBlend(plat::kBlendAlpha, r[k::kAlpha] / 4);
            // Dividing by 92 and not 100 makes the shadow nearly 9 percent larger, so it shows as
            // a dark edge around the lit line.
            sys_.DrawRotatedImageXY(p.x, p.y, static_cast<double>(r[k::kWidth]) / 92,
                                    static_cast<double>(r[k::kHeight]) / 92, p.turn, s_.Image(43), 1);
        });
        // Only this pass ages and moves the lines. If the shadow pass did so too, they would run
        // at double speed and the two layers would no longer match.
        s_.ForEachLive(k::kFirst, k::kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const Point p = RingPoint(r);
            SpellBlend(plat::kBlendAdd, r[k::kAlpha] / 4);
            sys_.DrawRotatedImageXY(p.x, p.y, static_cast<double>(r[k::kWidth]) / 100,
                                    static_cast<double>(r[k::kHeight]) / 100, p.turn, s_.Image(46), 1);
            r[PARTICLE_AGE] += 1;
            if (r[PARTICLE_AGE] > 9) r[PARTICLE_AGE] = 0;
            r[k::kRadius] += r[k::kRadiusStep];
            // The arguments are turned round compared with the percentage factors: 1200 with a
            // divisor of 110 becomes about 1090.
            r[k::kRadiusStep] = ScaleDiv(r[k::kRadiusStep], 100, r[k::kDivisor]);
            r[k::kWidth] = ScaleDiv(r[k::kWidth], r[k::kWidthFactor], 100);
            r[k::kHeight] = ScaleDiv(r[k::kHeight], 100, r[k::kDivisor]);
            r[k::kAlpha] -= 60;
        });
        s_.ForEachLive(k::kLongFirst, k::kLongEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const Point p = RingPoint(r);
            SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
            sys_.DrawRotatedImageXY(p.x, p.y, static_cast<double>(r[k::kWidth]) / 100,
                                    static_cast<double>(r[k::kHeight]) / 1000, p.turn, s_.Image(43), 1);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            if (r[PARTICLE_AGE] > 19) r[PARTICLE_AGE] = 0;
            r[k::kRadius] += r[k::kRadiusStep];
            r[k::kWidth] = ScaleDiv(r[k::kWidth], r[k::kWidthFactor], 100);
            // The fixed 15 makes sure a line ends soon, as a percentage alone only creeps toward
            // 0. Even the tallest, 1600 at 80 percent, drops below 1 on about the 14th step, so
            // the height usually frees a line before the age limit does.
            r[k::kHeight] = ScaleDiv(r[k::kHeight], r[k::kHeightFactor], 100) - 15;
            if (r[k::kHeight] < 1) r[PARTICLE_AGE] = 0;
            r[k::kAlpha] -= 30;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    // Refers to one of the constants above, which live as long as the program, so the reference
    // cannot dangle.
    const Variant& v_;
};

} // namespace dollcircle

// Leaves additive blending with this fade switched on. Callers that draw the halos next depend on
// that, and any other caller has to reset the blend itself.
void DrawMagicCircle(CSpell& spell, int frame, int64_t fadeBase) {
    BlendAdd(targetlayers::Ramp(frame, 25, fadeBase, 15));
    DrawRotated(spell, spell.ScreenCenterX(), dollcircle::kCircleY,
                0.01 * frame + CGameSystem::TweenReal(1.0, 20, TWEEN_EASE_OUT, 2.0, frame),
                Degrees(static_cast<double>(frame) * 12), 0);
}

// Call it with the wanted blend already set; it draws with that and switches blending off at the
// end. The halos grow by the same 0.01 a frame as the magic circle, so their spacing holds.
void DrawCircleHalos(CSpell& spell, int frame) {
    for (const double k : {1.5, 0.75, 0.33})
        DrawRotated(spell, spell.ScreenCenterX(), dollcircle::kCircleY, 0.01 * frame + k, 0, 1);
    BlendNone();
}

void UpdateCircleSparks(CSpell& spell) {
    namespace k = dollspark;
    spell.ForEachLive(k::kFirst, k::kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
        const double scale = static_cast<double>(r[k::kScale]);
        const double turn = Tenths(r[k::kRotation]);
        // Full strength is fixed here and the record's alpha is not read, which is why the strikes
        // and beams can spawn their sparks with alpha 0. These sparks disappear by shrinking.
        SpellBlend(plat::kBlendAdd, 255);
        // Three layers at different sizes: a scale of 1500 gives 1.0, 3.0 and 1.5. The first is
        // drawn without a turn, the other two turn with the spark.
        DrawRotated(spell, px, py, scale / 1500, 0, 20);
        DrawRotated(spell, px, py, scale / 500, turn, 21);
        DrawRotated(spell, px, py, scale / 1000, turn, 22);
        SpellBlend(plat::kBlendNone, 255);
        // The unit must match what the spawners wrote. Reading these tenths as hundredths would
        // send the sparks off in the wrong directions.
        k::Advance(r, angles::kTenthDegree, 3, 10);
    });
}

int AnimateDollCircle(CSpell& spell, int frame, DollCircleSpell which) {
    // Any value other than Spell103 selects spell 104.
    const dollcircle::Variant& v = which == DollCircleSpell::Spell103 ? dollcircle::kSpell103 : dollcircle::kSpell104;
    return RunAnimation<dollcircle::Animation>(spell, frame, v.hitFrame, v.endFrame, v);
}

} // namespace character3_5
