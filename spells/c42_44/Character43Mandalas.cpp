// Spell 863: a magic circle and two rings lie flat at the target; four small mandalas descend onto an ellipse around
// it and a large one onto the target itself, each under a shaft of light and shedding glow; ripples spread at the
// target, sparks rise from the bottom of the screen, and the screen flashes and shakes about the impact.
#include "spells/c42_44/Character42.h"
#include "spells/c42_44/Character43.h"

#include "platform/plat.h"
#include "spells/RisingSpark.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character43 {

namespace character43mandalas {

// kHitFrame is repeated as the literal 70 in Mandala's alpha step and in the flash of Run, so
// moving the hit means changing those too.
constexpr int kHitFrame = 70, kEndFrame = 100;
// Half-open record ranges. Mandala and wave records use different slot layouts, so their ranges
// must not overlap.
constexpr int kMandalaFirst = 0, kMandalaEnd = 100, kWaveFirst = 100, kWaveEnd = 500;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;

namespace mandala {
// Indices into one mandala's record, next to PARTICLE_X, PARTICLE_Y and PARTICLE_AGE. A kUpright
// of 0 means no upright image, which works because slot 0 holds the flat mandala.
constexpr int kRadius = 3, kRadiusFactor = 4, kRadiusStep = 5, kAngle = 6, kAngleStep = 7, kSize = 8, kSizeFactor = 9,
              kAlpha = 12, kUpright = 18, kBase = 19; // angles in 1/100 degree, size in 1/1000
} // namespace mandala
namespace wave {
// Rotation is in 1/100 degree and scale in 1/1000; the two Factor slots for scale and the one for
// rotation are percentages applied once per update.
constexpr int kRotation = 3, kRotationStep = 4, kRotationStepFactor = 5, kScaleX = 8, kScaleXFactor = 9, kScaleY = 10,
              kScaleYFactor = 11, kAlpha = 12, kAlphaStep = 13, kImage = 19;
} // namespace wave

// The slot numbers carry meaning: Mandala draws base and base + 1 and sheds glows from base + 3,
// the upright images are 51 + n, and Wave draws kImage and kImage + 1.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Mandara_43Brundle_01.png"},
    {1, "Content/img1/Spell/Blur01_OR.png"},
    {2, "Content/img1/Spell/SRing02Big_OR.png"},
    {3, "Content/img1/Spell/Blur01_OR.png"},
    {4, "Content/img1/Spell/Spark01_YE.png"},
    {5, "Content/img1/Spell/Spark02_WH.png"},
    {20, "Content/img1/Spell/Wave02_OR.png"},
    {21, "Content/img1/Spell/Wave01B_OR.png"},
    {50, "Content/img1/Spell/MagicCircle02_SP1.png"},
    {51, "Content/img1/Spell/Mandara_43Brundle_02.png"},
    {52, "Content/img1/Spell/Mandara_43Brundle_03.png"},
    {53, "Content/img1/Spell/Mandara_43Brundle_04.png"},
    {54, "Content/img1/Spell/Mandara_43Brundle_05.png"},
};

// Draws one frame per call of Run. The object holds only references and the target, so whatever
// must last between frames lives in the spell's records: Run spawns them by frame number, then
// walks each range to draw and advance them. s.system must not be null.
class Mandalas {
public:
    explicit Mandalas(CSpell& s) : s_(s), sys_(*s.system), tx_(s.TargetX()), ty_(s.TargetY()) {}

    void Run(int f) {
        s_.DrawScreenDim(f, kEndFrame, 210);
        LoadOnFirst(s_, f, "Content/se1/Spell/00863.ogg", kImages);
        const double t = static_cast<double>(f) - 22;
        if (f >= 22) {
            // The value is 800 at frame 22, still 260 at frame 76, and 20 at frame 100, so the
            // visible fade falls in the last quarter of the spell.
            SpellBlend(plat::kBlendAdd, 1020 - int64_t{f} * 10);
            FlatRing(f, 50, 3 + t * 0.01);
        }
        if (f >= 24) {
            // A quick outward burst: from frame 24 to 30 the value drops from 300 to 30 while the
            // scale grows from 11 to 20.
            SpellBlend(plat::kBlendAdd, 1380 - int64_t{f} * 45);
            FlatRing(f, 2, 8 + t * 1.5);
            SpellBlend(plat::kBlendAdd, 660 - int64_t{f} * 15);
        }
        FlatRing(f, 2, 5 + t * 0.12);
        // Frames 1, 6, 11 and 16 give n = 0, 1, 2 and 3. Spawning comes before the walk below, so
        // a new mandala is drawn in its first frame.
        if (f == 1 || f == 6 || f == 11 || f == 16) SpawnMandala((f - 1) / 5);
        if (f == 24) SpawnMandala(-1);
        s_.ForEachLive(kMandalaFirst, kMandalaEnd, SPELL_PARTICLE_INTS, [this, f](SpellInt* r) { Mandala(r, f); });
        // One ripple a frame at 40..49, rising by one every ten frames to four at 70..76.
        for (int i = 0; f >= 40 && f <= 76 && i < (f - 40) / 10 + 1; ++i)
            SpawnWave(f);
        s_.ForEachLive(kWaveFirst, kWaveEnd, SPELL_PARTICLE_INTS, [this](SpellInt* r) { Wave(r); });
        // The two counts add up: frame 50 gives 4 + 1 = 5 sparks, frame 79 gives 6 + 6 = 12.
        int sparks = f >= 20 && f <= 79 ? (f - 20) / 10 + 1 : 0;
        if (f >= 50 && f <= 79) sparks += (f - 50) / 5 + 1;
        for (int i = 0; i < sparks; ++i)
            SpawnRisingSparkAt(s_, kGlowFirst, kGlowEnd, int64_t{SpellRand(2112)} * 100, 3, 255, 0, kRisingSparkY,
                               kRisingSparkRanges);
        // Sparks and mandala glows share this range, so one call after both have spawned serves
        // them together.
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        // Builds from 0 to 54 over frames 60..69, then jumps to 120 on the hit frame and loses 20
        // a frame.
        if (f >= 60 && f <= 69) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, (f - 60) * 6);
        if (f >= 70 && f <= 77) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 120 - (f - 70) * 20);
        // Outside its two ramps the spell leaves the shake request alone.
        if (f >= 40 && f <= 74) sys_.shakeRequest = f * 2 - 80;
        if (f >= 75 && f <= 89) sys_.shakeRequest = (90 - f) * 2;
        // Two adjoining holds, 56..67 and 68..73; the second, with the larger value, spans the hit
        // frame.
        s_.HitStop(f, 56, 67, 18);
        s_.HitStop(f, 68, 73, 50);
    }

private:
    // An image lying flat on the ground at the target, turning.
    void FlatRing(int f, int image, double scale) {
        // A third of the width as height makes the circle look flat on the ground. The angle comes
        // from the frame alone, 12 degrees each, so the rings turn in step.
        DrawTransformed(s_, tx_, ty_, scale, scale / 3, Degrees(static_cast<double>(f) * 12), image);
    }

    // Small mandala n (0..3) onto its point of the ellipse about the target; n of -1 is the large one on the target.
    void SpawnMandala(int n) {
        using namespace mandala;
        SpellInt* r = s_.SpawnRecord(kMandalaFirst, kMandalaEnd);
        if (!r) return;
        const bool small = n >= 0;
        // The four points lie at -84, 6, 96 and 186 degrees. With the height divided by 3 below,
        // the ellipse reaches 600 pixels sideways and 200 up or down.
        const double a = Hundredths(n * 9000 - 8400);
        r[PARTICLE_X] = int64_t{tx_} * 100 + (small ? PolarX(60000, a) : 0);
        r[PARTICLE_Y] = int64_t{ty_} * 100 + (small ? PolarY(60000, a) / 3 : 0);
        // Height above the landing point in 1/100 pixel, as kAngle is -90 degrees. At 1200 a frame
        // the small ones need 20 updates and the large one 50, so it lands at frame 74. Both
        // heights are multiples of the step and so end at exactly 0.
        r[kRadius] = small ? 24000 : 60000;
        r[kRadiusFactor] = 100;
        r[kRadiusStep] = -1200;
        r[kAngle] = -9000;
        r[kAngleStep] = 0;
        r[kSize] = small ? 500 : 1600;
        r[kSizeFactor] = 100;
        r[kAlpha] = 0;
        r[kUpright] = small ? 51 + n : 0;
        r[kBase] = 0;
    }

    // Draws the mandala at its current height, sheds glows there, then advances the record for the
    // next frame. The anchor in PARTICLE_X and PARTICLE_Y stays fixed; only the radius shrinks.
    void Mandala(SpellInt* r, int f) {
        using namespace mandala;
        const int64_t age = r[PARTICLE_AGE];
        const double angle = Hundredths(r[kAngle]);
        const int64_t x = r[PARTICLE_X] + PolarX(r[kRadius], angle);
        const int64_t y = r[PARTICLE_Y] + PolarY(r[kRadius], angle);
        const int px = SpellPixels(x), py = SpellPixels(y);
        const double size = static_cast<double>(r[kSize]);
        const double turn = Degrees(static_cast<double>(age) * 6);
        const int64_t base = r[kBase];
        SpellBlend(plat::kBlendAlpha, r[kAlpha]);
        sys_.DrawTransformedImage(px, py - 20, size / 1000, size / 1000 / 3, turn, s_.Image(base));
        SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
        sys_.DrawTransformedImage(px, py, size / 660, size / 660 / 3, turn + Degrees(45), s_.Image(base));
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys_.DrawTransformedImage(px, py, size / 250, size / 250 / 3, turn, s_.Image(base + 1));
        if (r[kUpright] != 0) sys_.DrawRotatedImage(px, py - 200, size / 1000, 0, s_.Image(r[kUpright]), 1, 0, 1);
        // The shaft of light from above, screen-blended.
        sys_.BeginScreenBlend();
        // Brightens to 190 at age 19, starts again from 100 at age 20 and is down to 0 at age 30.
        // The shaft stands over the anchor, so it marks the landing point and does not follow the
        // falling mandala; three passes strengthen it.
        SpellBlend(plat::kBlendAdd, age < 20 ? age * 10 : 300 - age * 10);
        for (int i = 0; i < 3; ++i)
            sys_.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]) - 1200, size / 50, 0,
                                  s_.Image(base + 1), 1, 0, 1);
        sys_.EndScreenBlend();
        // Integer division gives 2 extra glows at ages 1..8, 1 at 9..16 and none from 17 on; one
        // more is added each frame before 90.
        int glows = age < 24 ? static_cast<int>((24 - age) / 8) : 0;
        if (f < 90) ++glows;
        for (int i = 0; i < glows; ++i)
            glowlooks::SpawnRisingGlow(s_, kGlowFirst, kGlowEnd, x, y, 16000, 4000, 255, SaturateInt(base + 3));
        ++r[PARTICLE_AGE];
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusFactor], 100);
        // The test stops the descent at 0; without it the radius would turn negative and carry the
        // mandala past its landing point.
        if (r[kRadius] > 0) r[kRadius] += r[kRadiusStep];
        r[kAngle] += r[kAngleStep];
        r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
        // Alpha climbs well above 255 and so holds a reserve that delays the fade. The first small
        // mandala has 828 at frame 70 and 28 at frame 95; the large one, spawned at frame 24, has
        // 552 and is down to 8 at frame 87.
        r[kAlpha] += f < 70 ? 12 : -32;
    }

    void SpawnWave(int f) {
        using namespace wave;
        SpellInt* r = s_.SpawnRecord(kWaveFirst, kWaveEnd);
        if (!r) return;
        // One growth percentage, about 95 to 105, serves both axes, so the ripple keeps its 3:1
        // shape whether it grows or shrinks.
        const int g = SpellRandSigned(5) + 100;
        r[PARTICLE_X] = int64_t{tx_} * 100;
        r[PARTICLE_Y] = int64_t{ty_} * 100 + SpellRandSigned(12000);
        r[kRotation] = SpellRand(35999);
        r[kRotationStep] = SpellRandSigned(2000) + 6000;
        r[kRotationStepFactor] = 90 - SpellRand(5);
        // Later ripples start larger: the least scale is 810 at frame 40 and 1530 at frame 76,
        // before the random part.
        r[kScaleX] = f * 20 + SpellRand(f * 30 + 100) + 10;
        r[kScaleXFactor] = g;
        r[kScaleY] = r[kScaleX] / 3;
        r[kScaleYFactor] = g;
        r[kAlpha] = SpellRand(150) + 300;
        r[kAlphaStep] = SpellRand(16) + 16;
        r[kImage] = 20;
    }

    // A ripple spreading flat at the target, turning ever slower and fading.
    void Wave(SpellInt* r) {
        using namespace wave;
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        plat::SetDrawBright(255, 255, 255);
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double sx = static_cast<double>(r[kScaleX]), sy = static_cast<double>(r[kScaleY]);
        const double rotation = Hundredths(r[kRotation]);
        sys_.DrawTransformedImage(x, y, sx / 960, sy / 960, rotation, s_.Image(r[kImage] + 1));
        sys_.DrawTransformedImage(x, y, sx / 1000, sy / 1000, rotation, s_.Image(r[kImage]));
        ++r[PARTICLE_AGE];
        r[kRotation] += r[kRotationStep];
        r[kRotationStep] = ScaleDiv(r[kRotationStep], r[kRotationStepFactor], 100);
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
        r[kAlpha] -= r[kAlphaStep];
        // An age of 0 frees the record, so this must follow the increment above. With alpha from
        // 300 and a step of 16 to 32, a ripple lasts roughly 10 to 29 frames.
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    CSpell& s_;
    CGameSystem& sys_;
    // In whole pixels; records hold 1/100 pixel, hence the factor of 100 when spawning.
    int tx_, ty_;
};

} // namespace character43mandalas

int AnimateMandalas(CSpell& s, int frame) {
    return RunAnimation<character43mandalas::Mandalas>(s, frame, character43mandalas::kHitFrame,
                                                       character43mandalas::kEndFrame);
}

} // namespace character43
