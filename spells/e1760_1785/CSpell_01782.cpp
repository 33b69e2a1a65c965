// The barrage of enemy 5021: a hexagram, a magic circle and glows open flat under the target, giant glows hang from
// the top edge, rings sweep out, and six glowing bodies fall around the target and burst in sparks and smoke.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/e1760_1785/Spells.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <string>

namespace spell01782 {

// Draws two kinds of things: flat shapes and hanging glows computed afresh from the frame number,
// and bodies, puffs and sparks kept as records in separate index ranges. Each body falls, lands
// and bursts on its own clock; Falling and Burst feed the glow range, and Burst also feeds the
// streaks and puffs. Those ranges are therefore updated after Meteors, so new particles appear in
// the frame that made them. Shapes lying on the ground are drawn at a third of their width in
// height. Positions are in hundredths of a pixel.
constexpr int kMeteorFirst = 300, kMeteorEnd = 400;
constexpr int kPuffFirst = 400, kPuffEnd = 1000;
constexpr int kStreakFirst = 5000, kStreakEnd = 6000;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;

// A falling body (angles in hundredths of a degree): it drops onto its landing point, then bursts there for 29
// frames. Its age field only marks it live.
namespace meteor {
// The body is not stored where it is drawn: PARTICLE_X and PARTICLE_Y hold the landing point, and
// kDistance and kDirection give the offset from it. kImpactAge is 0 while falling and counts burst
// frames from 1.
constexpr int kDistance = 3, kDistanceStep = 4, kDirection = 5, kDirectionStep = 6, kSize = 7, kSizeFactor = 8,
              kRotation = 9, kRotationStep = 10, kImpactAge = 11, kImageBase = 19;
}
// A smoke puff rising from a burst (angles in tenths of a degree), shrinking away.
namespace puff {
// kSpeedDivisor and kSizeDivisor are percentages to divide by, so 120 leaves 100/120 of the value
// after each step.
constexpr int kSpeed = 3, kSpeedDivisor = 4, kDirection = 5, kRotation = 6, kSize = 7, kRotationStep = 8,
              kSizeDivisor = 9, kImageBase = 19;
}

// Bodies and puffs reach their images as a base plus 0, 3, 4, 6, 7, 9 or 10. With base 0 the ball
// is slot 6 and the ring slot 7; another base would need images at the same offsets.
constexpr SpellFile kImages[] = {
    {0, "Blur01_RE.png"},  {1, "Spark01_OR.png"},   {2, "Spark02_WH.png"},  {3, "Blur01_RE.png"},
    {4, "Ball01_OR.png"},  {5, "Blur01_OR.png"},    {6, "Ball02_OR.png"},   {7, "SRing02Big_OR.png"},
    {9, "Blur01_RE.png"},  {10, "Fog01_OR.png"},    {11, "Blur01_PI.png"},  {30, "MagicCircle02_PI.png"},
    {31, "Blur01_RE.png"}, {32, "SRing01B_OR.png"}, {33, "SRing04_OR.png"}, {41, "Hex01_WH.png"}};
constexpr SpellFile kSounds[] = {{0, "zp_ene_005.mp3"}, {2, "bash004.mp3"}, {3, "bash008.mp3"},
                                 {4, "bash001.mp3"},    {5, "wind006.mp3"}, {6, "light007_2.mp3"}};

// One shower of sparks of a burst: offsets, speed and scale in multiples of the body's size.
struct Shower {
    // scaleAdd and the two divisor fields are the exception: they are used as plain numbers, not
    // multiplied by the size.
    int spreadX, spreadY, speedBase, speedRand, scaleBase, scaleRand, scaleAdd, scaleDivisorRand, scaleDivisorBase;
};
// At the body size of 250 the spread limits are 100 by 35, 200 by 60 and 400 by 120 pixels. Where
// scaleBase is 0, scaleAdd keeps the scale above zero.
constexpr Shower kShowers[] = {
    {.spreadX = 40,
     .spreadY = 14,
     .speedBase = 3,
     .speedRand = 20,
     .scaleBase = 1,
     .scaleRand = 10,
     .scaleAdd = 0,
     .scaleDivisorRand = 10,
     .scaleDivisorBase = 110},
    {.spreadX = 80,
     .spreadY = 24,
     .speedBase = 1,
     .speedRand = 6,
     .scaleBase = 0,
     .scaleRand = 5,
     .scaleAdd = 10,
     .scaleDivisorRand = 5,
     .scaleDivisorBase = 105},
    {.spreadX = 160,
     .spreadY = 48,
     .speedBase = 1,
     .speedRand = 18,
     .scaleBase = 0,
     .scaleRand = 3,
     .scaleAdd = 10,
     .scaleDivisorRand = 5,
     .scaleDivisorBase = 105},
};

class Timeline {
public:
    explicit Timeline(CSpell& spell) : s_(spell), sys_(*spell.system) {}

    void Run(int frame) {
        const int64_t f = frame;
        const double t = static_cast<double>(f);
        s_.DrawScreenDim(frame, 66, 220);
        if (f == 1) {
            LoadImageFiles(s_, kImages, kSpellImages);
            LoadSoundFiles(s_, kSounds, kSpellSounds);
            for (int slot : {4, 5, 6})
                s_.PlaySound(slot);
        }
        // Falls on the first burst frame of each body: one spawned at frame 15 lands after ten
        // steps and bursts from frame 25, and the last goes from 40 to 50. Changing the fall time
        // means moving these frames too.
        if (f >= 25 && f <= 50 && f % 5 == 0) s_.PlaySound(2);
        if (f == 50) {
            s_.PlaySound(0);
            s_.PlaySound(3);
        }
        // Read again each frame, so the flat shapes follow the target, while a body keeps the
        // landing point it was given at spawn.
        const int x = s_.TargetX(), y = s_.TargetY();
        // These ramps leave the range 0 to 255: this one gives 540 at frame 19 and -1 at frame 63.
        // Values above 255 serve as a hold before the visible fade, which here begins at frame 27
        // with 251.
        SpellBlend(plat::kBlendAdd, f <= 19 ? 30 * (f - 1) : 300 - 7 * (f - 20));
        sys_.DrawRotatedImage(x, 0, 8 + 0.05 * t, 0, s_.Image(5), 1, 0, 1);
        sys_.DrawRotatedImage(x, 0, 8 + 0.05 * t, 0, s_.Image(11), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 500 - 10 * (f - 1));
        // The small term in t keeps the hexagram growing slowly once the tween has reached its
        // end.
        const double hex = CGameSystem::TweenReal(2.4, 10, TWEEN_EASE_OUT, 2.0, frame) + 0.007 * t;
        // Starts about four turns back (1440 = 4 * 360 degrees) and unwinds to rest at angle 0 by
        // frame 36.
        const int64_t spin = int64_t{CGameSystem::Tween(1440, 36, TWEEN_EASE_OUT, 3.0, frame)} - 1440;
        sys_.DrawTransformedImage(x, y, hex, hex / 3, Degrees(spin), s_.Image(41));
        // Rises to 225 at frame 9, steps to 500 at frame 10 and reaches 0 at frame 60.
        SpellBlend(plat::kBlendAdd, f < 10 ? 25 * f : 500 - 10 * (f - 10));
        const double circle = 0.01 * t + CGameSystem::TweenReal(3.2, 20, TWEEN_EASE_OUT, 2.0, frame);
        sys_.DrawTransformedImage(x, y, circle, circle / 3, Degrees(12 * f), s_.Image(30));
        for (double b : {1.5, 0.75, 0.33})
            sys_.DrawTransformedImage(x, y, b + 0.01 * t, (b + 0.01 * t) / 3, 0, s_.Image(31));
        if (f >= 20) {
            SpellBlend(plat::kBlendAdd, f <= 29 ? 15 * (f - 20) : 300 - 20 * (f - 30));
            // The tween counts from frame 20, hence f - 20; easing in makes the ring start slowly
            // and sweep out at the end.
            const double ring = 0.5 + CGameSystem::TweenReal(8.0, 20, TWEEN_EASE_IN, 4.0, SaturateInt(f - 20));
            // Slot 32 is listed twice on purpose of brightness: additive drawing sums the two
            // copies.
            for (int image : {32, 32, 33})
                sys_.DrawTransformedImage(x, y, ring, ring / 3, 0, s_.Image(image));
        }
        // Frames 15, 20, 25, 30, 35 and 40 give the six bodies. Spawning comes before Meteors, so
        // a new body takes its first step in the same frame, which the ten-frame fall counts on.
        if (f >= 15 && f <= 40 && f % 5 == 0) SpawnMeteor(x, y);
        // A separate pass lays all the dark smudges before any bright burst is drawn, so one
        // body's shadow cannot cover another's light. It must precede Meteors, which advances
        // kImpactAge.
        BurstShadows();
        Meteors();
        s_.UpdateGlowParticles(kStreakFirst, kStreakEnd, 30, 30);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 30, 30);
        Puffs();
        // Fades from 80 to 8 over frames 28 to 37; the second flash goes from 100 to 10 over
        // frames 48 to 57.
        if (f >= 28 && f <= 37) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(304 - 8 * f));
        if (f >= 48 && f <= 57) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, static_cast<int>(580 - 10 * f));
        // Holds 20 to frame 39, jumps to 48 at frame 40 and falls by 2 a frame to 0 at frame 64.
        sys_.shakeRequest = f >= 20 && f <= 39 ? 20 : f >= 40 && f <= 63 ? static_cast<int>((64 - f) * 2) : 0;
        s_.HitStop(frame, 30, 32, 33);
        s_.HitStop(frame, 50, 52, 50);
    }

private:
    void SpawnMeteor(int x, int y) {
        SpellInt* r = s_.SpawnRecord(kMeteorFirst, kMeteorEnd);
        if (!r) return;
        using namespace meteor;
        r[PARTICLE_X] = (int64_t{x} + SpellRandSigned(460)) * 100;
        r[PARTICLE_Y] = (int64_t{y} + SpellRandSigned(129)) * 100;
        // 1000 pixels from the landing point, closing by 100 a frame, so the distance reaches 0 on
        // the tenth step.
        r[kDistance] = 100000;
        r[kDistanceStep] = -10000;
        // Points from the landing point up to the body: -9000 is straight up, with a slight random
        // lean.
        r[kDirection] = SpellRandSigned(90) - 9000;
        r[kDirectionStep] = SpellRandSigned(40);
        r[kSize] = 250;
        // 100 percent, so the size stays at 250 through the fall and the burst.
        r[kSizeFactor] = 100;
        r[kRotation] = SpellRandSigned(35999);
        r[kRotationStep] = SpellRand(800);
        r[kImpactAge] = 0;
        r[kImageBase] = 0;
    }

    void BurstShadows() {
        using namespace meteor;
        s_.ForEachLive(kMeteorFirst, kMeteorEnd, SPELL_PARTICLE_INTS, [&](const SpellInt* r) {
            const int64_t h = r[kImpactAge];
            if (h < 1) return;
            const double size = static_cast<double>(r[kSize]);
            const int base = r[kImageBase].Get();
            // Gives 380 on the first burst frame, drops under 255 at the eighth and reaches 0 at
            // the twentieth.
            SpellBlend(plat::kBlendAlpha, 400 - 20 * h);
            for (int image : {base + 10, base + 9})
                sys_.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), size / 160,
                                        size / 160 / 3, 0, s_.Image(image), 1);
        });
    }

    void Meteors() {
        using namespace meteor;
        s_.ForEachLive(kMeteorFirst, kMeteorEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
            if (r[kImpactAge] == 0)
                Falling(r);
            else
                Burst(r);
            // Pins the age at 1, so it never acts as a clock here; only the last test of this step
            // sets it to 0.
            r[PARTICLE_AGE] = 1;
            // Counting comes before the landing test below, so a body that lands now enters the
            // next frame with kImpactAge at exactly 1 and its first burst frame is not lost.
            if (r[kImpactAge] >= 1) ++r[kImpactAge];
            r[kDistance] += r[kDistanceStep];
            // The clamp lets the landing test compare with exactly 0 even if the step does not
            // divide the starting distance.
            if (r[kDistance] < 0) r[kDistance] = 0;
            if (r[kDistance] == 0 && r[kImpactAge] == 0) r[kImpactAge] = 1;
            // The lean goes on drifting after landing, and Burst reads it, so the spark direction
            // shifts slightly during the burst.
            r[kDirection] += r[kDirectionStep];
            r[kSize] = ScaleDiv(r[kSize], r[kSizeFactor], 100);
            r[kRotation] += r[kRotationStep];
            // Reached after burst frame 29 has been drawn.
            if (r[kImpactAge] >= 30) r[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }
    void Falling(const SpellInt* r) {
        using namespace meteor;
        // The body comes in along a line from above that bends a little as the direction drifts.
        const double d = Hundredths(r[kDirection]);
        const int64_t px = r[PARTICLE_X] + PolarX(r[kDistance], d);
        const int64_t py = r[PARTICLE_Y] + PolarY(r[kDistance], d);
        const int64_t size = r[kSize];
        const double sz = static_cast<double>(size), turn = Hundredths(r[kRotation]);
        const int base = r[kImageBase].Get();
        const int dx = SpellPixels(px), dy = SpellPixels(py);
        SpellBlend(plat::kBlendAlpha, 255);
        sys_.DrawRotatedImage(dx, dy, sz / 150, turn, s_.Image(base + 6), 1, 0, 1);
        sys_.DrawRotatedImage(dx, dy, sz / 150, turn, s_.Image(base + 6), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, 255);
        sys_.DrawRotatedImage(dx, dy, sz / 120, turn, s_.Image(base), 1, 0, 1);
        sys_.DrawRotatedImage(dx, dy, sz / 120, turn, s_.Image(base), 1, 0, 1);
        // Ten glows on each of ten frames. Adding 18000 turns the direction by 180 degrees, so
        // -9000 (up) becomes 9000 and the glows head down with the body.
        for (int i = 0; i < 10; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = px + SpellRandSigned(24 * size),
                       .y = py + SpellRandSigned(24 * size),
                       .speed = SpellRand(10 * size),
                       .speedDivisor = SpellRand(10) + 115,
                       .direction = SaturateInt(r[kDirection] + SpellRandSigned(1600) + 18000),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(15 * size),
                       .scaleDivisor = SpellRand(10) + 115,
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = base});
    }
    void Burst(const SpellInt* r) {
        using namespace meteor;
        const int64_t h = r[kImpactAge], size = r[kSize];
        const double sz = static_cast<double>(size);
        const int base = r[kImageBase].Get();
        const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y];
        const int cx = SpellPixels(x), cy = SpellPixels(y);
        // Still 15 on burst frame 29, the last one drawn.
        SpellBlend(plat::kBlendAdd, 450 - 15 * h);
        sys_.DrawRotatedImageXY(cx, cy, sz / 100, sz / 300, 0, s_.Image(base), 1);
        sys_.DrawRotatedImageXY(cx, cy, sz / 100, sz / 300, 0, s_.Image(base), 1);
        sys_.DrawRotatedImageXY(cx, cy, sz / 250, sz / 750, 0, s_.Image(base), 1);
        SpellBlend(plat::kBlendAdd, 480 - 40 * h);
        // At size 250 the scale is 2.5 plus 0.625 per burst frame: 3.125 at first and 10 at frame
        // 12, where the ring's alpha reaches 0.
        const double ring = sz / 100 + static_cast<double>(h) * sz / 400;
        sys_.DrawRotatedImageXY(cx, cy, ring, ring / 3, 0, s_.Image(base + 7), 1);
        // Mirrors the body's lean about the vertical at half strength: a direction of -8900 gives
        // -9000 - 100 / 2 = -9050, so sparks spring away from the side the body came from.
        const int64_t bounce = -9000 - (r[kDirection] + 9000) / 2;
        // One streak a frame for eight frames, starting at a fixed 1188 pixels down, beneath the
        // screen, and shooting upward whatever the height of the burst. Alpha 3000 with a step of
        // -100 stays above 255 for a long stretch and then drops out within a few frames.
        if (h <= 8)
            SpawnGlow(s_, kStreakFirst, kStreakEnd,
                      {.x = x + SpellRandSigned(200 * size),
                       .y = 118800,
                       .speed = SaturateInt(60 * size + SpellRand(60 * size)),
                       .speedDivisor = SpellRand(15) + 110,
                       .direction = SpellRandSigned(100) - 9000,
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SaturateInt(12 * size + SpellRand(24 * size)),
                       .scaleDivisor = SpellRand(10) + 110,
                       .alpha = 3000,
                       .alphaStep = -100,
                       .image = base});
        if (h <= 10)
            for (int i = 0; i < 2; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = x + SpellRandSigned(10 * size),
                           .y = y + SpellRandSigned(5 * size),
                           .speed = SaturateInt(10 * size + SpellRand(60 * size)),
                           .speedDivisor = SpellRand(15) + 110,
                           .direction = SaturateInt(bounce + SpellRandSigned(300)),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SaturateInt(6 * size + SpellRand(24 * size)),
                           .scaleDivisor = SpellRand(10) + 110,
                           .alpha = 3000,
                           .alphaStep = -100,
                           .image = base});
        // The count 6 - h / 2 is 6 at h = 1, 5 at 2 and 3, and 0 at 12, giving 36 sparks per
        // shower and 108 per body. With the 100 from the fall and 20 from the loop above, six
        // bodies spawn 1368 glows, well within the range of 4000.
        if (h <= 12)
            for (const Shower& w : kShowers)
                for (int64_t i = 0; i < 6 - h / 2; ++i)
                    SpawnGlow(s_, kGlowFirst, kGlowEnd,
                              {.x = x + SpellRandSigned(w.spreadX * size),
                               .y = y + SpellRandSigned(w.spreadY * size),
                               .speed = SaturateInt(w.speedBase * size + SpellRand(w.speedRand * size)),
                               .speedDivisor = SpellRand(15) + 110,
                               .direction = SaturateInt(bounce + SpellRandSigned(300)),
                               .directionStep = SpellRandSigned(100),
                               .rotation = SpellRand(35999),
                               .rotationStep = SpellRand(400) + 100,
                               .scale = SaturateInt(w.scaleBase * size + SpellRand(w.scaleRand * size) + w.scaleAdd),
                               .scaleDivisor = SpellRand(w.scaleDivisorRand) + w.scaleDivisorBase,
                               .alpha = 3000,
                               .alphaStep = -100,
                               .image = base});
        if (h <= 6) SpawnPuff(x, y, base);
    }
    void SpawnPuff(int64_t x, int64_t y, int base) {
        SpellInt* p = s_.SpawnRecord(kPuffFirst, kPuffEnd);
        if (!p) return;
        using namespace puff;
        p[PARTICLE_X] = x + SpellRandSigned(48000);
        p[PARTICLE_Y] = y + SpellRandSigned(16000) - 8000;
        p[kSpeed] = SpellRand(800) + 400;
        p[kSpeedDivisor] = SpellRand(15) + 110;
        // Tenths of a degree: from -60 down towards -120, a fan around straight up.
        p[kDirection] = -600 - int64_t{SpellRand(600)};
        p[kRotation] = SpellRand(3599);
        p[kSize] = SpellRand(4000) + 800;
        p[kRotationStep] = SpellRand(4) + 20;
        p[kSizeDivisor] = SpellRand(20) + 120;
        p[kImageBase] = base;
    }

    void Puffs() {
        using namespace puff;
        // Each pass both draws and advances, so a puff moves, turns and shrinks twice per frame;
        // the light copy is drawn one step after the dark one, and a puff freed in the first pass
        // is not seen by the second.
        const auto pass = [&](bool dark) {
            s_.ForEachLive(kPuffFirst, kPuffEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
                const int x = SpellPixels(p[PARTICLE_X]), y = SpellPixels(p[PARTICLE_Y]);
                const double size = static_cast<double>(p[kSize]);
                const double turn = Tenths(p[kRotation]);
                const int base = p[kImageBase].Get();
                if (dark) {
                    SpellBlend(plat::kBlendAlpha, 255);
                    plat::SetDrawBright(64, 64, 64);
                    sys_.DrawRotatedImage(x, y, size / 900, turn, s_.Image(base + 3), 1, 0, 1);
                } else {
                    SpellBlend(plat::kBlendAdd, 255);
                    sys_.DrawRotatedImage(x, y, size / 1000, turn, s_.Image(base + 4), 1, 0, 1);
                }
                ++p[PARTICLE_AGE];
                const double d = Tenths(p[kDirection]);
                p[PARTICLE_X] += PolarX(p[kSpeed], d);
                p[PARTICLE_Y] += PolarY(p[kSpeed], d);
                p[kSpeed] = ScaleDiv(p[kSpeed], 100, p[kSpeedDivisor]);
                // The fixed 20 hurries small puffs to their end: 900 with divisor 120 becomes 750
                // - 20 = 730. Below 10 the record is freed.
                p[kSize] = int64_t{ScaleDiv(p[kSize], 100, p[kSizeDivisor])} - 20;
                if (p[kSize] < 10) p[PARTICLE_AGE] = 0;
                p[kRotation] += p[kRotationStep];
            });
        };
        pass(true);
        // The dark pass leaves the draw brightness at 64, which would dim the light pass and later
        // drawing if it were not restored.
        plat::SetDrawBright(255, 255, 255);
        pass(false);
        SpellBlend(plat::kBlendNone, 255);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

class CSpell_01782 final : public CSpell {
public:
    CSpell_01782(int spellId, int param, CBattle* battle) { Bind(battle, spellId, param, CUTIN_NONE); }
    int Animate(int frame) override { return RunAnimation<Timeline>(*this, frame, 42, 66); }
    void OnCast() override {}
    void OnImpact() override {}
};

} // namespace spell01782

// Ownership passes to the caller, which sees the spell only through the CSpell interface.
std::unique_ptr<CSpell> MakeSpell_01782(int spellId, int param, CBattle* battle) {
    return std::make_unique<spell01782::CSpell_01782>(spellId, param, battle);
}
