// 748: at the screen's centre on the target's base line, glows and three counter-turning magic circles, swirling
// wave arcs, feathers circling outward with glowing trails, beams falling from above and sparks rising from below.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c36_37/Character37.h"
#include "spells/effects/glows/OrbitingPetals.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character37 {

namespace feathers37 {

constexpr int kSwirls = 0, kSwirlsEnd = 500;
constexpr int kFeathers = 500, kFeathersEnd = 1000;
constexpr int kBeams = 6000, kBeamsEnd = 7000;
// Feather glows have a range apart from the other glows because they are updated at another point
// of the frame, beneath the feathers, and with other settings.
constexpr int kFeatherGlows = 7000, kFeatherGlowsEnd = 8000;
constexpr int kGlows = 8000, kGlowsEnd = 10000;

namespace feather {
// These slots are filled by orbitingpetals::Spawn and just read and advanced here, so the numbers
// must match the layout that function writes.
constexpr int kRadius = 3, kRadiusGrow = 4, kPhase = 5, kPhaseStep = 6, kScaleX = 7, kScaleY = 8, kScaleGrow = 9,
              kAngle = 10, kAngleStep = 11, kLevel = 12;
}
// The feathers are the wide petals with a narrower scale range (50..450).
constexpr orbitingpetals::Ranges kFeatherRanges = [] {
    orbitingpetals::Ranges k = orbitingpetals::kWidePetal;
    k.scaleRand = 400;
    return k;
}();

void Swirls(CSpell& s, int64_t f, int by) {
    using namespace ellipse;
    if (f >= 10 && f <= 29)
        for (int i = 0; i < 5; ++i) {
            SpellInt* r = s.SpawnRecord(kSwirls, kSwirlsEnd);
            if (!r) break;
            // The first swirl of each frame is the wide one: it lies exactly on the base line,
            // picks width and height independently and may spin either way. The other four are
            // scattered up to 100 pixels around the line, keep a height of a third of their width
            // and spin one way or not at all.
            const bool wide = i == 0;
            r[PARTICLE_X] = 96000;
            r[PARTICLE_Y] = int64_t{by} * 100 + (wide ? 0 : SpellRandSigned(10000));
            r[kAngle] = SpellRand(35999);
            r[kSpin] = wide ? 1200 + SpellRandSigned(8000) : SpellRand(20) * 1000;
            r[kSpinFactor] = 90 - SpellRand(5);
            r[kPhase] = 1; // a swirl only fades
            if (wide) {
                r[kScaleX] = 200 + SpellRand(2000);
                r[kScaleXFactor] = 100 + SpellRandSigned(12);
                r[kScaleY] = 200 + SpellRand(2000);
                r[kScaleYFactor] = 100 + SpellRandSigned(5);
                r[kAlpha] = 400;
                r[kAlphaStep] = 20 + SpellRand(20);
            } else {
                r[kScaleX] = 200 + SpellRand(1600);
                r[kScaleXFactor] = 101 + SpellRandSigned(5);
                r[kScaleY] = r[kScaleX] / 3;
                r[kScaleYFactor] = r[kScaleXFactor];
                r[kAlpha] = 500;
                r[kAlphaStep] = 18 + SpellRand(15);
            }
        }
    // Runs on every frame, so swirls spawned up to frame 29 go on until they have faded.
    UpdateEllipses(s, kSwirls, kSwirlsEnd, 51, 50);
}

void Feathers(CSpell& s, int64_t f, int by) {
    using namespace feather;
    CGameSystem& sys = *s.system;
    if (f >= 1 && f <= 20)
        for (int i = 0; i < 6; ++i)
            if (!orbitingpetals::Spawn(s, kFeathers, kFeathersEnd, 960, int64_t{by} - 80, kFeatherRanges))
                break;
    s.ForEachLive(kFeathers, kFeathersEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double phase = Hundredths(r[kPhase]);
        // X and Y hold the centre of the orbit and never move; the feather's place is worked out
        // anew from radius and phase. Dividing the vertical part by 3 flattens the circle: a
        // radius of 30000 reaches 300 pixels sideways but 100 up or down.
        const int64_t px = r[PARTICLE_X] + PolarX(r[kRadius], phase);
        const int64_t py = r[PARTICLE_Y] + PolarY(r[kRadius], phase) / 3;
        const double sx = static_cast<double>(r[kScaleX]) / 1000, sy = static_cast<double>(r[kScaleY]) / 1000;
        const double a = Hundredths(r[kAngle]);
        // The additive glow goes down first and the feather is alpha blended over it. The blend
        // has to be set twice per feather because the two alternate.
        SpellBlend(plat::kBlendAdd, r[kLevel]);
        sys.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), sx, sy, a, s.Image(31), 1);
        SpellBlend(plat::kBlendAlpha, r[kLevel]);
        sys.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), sx, sy, a, s.Image(30), 1);
        // One glow is left behind at the feather's current place on each frame, which makes the
        // trail. The fixed 10 keeps its scale above zero when the random part is 0.
        SpawnGlow(s, kFeatherGlows, kFeatherGlowsEnd,
                  {.x = px,
                   .y = py,
                   .speed = 100,
                   .speedDivisor = 115 + SpellRand(10),
                   .direction = SpellRand(35999),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = SaturateInt(10 + int64_t{SpellRand(2 * r[kScaleX])}),
                   .scaleDivisor = 115 + SpellRand(10),
                   .alpha = SaturateInt(r[kLevel]),
                   .alphaStep = 0,
                   .image = 32});
        r[PARTICLE_AGE] += 1;
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusGrow], 100);
        r[kPhase] += r[kPhaseStep];
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleGrow], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleGrow], 100);
        r[kAngle] += r[kAngleStep];
        // The equality test halves the orbit speed once; with >= it would be halved again on every
        // frame and the feathers would soon stand still. The fade of 12 per frame, by contrast, is
        // meant to repeat: a level of 240 is 0 after 20 frames and ends the feather on the 21st.
        if (f == 32) r[kPhaseStep] /= 2;
        if (f >= 32) r[kLevel] -= 12;
        if (r[kLevel] < 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

void Draw(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    s.DrawScreenDim(f, 72, 210);
    if (f == 1)
        LoadFiles(s, 748,
                  {{1, "Content/img1/Spell/Blur01_PU.png"},
                   {10, "Content/img1/Spell/Blur01_PU.png"},
                   {11, "Content/img1/Spell/Spark01_PI.png"},
                   {12, "Content/img1/Spell/Spark02_WH.png"},
                   {22, "Content/img1/Spell/MagicCircle04_CY.png"},
                   {30, "Content/img1/Spell/Feather01_YE.png"},
                   {31, "Content/img1/Spell/Blur01_CY.png"},
                   {32, "Content/img1/Spell/Blur01_PI.png"},
                   {33, "Content/img1/Spell/Spark01_PI.png"},
                   {34, "Content/img1/Spell/Spark02_WH.png"},
                   {40, "Content/img1/Spell/CLine01_CY.png"},
                   {50, "Content/img1/Spell/Wave02_PU.png"},
                   {51, "Content/img1/Spell/Wave01B_PU.png"}});
    const int cx = s.ScreenCenterX(), by = s.TargetBaseY();
    // The two halves meet at frame 10: 12 * 10 and 180 - 60 are both 120. The glow then fades to 0
    // at frame 30.
    SpellBlend(plat::kBlendAdd, f < 10 ? 12 * f : 180 - 6 * f);
    sys.DrawRotatedImage(cx, by + 40, 6.0, 0, s.Image(1), 1, 0, 1);
    SpellBlend(plat::kBlendAdd, f < 10 ? 30 * f : 360 - 6 * f);
    const double ring = 3.2 + 0.02 * f;
    sys.DrawTransformedImage(cx, by + 40, ring, ring / 3,
                             Degrees(CGameSystem::TweenReal(1200, 60, TWEEN_EASE_OUT, 3.0, f)), s.Image(0));
    SpellBlend(plat::kBlendAdd, f < 10 ? 30 * f : 780 - 18 * f);
    // Scales start at base and gain grow per frame, so by frame 50 the circles have 2.5, 3.3 and
    // 4.4 and have drawn apart. The sign makes the middle one turn against its neighbours, and
    // turn is in degrees.
    const struct {
        double base, grow, turn, sign;
    } circles[] = {{.base = 1.5, .grow = 0.02, .turn = 360, .sign = -1},
                   {.base = 1.8, .grow = 0.03, .turn = 300, .sign = 1},
                   {.base = 2.4, .grow = 0.04, .turn = 200, .sign = -1}};
    for (const auto& c : circles) {
        const double k = c.base + c.grow * f;
        const double a = Degrees(c.sign * CGameSystem::TweenReal(c.turn, 50, TWEEN_EASE_OUT, 2.0, f));
        sys.DrawRotatedImageXY(cx, by + 40, k, k / 3, a, s.Image(22), 1);
    }
    SpellBlend(plat::kBlendAdd, f < 10 ? 25 * f : 315 - 6 * f);
    sys.DrawRotatedImage(cx, by, 4.0, 0, s.Image(1), 1, 0, 1);
    SpellBlend(plat::kBlendNone, 255);
    Swirls(s, f, by);
    // Placed before Feathers so that the trails lie beneath the feathers; a glow spawned there is
    // first drawn on the next frame.
    s.UpdateGlowParticles(kFeatherGlows, kFeatherGlowsEnd, 30, 30);
    Feathers(s, f, by);
    if (f >= 8 && f <= 35)
        for (int i = 0; i < 5; ++i) {
            // The spread around the centre widens with time, from 256 pixels at frame 8 to 1120 at
            // frame 35, and the speed range below rises along with it.
            const int x = (cx + SpellRandSigned(32 * f)) * 100;
            const int speed = 6000 + 200 * f + SpellRand(24000 + 800 * f);
            const int factor = 100 + SpellRand(4);
            const int stretch = 100 + SpellRand(300);
            s.SpawnTrailParticle(kBeams, kBeamsEnd, x, -27000, speed, factor, 9000, 0, 200, stretch, 255, 40, 10, 5);
        }
    if (f >= 1 && f <= 35)
        for (int i = 0; i < 5; ++i)
            SpawnRisingSpark(s, kGlows, kGlowsEnd, 10);
    // Drawn once per frame, so all glows the beams shed on this frame share the same two divisors.
    const int childDivisor = 125 + SpellRand(10);
    const int childScaleDivisor = 110 + SpellRand(5);
    // The beams shed their glows into the range of the rising sparks, so this has to precede the
    // update of that range.
    s.UpdateTrailParticles(kBeams, kBeamsEnd, kGlows, kGlowsEnd, 1, 200, 1, childDivisor, 12, childScaleDivisor);
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 20, 50);
    // The steady 8 passes into the fade without a jump, as 32 - 24 is also 8; the shake is 1 at
    // frame 31 and 0 afterwards.
    sys.shakeRequest = f >= 1 && f <= 23 ? 8 : f >= 24 && f <= 31 ? 32 - f : 0;
    s.HitStop(f, 12, 15, 50);
}

} // namespace feathers37

int AnimateFeathers(CSpell& spell, int frame) {
    spell.hitFrame = 24;
    spell.endFrame = 72;
    if (spell.system) feathers37::Draw(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character37
