// Spell 68 of character 3: flattened glows at the target's feet, an eye above it, an orb rising with magic
// circles, shadowed orbs, lines fanning up around it, glows rising from below the screen, still sparks, rising
// streaks and a white flash.
//
// Records of the work area: 100-199 rising glows (20 ints), 200-499 still sparks (20), 5000-5999 rising streaks
// (20), 7500-7799 orbs (10 ints), 7800-7999 fanning lines (20), 8000-9999 glows (20).
#include "spells/c03_05/Character3_5.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/TargetLayers.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character3_5 {

namespace spell68 {

namespace tl = targetlayers;

constexpr int kEnd = 58, kHit = 20;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;

constexpr SpellFile kImages[] = {
    {1, "Blur01_PU"},     {2, "Blur01_PU"},         {10, "Blur01_BL"},  {11, "Spark01_PU"},
    {12, "Spark02_WH"},   {20, "Eye02_PU"},         {21, "Blur01_PU"},  {30, "CLine01_PU"},
    {31, "IconEva01_WH"}, {32, "MagicCircle03_PU"}, {33, "Ball02_PU"},  {40, "Blur01_BL"},
    {41, "Ball02_PU"},    {42, "Blur01_PU"},        {50, "CLine01_PU"}, {60, "Paralys01_PU"}};
// The first two sounds are lowered by two octaves and one.
constexpr SpellFile kSounds[] = {{11, "00025.ogg", -2400},
                                 {12, "debuff001.mp3", -1200},
                                 {13, "fire002.ogg", 0},
                                 {14, "bash002.mp3"},
                                 {16, "fire002.ogg"}};
constexpr SoundCue kCues[] = {{1, 2, {12, 16}}, {9, 3, {11, 13, 14}}};

constexpr tl::ShadowOrbs kOrbs{
    .first = 7500, .end = 7800, .recordInts = 10, .shadow = 40, .core = 41, .halo = 42, .glowFirst = 0, .glowImage = 0};
constexpr tl::Marks kStillSparks{.first = 200,
                                 .end = 500,
                                 .spreadBase = 120,
                                 .spreadPerFrame = 8,
                                 .yOffset = -120,
                                 .sizePerFrame = 0,
                                 .sizeRangeBase = 800,
                                 .sizeRangePerFrame = 20,
                                 .image = 60};

// A fanning line: it circles a centre on a flattened orbit while the centre flies up and slows.
namespace fan {
constexpr int kFirst = 7800, kEnd = 8000;
constexpr int kRadius = 3, kAngle = 4; // angle in 1/100 degree
constexpr int kSpeed = 5, kSpeedFactor = 6, kDirection = 7, kDrawAngle = 8;
constexpr int kWidth = 9, kHeight = 10, kAlpha3 = 11, kWidthFactor = 12, kHeightFactor = 13, kImage = 14;
} // namespace fan

// A glow rising from below the screen, widening and flattening.
namespace riser {
constexpr int kFirst = 100, kEnd = 200;
constexpr int kSpeed = 3, kWidth = 4, kHeight = 5, kAlpha = 6, kGrowth = 7, kAngle = 8; // angle in 1/100 degree
} // namespace riser

// Curves that rise over frames 8..17 and then fall.
int64_t Rise(int f, int64_t perFrame, int64_t base, int64_t fall) {
    return f >= 8 && f <= 17 ? perFrame * (f - 8) : base - fall * f;
}

class Animation {
public:
    explicit Animation(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int f) {
        const int tx = s_.TargetX(), ty = s_.TargetY();
        s_.DrawScreenDim(f, kEnd, 220);
        if (f == 1) {
            LoadImageFiles(s_, kImages, kSpellImageStems);
            LoadSoundFiles(s_, kSounds, kSpellSounds);
        }
        PlayCues(s_, f, kCues);
        if (f >= 8) TargetLayers(f, tx, ty);
        if (f >= 16 && f <= 34)
            for (int i = 0; i < 8; ++i)
                RisingSpark(f, tx, ty);
        if (f >= 16 && f <= 27)
            for (int i = 0; i < 2; ++i) {
                const int64_t x = (tx + int64_t{SpellRandSigned(240)}) * 100;
                const int64_t y = (ty - int64_t{SpellRand(400)}) * 100;
                tl::SpawnShadowOrb(s_, kOrbs, x, y, 400, 100, 2000);
            }
        tl::UpdateShadowOrbs(s_, kOrbs);
        if (f >= 16 && f <= 39)
            for (int i = 0; i < 6; ++i)
                SpawnFan(f, tx, ty);
        UpdateFans();
        if (f >= 1 && f <= 19) SpawnRiser();
        UpdateRisers();
        if (f >= 1 && f <= 23) tl::SpawnMarks(s_, f, s_.TargetCenterX(), s_.TargetCenterY(), kStillSparks, 6);
        tl::UpdateMarks(s_, kStillSparks);
        if (f >= 8) Eye(f, tx, ty);
        if (f >= 10 && f <= 23)
            for (int i = 0; i < 2; ++i)
                SpawnRisingStreak(s_, f, (s_.TargetCenterX() + int64_t{SpellRandSigned(16 * int64_t{f})}) * 100, 50);
        UpdateRisingStreaks(s_);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        if (f >= 16 && f <= 25) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 130 - 5 * f);
        sys_.shakeRequest = f >= 16 && f <= 23 ? 6 * (24 - f) : 0;
    }

private:
    // Glows flattened at the target's feet; from frame 16 an orb rises with a small circle, over two wider ones.
    void TargetLayers(int f, int tx, int ty) {
        SpellBlend(plat::kBlendAdd, Rise(f, 25, 960, 20));
        sys_.DrawRotatedImageXY(tx, ty, 1.0, 1.0 / 3, 0, s_.Image(1), 1);
        sys_.DrawRotatedImageXY(tx, ty, 2.0, 2.0 / 3, 0, s_.Image(1), 1);
        SpellBlend(plat::kBlendAdd, Rise(f, 24, 516, 12));
        sys_.DrawRotatedImageXY(tx, ty, 8.0, 8.0 / 3, 0, s_.Image(1), 1);
        if (f >= 16) {
            const int rise = CGameSystem::Tween(240, 30, TWEEN_EASE_OUT, 3.0, f - 16);
            const double turn = Degrees(12.0 * f);
            SpellBlend(plat::kBlendAdd, 920 - 20 * int64_t{f});
            for (int i = 0; i < 2; ++i)
                DrawRotated(s_, tx, ty - 30 - rise, 1.33, 0, 33);
            sys_.DrawTransformedImage(tx, ty - 30 - rise, 0.75, 0.25, turn, s_.Image(32));
            SpellBlend(plat::kBlendAdd, 720 - 20 * int64_t{f});
            const double near = 1.2 + 0.012 * (f - 16), far = 1.6 + 0.018 * (f - 16);
            sys_.DrawTransformedImage(tx, ty - 80, near, near / 3, turn, s_.Image(32));
            sys_.DrawTransformedImage(tx, ty - 100, far, far / 3, turn, s_.Image(32));
        }
        SpellBlend(plat::kBlendNone, 255);
    }

    void RisingSpark(int f, int tx, int ty) {
        const int lift = CGameSystem::Tween(24000, 30, TWEEN_EASE_OUT, 3.0, f - 16);
        SpawnGlow(s_, kGlowFirst, kGlowEnd,
                  {.x = int64_t{tx} * 100 + SpellRandSigned(3000),
                   .y = int64_t{ty} * 100 - 3000 - lift + SpellRandSigned(3000),
                   .speed = SpellRand(2000) + 100,
                   .speedDivisor = SpellRand(10) + 125,
                   .direction = SpellRand(35999),
                   .directionStep = SpellRandSigned(40),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SpellRand(2000) + 100,
                   .scaleDivisor = SpellRand(5) + 110,
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 10});
    }

    // Records of odd index start on the opposite side of the orbit.
    void SpawnFan(int f, int tx, int ty) {
        namespace k = fan;
        int index = -1;
        SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd, SPELL_PARTICLE_INTS, &index);
        if (!r) return;
        r[PARTICLE_X] = int64_t{tx} * 100;
        r[PARTICLE_Y] = (int64_t{ty} - 120) * 100;
        r[k::kRadius] = SpellRand(1200) + 12000;
        r[k::kAngle] = 1200 * (int64_t{f} - 16) + 2000 - SpellRand(4000) + 18000 * (index % 2);
        r[k::kSpeed] = SpellRand(1200) + 4800;
        r[k::kSpeedFactor] = 80 - SpellRand(5);
        r[k::kDirection] = -9000;
        r[k::kDrawAngle] = 9000;
        r[k::kWidth] = SpellRand(1200) + 600;
        r[k::kHeight] = SpellRand(800) + 200;
        r[k::kAlpha3] = 1600 - 40 * int64_t{f};
        r[k::kWidthFactor] = 90;
        r[k::kHeightFactor] = 95 - SpellRand(5);
        r[k::kImage] = 30;
    }

    void UpdateFans() {
        namespace k = fan;
        s_.ForEachLive(k::kFirst, k::kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const double a = Hundredths(r[k::kAngle]);
            const int64_t px = r[PARTICLE_X] + PolarX(r[k::kRadius], a);
            const int64_t py = r[PARTICLE_Y] + PolarY(r[k::kRadius], a) / 3;
            SpellBlend(plat::kBlendAdd, r[k::kAlpha3] / 3);
            sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), static_cast<double>(r[k::kWidth]) / 1000,
                                    static_cast<double>(r[k::kHeight]) / 1000, Hundredths(r[k::kDrawAngle]),
                                    s_.Image(r[k::kImage]), 1);
            r[PARTICLE_AGE] += 1;
            const double heading = Hundredths(r[k::kDirection]);
            r[PARTICLE_X] += PolarX(r[k::kSpeed], heading);
            r[PARTICLE_Y] += PolarY(r[k::kSpeed], heading);
            r[k::kSpeed] = ScaleDiv(r[k::kSpeed], r[k::kSpeedFactor], 100);
            r[k::kWidth] = ScaleDiv(r[k::kWidth], r[k::kWidthFactor], 100);
            r[k::kHeight] = ScaleDiv(r[k::kHeight], r[k::kHeightFactor], 100) - int64_t{3};
            r[k::kAlpha3] -= 16;
            if (r[k::kHeight] <= 0 || r[k::kAlpha3] <= 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnRiser() {
        namespace k = riser;
        SpellInt* r = s_.SpawnRecord(k::kFirst, k::kEnd);
        if (!r) return;
        r[PARTICLE_X] = (int64_t{s_.TargetCenterX()} + SpellRand(400) - 200) * 100;
        r[PARTICLE_Y] = 118800; // below the bottom edge
        r[k::kSpeed] = -2000;
        r[k::kWidth] = SpellRand(360) + 120;
        r[k::kHeight] = SpellRand(240) + 120;
        r[k::kAlpha] = SpellRand(200) + 100;
        r[k::kGrowth] = SpellRand(15) + 115;
        r[k::kAngle] = -9000;
    }

    void UpdateRisers() {
        namespace k = riser;
        s_.ForEachLive(k::kFirst, k::kEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            SpellBlend(plat::kBlendAdd, r[k::kAlpha]);
            sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                    static_cast<double>(r[k::kWidth]) / 1000, static_cast<double>(r[k::kHeight]) / 1000,
                                    Hundredths(r[k::kAngle]), s_.Image(2), 1);
            SpellBlend(plat::kBlendNone, 255);
            r[PARTICLE_AGE] += 1;
            r[PARTICLE_Y] += r[k::kSpeed];
            r[k::kWidth] = ScaleDiv(r[k::kWidth], r[k::kGrowth], 100);
            r[k::kHeight] = ScaleDiv(r[k::kHeight], 100, 105) - int64_t{4};
            if (r[k::kHeight] < 0) r[PARTICLE_AGE] = 0;
            r[k::kAlpha] -= 5;
        });
    }

    void Eye(int f, int tx, int ty) {
        const int64_t c = f >= 8 && f <= 17 ? 20 * (int64_t{f} - 8) : 516 - 12 * int64_t{f};
        BlendAlpha(c);
        DrawRotated(s_, tx, ty - 240, 1 + 0.005 * f, 0, 20);
        BlendAdd(c);
        DrawRotated(s_, tx, ty - 240, 4.0, 0, 21);
        DrawRotated(s_, tx, ty - 240, 2.0, 0, 21);
        BlendNone();
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace spell68

int AnimateSpell68(CSpell& spell, int frame) {
    return RunAnimation<spell68::Animation>(spell, frame, spell68::kHit, spell68::kEnd);
}

} // namespace character3_5
