// Spell 923: a crystal spirals in toward the screen centre throwing rings of beams that bounce off the screen edges;
// lines stream into the centre, rays shoot out, and at frame 44 the crystal bursts into fast beams under a flare.
#include "spells/c45_46/Character46.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cstdint>

namespace character46 {

namespace crystal46 {

// Drives a single crystal record whose update spawns the bouncing beams, which in turn drop glow
// sparks as they fly. Run follows that chain, crystal, beams, then glow, so new records are drawn
// in the frame they are made. The streaks and rays come from helpers shared with other spells and
// get their own spans. The picture builds up from back to front, with the central glow, rings and
// flare first and the white flashes last.
constexpr int kCrystalFirst = 0, kCrystalEnd = 100, kBeamFirst = 100, kBeamEnd = 1000;
// Both spans hold their whole output without reuse: 5 streaks over 12 frames make 60, and 2 rays
// over 25 frames make 50.
constexpr int kStreakFirst = 1000, kStreakEnd = 1100, kRayFirst = 1100, kRayEnd = 1200;
constexpr int kGlowFirst = 8000, kGlowEnd = 10000;
constexpr int kCx = 960, kCy = 540;
// On this frame the crystal gives up its record and throws its last beams, the flare starts and
// the central glow changes form. Flashes writes the same frame as a plain 44, so moving the burst
// means editing it there too.
constexpr int kBurstFrame = 44;

// Crystal fields: the spiral's centre, radius and angle, the image's scale and rotation, each with its rate.
constexpr int kX = 1, kY = 2, kRadius = 3, kRadiusDecay = 4, kAngle = 5, kAngleStep = 6, kAngleGrowth = 7, kScale = 8,
              kScaleDecay = 9, kRotation = 10, kRotationStep = 11, kRotationGrowth = 12;
// Beam fields.
constexpr int kSpeed = 3, kSpeedDecay = 4, kDirection = 5, kDirectionStep = 6, kScaleX = 7, kScaleXDecay = 8,
              kScaleY = 9, kScaleYDecay = 10, kAlpha = 11, kAlphaStep = 12;

// Slots 30 and 31 are the images SpawnRay and UpdateRays expect, 40 and 41 those DrawRingBurst
// draws, so these numbers are tied to the shared functions.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_PU.png"},      {1, "Content/img1/Spell/Spark01_CY.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},     {10, "Content/img1/Spell/CLine01_PH.png"},
    {20, "Content/img1/Spell/Crystal01_SP1.png"}, {30, "Content/img1/Spell/CLine01_PH.png"},
    {31, "Content/img1/Spell/Fog01C_PI.png"},     {40, "Content/img1/Spell/SRing01B_PU.png"},
    {41, "Content/img1/Spell/SRing04_WH.png"},    {42, "Content/img1/Spell/Koukasen02_SP1.png"},
};

} // namespace crystal46

// Mirrors a beam's direction once its position has reached a screen edge; position and angle are
// in hundredths. At the top or bottom 300 degrees becomes 60. At a side 30 becomes 150, and 150
// becomes 390, which is 30 again after a full turn, so the result can exceed 36000. The vertical
// test goes first, so in a corner only that mirror is applied.
void BounceCrystalBeam(SpellInt* b) {
    using namespace crystal46;
    const int64_t x = b[PARTICLE_X], y = b[PARTICLE_Y], d = b[kDirection];
    if (y <= 0 || y >= 108000)
        b[kDirection] = 36000 - d;
    else if (x >= 192000 || x <= 0)
        b[kDirection] = d <= 9000 ? 18000 - d : 54000 - d;
}

namespace crystal46 {

class Crystal {
public:
    explicit Crystal(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        s_.DrawScreenDim(frame, 80, 200);
        if (f == 1) {
            s_.LoadSoundAt(0, "Content/se1/Spell/00923.ogg");
            LoadImageFiles(s_, kImages);
        }
        CentralGlow(f);
        DrawRingBurst(s_, frame, 40, kCx, kCy);
        // The flare grows from scale 5 by 0.2 a frame while its blend parameter falls from 300 to
        // 12 at frame 56 and is negative after that.
        if (f >= kBurstFrame) {
            SpellBlend(plat::kBlendAdd, 300 - 24 * (f - kBurstFrame));
            // The brightness set here tints whatever is drawn until it is changed, so it is put
            // back to full white below.
            plat::SetDrawBright(128, 150, 255);
            sys_.DrawRotatedImage(kCx, kCy, 5 + 0.2 * static_cast<double>(f - kBurstFrame), 0.0, s_.Image(42), 1, 0, 1);
            SpellBlend(plat::kBlendNone, 255);
            plat::SetDrawBright(255, 255, 255);
        }
        // Spawned before the crystal pass so that it is drawn and stepped on frame 1 as well.
        if (f == 1) SpawnCrystal();
        s_.ForEachLive(kCrystalFirst, kCrystalEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { UpdateCrystal(r, f); });
        Beams();
        if (f >= 20 && f <= 31)
            for (int i = 0; i < 5; ++i)
                MakeStreak46(s_, kStreakFirst, kStreakEnd, kCx * 100, kCy * 100, 0, 160000);
        UpdateStreaks46(s_, kStreakFirst, kStreakEnd, {.fog = false, .lengthLikeWidth = true, .image = 10});
        // The last argument widens the possible width of the rays, from 0 at frame 25 to 24 at
        // frame 49.
        if (f >= 25 && f <= 49)
            for (int i = 0; i < 2; ++i)
                SpawnRay(s_, kRayFirst, kRayEnd, kCx * 100, kCy * 100, f - 25);
        // Until frame 40 just the soft glow of a ray is drawn; from then on its bright line is
        // added.
        UpdateRays(s_, kRayFirst, kRayEnd, f >= 40);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 20, 50);
        Flashes(f);
        s_.HitStop(frame, 46, 48, 50);
    }

private:
    // Before the burst four copies are stacked at scales s/2, s/2, s and 2s, which gives a bright
    // core with a soft rim; their parameter rises from 0 to 190. From the burst on there is a
    // single large copy, starting at 360 and scale 12 and faded out by frame 74.
    void CentralGlow(int64_t f) {
        if (f >= 24 && f < kBurstFrame) {
            SpellBlend(plat::kBlendAdd, 10 * (f - 24));
            const double s = 2 + 0.05 * static_cast<double>(f - 24);
            for (double scale : {s / 2, s / 2, s, 2 * s})
                sys_.DrawRotatedImage(kCx, kCy, scale, 0.0, s_.Image(0), 1, 0, 1);
        } else if (f >= kBurstFrame) {
            SpellBlend(plat::kBlendAdd, 360 - 12 * (f - kBurstFrame));
            sys_.DrawRotatedImage(kCx, kCy, 2 * (6 + 0.05 * static_cast<double>(f - kBurstFrame)), 0.0, s_.Image(0), 1,
                                  0, 1);
        }
        SpellBlend(plat::kBlendNone, 255);
    }

    void SpawnCrystal() {
        SpellInt* r = s_.SpawnRecord(kCrystalFirst, kCrystalEnd);
        if (!r) return;
        r[kX] = kCx * 100;
        r[kY] = kCy * 100;
        // 1600 px puts the start outside the screen at any angle, as the corners are about 1101 px
        // from the centre. With 85% kept per step it is near 436 px after 8 steps, 119 after 16
        // and 32 after 24.
        r[kRadius] = 160000;
        r[kRadiusDecay] = 85;
        r[kAngle] = SpellRand(35999);
        // The turn per frame starts at 12 degrees and grows by 5% each time, so the crystal
        // circles faster as it closes in.
        r[kAngleStep] = 1200;
        r[kAngleGrowth] = 105;
        r[kScale] = 1000;
        r[kScaleDecay] = 96;
        r[kRotation] = SpellRand(35999);
        r[kRotationStep] = 160;
        r[kRotationGrowth] = 110;
    }

    void UpdateCrystal(SpellInt* r, int64_t f) {
        const double a = Hundredths(r[kAngle]);
        // The position is worked out once, before the spiral is stepped, so the beams below start
        // exactly where the crystal is drawn this frame.
        const int64_t px = r[kX] + PolarX(r[kRadius], a), py = r[kY] + PolarY(r[kRadius], a);
        SpellBlend(plat::kBlendAdd, 25 * int64_t{r[PARTICLE_AGE]});
        sys_.DrawRotatedImage(SpellPixels(px), SpellPixels(py), static_cast<double>(r[kScale]) / 1000,
                              Hundredths(r[kRotation]), s_.Image(20), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        ++r[PARTICLE_AGE];
        // Kept in a local because the next line may reset the record's age, while the tests below
        // still need the count.
        const int64_t age = r[PARTICLE_AGE];
        // Frees the slot, but this call runs to its end, and that is what lets the burst below
        // still happen. Beams go into another span and so can't take over this record meanwhile.
        if (f >= kBurstFrame) r[PARTICLE_AGE] = 0;
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusDecay], 100);
        r[kAngle] += r[kAngleStep];
        r[kAngleStep] = ScaleDiv(r[kAngleStep], r[kAngleGrowth], 100);
        r[kScale] = ScaleDiv(r[kScale], r[kScaleDecay], 100);
        r[kRotation] += r[kRotationStep];
        r[kRotationStep] = ScaleDiv(r[kRotationStep], r[kRotationGrowth], 100);
        // Three rings of 12 beams, 30 degrees apart. The random start is at most 2999, so the last
        // direction is at most 2999 + 33000 = 35999, less than a full turn.
        if (age == 8 || age == 16 || age == 24) {
            const int64_t c = SpellRand(2999);
            for (int j = 0; j < 12; ++j)
                SpawnBeam(px, py, c + 3000 * j, 6000, 200, 2000);
        }
        // The final burst has 20 beams 18 degrees apart, at 160 px a frame instead of 60 and half
        // as large again.
        if (f == kBurstFrame) {
            const int64_t c = SpellRand(1200);
            for (int j = 0; j < 20; ++j)
                SpawnBeam(px, py, c + 1800 * j, 16000, 300, 3000);
        }
    }

    void SpawnBeam(int64_t x, int64_t y, int64_t direction, int speed, int n, int m) {
        SpellInt* b = s_.SpawnRecord(kBeamFirst, kBeamEnd);
        if (!b) return;
        b[PARTICLE_X] = x;
        b[PARTICLE_Y] = y;
        b[kSpeed] = speed;
        b[kSpeedDecay] = 95;
        b[kDirection] = direction;
        b[kDirectionStep] = 0;
        // One roll sets both scales, which keeps them at 1 to 10: with n = 200 and m = 2000 they
        // run from 0.2 and 2.0 up to 0.4 and 4.0. An m other than 10 * n would break that ratio.
        const int64_t d = SpellRand(n);
        b[kScaleX] = d + n;
        b[kScaleXDecay] = 96;
        b[kScaleY] = 10 * d + m;
        b[kScaleYDecay] = 96;
        b[kAlpha] = 500;
        // The random fade gives the beams of one ring different lives, roughly 20 to 34 frames
        // from an alpha of 500.
        b[kAlphaStep] = -(15 + SpellRand(10));
    }

    void Beams() {
        s_.ForEachLive(kBeamFirst, kBeamEnd, SPELL_PARTICLE_INTS, [&](SpellInt* b) {
            SpellBlend(plat::kBlendAdd, b[kAlpha]);
            const double d = Hundredths(b[kDirection]);
            // Three additive copies on the same spot make the beam brighter than one could.
            for (int i = 0; i < 3; ++i)
                sys_.DrawRotatedImageXY(SpellPixels(b[PARTICLE_X]), SpellPixels(b[PARTICLE_Y]),
                                        static_cast<double>(b[kScaleX]) / 1000, static_cast<double>(b[kScaleY]) / 1000,
                                        d, s_.Image(10), 1);
            for (int i = 0; i < 3; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = b[PARTICLE_X] + SpellRandSigned(1600),
                           .y = b[PARTICLE_Y] + SpellRandSigned(1600),
                           .speed = SpellRand(800) + 100,
                           .speedDivisor = SpellRand(10) + 115,
                           .direction = SaturateInt(b[kDirection] + int64_t{SpellRand(2000)}),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(2000) + 100,
                           .scaleDivisor = SpellRand(10) + 115,
                           .alpha = b[kAlpha].Get(),
                           .alphaStep = 0,
                           .image = 0});
            ++b[PARTICLE_AGE];
            // Moves along the angle the beam was drawn with. The bounce comes after the move, so a
            // mirrored direction first shows in the next frame.
            b[PARTICLE_X] += PolarX(b[kSpeed], d);
            b[PARTICLE_Y] += PolarY(b[kSpeed], d);
            b[kSpeed] = ScaleDiv(b[kSpeed], b[kSpeedDecay], 100);
            b[kDirection] += b[kDirectionStep];
            b[kScaleX] = ScaleDiv(b[kScaleX], b[kScaleXDecay], 100);
            b[kScaleY] = ScaleDiv(b[kScaleY], b[kScaleYDecay], 100);
            b[kAlpha] += b[kAlphaStep];
            if (b[kAlpha] < 0) b[PARTICLE_AGE] = 0;
            BounceCrystalBeam(b);
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void Flashes(int64_t f) {
        // -1 stands for no flash. Each of the first three flashes falls from 60 to 4 over eight
        // frames, and the one at the burst from 100 to 10 over ten.
        int64_t alpha = -1;
        if (f >= 8 && f <= 15) alpha = 124 - 8 * f;
        if (f >= 16 && f <= 23) alpha = 188 - 8 * f;
        if (f >= 24 && f <= 31) alpha = 252 - 8 * f;
        if (f >= 44 && f <= 53) alpha = 100 - 10 * (f - 44);
        if (alpha >= 0) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, SaturateInt(alpha));
        int64_t shake = 0;
        if (f >= 8 && f <= 15) shake = 2 * (16 - f);
        if (f >= 16 && f <= 23) shake = 2 * (24 - f);
        if (f >= 24 && f <= 31) shake = 2 * (32 - f);
        if (f >= 44 && f <= 59) shake = 2 * (60 - f);
        // Written on every frame, with 0 between the jolts, so this spell overwrites a shake
        // request made earlier in the frame.
        sys_.shakeRequest = SaturateInt(shake);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace crystal46

// The 80 repeats the length in Run's DrawScreenDim call.
int AnimateCrystal(CSpell& spell, int frame) {
    return RunAnimation<crystal46::Crystal>(spell, frame, 40, 80);
}

} // namespace character46
