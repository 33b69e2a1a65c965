// Spell 924: red and blue light gathers at four points around the screen centre (converging streaks, spiralling
// wisps, slashes and sprays of sparks), then two bands of light sweep through the centre with flash rings and smoke.
#include "spells/c45_46/Character46.h"
#include "spells/c45_46/Character46Beams.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character46 {

namespace sweep46 {

// Run plays one frame: it spawns by frame number, then draws and advances each kind of particle in
// its own record range, and lays the white flash over them. Wisps have no picture of their own;
// they shed sparks into the glow range, where the sprays add theirs. The red set works at the
// first two points, and the blue set joins later at the other two. The flash beams are spawned on
// a single frame and then updated with kLook. The object holds only references, so all progress is
// in the records and the frame number.
constexpr int kStreakFirst = 0, kStreakEnd = 300, kWispFirst = 300, kWispEnd = 400, kSlashFirst = 400, kSlashEnd = 800;
constexpr int kSmokeFirst = 3000, kSmokeEnd = 4000, kBurstFirst = 4000, kBurstEnd = 6000, kGlowFirst = 6000,
              kGlowEnd = 10000;

// The smoke, burst and spark ranges are the ones Run updates itself. Offsets 10, 13 and 16, added
// to the image bases 50 and 70 given to SpawnFlash, land on slots 60, 63, 66 and 80, 83, 86.
constexpr BeamLook kLook = {
    .flashFirst = 800,
    .flashEnd = 900,
    .beamFirst = 900,
    .beamEnd = 1000,
    .afterFirst = 1000,
    .afterEnd = 2000,
    .fogBlend = plat::kBlendAlpha,
    .fogFade = 30,
    .afterFade = 10,
    .beamGlows = false,
    .beamGlowOffset = 0,
    .bigRing = true,
    .smokeFirst = kSmokeFirst,
    .smokeEnd = kSmokeEnd,
    .smokeOffset = 16,
    .burstFirst = kBurstFirst,
    .burstEnd = kBurstEnd,
    .burstOffset = 13,
    .burstLastAge = 7,
    .burstRadiusDiv = 20,
    .burstLengthDiv = 100,
    .burstSpeedDiv = 2,
    .sparkGroups = 10,
    .sparksPerGroup = 8,
    .debrisGroups = 4,
    .debrisPerGroup = 3,
    .sparkFirst = kGlowFirst,
    .sparkEnd = kGlowEnd,
    .sparkOffset = 10,
    .smallSparks = 16,
    .largeSparks = 0,
};

// Wisp fields: the point it spirals into, its radius and angle, the size range of the sparks it sheds.
constexpr int kCentreX = 1, kCentreY = 2, kRadius = 3, kRadiusFactor = 4, kAngle = 5, kAngleStep = 6, kSizeRange = 7,
              kSizeRangeFactor = 8, kAlpha = 13, kAlphaStep = 14, kImageSet = 15;
// Slash fields (angles in tenths of a degree; scaleY in 1/100).
constexpr int kScaleX = 3, kScaleY = 4, kSlashAngle = 5, kSlashAngleStep = 6, kSlashAlpha = 7, kSlashImage = 8;

// The four points: top and bottom (red, first), left and right (blue, later), in 1/100 pixel.
constexpr int64_t kPoints[4][2] = {{96000, 18000}, {96000, 90000}, {32000, 54000}, {160000, 54000}};

// The blue slots 70 to 86 mirror the red ones 50 to 66, 20 higher. Keep the spacing within a set:
// the streak fog, for one, is found by adding 1 to the streak's slot.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_RE.png"},      {1, "Content/img1/Spell/Spark01_YE.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},     {3, "Content/img1/Spell/Blur01_BL.png"},
    {4, "Content/img1/Spell/Spark01_CY.png"},     {5, "Content/img1/Spell/Spark02_WH.png"},
    {10, "Content/img1/Spell/CLine01_OR.png"},    {11, "Content/img1/Spell/Fog01C_RE.png"},
    {12, "Content/img1/Spell/CLine01_CY.png"},    {13, "Content/img1/Spell/Fog01C_BL.png"},
    {30, "Content/img1/Spell/Slash01_RE2.png"},   {40, "Content/img1/Spell/Slash01_BL2.png"},
    {50, "Content/img1/Spell/SRing01_RE.png"},    {51, "Content/img1/Spell/Blur01_OR.png"},
    {52, "Content/img1/Spell/Blur01_PI.png"},     {53, "Content/img1/Spell/CLine01_OR.png"},
    {54, "Content/img1/Spell/Fog01_RE.png"},      {55, "Content/img1/Spell/Blur01_RE.png"},
    {56, "Content/img1/Spell/SRing02Big_OR.png"}, {60, "Content/img1/Spell/Blur01_RE.png"},
    {61, "Content/img1/Spell/Spark01_YE.png"},    {62, "Content/img1/Spell/Spark02_WH.png"},
    {63, "Content/img1/Spell/CLine02_OR.png"},    {64, "Content/img1/Spell/CLine02_RE.png"},
    {65, "Content/img1/Spell/Blur01_OR.png"},     {66, "Content/img1/Spell/Slash01_RE.png"},
    {70, "Content/img1/Spell/SRing01_BL.png"},    {71, "Content/img1/Spell/Blur01_CY.png"},
    {72, "Content/img1/Spell/Blur01_OL.png"},     {73, "Content/img1/Spell/CLine01_CY.png"},
    {74, "Content/img1/Spell/Fog01_BL.png"},      {75, "Content/img1/Spell/Blur01_RBL.png"},
    {76, "Content/img1/Spell/SRing02Big_CY.png"}, {80, "Content/img1/Spell/Blur01_BL.png"},
    {81, "Content/img1/Spell/Spark01_CY.png"},    {82, "Content/img1/Spell/Spark02_WH.png"},
    {83, "Content/img1/Spell/CLine02_CY.png"},    {84, "Content/img1/Spell/CLine02_BL.png"},
    {85, "Content/img1/Spell/Blur01_CY.png"},     {86, "Content/img1/Spell/Slash01_BL.png"},
};

class Sweep {
public:
    explicit Sweep(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 94, 220);
        // Must run before any image is used; the first wisps appear on this same frame.
        if (f == 1) {
            s_.LoadSoundAt(0, "Content/se1/Spell/00924.ogg");
            LoadImageFiles(s_, kImages);
        }
        // The red streaks are twice as wide as the usual ones, and so, their length following the width, twice as long.
        if (f >= 2 && f <= 70 && f % 2 == 0)
            for (int i = 0; i < 4; ++i)
                MakeStreak46(s_, kStreakFirst, kStreakEnd, 96000, 54000, 10, 80000);
        // 35 red rounds and 21 blue ones of four streaks make 224, so the 300 records would
        // suffice even if no streak had ended.
        if (f >= 30 && f <= 70 && f % 2 == 0)
            for (int i = 0; i < 4; ++i)
                MakeStreak46(s_, kStreakFirst, kStreakEnd, 96000, 54000, 12, 160000);
        // Red and blue streaks share one range, so the image comes from each record instead of the
        // look.
        UpdateStreaks46(s_, kStreakFirst, kStreakEnd, {.fog = true, .lengthLikeWidth = false, .image = kRecordImage});
        // Two wisps a frame, one for each point of the colour in turn: red up to frame 19, blue
        // from 20. That makes 78 for 100 records.
        if (f >= 1 && f <= 39)
            for (int i = 0; i < 2; ++i)
                SpawnWisp(f <= 19 ? i : i + 2, f <= 19 ? 0 : 3);
        // Comes before the glow update so that freshly shed sparks are handled on the same frame.
        s_.ForEachLive(kWispFirst, kWispEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Wisp(r); });
        if (f >= 20 && f <= 59)
            for (int i = 0; i < 4; ++i)
                SpawnSlash(i % 2, 30, f);
        if (f >= 40 && f <= 59)
            for (int i = 0; i < 4; ++i)
                SpawnSlash(2 + i % 2, 40, f);
        Slashes();
        s_.UpdateSmokeParticles(kSmokeFirst, kSmokeEnd);
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 33);
        if (f == 54) {
            SpawnFlash(s_, kLook, 96000, 54000, 27000, 36000, 4800, 50, 1);
            SpawnFlash(s_, kLook, 96000, 54000, 0, 36000, 4800, 70, 1);
        }
        UpdateFlashBeams(s_, kLook);
        if (f >= 20 && f <= 71)
            for (int p = 0; p < 2; ++p)
                Spray(p, 0, f);
        if (f >= 40 && f <= 71)
            for (int p = 2; p < 4; ++p)
                Spray(p, 3, f);
        // Falls from 100 on frame 56 to 10 on frame 65.
        if (f >= 56 && f <= 65) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(100 - 10 * (f - 56)));
        // The shake builds from 0 to 10, jumps to 78 on frame 46 and falls by 2 a frame to 2 on
        // frame 84. Other frames leave the request untouched.
        if (f >= 35 && f <= 45) sys_.shakeRequest = SaturateInt(f - 35);
        if (f >= 46 && f <= 84) sys_.shakeRequest = SaturateInt(2 * (85 - f));
        s_.HitStop(frame, 58, 62, 50);
    }

private:
    void SpawnWisp(int point, int imageSet) {
        SpellInt* r = s_.SpawnRecord(kWispFirst, kWispEnd);
        if (!r) return;
        r[kCentreX] = kPoints[point][0];
        r[kCentreY] = kPoints[point][1];
        r[kRadius] = 40000 + SpellRand(192000);
        r[kRadiusFactor] = 90 - SpellRand(10);
        r[kAngle] = SpellRand(35999);
        r[kAngleStep] = SpellRandSigned(800);
        r[kSizeRange] = (100000 - int64_t{r[kRadius]}) / 100;
        // Five points above the radius factor: when the radius keeps 85 percent a frame, the size
        // range keeps 90 and so shrinks more slowly.
        r[kSizeRangeFactor] = int64_t{r[kRadiusFactor]} + 5;
        r[kAlpha] = 0;
        r[kAlphaStep] = 20 + SpellRand(10);
        r[kImageSet] = imageSet;
    }

    void Wisp(SpellInt* r) {
        const double a = Hundredths(r[kAngle]);
        // The position is taken before the step, while the alpha below is used after it, so the
        // first sparks already have one alpha step, 20 to 30, rather than 0.
        const int64_t px = r[kCentreX] + PolarX(r[kRadius], a), py = r[kCentreY] + PolarY(r[kRadius], a);
        plat::SetDrawBright(255, 255, 255);
        ++r[PARTICLE_AGE];
        // The factor alone would not take the radius below zero, which is what ends the wisp; the
        // flat 400 does. 40000 at 90 percent becomes 35600.
        r[kRadius] = int64_t{ScaleDiv(r[kRadius], r[kRadiusFactor], 100)} - 400;
        r[kAngle] += r[kAngleStep];
        r[kSizeRange] = ScaleDiv(r[kSizeRange], r[kSizeRangeFactor], 100);
        r[kAlpha] += r[kAlphaStep];
        if (r[kRadius] < 0) r[PARTICLE_AGE] = 0;
        // The sparks draw together as the radius shrinks: 30000 gives 1000, or 10 px either side.
        const int64_t spread = r[kRadius] / 30;
        for (int i = 0; i < 3; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = px + SpellRandSigned(spread),
                       .y = py + SpellRandSigned(spread),
                       .speed = 100 + SpellRand(1000),
                       .speedDivisor = 120 + SpellRand(15),
                       .direction = SpellRand(35999),
                       .directionStep = 0,
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = SaturateInt(1000 + int64_t{SpellRand(r[kSizeRange])}),
                       .scaleDivisor = 116 + SpellRand(8),
                       .alpha = r[kAlpha].Get(),
                       .alphaStep = 0,
                       .image = r[kImageSet].Get()});
    }

    void SpawnSlash(int point, int image, int64_t f) {
        SpellInt* r = s_.SpawnRecord(kSlashFirst, kSlashEnd);
        if (!r) return;
        r[PARTICLE_X] = kPoints[point][0];
        r[PARTICLE_Y] = kPoints[point][1];
        // Later slashes may be larger: the random part goes up to 160 on frame 20 and up to 940 on
        // frame 59. Its range would be negative before frame 12, so the calls must not start
        // earlier.
        r[kScaleX] = 400 + SpellRand(20 * f - 240);
        // Divided by 100 when drawn, against 1000 for the x scale, so a stored 400 means 4.0 here
        // and 0.4 there.
        r[kScaleY] = 400 + SpellRand(20 * f - 240);
        r[kSlashAngle] = SpellRand(3599);
        r[kSlashAngleStep] = 16 - SpellRand(32);
        // Losing 15 a frame, 400 lasts 27 frames and stays above 255 for the first ten. Slashes
        // made on frame 59 are thus gone before frame 94.
        r[kSlashAlpha] = 400;
        r[kSlashImage] = image;
    }

    void Slashes() {
        s_.ForEachLive(kSlashFirst, kSlashEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[kSlashAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 100,
                                    Tenths(r[kSlashAngle]), s_.Image(r[kSlashImage]), 1);
            ++r[PARTICLE_AGE];
            r[kScaleY] = ScaleDiv(r[kScaleY], 100, 103);
            r[kSlashAngle] += r[kSlashAngleStep];
            r[kSlashAlpha] -= 15;
            if (r[kSlashAlpha] <= 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // Ten sparks from point p, faster and larger as the frames go on.
    void Spray(int p, int image, int64_t f) {
        // Speeds lie in 100..3100 on frame 20 and 100..64300 on frame 71, sizes in 100..1100 and
        // 100..11300. The speed range is negative up to frame 17, so this must not be called
        // before frame 18.
        for (int i = 0; i < 10; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = kPoints[p][0],
                       .y = kPoints[p][1],
                       .speed = SaturateInt(100 + int64_t{SpellRand(1200 * f - 21000)}),
                       .speedDivisor = 120 + SpellRand(15),
                       .direction = SpellRand(35999),
                       .directionStep = 0,
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = SaturateInt(100 + int64_t{SpellRand(200 * f - 3000)}),
                       .scaleDivisor = 116 + SpellRand(8),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = image});
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace sweep46

// 94 is repeated in Run's screen dim; keep the two equal.
int AnimateSweep(CSpell& spell, int frame) {
    return RunAnimation<sweep46::Sweep>(spell, frame, 50, 94);
}

} // namespace character46
