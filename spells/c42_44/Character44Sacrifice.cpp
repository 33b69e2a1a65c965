// Spell 889: the self-sacrifice. Two mandalas slide apart, a burning glow with turning mandalas fills the centre,
// flattened rings spin out, fireballs swarm over their shadows, speed lines rush in, then beams and sparks rise from
// below the screen over a widening ground ring.
#include "spells/c42_44/Character44.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

namespace character44 {

namespace character44sacrifice {

// Draws the whole animation anew on each call of Run, taking sizes, angles and opacities straight
// from the frame number. Only the fireballs, lines, sparks, beams and glows have a memory, and it
// lies in the spell's particle records, while the class itself holds nothing but references.
// Within a frame the large glows and rings come first, then each particle kind is spawned and
// updated. Up to frame 39 the scene gathers; from frame 40 the ground ring, beams, sparks and
// shaking set in together. The slots in this table are the numbers that the drawing code and the
// particle calls pass on.
constexpr SpellFile kImages[] = {
    {0, "Content/img1/Spell/Blur01_RE.png"},
    {1, "Content/img1/Spell/Spark01_YE.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},
    {7, "Content/img1/Spell/SRing02Big_OR.png"},
    {10, "Content/img1/Spell/Blur01_RE.png"},
    {11, "Content/img1/Spell/Ball02_OR.png"},
    {12, "Content/img1/Spell/Blur01_OR.png"},
    {20, "Content/img1/Spell/Mandara_44Kelpa_01_YE.png"},
    {21, "Content/img1/Spell/Mandara_44Kelpa_02_YE.png"},
    {22, "Content/img1/Spell/Blur01_OR.png"},
    {23, "Content/img1/Spell/Ring02_OR.png"},
    {60, "Content/img1/Spell/CLine01_OR.png"},
    {61, "Content/img1/Spell/CLine01_OR.png"},
    {62, "Content/img1/Spell/Fog01C_OR.png"},
};
constexpr BlobLook kFireballs = {.shadow = 10, .halo = 12, .body = 10, .core = 11, .glowImage = 2};
constexpr int kFireballFirst = 10, kFireballEnd = 200, kLineFirst = 500, kLineEnd = 1000;
// Every particle kind has its own stretch of the spell's records, and some stretches touch: sparks
// end where trails begin, and trails end where glows begin. Moving one limit means moving its
// neighbour too, or one kind's update would run over another's records.
constexpr int kSparkFirst = 4000, kSparkEnd = 5000, kTrailFirst = 5000, kTrailEnd = 6000;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;

class Sacrifice {
public:
    // Dereferences the spell's system pointer, so that pointer must be set before the animation is
    // created.
    explicit Sacrifice(CSpell& s) : s_(s), sys_(*s.system) {}

    void Run(int f) {
        const int64_t f64 = f;
        s_.DrawScreenDim(f, 106, 220);
        LoadOnFirst(s_, f, "Content/se1/Spell/00889.ogg", kImages);
        // Both branches give 300 at frame 20, so the fade turns without a jump; it reaches 0 at
        // frame 50.
        SpellBlend(plat::kBlendAdd, f < 20 ? 15 * f64 : 500 - 10 * f64);
        sys_.DrawRotatedImage(SaturateInt(960 + 8 * f64), 432, 0.8, 0, s_.Image(21), 1, 0, 1);
        sys_.DrawRotatedImage(SaturateInt(960 - 8 * f64), 864, 0.8, 0, s_.Image(21), 1, 0, 1);
        const bool rising = f >= 8 && f <= 17;
        // Climbs from 0 at frame 8 to 180 at frame 17, jumps to 300 at frame 18 and is back at 0
        // by frame 43.
        SpellBlend(plat::kBlendAdd, rising ? 20 * f64 - 160 : 516 - 12 * f64);
        if (f >= 8) {
            sys_.DrawRotatedImage(960, 648, 4.0, 0, s_.Image(22), 1, 0, 1);
            sys_.DrawRotatedImage(960, 648, 2.0, 0, s_.Image(22), 1, 0, 1);
            sys_.DrawRotatedImage(936, 624, 0.8 + 0.01 * f, Degrees(4.0 * f), s_.Image(20), 1, 0, 1);
        }
        // The second mandala has the same rise but a slower fall, 240 at frame 18 and 0 at frame
        // 98, so it outlasts the first. It turns the other way at half the speed.
        SpellBlend(plat::kBlendAdd, rising ? 20 * f64 - 160 : 294 - 3 * f64);
        if (f >= 8) sys_.DrawRotatedImage(984, 648, 3.2 + 0.01 * f, Degrees(-2.0 * f), s_.Image(20), 1, 0, 1);
        SpellBlend(plat::kBlendAdd, f < 40 ? 6 * f64 : 340 - 4 * f64);
        sys_.DrawRotatedImage(960, 1296, 10.0, 0, s_.Image(12), 1, 0, 1);
        sys_.DrawRotatedImage(960, 1512, 15.0, 0, s_.Image(12), 1, 0, 1);
        if (f >= 40) {
            SpellBlend(plat::kBlendAdd, 800 - 10 * f64);
            // Grows from 6 at frame 40 to 54 at frame 80, just when the opacity above reaches 0. A
            // third of the width as height makes the ring look as if it lay on the ground.
            const double ring = 6 + 1.2 * (f - 40);
            sys_.DrawRotatedImageXY(960, 756, ring, ring / 3, 0, s_.Image(7), 1);
        }
        SpinningRings(f);
        // One fireball on each even frame up to 38 and two from 40 to 80, which makes 61 attempts
        // in all.
        if (f >= 2 && f <= 80 && f % 2 == 0) {
            SpawnFireball(f);
            if (f >= 40) SpawnFireball(f);
        }
        // All shadows are drawn before any body, so no fireball's shadow covers another fireball.
        DrawBlobShadows(s_, kFireballFirst, kFireballEnd, kFireballs);
        UpdateBlobs(s_, kFireballFirst, kFireballEnd, kFireballs);
        // The number thins out from 7 lines at frame 1 to 2 at frame 23. The frame window sits in
        // the loop condition, so outside it nothing is spawned.
        for (int i = 0; f >= 1 && f <= 23 && i < (24 - f) / 4 + 2; ++i) {
            const int index = SpawnLine(
                s_, kLineFirst, kLineEnd, 96000, 64800,
                LineShape{.spread = 3200, .lengthDivisor = 100000, .widthDivisor = 100000, .shrinkBase = 130});
            // A negative index means that no line was created, and it must not be used to reach a
            // record.
            if (index >= 0) s_.Particle(index)[19] = 61;
        }
        UpdateLines(s_, kLineFirst, kLineEnd,
                    {.image = 61, .fogImage = 62, .lengthShrink = true, .resetBlend = false, .fogByFlag = false});
        if (f >= 40 && f <= 84) {
            // The group starts with 15 beams, all at x 960, and thins to 4 while its spread widens
            // by 24 pixels a frame. The second loop adds three beams anywhere across the width
            // from the start.
            for (int i = 0; i < (90 - f) / 4 + 3; ++i)
                RisingBeam(f, 960 + int64_t{SpellRandSigned(24 * (f64 - 40))});
            for (int i = 0; i < 3; ++i)
                RisingBeam(f, 960 + int64_t{SpellRandSigned(960)});
        }
        // Falls from 13 sparks at frame 40 to none from frame 78 on, as the division rounds down.
        for (int i = 0; f >= 40 && f <= 79 && i < (80 - f) / 3; ++i)
            SpawnGlow(s_, kSparkFirst, kSparkEnd,
                      {.x = int64_t{SpellRand(1920)} * 100,
                       .y = 118800,
                       .speed = SpellRand(50000) + 4000,
                       .speedDivisor = SpellRand(15) + 110,
                       .direction = SpellRandSigned(500) - 9000,
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = SpellRand(400) + 100,
                       .scale = SpellRand(6600) + 100,
                       .scaleDivisor = SpellRand(10) + 110,
                       .alpha = 2000,
                       .alphaStep = -100,
                       .image = 0});
        // Rolled once, so all trails of this frame share the two divisors. Separate statements
        // also fix the order of the rolls, which C++ leaves open for function arguments.
        const int childSpeedDivisor = SpellRand(10) + 125;
        const int childScaleDivisor = SpellRand(5) + 110;
        s_.UpdateTrailParticles(kTrailFirst, kTrailEnd, kGlowFirst, kGlowEnd, 2, 200, 1, childSpeedDivisor, 12,
                                childScaleDivisor);
        // Runs after the trails, which are handed this same range for the glows they shed.
        s_.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
        s_.UpdateGlowParticlesAlpha(kSparkFirst, kSparkEnd, 66, 25);
        if (f >= 40 && f <= 69)
            sys_.shakeRequest = 50;
        else if (f >= 70 && f <= 99)
            sys_.shakeRequest = 100 - f;
        s_.HitStop(f, 46, 50, 67);
    }

private:
    void SpinningRings(int f) {
        const int64_t f64 = f;
        // Rises from 0 at frame 30 to 270 at frame 39, then falls from 800 and is below 0 from
        // frame 94.
        SpellBlend(plat::kBlendAdd, f >= 30 && f <= 39 ? 30 * f64 - 900 : 1400 - 15 * f64);
        if (f < 30) return;
        const int t = f - 30;
        const struct {
            double base, growth, turn, sign;
        } rings[] = {{1.5, 0.04, 360, -1}, {1.8, 0.06, 300, 1}, {2.4, 0.08, 200, -1}};
        for (const auto& r : rings) {
            const double scale = r.base + r.growth * t;
            // The rings turn in alternating directions, each easing out towards its own total
            // angle over 80 frames.
            const double angle = r.sign * CGameSystem::TweenReal(r.turn, 80, TWEEN_EASE_OUT, 2.0, t);
            sys_.DrawRotatedImageXY(960, 648, scale, scale / 3, Degrees(angle), s_.Image(23), 1);
        }
    }
    void SpawnFireball(int f) {
        const int64_t f64 = f;
        // Spread and size grow with the frame: at frame 10 the x spread is 220 and the base size
        // 200, at frame 60 they are 720 and 700, with the size multiple doubled from frame 50 on.
        SpawnBlob(s_, kFireballFirst, kFireballEnd,
                  {.x = 960,
                   .spreadX = 10 * f64 + 120,
                   .y = 648,
                   .spreadY = 10 * f64 + 80,
                   .unit = 100,
                   .size = 10 * f64 + 100,
                   .sizeRand = 20 * f64 + 600,
                   .sizeMultiple = f >= 50 ? 2 : 1});
    }
    void RisingBeam(int f, int64_t x) {
        const int64_t f64 = f;
        // Later beams are faster: the base is 6000 at frame 40 and 14800 at frame 84, with up to
        // four times that added at random. Both terms are 0 at frame 10 and negative before it, so
        // this is meant for later frames only.
        const int speed = SaturateInt(200 * f64 - 2000 + SpellRand(800 * f64 - 8000));
        const int factor = SpellRand(4) + 100;
        const int stretch = SpellRand(300) + 100;
        s_.SpawnTrailParticle(kTrailFirst, kTrailEnd, SaturateInt(x * 100), 135000, speed, factor, -9000, 0, 200,
                              stretch, 255, 60, 0, 5);
    }

    CSpell& s_;
    CGameSystem& sys_;
};

} // namespace character44sacrifice

int AnimateSacrifice(CSpell& s, int frame) {
    // The 106 appears again in Run's call of DrawScreenDim, so the two should be changed together.
    return RunAnimation<character44sacrifice::Sacrifice>(s, frame, 40, 106);
}

} // namespace character44
