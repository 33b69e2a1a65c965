// Spell 107 of character 5, drawn at fixed points of the screen: a turning magic circle with halos at (960, 432),
// twelve dolls spiralling out of it with streaks and sparks, widening rings, then thread-like lines with fog across
// the middle of the screen, red marks scattered everywhere, a white flash, a shake and a hit stop.
//
// Records of the work area (20 ints): 1-99 dolls, 100-199 lines, 3200-3299 marks, 8000-9999 sparks.
#include "spells/c03_05/Character3_5.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/TargetLayers.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character3_5 {

namespace spell107 {

namespace tl = targetlayers;
namespace spark = dollspark;

constexpr int kEnd = 66, kHit = 38;
constexpr int kCircleY = 432;

constexpr SpellFile kImages[] = {{0, "MagicCircle02_PH"}, {1, "Blur01_PH"},    {2, "SRing01B_PH"},  {3, "SRing04_PH"},
                                 {10, "Doll02_CY"},       {11, "Blur01_PH"},   {12, "CLine01C_CY"}, {13, "CLine01_CY"},
                                 {14, "Fog01_PH"},        {15, "SRing01B_PH"}, {16, "SRing04_PH"},  {20, "Blur01_PH"},
                                 {21, "Spark01_BL"},      {22, "Spark02_WH"},  {30, "Blood01_RE"}};
constexpr SpellFile kSounds[] = {{0, "string001.mp3"}, {1, "impact005.mp3"}};
constexpr SoundCue kCues[] = {{.frame = 1, .count = 1, .slots = {0}}, {.frame = 30, .count = 1, .slots = {1}}};

namespace doll {
constexpr int kFirst = 1, kEnd = 100;
// Doll angles are kept in hundredths of a degree, those of marks and lines in tenths; the helper
// that reads a field, Hundredths or Tenths, has to match.
constexpr int kRadius = 3, kRadiusFactor = 4, kAngle = 5, kAngleStep = 6, kScale = 7, kScaleFactor = 8;
constexpr int kRotation = 9, kRotationStep = 10, kAlpha = 11, kAlphaStep = 12, kGlowAlpha = 13;
constexpr int kLife = 29;
} // namespace doll
namespace line {
constexpr int kFirst = 100, kEnd = 200;
constexpr int kScaleX = 3, kFactorX = 4, kScaleY = 5, kFactorY = 6, kAngle = 7, kAlpha = 8, kAlphaStep = 9;
constexpr int kFogX = 10, kFogFactorX = 11, kFogY = 12, kFogFactorY = 13;
constexpr int kSparkAges = 5; // sparks on the updates that bring the age to 2..5
} // namespace line
// Marks share the spark layout; their scale field 9 is a growth factor that settles at 100.
namespace mark {
constexpr int kFirst = 3200, kEnd = 3300;
constexpr int kScaleFactor = 9, kAlphaStep = 12;
} // namespace mark

class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        OpenFrame(s_, f, kEnd, 210, kImages, kSounds, kCues);
        DrawMagicCircle(s_, f, 650);
        DrawCircleHalos(s_, f);
        Rings(f);
        UpdateCircleSparks(s_);
        // Six marks in each of the frames 36 to 39 make 24, against 100 records. The headroom
        // matters, as a faded mark does not free its record.
        if (f >= 36 && f <= 39)
            for (int i = 0; i < 6; ++i)
                SpawnMark();
        Marks();
        if (f == 36)
            for (int i = 0; i < 12; ++i)
                SpawnLine();
        Lines();
        if (f >= 1 && f <= 12) SpawnDoll();
        // Counts down, so lower-numbered dolls are drawn over higher-numbered ones. Doll may clear
        // the age of the record it is given, which does not disturb a loop by index.
        for (int i = doll::kEnd - 1; i >= doll::kFirst; --i)
            if (SpellInt* r = s_.Particle(i); r[PARTICLE_AGE] >= 1) Doll(r);
        const int64_t t = f;
        if (f >= 40 && f <= 49) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(400 - 8 * t));
        // Written on every frame, so the request falls from 30 to 3 over frames 40 to 49 and is
        // back at 0 from frame 50; a value set earlier in the frame is overwritten.
        sys_.shakeRequest = f >= 40 && f <= 49 ? 150 - 3 * f : 0;
        s_.HitStop(f, 43, 45, 35);
    }

private:
    void Rings(int f) {
        if (f < 20) return;
        const int64_t t = f;
        // The strength climbs from 0 to 135 over frames 20 to 29, jumps to 300 at frame 30, when
        // the second sound is cued, and is down to 0 at frame 45.
        SpellBlend(plat::kBlendAdd, f <= 29 ? 15 * (t - 20) : 900 - 20 * t);
        const double scale = 0.5 + CGameSystem::TweenReal(8.0, 20, TWEEN_EASE_IN, 4.0, f - 20);
        const int cx = s_.ScreenCenterX();
        DrawRotated(s_, cx, kCircleY, scale, 0, 2);
        // Under additive blending a second draw of image 2 adds its light again, which gives it
        // twice the weight of image 3.
        DrawRotated(s_, cx, kCircleY, scale, 0, 2);
        DrawRotated(s_, cx, kCircleY, scale, 0, 3);
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnMark() {
        SpellInt* r = s_.SpawnRecord(mark::kFirst, mark::kEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{SpellRand(1920)} * 100;
        r[PARTICLE_Y] = int64_t{SpellRand(1080)} * 100;
        // Zero speed, rotation step and direction step keep a mark still, although Marks runs the
        // general spark motion on it.
        r[spark::kSpeed] = 0;
        r[spark::kSpeedDivisor] = SpellRand(15) + 115;
        r[spark::kDirection] = SpellRandSigned(3599);
        r[spark::kRotation] = SpellRandSigned(3599);
        r[spark::kScale] = SpellRand(720) + 30;
        r[spark::kRotationStep] = 0;
        r[mark::kScaleFactor] = 110;
        r[spark::kDirectionStep] = 0;
        r[spark::kAlpha] = SpellRand(300) + 300;
        r[mark::kAlphaStep] = -30 - SpellRand(6);
    }

    // A mark grows by a shrinking percent and fades; it keeps its record, invisible, once faded.
    void Marks() {
        s_.ForEachLive(mark::kFirst, mark::kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[spark::kAlpha]);
            DrawRotated(s_, SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                        static_cast<double>(r[spark::kScale]) / 800, Tenths(r[spark::kRotation]), 30);
            r[PARTICLE_AGE] += 1;
            spark::Move(r, angles::kTenthDegree);
            r[spark::kDirection] += r[spark::kDirectionStep];
            r[spark::kScale] = ScaleDiv(r[spark::kScale], r[mark::kScaleFactor], 100);
            if (r[spark::kScale] < 10) r[PARTICLE_AGE] = 0;
            r[spark::kRotation] += r[spark::kRotationStep];
            // The growth percentage runs 110, 108, 106, 104, 102 and then stays at 100, so a mark
            // swells by about a third in five updates and holds its size. The scale is multiplied
            // before the factor drops, so the starting 110 is applied too.
            if (r[mark::kScaleFactor] > 100) r[mark::kScaleFactor] -= 2;
            r[spark::kAlpha] += r[mark::kAlphaStep];
            // Stopping the step holds the strength just below zero instead of letting it run
            // further down. A mark born at 300 with a step of -30 gets here on its 11th update.
            if (r[spark::kAlpha] < 0) r[mark::kAlphaStep] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnLine() {
        namespace k = line;
        SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd);
        if (!r) return;
        r[PARTICLE_X] = (int64_t{SpellRand(1152)} + 384) * 100;
        r[PARTICLE_Y] = (int64_t{SpellRand(648)} + 216) * 100;
        r[k::kScaleX] = 15000;
        // The factors are percentages applied per update: the line keeps its length at 100 and
        // thins by 5 percent, while its fog stretches by 10 percent and flattens by 30.
        r[k::kFactorX] = 100;
        r[k::kScaleY] = SpellRand(3000) + 1000;
        r[k::kFactorY] = 95;
        r[k::kAngle] = SpellRand(3599);
        r[k::kAlpha] = 600;
        // This step sets the life, since a line ends when its strength drops below zero: 600 lasts
        // 14 updates at the fastest and 41 at -15, which reaches past the last frame of the
        // animation.
        r[k::kAlphaStep] = -15 - SpellRand(30);
        r[k::kFogX] = 5000;
        r[k::kFogFactorX] = 110;
        r[k::kFogY] = SpellRand(1000) + 1000;
        r[k::kFogFactorY] = 70;
    }

    void Lines() {
        namespace k = line;
        s_.ForEachLive(k::kFirst, k::kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
            const double turn = Tenths(r[k::kAngle]);
            SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
            sys_.DrawRotatedImageXY(px, py, static_cast<double>(r[k::kScaleX]) / 1000,
                                    static_cast<double>(r[k::kScaleY]) / 1000, turn, s_.Image(13), 1);
            SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
            sys_.DrawRotatedImageXY(px, py, static_cast<double>(r[k::kFogX]) / 1000,
                                    static_cast<double>(r[k::kFogY]) / 1000, turn, s_.Image(14), 1);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            r[k::kScaleX] = ScaleDiv(r[k::kScaleX], r[k::kFactorX], 100);
            r[k::kScaleY] = ScaleDiv(r[k::kScaleY], r[k::kFactorY], 100);
            r[k::kFogX] = ScaleDiv(r[k::kFogX], r[k::kFogFactorX], 100);
            r[k::kFogY] = ScaleDiv(r[k::kFogY], r[k::kFogFactorY], 100);
            r[k::kAlpha] += r[k::kAlphaStep];
            // Taken before the release below, so the spark test works on the age just reached and
            // not on a cleared one.
            const int64_t age = r[PARTICLE_AGE];
            if (r[k::kAlpha] < 0) r[PARTICLE_AGE] = 0;
            if (age >= 2 && age <= k::kSparkAges) LineSparks(r, turn);
        });
    }

    // Sparks along the line, either way; the cosine of the line's angle spreads them in both axes.
    void LineSparks(const SpellInt* r, double turn) {
        const int64_t angle = r[line::kAngle];
        for (int i = 0; i < 5; ++i) {
            // Separate statements fix the order of the random draws, which the operands of a
            // single sum would leave open. The braced initialiser further down evaluates its
            // members left to right, so it needs no such split.
            const int64_t xJitter = SpellRandSigned(2000);
            const int64_t x = int64_t{r[PARTICLE_X]} + xJitter + PolarX(SpellRand(960), turn);
            const int64_t yJitter = SpellRandSigned(2000);
            const int64_t y = int64_t{r[PARTICLE_Y]} + yJitter + PolarX(SpellRand(540), turn);
            const int speed = SpellRand(20000) + 2000;
            const int divisor = SpellRand(15) + 115;
            // In tenths of a degree: within about 4 degrees of the line, then turned round by 180
            // when the draw gives 0.
            int64_t direction = angle + SpellRandSigned(40);
            if (SpellRand(1) == 0) direction += 1800;
            spark::Spawn(s_, spark::kFirst, spark::kEnd,
                         {.x = x,
                          .y = y,
                          .speed = speed,
                          .speedDivisor = divisor,
                          .direction = SaturateInt(direction),
                          .rotation = SpellRand(3599),
                          .scale = SpellRand(800) + 40,
                          .rotationStep = SpellRand(100) + 20,
                          .scaleDivisor = SpellRand(8) + 112,
                          .directionStep = 10 - SpellRand(10),
                          .alpha = 0});
        }
    }

    void SpawnDoll() {
        namespace k = doll;
        SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd);
        if (!r) return;
        r[PARTICLE_X] = int64_t{s_.ScreenCenterX()} * 100;
        r[PARTICLE_Y] = kCircleY * 100;
        // The radius starts at 18 to 24 pixels and grows by 20 percent or more per update, so a
        // doll leaves slowly and then races outwards; the angle step of up to about 3.2 degrees
        // bends its path into a spiral.
        r[k::kRadius] = SpellRand(600) + 1800;
        r[k::kRadiusFactor] = SpellRand(6) + 120;
        r[k::kAngle] = SpellRand(35999);
        r[k::kAngleStep] = SpellRandSigned(320);
        r[k::kScale] = SpellRand(200) + 100;
        r[k::kScaleFactor] = 112;
        r[k::kRotation] = SpellRand(35999);
        r[k::kRotationStep] = SpellRand(800) + 640;
        r[k::kAlpha] = 30;
        r[k::kAlphaStep] = 20;
        r[k::kGlowAlpha] = 600;
    }

    // A doll flies out from the circle's centre with a streak pointing back to it.
    void Doll(SpellInt* r) {
        namespace k = doll;
        const double a = Hundredths(r[k::kAngle]);
        const int64_t px = int64_t{r[PARTICLE_X]} + PolarX(r[k::kRadius], a);
        const int64_t py = int64_t{r[PARTICLE_Y]} + PolarY(r[k::kRadius], a);
        const int dx = SpellPixels(px), dy = SpellPixels(py);
        SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
        // The streak's length follows the radius and reaches scale 1.0 at 210 pixels; 18000 is 180
        // degrees, which turns it back towards the centre.
        sys_.DrawRotatedImageXY(dx, dy, static_cast<double>(r[k::kRadius]) / 21000, 0.1,
                                Hundredths(int64_t{r[k::kAngle]} - 18000), s_.Image(12), 1);
        const double scale = static_cast<double>(r[k::kScale]) / 1000;
        const double turn = Hundredths(r[k::kRotation]);
        SpellBlend(plat::kBlendAlpha, r[k::kAlpha]);
        DrawRotated(s_, dx, dy, scale, turn, 10);
        // The glow starts at 600 and the doll under it at 30, and they move by 20 per update in
        // opposite directions, so a doll first shows as light and turns solid later.
        SpellBlend(plat::kBlendAdd, r[k::kGlowAlpha]);
        DrawRotated(s_, dx, dy, scale, turn, 11);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        r[k::kRadius] = ScaleDiv(r[k::kRadius], r[k::kRadiusFactor], 100);
        r[k::kAngle] += r[k::kAngleStep];
        r[k::kScale] = ScaleDiv(r[k::kScale], 112, 100);
        r[k::kRotation] += r[k::kRotationStep];
        r[k::kAlpha] += 20;
        r[k::kGlowAlpha] -= 20;
        if (r[PARTICLE_AGE] > k::kLife) r[PARTICLE_AGE] = 0;
        // px and py still hold the position from before the radius grew, in hundredths of a pixel,
        // so the sparks start where the doll was just drawn, while the scale passed is the new
        // one. This also runs on the update that ends the doll.
        spark::SpawnAroundDoll(s_, px, py, r[k::kScale], 1, 800, 200);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace spell107

int AnimateSpell107(CSpell& spell, int frame) {
    return RunAnimation<spell107::Animation>(spell, frame, spell107::kHit, spell107::kEnd);
}

} // namespace character3_5
