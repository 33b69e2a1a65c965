// Spell 325: light pillars and sparks rise from points running round an ellipse on the ground, a flat circle opens
// there with two balls lifting off it, rings climb from it, mantras rise, a rain of glows shoots up from below and the
// screen flashes and shakes. From frame 70 only the glows, the flashes and the shake go on.
//
// Records of 20 ints: 10-99 rings, 500-999 sparks, 1000-1099 pillars (never freed), 1100-1199 mantras,
// 8000-9999 glows.
#include "spells/c15_16/Character16.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/rising/Mantras.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <algorithm>

namespace character16 {

namespace ellipse16 {

using namespace mantras;

constexpr int kRingFirst = 10, kRingEnd = 100;
constexpr int kSparkFirst = 500, kSparkEnd = 1000;
constexpr int kPillarFirst = 1000, kPillarEnd = 1100;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
// Records stops here, so pillars, sparks, rings and mantras left in their ranges are neither drawn
// nor moved afterwards. The glows live outside this limit because Run updates them itself.
constexpr int kLastRecordFrame = 69;
constexpr int kCircleX = 960, kCircleY = 756;

// A ring: climbs from the circle, slowing, widening and turning ever faster.
namespace ring {
// Speeds and positions are in hundredths of a pixel, so 2400 moves a ring 24 pixels a frame.
constexpr int kSpeed = 3;
constexpr int kSpeedFactor = 4;
constexpr int kDirection = 5; // 1/100 degree
constexpr int kDirectionFactor = 6;
// Ring scales are in thousandths: 240 draws at 0.24.
constexpr int kScaleX = 7;
constexpr int kScaleY = 8;
// A percentage applied to both scales each frame; 120 widens by a fifth.
constexpr int kGrowth = 9;
constexpr int kRotation = 10;
constexpr int kRotationSpeed = 11;
constexpr int kRotationFactor = 12;
constexpr int kAlpha = 13;
} // namespace ring

// A spark: rises (tenths of a degree), slows and shrinks.
namespace spark {
constexpr int kSpeed = 3;
// Speed becomes speed * 100 / divisor, so a larger divisor brakes harder: 110 keeps about 91% a
// frame.
constexpr int kSpeedDivisor = 4;
constexpr int kDirection = 5; // 1/10 degree
constexpr int kRotation = 6;  // 1/10 degree
constexpr int kScale = 7;
constexpr int kRotationStep = 8;
constexpr int kScaleDivisor = 9;
constexpr int kDirectionStep = 10;
} // namespace spark

// The first number is the slot the draw calls pass as their last argument, so renumbering an entry
// means changing those calls and kMantras too.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/YinyangCircle01_CY.png"}, {1, "Content/img1/Spell/MagicCircle03_CY.png"},
    {2, "Content/img1/Spell/SRing01B_BL.png"},        {3, "Content/img1/Spell/Ball02_BL.png"},
    {5, "Content/img1/Spell/Blur01_CY.png"},          {6, "Content/img1/Spell/Spark01_YE.png"},
    {7, "Content/img1/Spell/Spark02_WH.png"},         {10, "Content/img1/Spell/Blur01_BL.png"},
    {11, "Content/img1/Spell/Line02_CY.png"},         {12, "Content/img1/Spell/Line02_WH.png"},
    {13, "Content/img1/Spell/Ball02_CY.png"},         {20, "Content/img1/Spell/Mantra01_CY.png"},
};
constexpr SpellFile kSounds[] = {
    {1, "Content/se1/Spell/light006_3.mp3"},
    {2, "Content/se1/Spell/light006_1.mp3"},
    {3, "Content/se1/Spell/charge001.mp3"},
};
constexpr Mantras kMantras{.first = 1100,
                           .end = 1200,
                           .image = 20,
                           .glowFirst = kGlowFirst,
                           .glowEnd = kGlowEnd,
                           .glowImage = 5,
                           .sparksWhenFreed = true};

// The object holds only references; everything that lasts between frames sits in the spell's
// records. Frames therefore have to be played in order from 1, which loads the files that later
// draws use.
class Ellipse {
public:
    explicit Ellipse(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        s_.DrawScreenDim(f, 80, 220);
        if (f == 1) {
            LoadSpellFiles(s_, kImages, kSounds, kFullPaths, kFullPaths);
            for (int slot : {1, 2, 3})
                s_.PlaySound(slot);
        }
        if (f <= kLastRecordFrame) Records(f);
        // The integer division makes the rain thicken in steps: none on frames 4-9, one glow a
        // frame from 10, five a frame from 50, 150 requests in all.
        if (f >= 4 && f <= 59)
            for (int i = 0; i < f / 10; ++i)
                SpawnRisingSpark(s_, kGlowFirst, kGlowEnd, 5);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 33);
        // The flash fades from 100 to 10 here, then climbs from 0 to 290 over frames 40-69. A
        // second flash joins it from frame 60, reaching 135, and the last line fades from 128 to
        // 20.
        if (f >= 30 && f <= 39) FlashWhite(s_, 400 - 10 * int64_t{f});
        if (f >= 40 && f <= 69) FlashWhite(s_, 10 * int64_t{f} - 400);
        if (f >= 60 && f <= 69) FlashWhite(s_, 15 * int64_t{f} - 900);
        if (f >= 70 && f <= 79) FlashWhite(s_, 968 - 12 * int64_t{f});
        // Shake grows from 0 to 59, drops to 20 at frame 70 and sinks to 2 at 79. The final branch
        // clears it on other frames; a run stopped before frame 80 would leave a shake set.
        if (f >= 10 && f <= 69)
            SetShake(s_, f - 10);
        else if (f >= 70 && f <= 79)
            SetShake(s_, 2 * (80 - int64_t{f}));
        else
            SetShake(s_, 0);
    }

private:
    void Records(int f) {
        if (f >= 8 && f <= 47) Anchor(f);
        // Pillars come first so everything else is drawn over them. Pillar leaves additive
        // blending on, hence the reset after the loop.
        s_.ForEachLive(kPillarFirst, kPillarEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Pillar(r); });
        BlendNone();
        if (f >= 8) Circle(f);
        // Rings are not freed either, but frames 8-58 ask for only 26, well within their 90
        // records.
        if (f >= 8 && f <= 58 && f % 2 == 0) SpawnRing(f);
        s_.ForEachLive(kRingFirst, kRingEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Ring(r); });
        s_.ForEachLive(kSparkFirst, kSparkEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { Spark(r); });
        if (f >= 4 && f <= 48 && f % 4 == 0) SpawnMantra(s_, kMantras, s_.TargetCenterX(), s_.TargetCenterY(), false);
        UpdateMantras(s_, kMantras);
    }

    void Anchor(int f) {
        // Forty frames at 27 degrees make exactly three laps; the random part shifts each point by
        // up to about 20 degrees either way.
        const double a = Degrees(27 * int64_t{f} + 20 - SpellRand(40));
        // Dividing the vertical part by 3 flattens the path to 600 by 200 pixels around the
        // circle's centre, 960,756.
        const int64_t qx = 96000 + PolarX(60000, a), qy = PolarY(60000, a) / 3 + 75600;
        if (SpellInt* p = s_.SpawnRecord(kPillarFirst, kPillarEnd)) {
            p[PARTICLE_X] = qx;
            p[PARTICLE_Y] = qy;
        }
        for (int i = 0; i < 20; ++i) {
            // Up to 800 sparks are requested against 500 records, so the range depends on Spark
            // freeing them. When none is available the rest of this frame's batch is dropped.
            SpellInt* r = s_.SpawnRecord(kSparkFirst, kSparkEnd);
            if (!r) break;
            using namespace spark;
            r[PARTICLE_X] = qx + 3200 - SpellRand(6400);
            r[PARTICLE_Y] = qy - SpellRand(12000);
            r[kSpeed] = SpellRand(10000) + 100;
            r[kSpeedDivisor] = SpellRand(15) + 110;
            r[kDirection] = -900;
            r[kRotation] = SpellRand(3599);
            r[kScale] = SpellRand(1200) + 10;
            r[kRotationStep] = SpellRand(50) + 20;
            r[kScaleDivisor] = SpellRand(6) + 101;
            r[kDirectionStep] = 0;
        }
    }

    void Pillar(SpellInt* r) {
        const int64_t age = r[PARTICLE_AGE], x = PixelsOf(r[PARTICLE_X]), y = PixelsOf(r[PARTICLE_Y]);
        const double up = Degrees(-90);
        // The strength is still 275 at age 9, 250 at age 10 and reaches 0 at age 20, so a pillar
        // holds bright before it fades.
        BlendAdd(500 - 25 * age);
        DrawRotatedXY(s_, SaturateInt(x), SaturateInt(y), 2.0, 0.2, up, 11);
        DrawRotatedXY(s_, SaturateInt(x), SaturateInt(y - 32), 2.0, 0.05, up, 12);
        // The ball starts 32 pixels up and climbs 60 a frame: at age 5 it is 332 above the base.
        DrawRotated(s_, SaturateInt(x), SaturateInt(y - 32 - 60 * age), 0.33, 0, 13);
        ++r[PARTICLE_AGE];
    }

    void Circle(int f) {
        // Counts from frame 8, when Records first calls this, so the tweens start at 0.
        const int t = f - 8;
        sys_.BeginScreenBlend();
        BlendAdd(255);
        const double s = CGameSystem::TweenReal(3.2, 20, TWEEN_EASE_OUT, 3.0, t);
        const double turn = Degrees(CGameSystem::TweenReal(1800, 70, TWEEN_EASE_IN, 2.4, t));
        DrawTransformed(s_, SaturateInt(kCircleX), SaturateInt(kCircleY), s, s / 3, turn, 0);
        sys_.EndScreenBlend();
        BlendAdd(32 * int64_t{t});
        // An eased lift plus a steady 2 pixels a frame keeps the balls moving once the tween
        // levels off: at frame 48, 756 - 300 - 96 = 360.
        const int64_t y = kCircleY - CGameSystem::Tween(300, 40, TWEEN_EASE_OUT, 3.0, t) - 2 * int64_t{f};
        DrawRotated(s_, SaturateInt(kCircleX), SaturateInt(y), 1.8, 0, 3);
        // Repeating the draw on the same spot doubles the added light.
        DrawRotated(s_, SaturateInt(kCircleX), SaturateInt(y), 1.8, 0, 3);
        BlendNone();
    }

    void SpawnRing(int f) {
        SpellInt* r = s_.SpawnRecord(kRingFirst, kRingEnd);
        if (!r) return;
        using namespace ring;
        const int64_t t = int64_t{f} - 8;
        r[PARTICLE_X] = 96000;
        r[PARTICLE_Y] = 95600;
        // Later rings start faster, from 24 up to 324 pixels a frame. Losing a tenth each frame, a
        // ring travels about ten times its first step, so the first climbs roughly 240 pixels.
        r[kSpeed] = 600 * t + 2400;
        r[kSpeedFactor] = 90;
        r[kDirection] = -9000;
        r[kDirectionFactor] = 100;
        // The starting width stops growing at t = 10, frame 18, where 160 + 240 meets the cap of
        // 400.
        r[kScaleX] = std::min<int64_t>(400, 16 * t + 240);
        r[kScaleY] = r[kScaleX] / 3;
        r[kGrowth] = 120;
        r[kRotation] = SpellRand(35999);
        r[kRotationSpeed] = 20 * t + 300;
        r[kRotationFactor] = 108;
        r[kAlpha] = 0;
    }

    void Ring(SpellInt* r) {
        using namespace ring;
        const int64_t x = PixelsOf(r[PARTICLE_X]), y = PixelsOf(r[PARTICLE_Y]);
        const double sx = r[kScaleX] / 1000.0, sy = r[kScaleY] / 1000.0;
        BlendAlpha(r[kAlpha]);
        // Draw brightness is global state, so it must return to full white before the magic
        // circle, or that and later images would be tinted.
        plat::SetDrawBright(0, 100, 150);
        DrawTransformed(s_, SaturateInt(x), SaturateInt(y), sx, sy, 0, 2);
        DrawTransformed(s_, SaturateInt(x), SaturateInt(y), sx, sy, 0, 2);
        BlendAdd(r[kAlpha]);
        plat::SetDrawBright(255, 255, 255);
        DrawTransformed(s_, SaturateInt(x), SaturateInt(y), sx, sy, Hundredths(r[kRotation]), 1);
        BlendNone();
        ++r[PARTICLE_AGE];
        const double heading = Hundredths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], heading);
        r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
        r[kDirection] = ScaleDiv(r[kDirection], r[kDirectionFactor], 100);
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kGrowth], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kGrowth], 100);
        // Growth falls from 120 to 100 in 20 frames and then holds, leaving the ring about seven
        // times its starting size.
        if (r[kGrowth] > 100) --r[kGrowth];
        r[kRotation] += r[kRotationSpeed];
        r[kRotationSpeed] = ScaleDiv(r[kRotationSpeed], r[kRotationFactor], 100);
        r[kAlpha] += 12;
    }

    void Spark(SpellInt* r) {
        using namespace spark;
        const int64_t x = PixelsOf(r[PARTICLE_X]), y = PixelsOf(r[PARTICLE_Y]);
        BlendAdd(255);
        DrawRotated(s_, SaturateInt(x), SaturateInt(y), r[kScale] / 2000.0, 0, 5);
        DrawRotated(s_, SaturateInt(x), SaturateInt(y), r[kScale] / 1000.0, 0, 6);
        DrawRotated(s_, SaturateInt(x), SaturateInt(y), r[kScale] / 1000.0, Tenths(r[kRotation]), 7);
        BlendNone();
        ++r[PARTICLE_AGE];
        const double heading = Tenths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], heading);
        r[PARTICLE_Y] += PolarY(r[kSpeed], heading);
        r[kSpeed] = ScaleDiv(r[kSpeed], 100, r[kSpeedDivisor]);
        r[kDirection] += r[kDirectionStep];
        // The fixed 3 guarantees shrinking even where rounding would stall the division: scale 100
        // with divisor 104 gives 96 - 3 = 93.
        r[kScale] = ScaleDiv(r[kScale], 100, r[kScaleDivisor]) - int64_t{3};
        // Age 0 frees the record. This must follow the age increment above, which would otherwise
        // bring the spark back to life.
        if (r[kScale] < 10) r[PARTICLE_AGE] = 0;
        r[kRotation] += r[kRotationStep];
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace ellipse16

int AnimateEllipse(CSpell& spell, int frame) {
    return RunAnimation<ellipse16::Ellipse>(spell, frame, 26, 80);
}

} // namespace character16
