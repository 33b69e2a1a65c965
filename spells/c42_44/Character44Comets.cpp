// Spells 885 and 888: comets circling a swelling orb at the screen centre on tilted, flattened orbits that widen and
// speed up, shedding glow sparks and, after the impact, bursts. 885 draws streaks converging on the centre and a
// spray of sparks; 888 has sixteen comets shedding blobs, streaks flying outwards, a flat ring and a second flash.
#include "spells/c42_44/Character44.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <cmath>
#include <span>

namespace character44 {

namespace character44comets {

// All the particles live in one pool of records split into ranges that do not overlap, so each
// updater meets only records of its own layout. In each frame Run spawns, then updates and draws
// range by range; updating a comet also fills the glow, burst and blob ranges, which is why those
// are processed after the comets.
constexpr int kCometFirst = 0, kCometEnd = 100, kStreakFirst = 100, kStreakEnd = 500;
constexpr int kBurstFirst = 4000, kBurstEnd = 6000, kGlowFirst = 6000, kGlowEnd = 10000;
constexpr int kBlobFirst = 500, kBlobEnd = 800;
// The screen centre (960, 540) in 1/100 pixel, the unit of every record position here.
constexpr int64_t kMidX = 96000, kMidY = 54000;

// A comet: a point on an ellipse about its orbit centre (flattened by 10 / field 7, tilted by field 8), all angles
// in 1/100 degree; the orbit radius, the comet's width and height grow by their percents every frame.
namespace comet {
constexpr int kRadius = 3;
// Percent: at 105 a radius of 12000 becomes 12600 in the next frame.
constexpr int kRadiusFactor = 4;
constexpr int kAngle = 5;
constexpr int kAngleStep = 6;
constexpr int kFlatten = 7;
constexpr int kTilt = 8;
constexpr int kTiltStep = 9;
constexpr int kWidth = 10;
constexpr int kWidthFactor = 11;
constexpr int kHeight = 12;
constexpr int kHeightFactor = 13;
constexpr int kRotation = 14;
constexpr int kRotationStep = 15;
constexpr int kAlpha = 16;
// Added to the alpha while the age is below 40, subtracted from then on.
constexpr int kAlphaStep = 17;
constexpr int kAngleAcceleration = 18;
// Slot of the orbit ring; the next two slots hold the comet's halo and its core.
constexpr int kImageBase = 19;
} // namespace comet

struct CometLook {
    bool many; // 888: sixteen fast-widening comets with blobs, streaks flying outwards
    std::span<const SpellFile> images;
};

constexpr SpellFile kImages885[] = {
    {0, "Content/img1/Spell/Blur01_RE.png"},  {1, "Content/img1/Spell/Spark01_YE.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"}, {3, "Content/img1/Spell/CLine02_RE.png"},
    {4, "Content/img1/Spell/CLine02_OR.png"}, {5, "Content/img1/Spell/Blur01_RE.png"},
    {10, "Content/img1/Spell/Ring02_OR.png"}, {11, "Content/img1/Spell/Blur01_OR.png"},
    {12, "Content/img1/Spell/Ball02_OR.png"}, {20, "Content/img1/Spell/Blur01_OR.png"},
    {21, "Content/img1/Spell/Ball02_OR.png"}, {22, "Content/img1/Spell/Ball02_OR.png"},
    {23, "Content/img1/Spell/Ball02_OR.png"}, {30, "Content/img1/Spell/CLine01_OR.png"},
    {31, "Content/img1/Spell/Fog01C_OR.png"},
};
// Slot 22 holds the flat ring drawn from frame 50, and slots 40 to 42 are the ones kBlobs888
// names.
constexpr SpellFile kImages888[] = {
    {0, "Content/img1/Spell/Blur01_RE.png"},   {1, "Content/img1/Spell/Spark01_YE.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},  {3, "Content/img1/Spell/CLine02_RE.png"},
    {4, "Content/img1/Spell/CLine02_OR.png"},  {5, "Content/img1/Spell/Blur01_RE.png"},
    {10, "Content/img1/Spell/Ring02_OR.png"},  {11, "Content/img1/Spell/Blur01_OR.png"},
    {12, "Content/img1/Spell/Ball02_OR.png"},  {20, "Content/img1/Spell/Blur01_OR.png"},
    {21, "Content/img1/Spell/Ball02_OR.png"},  {22, "Content/img1/Spell/SRing02Big_PI.png"},
    {30, "Content/img1/Spell/CLine01_OR.png"}, {31, "Content/img1/Spell/Fog01C_OR.png"},
    {40, "Content/img1/Spell/Blur01_PI.png"},  {41, "Content/img1/Spell/Ball02_OR.png"},
    {42, "Content/img1/Spell/Blur01_OR.png"},
};
// The looks need static storage, because Comets keeps a reference to the one it is given.
constexpr CometLook k885 = {.many = false, .images = kImages885};
constexpr CometLook k888 = {.many = true, .images = kImages888};
constexpr BlobLook kBlobs888 = {.shadow = 40, .halo = 42, .body = 40, .core = 41, .glowImage = 0};

// Holds only references; whatever lasts from one frame to the next is in the records of the
// CSpell.
class Comets {
public:
    Comets(CSpell& s, const CometLook& look) : s_(s), sys_(*s.system), look_(look) {}

    void Run(int f) {
        const int64_t f64 = f;
        s_.DrawScreenDim(f, 104, 220);
        LoadOnFirst(s_, f, "Content/se1/Spell/00885.ogg", look_.images);
        // The orb climbs to 290 at frame 29, jumps to 600 at frame 30 and fades to 0 at frame 90.
        SpellBlend(plat::kBlendAdd, f < 30 ? 10 * f64 : 900 - 10 * f64);
        sys_.DrawRotatedImage(960, 540, 0.33 + 0.01 * f, Degrees(8.0 * f), s_.Image(21), 1, 0, 1);
        if (look_.many && f >= 50) {
            // The flat ring fades from 400 at frame 50 to 0 at frame 60, while its scale grows
            // from 5 to 20; a quarter of that as height makes it look seen at a slant.
            SpellBlend(plat::kBlendAdd, 2400 - 40 * f64);
            const double b = 5 + 1.5 * (f - 50);
            sys_.DrawRotatedImageXY(960, 540, b, b / 4, 0, s_.Image(22), 1);
        }
        // For 888 the frames are 6, 9 and so on up to 51, which makes sixteen comets; 885 gets
        // four.
        const bool spawnComet = look_.many ? f >= 6 && f <= 53 && f % 3 == 0 : f == 10 || f == 15 || f == 20 || f == 25;
        if (spawnComet) SpawnComet(f);
        s_.ForEachLive(kCometFirst, kCometEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { UpdateComet(r, f); });
        if (look_.many) {
            // The number per frame grows from 1 at the start to 20 at frame 79 (79 / 4 + 1).
            for (int i = 0; f >= 1 && f <= 79 && i < f / 4 + 1; ++i)
                SpawnOutwardStreak(f);
            UpdateFogPuffs(s_, kStreakFirst, kStreakEnd, 100, 0, 31, 20);
        } else {
            for (int i = 0; f >= 1 && f <= 65 && i < f / 5 + 2; ++i)
                SpawnConvergingStreak(f);
            UpdateLines(s_, kStreakFirst, kStreakEnd,
                        {.image = 30, .fogImage = 31, .lengthShrink = true, .resetBlend = false, .fogByFlag = true});
            // The limits of speed and scale grow with the frame, so the spray widens: the random
            // part of the speed reaches up to 1600 at frame 10 and 12640 at frame 79.
            for (int i = 0; f >= 10 && f <= 79 && i < 6; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = kMidX,
                           .y = kMidY,
                           .speed = SaturateInt(int64_t{SpellRand(160 * f64)} + 100),
                           .speedDivisor = SpellRand(10) + 115,
                           .direction = SpellRandSigned(35999),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SaturateInt(int64_t{SpellRand(80 * f64)} + 100),
                           .scaleDivisor = SpellRand(10) + 115,
                           .alpha = 3000,
                           .alphaStep = -100,
                           .image = 0});
        }
        if (look_.many) {
            // All shadows are drawn before any bright blob, so that no shadow darkens a neighbour
            // already drawn.
            DrawBlobShadows(s_, kBlobFirst, kBlobEnd, kBlobs888);
            UpdateBlobs(s_, kBlobFirst, kBlobEnd, kBlobs888);
        }
        s_.UpdateBurstParticles(kBurstFirst, kBurstEnd);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        // The impact flash falls from 100 to 10 within ten frames. The second flash of 888 does
        // the opposite: it brightens from 0 at frame 60 to 232 at frame 89 and then stops.
        if (f >= 50 && f <= 59) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 600 - 10 * f);
        if (look_.many && f >= 60 && f <= 89) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 8 * f - 480);
        // Builds up to 14 at frame 44, jumps to 55 at frame 45 and runs down to 1 at frame 99. It
        // is written in every frame, so it returns to 0 by itself.
        sys_.shakeRequest = f >= 1 && f <= 44 ? f / 3 : f >= 45 && f <= 99 ? 100 - f : 0;
        s_.HitStop(f, 50, 55, 50);
    }

private:
    // Fills every comet field itself but leaves the age to SpawnRecord. When the range is full the
    // comet is simply left out.
    void SpawnComet(int f) {
        SpellInt* r = s_.SpawnRecord(kCometFirst, kCometEnd);
        if (!r) return;
        const bool many = look_.many;
        r[PARTICLE_X] = kMidX;
        r[PARTICLE_Y] = kMidY;
        r[comet::kRadius] = many ? 12000 + SpellRandSigned(12000) : 48000 + SpellRandSigned(24000);
        // In 888 later comets widen faster: 107 percent for the one from frame 6, 122 for the one
        // from frame 51. In 885 the factor stays within one of 101, so an orbit may also keep its
        // size.
        r[comet::kRadiusFactor] = many ? 105 + f / 3 : 101 + SpellRandSigned(1);
        r[comet::kAngle] = SpellRand(35999);
        r[comet::kAngleStep] = 0;
        r[comet::kFlatten] = 30;
        r[comet::kTilt] = many ? SpellRandSigned(35999) : 0;
        r[comet::kTiltStep] = SpellRandSigned(many ? 132 : 66);
        r[comet::kWidth] = 500;
        // In 885 the comet grows one percent faster than its orbit.
        r[comet::kWidthFactor] = many ? 102 : r[comet::kRadiusFactor] + 1;
        r[comet::kHeight] = 500;
        r[comet::kHeightFactor] = r[comet::kWidthFactor];
        r[comet::kRotation] = SpellRand(35999);
        r[comet::kRotationStep] = SpellRandSigned(100);
        r[comet::kAlpha] = 0;
        r[comet::kAlphaStep] = many ? 20 : 10;
        const int base = many ? 16 : 8;
        const int c = SpellRandSigned(many ? 32 : 24);
        // The base keeps the acceleration away from zero, so that no comet hangs nearly still, and
        // the sign of c picks the sense of rotation. In 888 c = 5 gives 21 and c = -5 gives -21; c
        // = 0 counts as positive.
        r[comet::kAngleAcceleration] = c >= 0 ? c + base : c - base;
        r[comet::kImageBase] = 10;
    }

    // Draws and sheds particles from the state the frame began with, and only then advances the
    // record; the local copies of radius, width and height are the values before growth.
    void UpdateComet(SpellInt* r, int f) {
        const int64_t radius = r[comet::kRadius], flatten = r[comet::kFlatten];
        const double theta = Hundredths(r[comet::kAngle]), phi = Hundredths(r[comet::kTilt]);
        const int64_t m = PolarX(radius, theta);
        // Flattening has to come before the tilt, or the ellipse would stay level. With flatten
        // 30, a point 24000 across and 18000 down becomes 24000 and 6000; at tilt 0 it lands 240
        // pixels right of the centre and 60 below. A flatten of 0 gives a straight line instead of
        // a division by zero.
        const int64_t v = flatten != 0 ? int64_t{PolarY(radius, theta)} * 10 / flatten : 0;
        const int64_t cx = r[PARTICLE_X], cy = r[PARTICLE_Y];
        const int64_t x = TruncSaturate(m * std::cos(phi) - v * std::sin(phi)) + cx;
        const int64_t y = TruncSaturate(m * std::sin(phi) + v * std::cos(phi)) + cy;
        const int px = SpellPixels(x), py = SpellPixels(y);
        const int base = r[comet::kImageBase].Get();
        // The ring image takes the flattening and tilt of the path, so both turn together: a
        // radius of 40000 draws it at 2.0 by 0.67.
        const double ring = radius / 20000.0;
        SpellBlend(plat::kBlendAdd, r[comet::kAlpha] / 2);
        sys_.DrawRotatedImageXY(SpellPixels(cx), SpellPixels(cy), ring, flatten != 0 ? ring * 10 / flatten : 0, phi,
                                s_.Image(base), 1);
        SpellBlend(plat::kBlendAdd, r[comet::kAlpha]);
        const double rotation = Hundredths(r[comet::kRotation]);
        const int64_t width = r[comet::kWidth], height = r[comet::kHeight];
        if (!look_.many)
            sys_.DrawRotatedImageXY(px, py, width / 500.0, height / 500.0, rotation, s_.Image(base + 1), 1);
        sys_.DrawRotatedImageXY(px, py, width / 1000.0, height / 1000.0, rotation, s_.Image(base + 2), 1);
        // The scatter follows the comet's size: a width of 500 spreads the glows up to 2500, or 25
        // pixels, each way. Their alpha is the comet's at this moment, so they dim as it fades.
        for (int i = 0; i < 4; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = x + SpellRandSigned(5 * width),
                       .y = y + SpellRandSigned(5 * width),
                       .speed = SpellRand(width / 2),
                       .speedDivisor = SpellRand(10) + 115,
                       .direction = SpellRandSigned(35999),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SaturateInt(int64_t{SpellRand(4 * width)} + 100),
                       .scaleDivisor = SpellRand(10) + 115,
                       .alpha = r[comet::kAlpha].Get(),
                       .alphaStep = 0,
                       .image = 0});
        const int64_t age = r[PARTICLE_AGE];
        // The test uses the comet's own age, not the frame, so comets born at different times do
        // not all burst at once.
        if (f >= 45 && f <= 84 && age % (look_.many ? 10 : 6) == 0)
            s_.SpawnBurst(kBurstFirst, kBurstEnd, SaturateInt(x), SaturateInt(y), 120, 16, 800, 15, 9, 6, 4, 420, -30,
                          560, -30, 3);
        if (look_.many && f >= 1 && f <= 100 && age % 3 == 0) {
            // Unit 1 because x and y are already in 1/100 pixel; the spread of 8000 is 80 pixels.
            // The size lies between one and three times the comet's width.
            SpawnBlob(s_, kBlobFirst, kBlobEnd,
                      {.x = x,
                       .spreadX = 8000,
                       .y = y,
                       .spreadY = 8000,
                       .unit = 1,
                       .size = width,
                       .sizeRand = 2 * width,
                       .sizeMultiple = 1});
        }
        ++r[PARTICLE_AGE];
        r[comet::kRadius] = ScaleDiv(radius, r[comet::kRadiusFactor], 100);
        // The angle moves before its step grows, so a comet starts gently: with an acceleration of
        // 20 it has turned by 0, 20, 60 and 120 after its first four updates.
        r[comet::kAngle] += r[comet::kAngleStep];
        r[comet::kAngleStep] += r[comet::kAngleAcceleration];
        r[comet::kTilt] += r[comet::kTiltStep];
        r[comet::kWidth] = ScaleDiv(width, r[comet::kWidthFactor], 100);
        r[comet::kHeight] = ScaleDiv(height, r[comet::kHeightFactor], 100);
        r[comet::kRotation] += r[comet::kRotationStep];
        if (r[PARTICLE_AGE] < 40)
            r[comet::kAlpha] += r[comet::kAlphaStep];
        else
            r[comet::kAlpha] -= r[comet::kAlphaStep];
        // An age of 0 ends the comet and frees its record for SpawnRecord.
        if (r[comet::kAlpha] < 0) r[PARTICLE_AGE] = 0;
    }

    // 885's streaks: converging lines, with a fog puff under them from frame 44.
    void SpawnConvergingStreak(int f) {
        const int index = SpawnLine(s_, kStreakFirst, kStreakEnd, kMidX, kMidY, 160000);
        // Field 8 lies behind the line layout and is the flag fogByFlag looks at. It is 0 up to
        // frame 43 and 1 from 44; spawning ends at frame 65, well before frame 88 would make it 2.
        if (index >= 0) s_.Particle(index)[8] = f / 44;
    }

    // 888's streaks: fog puffs flying outwards from the centre and growing.
    void SpawnOutwardStreak(int f) {
        SpellInt* r = s_.SpawnRecord(kStreakFirst, kStreakEnd);
        if (!r) return;
        r[PARTICLE_X] = kMidX;
        r[PARTICLE_Y] = kMidY;
        // Between 20 and 120 pixels. Width and height are derived from the stored distance, so it
        // must be written first: at frame 41 a distance of 5000 gives width 2500 and height 100 +
        // 120 = 220.
        r[fogpuff::kDistance] = (int64_t{SpellRand(100)} + 20) * 100;
        r[fogpuff::kWidth] = r[fogpuff::kDistance] / 2;
        r[fogpuff::kHeight] = r[fogpuff::kDistance] / 50 + 3 * (int64_t{f} - 1);
        // Fog puff angles are in 1/10 degree, unlike those of the comets.
        r[fogpuff::kAngle] = SpellRand(3599);
        r[fogpuff::kDistanceFactor] = SpellRand((int64_t{f} - 1) / 10 + 10) + 130;
        r[fogpuff::kWidthFactor] = SpellRand(10) + 120;
        r[fogpuff::kHeightFactor] = SpellRand(int64_t{f} + 9) + 130;
    }

    CSpell& s_;
    CGameSystem& sys_;
    const CometLook& look_;
};

} // namespace character44comets

int AnimateComets(CSpell& s, int frame, bool many) {
    const character44comets::CometLook& look = many ? character44comets::k888 : character44comets::k885;
    // 50 is the frame at which Run starts its flash and hit stop, and 104 is the length it gives
    // DrawScreenDim. Run has both as literals, so they must be changed together.
    return RunAnimation<character44comets::Comets>(s, frame, 50, 104, look);
}

} // namespace character44
