// The sweeps of spells 521 and 522: crescents turning over a fading ring and a flattened magic circle on the target,
// sweeps that spin down shedding sparkles and fog, sparkles closing in on the target's row, a white flash; 522 adds
// a second circle, a second pair of sweeps and light pillars flashing round the target.
#include "spells/c25_27/Character26.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

#include <span>

namespace character26 {

namespace character26sweep {

// Plays one frame at a time from records kept in the spell's particle ints, which these half-open
// ranges split into pools. A sweep record stays in place and turns, and on each update it feeds
// the fog pool and the glow pool; pillar records feed the glow pool too. Run spawns first, then
// updates sweeps, fog, pillars and glows in that order, so what is spawned in a frame is also
// drawn in it. A record is freed by setting its age to 0. The object itself carries nothing over
// between frames.
constexpr int kSweepFirst = 0, kSweepEnd = 100, kFogFirst = 100, kFogEnd = 1000, kPillarFirst = 1000, kPillarEnd = 1100;
// Sweep and pillar glows may take records from all of 6000..9999, while the ambient ones start at
// 8000 and so can never fill the lower half. One update call from kGlowFirst to kGlowEnd covers
// both kinds.
constexpr int kGlowFirst = 6000, kAmbientFirst = 8000, kGlowEnd = 10000;
constexpr int kSweepAngle = 199997; // tenths of a degree; an int no glow record of 9999 uses

namespace sweep {
// Field offsets within one record, next to the shared PARTICLE_X, PARTICLE_Y and PARTICLE_AGE.
// Angles are in 1/100 degree, sizes in 1/1000 of the image, and factors are percentages applied
// once per frame.
constexpr int kAngle = 3;
constexpr int kTurn = 4; // angular speed
constexpr int kWidth = 5;
constexpr int kWidthFactor = 6;
constexpr int kHeight = 7;
constexpr int kHeightFactor = 8;
constexpr int kAlpha = 9;
constexpr int kAlphaStep = 10;
constexpr int kImage = 12;
constexpr int kTurnFactor = 13;
} // namespace sweep

namespace fog {
// The same units as the sweep's fields, but at other offsets: field 4 is the turn there and the
// width here, so a record must only be read with the names of its own pool.
constexpr int kAngle = 3;
constexpr int kWidth = 4;
constexpr int kHeight = 5;
constexpr int kWidthFactor = 6;
constexpr int kHeightFactor = 7;
constexpr int kAlpha = 8;
constexpr int kAlphaStep = 9;
constexpr int kImage = 10;
} // namespace fog

namespace pillar {
// Distance from the target in 1/100 pixel. With kAngle it gives the pillar's place in polar form,
// and the same angle also tilts the image.
constexpr int kRadius = 3;
constexpr int kAngle = 4;
constexpr int kWidth = 6;
constexpr int kWidthFactor = 7;
constexpr int kLength = 8;
constexpr int kLengthFactor = 9;
} // namespace pillar

// The numbers are image slots, grouped by tens: a sweep with base image b draws b to b + 2, gives
// its glows b + 10 and its fog b + 20. The base is 0 here, so moving a slot means moving its whole
// group.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_OR.png"},      {1, "Content/img1/Spell/MagicCircle02_YE.png"},
    {2, "Content/img1/Spell/Ball02_YE.png"},      {10, "Content/img1/Spell/Blur01_OR.png"},
    {11, "Content/img1/Spell/Spark01_YE.png"},    {12, "Content/img1/Spell/Spark02_WH.png"},
    {20, "Content/img1/Spell/Fog01C_YE.png"},     {30, "Content/img1/Spell/SlashMoon01_YE.png"},
    {31, "Content/img1/Spell/SRing02Big_YE.png"}, {32, "Content/img1/Spell/MagicCircle02_OR.png"},
    {40, "Content/img1/Spell/Ball01_WH.png"},     {41, "Content/img1/Spell/Blur01_OR.png"},
};
// Counts the entries 0, 1, 2, 10, 11, 12, 20, 30, 31 and 32. Slots 40 and 41 are used only by
// Pillars, which 521 never runs, so they must stay last, and an image added for both spells must
// go before them and raise this count.
constexpr int kFirstImageCount = 10; // 521 loads up to the magic circle

// One sweep to start at a given frame: dx and dy are offsets from the target's centre in 1/100
// pixel, angle is in 1/100 degree, and heightFactor is a percentage per frame.
struct SweepSpawn {
    int frame, dx, dy, angle, heightFactor;
};
// The two sweeps are point reflections of each other through the target: the offsets have opposite
// signs and the angles differ by 18000, half a turn. The pairs of 522 keep the same rule.
constexpr SweepSpawn kFirstSweeps[] = {{.frame = 10, .dx = -24000, .dy = -1000, .angle = 15000, .heightFactor = 100},
                                       {.frame = 10, .dx = 24000, .dy = 1000, .angle = 33000, .heightFactor = 100}};
constexpr SweepSpawn kSecondSweeps[] = {{.frame = 1, .dx = -24000, .dy = -1000, .angle = 15000, .heightFactor = 100},
                                        {.frame = 1, .dx = 24000, .dy = 1000, .angle = 33000, .heightFactor = 100},
                                        {.frame = 20, .dx = 20000, .dy = -36000, .angle = 26000, .heightFactor = 240},
                                        {.frame = 20, .dx = -20000, .dy = 36000, .angle = 8000, .heightFactor = 240}};

class Sweep {
public:
    // Binds a reference to the spell's system, so s.system must not be null when a Sweep is built.
    Sweep(CSpell& s, bool second) : s_(s), sys_(*s.system), second_(second) {}

    // The order of the calls is the order of the layers: ring, crescents and circles lie at the
    // back, then sweeps, fog, pillars and glows, and the flash covers them all.
    void Run(int f) {
        s_.DrawScreenDim(f, 100, 220);
        if (second_)
            LoadOnFirst(s_, f, "Content/se1/Spell/00522.ogg", kImages);
        else
            LoadOnFirst(s_, f, "Content/se1/Spell/00521.ogg", std::span(kImages, kFirstImageCount));
        // The crescents start at 100 degrees. This must come before Crescents, which reads and
        // advances the angle in the same frame.
        if (f == 1) s_.particles[kSweepAngle] = 1000;
        // Taken anew each frame, so ring, crescents and circles stay on the target, while sweeps,
        // fog and pillars keep the position they were spawned with.
        cx_ = s_.TargetCenterX();
        cy_ = s_.TargetCenterY();
        const int64_t x = f;
        // Stays at 255 or more through frame 9, then falls to 0 at frame 60.
        SpellBlend(plat::kBlendAdd, 300 - 5 * x);
        sys_.DrawRotatedImage(cx_, cy_, 3.6 + 0.04 * f, 0, s_.Image(31), 1, 0, 1);
        SpellBlend(plat::kBlendNone, 255);
        Crescents(f);
        Circles(f);
        // Also sets how long a sweep lives, since it loses 10 per update and is freed below 0: 600
        // lasts 61 updates, 550 lasts 56.
        const int spawnAlpha = second_ ? 550 : 600;
        for (const SweepSpawn& w :
             second_ ? std::span<const SweepSpawn>(kSecondSweeps) : std::span<const SweepSpawn>(kFirstSweeps))
            if (w.frame == f) SpawnSweep(w, spawnAlpha);
        s_.ForEachLive(kSweepFirst, kSweepEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { UpdateSweep(r); });
        UpdateFog();
        if (second_) Pillars(f);
        // Ten glows on each of the frames 1 to 60, added just before the glow update so that they
        // show at once.
        for (int i = 0; f >= 1 && f <= 60 && i < 10; ++i)
            Ambient(x);
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
        // The same 30 or 50 that AnimateSweep passes to RunAnimation; change both together. The
        // flash fades from 100 to 10 over ten frames, and the hit stop covers its third to seventh
        // frame.
        const int flash = second_ ? 50 : 30;
        if (f >= flash && f <= flash + 9) FillScreen(sys_, 0xFFFFFF, plat::kBlendAdd, 100 - 10 * (f - flash));
        Shake(f);
        s_.HitStop(f, flash + 2, flash + 6, 50);
    }

private:
    // Draws the pair from one stored angle. The second takes it negated with 210 degrees added, so
    // the two turn in opposite directions.
    void Crescents(int f) {
        SpellInt& angle = s_.particles[kSweepAngle];
        BlendAdd(450 - 5 * int64_t{f});
        const double a = static_cast<double>(int64_t{angle});
        DrawRotated(s_, cx_, cy_, 1.5, Tenths(a), 30);
        DrawRotated(s_, cx_, cy_, 2.5, Tenths(-(a + 2100)), 30);
        BlendNone();
        // The turn slows from 39 degrees on frame 1 to 1 degree on frame 39. The formula would
        // give 0 at frame 40, so from there a fixed 2 degrees keeps the crescents moving.
        angle += f < 40 ? 10 * (40 - int64_t{f}) : 20;
    }

    void Circles(int f) {
        const int64_t x = f;
        // Rises to 247 on frame 19, jumps to 500 on frame 20 and reaches 0 at frame 70; the part
        // above 255 holds the circle at full strength until about frame 44.
        SpellBlend(plat::kBlendAdd, f < 20 ? 13 * x : 700 - 10 * x);
        // The 0.01 f term adds a slow steady growth to the tween, 0.5 by frame 50. A third of the
        // scale as height makes the circle look laid flat, and the angle is in radians, so 12.0 is
        // nearly two turns.
        const double s1 = 0.01 * f + CGameSystem::TweenReal(3.0, second_ ? 30 : 50, TWEEN_EASE_OUT, 2, f);
        sys_.DrawTransformedImage(cx_, cy_, s1, s1 / 3, CGameSystem::TweenReal(12.0, 70, TWEEN_EASE_OUT, 2, f),
                                  s_.Image(32));
        if (second_ && f >= 30) {
            // The second circle fades in from 0 on frame 30, jumps to 480 on frame 50 and reaches
            // 0 at frame 90. Its tweens count from frame 30, but its linear growth uses the full
            // frame number.
            SpellBlend(plat::kBlendAdd, f < 50 ? 13 * (x - 30) : 1080 - 12 * x);
            const double s2 = 0.01 * f + CGameSystem::TweenReal(5.0, 30, TWEEN_EASE_OUT, 2, f - 30);
            sys_.DrawTransformedImage(cx_, cy_, s2, s2 / 3, CGameSystem::TweenReal(12.0, 70, TWEEN_EASE_OUT, 2, f - 30),
                                      s_.Image(32));
        }
        SpellBlend(plat::kBlendNone, 255);
    }

    // The starting scales are read from fields not yet written when a sweep is set up: both start at 0, and the
    // sweep's own images are drawn at zero size; its sparkles and fog are what shows.
    void SpawnSweep(const SweepSpawn& w, int alpha) {
        // With no record to be had the sweep is simply left out.
        SpellInt* r = s_.SpawnRecord(kSweepFirst, kSweepEnd);
        if (!r) return;
        // Widened before the multiplication, so pixels times 100 cannot overflow an int.
        r[PARTICLE_X] = int64_t{cx_} * 100 + w.dx;
        r[PARTICLE_Y] = int64_t{cy_} * 100 + w.dy;
        r[sweep::kAngle] = w.angle;
        // Turns 10 degrees backwards on the first update and keeps 93 percent of that each frame,
        // so the whole turn approaches about 140 degrees.
        r[sweep::kTurn] = -1000;
        r[sweep::kTurnFactor] = 93;
        r[sweep::kWidth] = 0;
        r[sweep::kHeight] = 0;
        r[sweep::kWidthFactor] = 100;
        r[sweep::kHeightFactor] = w.heightFactor;
        r[sweep::kAlpha] = alpha;
        r[sweep::kAlphaStep] = -10;
        r[sweep::kImage] = 0;
    }

    // Draws the sweep, sheds 18 glows and one fog record, then steps it. Position, age, angle and
    // alpha are copied first, so everything shed in a frame matches the state that was drawn.
    void UpdateSweep(SpellInt* r) {
        const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y], age = r[PARTICLE_AGE], angle = r[sweep::kAngle];
        const int64_t alpha = r[sweep::kAlpha];
        const int base = r[sweep::kImage].Get();
        SpellBlend(plat::kBlendAdd, alpha);
        plat::SetDrawBright(255, 255, 255);
        const double radians = Hundredths(angle);
        for (int i = 0; i < 3; ++i)
            sys_.DrawRotatedImageXY(SpellPixels(x), SpellPixels(y), r[sweep::kWidth] / 1000.0,
                                    r[sweep::kHeight] / 1000.0, radians, s_.Image(base + i), 1);
        // Sparks thrown within 30 degrees of the heading. The ranges of speed and scale widen with
        // age: at age 10 the random part of the speed is 180 * 10 + 3600 = 5400. They take the
        // sweep's own alpha, so those shed late start fainter.
        for (int i = 0; i < 4; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = x + SpellRandSigned(3600),
                       .y = y + SpellRandSigned(3600),
                       .speed = 100 + SpellRand(180 * age + 3600),
                       .speedDivisor = 110 + SpellRand(15),
                       .direction = SaturateInt(angle + SpellRandSigned(3000)),
                       .directionStep = SpellRandSigned(240),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 240 + SpellRand(60 * age + 1200),
                       .scaleDivisor = 106 + SpellRand(10),
                       .alpha = SaturateInt(alpha),
                       .alphaStep = 0,
                       .image = base + 10});
        // Slower sparks that leave the exact centre in any direction.
        for (int i = 0; i < 4; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = x,
                       .y = y,
                       .speed = 100 + SpellRand(120 * age + 2400),
                       .speedDivisor = 110 + SpellRand(15),
                       .direction = SpellRandSigned(35999),
                       .directionStep = SpellRandSigned(240),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 240 + SpellRand(60 * age + 1200),
                       .scaleDivisor = 106 + SpellRand(10),
                       .alpha = SaturateInt(alpha),
                       .alphaStep = 0,
                       .image = base + 10});
        // Fast sparks straight along the heading, with no spread or turning. Their speed starts at
        // 10000, against at most about 3700 for the first batch at age 0, and their alpha of 255
        // does not follow the sweep's.
        for (int i = 0; i < 10; ++i)
            SpawnGlow(s_, kGlowFirst, kGlowEnd,
                      {.x = x + SpellRandSigned(1600),
                       .y = y + SpellRandSigned(1600),
                       .speed = 10000 + SpellRand(30000),
                       .speedDivisor = 120 + SpellRand(15),
                       .direction = SaturateInt(angle),
                       .directionStep = 0,
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 10 + SpellRand(3000),
                       .scaleDivisor = 116 + SpellRand(8),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = base + 10});
        if (SpellInt* g = s_.SpawnRecord(kFogFirst, kFogEnd)) {
            g[PARTICLE_X] = x;
            g[PARTICLE_Y] = y;
            g[fog::kAngle] = angle;
            g[fog::kWidth] = 1000;
            // Fog is tall while the sweep is young: age 10 gives 100 + 10 * 10 * 10 = 1100, a
            // scale of 1.1. From age 20 the height stays at 100; without that test the square
            // would grow again.
            g[fog::kHeight] = 100 + (age < 20 ? 10 * (20 - age) * (20 - age) : 0);
            // Widens by two thirds a frame while the alpha drops by 30, so the streak is about 95
            // times the image's width at its tenth draw and is freed after the eleventh.
            g[fog::kWidthFactor] = 166;
            g[fog::kHeightFactor] = 100;
            g[fog::kAlpha] = 300;
            g[fog::kAlphaStep] = -30;
            g[fog::kImage] = base + 20;
        }
        ++r[PARTICLE_AGE];
        r[sweep::kAngle] += r[sweep::kTurn];
        r[sweep::kTurn] = ScaleDiv(r[sweep::kTurn], r[sweep::kTurnFactor], 100);
        r[sweep::kWidth] = ScaleDiv(r[sweep::kWidth], r[sweep::kWidthFactor], 100);
        r[sweep::kHeight] = ScaleDiv(r[sweep::kHeight], r[sweep::kHeightFactor], 100);
        r[sweep::kAlpha] += r[sweep::kAlphaStep];
        // Must follow the increment of the age, which would otherwise bring the freed record back
        // to 1.
        if (r[sweep::kAlpha] < 0) r[PARTICLE_AGE] = 0;
        SpellBlend(plat::kBlendNone, 255);
    }

    void UpdateFog() {
        s_.ForEachLive(kFogFirst, kFogEnd, SPELL_PARTICLE_INTS, [&](SpellInt* g) {
            SpellBlend(plat::kBlendAdd, g[fog::kAlpha]);
            plat::SetDrawBright(255, 255, 255);
            // The random part is added to the drawn height only and never stored, so thin fog
            // flickers without drifting in size.
            sys_.DrawRotatedImageXY(SpellPixels(g[PARTICLE_X]), SpellPixels(g[PARTICLE_Y]), g[fog::kWidth] / 1000.0,
                                    g[fog::kHeight] / 1000.0 + CGameSystem::RandomStep(0.3, 0.001),
                                    Hundredths(int64_t{g[fog::kAngle]}), s_.Image(g[fog::kImage]), 1);
            ++g[PARTICLE_AGE];
            g[fog::kWidth] = ScaleDiv(g[fog::kWidth], g[fog::kWidthFactor], 100);
            g[fog::kHeight] = ScaleDiv(g[fog::kHeight], g[fog::kHeightFactor], 100);
            g[fog::kAlpha] += g[fog::kAlphaStep];
            if (g[fog::kAlpha] < 0) g[PARTICLE_AGE] = 0;
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    void Pillars(int f) {
        // Even frames from 36 to 58, twelve pillars in all.
        if (f >= 36 && f <= 58 && f % 2 == 0)
            if (SpellInt* p = s_.SpawnRecord(kPillarFirst, kPillarEnd)) {
                p[PARTICLE_X] = int64_t{cx_} * 100;
                p[PARTICLE_Y] = int64_t{cy_} * 100;
                // At least 300 pixels away from the target, so the middle stays free.
                p[pillar::kRadius] = 30000 + SpellRand(80000);
                p[pillar::kAngle] = SpellRand(35999);
                p[pillar::kWidth] = 800 + SpellRand(1200);
                p[pillar::kWidthFactor] = 72;
                p[pillar::kLength] = 24000;
                p[pillar::kLengthFactor] = 100;
            }
        s_.ForEachLive(kPillarFirst, kPillarEnd, SPELL_PARTICLE_INTS, [&](SpellInt* p) {
            const double radians = Hundredths(int64_t{p[pillar::kAngle]});
            // The record holds the target's centre as it was at the spawn; the pillar's real place
            // is worked out here and reused for its glows.
            const int64_t px = p[PARTICLE_X] + PolarX(p[pillar::kRadius], radians);
            const int64_t py = p[PARTICLE_Y] + PolarY(p[pillar::kRadius], radians);
            const double length = p[pillar::kLength] / 1000.0;
            SpellBlend(plat::kBlendAdd, 255);
            // A blur at twice the width first, then the narrow bright core over it.
            sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), p[pillar::kWidth] / 500.0, length, radians,
                                    s_.Image(41), 1);
            sys_.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), p[pillar::kWidth] / 1000.0, length, radians,
                                    s_.Image(40), 1);
            ++p[PARTICLE_AGE];
            // The length factor is 100, so only the width shrinks. The extra 2 shortens the thin
            // tail: a width of 800 goes to 574, then 411, and falls below 10 after twelve draws.
            p[pillar::kWidth] = ScaleDiv(p[pillar::kWidth], p[pillar::kWidthFactor], 100) - int64_t{2};
            p[pillar::kLength] = ScaleDiv(p[pillar::kLength], p[pillar::kLengthFactor], 100);
            if (p[pillar::kWidth] < 10) p[PARTICLE_AGE] = 0;
            const int64_t w = p[pillar::kWidth];
            // Runs on the freeing frame too, with the width already shrunk. A width of 10 gives 7
            // - 2 = 5, so w stays positive for the random ranges. The glows fly at a right angle
            // to the radius, both ways along the pillar's length, because the speed is signed.
            for (int i = 0; i < 12; ++i)
                SpawnGlow(s_, kGlowFirst, kGlowEnd,
                          {.x = px + SpellRandSigned(12 * w),
                           .y = py + SpellRandSigned(12 * w),
                           .speed = SpellRandSigned(100 * w),
                           .speedDivisor = 120 + SpellRand(15),
                           .direction = SaturateInt(p[pillar::kAngle] + int64_t{9000}),
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 100 + SpellRand(5 * w + 100),
                           .scaleDivisor = 116 + SpellRand(8),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 10});
        });
        SpellBlend(plat::kBlendNone, 255);
    }

    // A tall band round the target that narrows to its row by frame 56.
    void Ambient(int64_t f) {
        // 2750 pixels on frame 1, 0 on frame 56, then positive, so the band opens again to 200
        // pixels by frame 60. The sign is dropped when it is used, while the horizontal range
        // grows all the time.
        const int64_t band = 5000 * f - 280000;
        // An alpha of 3000 needs 28 steps of 100 to drop below 255, so these glows hold full
        // strength for long and then vanish quickly.
        SpawnGlow(s_, kAmbientFirst, kGlowEnd,
                  {.x = int64_t{cx_} * 100 + SpellRandSigned(2000 * f + 20000),
                   .y = int64_t{cy_} * 100 + SpellRandSigned(band < 0 ? -band : band),
                   .speed = 500 + SpellRand(4500),
                   .speedDivisor = 110 + SpellRand(10),
                   .direction = SpellRandSigned(35999),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = 10 + SpellRand(660),
                   .scaleDivisor = 102 + SpellRand(8),
                   .alpha = 3000,
                   .alphaStep = -100,
                   .image = 10});
    }

    // Sets the request only within its frames and leaves it alone otherwise. 521 climbs to 59,
    // drops to 30 on frame 60 and fades to 1; 522 starts over from 0 on frame 20, when its second
    // pair of sweeps appears, climbs to 49, then falls from 40 to 2.
    void Shake(int f) {
        if (!second_) {
            if (f >= 1 && f <= 59) sys_.shakeRequest = f;
            if (f >= 60 && f <= 89) sys_.shakeRequest = 90 - f;
            return;
        }
        if (f >= 1 && f <= 19) sys_.shakeRequest = f;
        if (f >= 20 && f <= 69) sys_.shakeRequest = f - 20;
        if (f >= 70 && f <= 89) sys_.shakeRequest = 2 * (90 - f);
    }

    CSpell& s_;
    CGameSystem& sys_;
    bool second_;
    // Whole pixels, written by Run before any helper reads them; the records hold 100 times these
    // values.
    int cx_ = 0, cy_ = 0;
};

} // namespace character26sweep

int AnimateSweep(CSpell& s, int frame, bool second) {
    return RunAnimation<character26sweep::Sweep>(s, frame, second ? 50 : 30, 100, second);
}

} // namespace character26
