// Spell 922: four small magic circles with jewels flying out from the target and bursting, rays shooting outward and
// three pairs of rings expanding over the target.
#include "spells/c45_46/Character46.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <cstdint>

namespace character46 {

namespace rays46 {

// Sends out up to four orbs from the target and lets them shed glow sparks, first a plain trail
// and from frame 30 a burst in each orb's own colours. Orbs, rays and sparks live in separate
// spans of the spell's records, and Run updates the glow span after everything that spawns into
// it. The ring and ray functions at the end stand outside the class and take the spell, span and
// position as arguments, so the crystal spell can use them with slots of its own.
constexpr int kOrbFirst = 0, kOrbEnd = 10, kRayFirst = 10, kRayEnd = 300;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;

// Orb fields.
constexpr int kX = 1, kY = 2, kSpeed = 3, kSpeedDecay = 4, kDirection = 5, kScale = 6, kScaleStep = 7, kAlpha = 8,
              kColourSet = 18, kImage = 19;
// Ray fields (angle in tenths of a degree).
constexpr int kRayX = 1, kRayY = 2, kRadius = 3, kLength = 4, kWidth = 5, kAngle = 6, kRadiusGrowth = 7,
              kLengthGrowth = 8, kWidthGrowth = 9, kGlow = 10, kRayImage = 11;

// Slots 3 to 5 are the parts of an orb: circle, blur and jewel. Slots 10 to 21 hold four colour
// sets of three images, and set k starts at 10 + 3k.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_PI.png"},    {1, "Content/img1/Spell/Spark01_RE.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},   {3, "Content/img1/Spell/MagicCircle02_PI.png"},
    {4, "Content/img1/Spell/Blur01_PI.png"},    {5, "Content/img1/Spell/Jewel01_RE.png"},
    {10, "Content/img1/Spell/Blur01_RE.png"},   {11, "Content/img1/Spell/Spark01_PI.png"},
    {12, "Content/img1/Spell/Spark02_WH.png"},  {13, "Content/img1/Spell/Blur01_YE.png"},
    {14, "Content/img1/Spell/Spark01_OR.png"},  {15, "Content/img1/Spell/Spark02_WH.png"},
    {16, "Content/img1/Spell/Blur01_GR.png"},   {17, "Content/img1/Spell/Spark01_OL.png"},
    {18, "Content/img1/Spell/Spark02_WH.png"},  {19, "Content/img1/Spell/Blur01_BL.png"},
    {20, "Content/img1/Spell/Spark01_CY.png"},  {21, "Content/img1/Spell/Spark02_WH.png"},
    {30, "Content/img1/Spell/CLine01_RE.png"},  {31, "Content/img1/Spell/Fog01C_PI.png"},
    {40, "Content/img1/Spell/SRing01B_PU.png"}, {41, "Content/img1/Spell/SRing04_WH.png"},
};

class RayBurst {
public:
    // Reads the target's centre once, so everything drawn through this object uses the same point.
    // s.system must be set, as it is dereferenced here.
    explicit RayBurst(CSpell& s) : s_(s), sys_(*s.system), tx_(s.TargetCenterX()), ty_(s.TargetCenterY()) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 76, 220);
        if (f == 1) {
            s_.LoadSoundAt(0, "Content/se1/Spell/00922.ogg");
            LoadImageFiles(s_, kImages);
        }
        DrawRingBurst(s_, frame, 30, tx_, ty_);
        // Frames 4, 8, 12 and 16, so four orbs, as many as there are colour sets.
        if (f >= 4 && f <= 16 && f % 4 == 0) SpawnOrb();
        Orbs(f);
        // The spread runs from 24 to 48, so these rays can be wider than those of the crystal
        // spell. At three a frame they come to 75, well within their 290 slots.
        if (f >= 25 && f <= 49)
            for (int i = 0; i < 3; ++i)
                SpawnRay(s_, kRayFirst, kRayEnd, int64_t{tx_} * 100, int64_t{ty_} * 100, f - 1);
        UpdateRays(s_, kRayFirst, kRayEnd, true);
        // The bounds are written relative to frame 30 but used from frame 25, where they are 1500
        // for speed and 1000 for scale. By frame 59 they reach 23940 and 7800. Starting a few
        // frames earlier would make the speed bound negative.
        if (f >= 25 && f <= 59)
            for (int i = 0; i < 6; ++i)
                Glow(int64_t{tx_} * 100, int64_t{ty_} * 100, 660 * (f - 30) + 4800, 200 * (f - 30) + 2000, 0);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
        if (f >= 30 && f <= 39) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(100 - 10 * (f - 30)));
        // The shake builds from 10 at frame 30 to 68 at frame 59 and then stops being requested.
        if (f >= 30 && f <= 59) sys_.shakeRequest = SaturateInt(2 * f - 50);
        s_.HitStop(frame, 33, 36, 50);
    }

private:
    // A spark of the orbs and the burst: from within 48 px of (x, y), speed up to `speed`, scale up to `scale`.
    void Glow(int64_t x, int64_t y, int64_t speed, int64_t scale, int image) {
        // The added 100 keeps speed and scale above zero whatever the roll. The sums are 64-bit
        // because the bounds grow with the frame, and they are clamped to int for the record.
        SpawnGlow(s_, kGlowFirst, kGlowEnd,
                  {.x = x + SpellRandSigned(4800),
                   .y = y + SpellRandSigned(4800),
                   .speed = SaturateInt(SpellRand(speed) + int64_t{100}),
                   .speedDivisor = SpellRand(10) + 115,
                   .direction = SpellRandSigned(35999),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = SpellRand(400) + 100,
                   .scale = SaturateInt(SpellRand(scale) + int64_t{100}),
                   .scaleDivisor = SpellRand(10) + 115,
                   .alpha = 2000,
                   .alphaStep = -100,
                   .image = image});
    }

    void SpawnOrb() {
        int k = -1;
        SpellInt* r = s_.SpawnRecord(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, &k);
        if (!r) return;
        r[kX] = int64_t{tx_} * 100;
        r[kY] = int64_t{ty_} * 100;
        // Orbs adds 160 to this on each move, so an orb covers 61.6 px, then 52 px, and keeps
        // creeping outward by at least 1.6 px a frame once the speed has decayed.
        r[kSpeed] = 6000;
        r[kSpeedDecay] = 84;
        // Sends orb k along a diagonal, at -45, 45, 135 or 225 degrees, give or take 15. k is used
        // directly as the orb's number because kOrbFirst is 0; another first slot would have to be
        // subtracted.
        r[kDirection] = int64_t{k} * 9000 - 4500 + SpellRandSigned(1500);
        r[kScale] = 1000;
        r[kScaleStep] = 0;
        // At -10 a frame an orb lasts 61 updates, so no slot is freed while the four are being
        // spawned and k runs from 0 to 3.
        r[kAlpha] = 600;
        r[kColourSet] = int64_t{k} * 3 + 10;
        r[kImage] = 3;
    }

    // Draws an orb, sheds its sparks from the drawn position, then moves it. Changing that order
    // would set the sparks a step ahead of the orb.
    void Orbs(int64_t f) {
        s_.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            const int x = SpellPixels(r[kX]), y = SpellPixels(r[kY]);
            const double scale = static_cast<double>(r[kScale]) / 1000.0;
            const int64_t image = r[kImage];
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            // The circle is a third as high as it is wide, so it seems to lie flat, and it turns
            // by 12 degrees with each step of age. The jewel and a blur twice the size go on top
            // of it.
            sys_.DrawTransformedImage(x, y, scale, scale / 3, Degrees(static_cast<double>(r[PARTICLE_AGE]) * 12),
                                      s_.Image(image));
            sys_.DrawRotatedImage(x, y, scale / 3, 0.0, s_.Image(image + 2), 1, 0, 1);
            sys_.DrawRotatedImage(x, y, scale * 2, 0.0, s_.Image(image + 1), 1, 0, 1);
            if (f < 30)
                for (int i = 0; i < 3; ++i)
                    Glow(r[kX], r[kY], 800, 2000, 0);
            // From frame 30 the orb bursts for as long as its alpha is at least 140: the first orb
            // until about frame 50, the last until about frame 62. The sparks get faster and
            // larger as the frames pass.
            if (f >= 30 && r[kAlpha] >= 140) {
                const int set = r[kColourSet].Get();
                for (int i = 0; i < 4; ++i)
                    Glow(r[kX], r[kY], 400 * (f - 30) + 4800, 120 * (f - 30) + 2000, set);
                // One extra spark per frame keeps within 16 degrees of the orb's own heading and
                // has a minimum speed of 1200, so the burst leans outward.
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = r[kX] + SpellRandSigned(4800),
                           .y = r[kY] + SpellRandSigned(4800),
                           .speed = SaturateInt(SpellRand(600 * (f - 30) + 6400) + int64_t{1200}),
                           .speedDivisor = SpellRand(10) + 115,
                           .direction = SaturateInt(r[kDirection] + int64_t{SpellRandSigned(1600)}),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SaturateInt(SpellRand(240 * (f - 30) + 3000) + int64_t{800}),
                           .scaleDivisor = SpellRand(10) + 115,
                           .alpha = 2000,
                           .alphaStep = -100,
                           .image = set});
            }
            ++r[PARTICLE_AGE];
            const double d = Hundredths(r[kDirection]);
            const int64_t step = int64_t{r[kSpeed]} + 160;
            r[kX] += PolarX(step, d);
            r[kY] += PolarY(step, d);
            r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedDecay], 100);
            r[kScale] += r[kScaleStep];
            r[kAlpha] -= 10;
            if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
    int tx_, ty_;
};

} // namespace rays46

// Does nothing before `start` or without a system. The caller must have loaded ring images into
// slots 40 and 41. There is no last frame: the caller may go on calling, and the fade takes care
// of the end.
void DrawRingBurst(CSpell& spell, int frame, int start, int x, int y) {
    if (!spell.system || frame < start) return;
    const int t = frame - start;
    // Rises from 0 to 135 over the first ten frames, jumps to 300 at t = 10 as the rings spread,
    // and is back at 0 at t = 25.
    SpellBlend(plat::kBlendAdd, t <= 9 ? 15 * int64_t{t} : 300 - 20 * (int64_t{t} - 10));
    // The steady growth here is added to the eased one, so the rings keep widening beyond the 12
    // frames of the tween.
    const double base[3] = {0.5 + 0.05 * t, 0.5 + 0.1 * t, 0.5 + 0.1 * t};
    const double target[3] = {4.0, 8.0, 12.0}, exponent[3] = {2.0, 4.0, 4.0};
    for (int k = 0; k < 3; ++k) {
        const double scale = base[k] + CGameSystem::TweenReal(target[k], 12, TWEEN_EASE_IN, exponent[k], t);
        // Each ring image is drawn twice at the same scale, which doubles its additive brightness.
        for (int image : {40, 40, 41, 41})
            spell.system->DrawRotatedImage(x, y, scale, 0.0, spell.Image(image), 1, 0, 1);
    }
    SpellBlend(plat::kBlendNone, 255);
}

// Makes one ray at a random angle, starting 20 to 220 px from (x, y), and gives up quietly when
// the span is full. `spread` must not be negative: it bounds two of the rolls, widening the ray
// and speeding up its outward flight.
void SpawnRay(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t spread) {
    using namespace rays46;
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[kRayX] = x;
    r[kRayY] = y;
    r[kRadius] = (int64_t{SpellRand(200)} + 20) * 100;
    const int64_t radius = r[kRadius];
    r[kLength] = radius / 2;
    // Rolled in its own statement because the operands of a sum have no fixed evaluation order,
    // and a second roll follows. For a radius of 10000 the width is 100, plus up to 2000 here,
    // plus up to 30 times the spread.
    const int64_t widthSpread = SpellRand(radius / 5);
    r[kWidth] = radius / 100 + widthSpread + SpellRand(spread * 30);
    r[kAngle] = SpellRand(3599);
    // Growth rates are percentages per frame. The radius grows by at least 20%, so a ray speeds up
    // as it flies outward.
    r[kRadiusGrowth] = SpellRand(spread / 2 + 20) + 120;
    r[kLengthGrowth] = SpellRand(10) + 120;
    r[kWidthGrowth] = SpellRand(60) + 100;
    r[kGlow] = 1;
    r[kRayImage] = 30;
}

// Draws and then ages the rays of a span. Without a system the drawing is skipped but the rays
// still age and free their slots. With drawLine false only the glow, the image after the ray's
// own, is drawn.
void UpdateRays(CSpell& spell, int first, int end, bool drawLine) {
    using namespace rays46;
    CGameSystem* sys = spell.system;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Tenths(r[kAngle]);
        if (sys) {
            const int px = SpellPixels(r[kRayX] + PolarX(r[kRadius], a));
            const int py = SpellPixels(r[kRayY] + PolarY(r[kRadius], a));
            const int64_t image = r[kRayImage];
            const double length = static_cast<double>(r[kLength]), width = static_cast<double>(r[kWidth]);
            // Brightness rises with age, so a ray is brightest just before it goes out at age 12;
            // nothing fades it down.
            SpellBlend(plat::kBlendAdd, 30 * int64_t{r[PARTICLE_AGE]});
            if (r[kGlow] > 0)
                sys->DrawRotatedImageXY(px, py, length / 1000.0, width / 3300.0, a, spell.Image(image + 1), 1);
            if (drawLine) {
                SpellBlend(plat::kBlendAdd, 50 * int64_t{r[PARTICLE_AGE]});
                sys->DrawRotatedImageXY(px, py, length / 6600.0, width / 5000.0, a, spell.Image(image), 1);
            }
        }
        ++r[PARTICLE_AGE];
        if (r[PARTICLE_AGE] >= 12) r[PARTICLE_AGE] = 0;
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusGrowth], 100);
        r[kLength] = ScaleDiv(r[kLength], r[kLengthGrowth], 100);
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthGrowth], 100);
    });
    // Needed even if no ray was live, so that callers can count on leaving here with blending off.
    SpellBlend(plat::kBlendNone, 255);
}

// The 76 goes with the one Run passes to DrawScreenDim.
int AnimateRayBurst(CSpell& spell, int frame) {
    return RunAnimation<rays46::RayBurst>(spell, frame, 32, 76);
}

} // namespace character46
