// The skull strikes of 586 and 597 (fog streaming up from a point above the target, ghosts, light columns and three
// turning circles) and 587 (the same fog with two ghosts over the target and two circles), all hit 24.
#include "spells/c28_29/Character29.h"

#include "platform/plat.h"
#include "spells/effects/glows/SummonLight.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"

namespace character29 {

namespace character29chain {

// Runs three skull strikes through one routine, Animate, steered by a ChainLook of constants; the
// public functions only choose the look. Before the hit a skull orb sinks and sheds glows and
// wisps. At frame 24 an undrawn centre record is made whose aim point climbs away from it, and the
// angle between the two steers fog and sparks. Ghosts and light columns join in only when the look
// asks for them. Whatever lasts longer than a frame lives in records of the CSpell, and the glows
// of all emitters meet in one update near the end of the frame.
constexpr int kHit = 24;
constexpr int kSkullFirst = 0, kSkullEnd = 10;
constexpr int kGhostFirst = 10, kGhostEnd = 100;
constexpr int kMistEnd = 200;
constexpr int kCentreFirst = 200, kCentreEnd = 300;
// Fogs walks both fog ranges in one pass from kWideFirst to kNarrowEnd, so they must stay next to
// each other with no other kind of record between.
constexpr int kWideFirst = 300, kWideEnd = 1000;
constexpr int kNarrowFirst = 1000, kNarrowEnd = 1500;
constexpr int kColumnFirst = 1500, kColumnEnd = 2000;
// Both glow ranges end at kGlowEnd and are updated together. Starting at 8000 keeps an emitter out
// of the lower part, while one starting at 6000 may use the whole span.
constexpr int kGlowFirst = 6000, kSkullGlowFirst = 8000, kGlowEnd = 10000;
// Set once the orb has begun to fade; it must be 0 until then, or Skulls would never start the
// fade.
constexpr int kFading = 11; // of the skull orb
constexpr sinkingorb::OrbLook kLook{.halo = 31, .core = 30};

constexpr SpellFile kImages[] = {
    {1, "Content/img1/Spell/Blur01_PH.png"},         {2, "Content/img1/Spell/Blur01_PU.png"},
    {3, "Content/img1/Spell/SRing01B_PH.png"},       {4, "Content/img1/Spell/CLine01_PH.png"},
    {10, "Content/img1/Spell/CLine02_PH.png"},       {11, "Content/img1/Spell/CLine02_PU.png"},
    {12, "Content/img1/Spell/Blur01_PH.png"},        {30, "Content/img1/Spell/Skull02_DA.png"},
    {31, "Content/img1/Spell/Blur01_PU.png"},        {40, "Content/img1/Spell/Blur01_PU.png"},
    {41, "Content/img1/Spell/Spark01_PI.png"},       {42, "Content/img1/Spell/Spark02_WH.png"},
    {50, "Content/img1/Spell/Fog03_PU.png"},         {60, "Content/img1/Spell/Ghost01C_DA.png"},
    {70, "Content/img1/Spell/MagicCircle02_PU.png"},
};

// What tells the three spells apart.
struct ChainLook {
    int end;
    const char* sound;
    int ghostDraws;   // 0: no ghosts and no light columns (587)
    // Without ghosts their record range is idle, so the wisps can take it over.
    int mistFirst;    // 100, or 10 without ghosts
    int aimGlowFirst; // the first record of the glows around the aim point
    int wideGlows;    // glows a frame across the whole width
    int wideGlowsFrom, wideGlowsTo;
};
constexpr ChainLook k586{.end = 66,
                         .sound = "Content/se1/Spell/00586.ogg",
                         .ghostDraws = 2,
                         .mistFirst = 100,
                         .aimGlowFirst = kGlowFirst,
                         .wideGlows = 8,
                         .wideGlowsFrom = 22,
                         .wideGlowsTo = 47};
constexpr ChainLook k597{.end = 66,
                         .sound = "Content/se1/Spell/00587.ogg",
                         .ghostDraws = 1,
                         .mistFirst = 100,
                         .aimGlowFirst = kGlowFirst,
                         .wideGlows = 8,
                         .wideGlowsFrom = 22,
                         .wideGlowsTo = 47};
// The wide glows are 3 a frame over 12 frames, 36 in all, against 8 over 26 frames, 208, in the
// other two looks.
constexpr ChainLook k587{.end = 64,
                         .sound = "Content/se1/Spell/00587.ogg",
                         .ghostDraws = 0,
                         .mistFirst = 10,
                         .aimGlowFirst = kSkullGlowFirst,
                         .wideGlows = 3,
                         .wideGlowsFrom = 24,
                         .wideGlowsTo = 35};

// The burst centre: stays put while its aim point rises, slowing; it streams fog toward the aim point.
namespace centre {
// The aim point is in 1/100 px like the centre's own position, and its step is a distance in the
// same unit.
constexpr int kAimX = 5, kAimY = 6;
constexpr int kAimStep = 7;
constexpr int kAimStepPercent = 8;
constexpr int kAimDirection = 9; // 1/100 degree
constexpr int kLife = 11;
constexpr int kLifeStep = 12;
constexpr int kImage = 16;
} // namespace centre
// A fog puff: flies, turns, widens and spins down, fading; style 1 is drawn dark.
namespace fog {
constexpr int kSpeed = 3;
constexpr int kSpeedPercent = 4;
constexpr int kDirection = 5; // 1/100 degree
constexpr int kDirectionStep = 6;
constexpr int kWidth = 7;
constexpr int kWidthPercent = 8;
constexpr int kHeight = 9;
constexpr int kHeightPercent = 10;
constexpr int kRotation = 11;
constexpr int kRotationStep = 12;
constexpr int kRotationStepPercent = 13;
constexpr int kAlpha = 14;
constexpr int kAlphaStep = 15;
constexpr int kImage = 16;
constexpr int kDark = 17;
} // namespace fog
namespace ghost {
constexpr int kWidth = 3;
constexpr int kWidthPercent = 4;
constexpr int kHeight = 6;
constexpr int kHeightPercent = 7;
constexpr int kAngle = 9;
constexpr int kAlpha = 10;
constexpr int kAlphaStep = 11;
} // namespace ghost
namespace column {
constexpr int kSpeed = 3;
constexpr int kSpeedPercent = 4;
constexpr int kDirection = 5;
constexpr int kScale = 7; // 1/200
constexpr int kScalePercent = 8;
constexpr int kAngle = 9;
constexpr int kAlpha = 11;
constexpr int kWidth = 13; // percent of the scale
} // namespace column

// The common spin of the glow particles: rotation R(35999), rotation step 100 + R(400). Drawn by each emitter between
// its direction step and its scale, in the order of the glow's numbers.
struct Spin {
    int rotation, step;
};
Spin DrawSpin() {
    const int rotation = SpellRand(35999);
    return {rotation, SpellRand(400) + 100};
}

// A glow particle (toolkit record) with alpha 255 and image 40.
int Glow(CSpell& s, int first, int64_t x, int64_t y, int speed, int speedDivisor, int direction, int directionStep,
         Spin spin, int scale, int scaleDivisor) {
    // C++ does not fix the order in which function arguments are evaluated, so callers draw their
    // random numbers into locals first and leave only the last draw in the call itself. The
    // returned index is below 1 when no record was made, which Centres tests before it changes a
    // glow.
    return SpawnGlow(s, first, kGlowEnd,
                     {.x = x,
                      .y = y,
                      .speed = speed,
                      .speedDivisor = speedDivisor,
                      .direction = direction,
                      .directionStep = directionStep,
                      .rotation = spin.rotation,
                      .rotationStep = spin.step,
                      .scale = scale,
                      .scaleDivisor = scaleDivisor,
                      .alpha = 255,
                      .alphaStep = 0,
                      .image = 40});
}

// Glows rising from below the screen, from `spread` px around x (or anywhere across it when spread is negative).
void RisingGlows(CSpell& s, int count, int x, int spread) {
    for (int i = 0; i < count; ++i) {
        const int64_t gx = spread < 0 ? int64_t{SpellRand(2112)} * 100 : (int64_t{x} + SpellRandSigned(spread)) * 100;
        const int speed = SpellRand(50000) + 4000;
        const int speedDivisor = SpellRand(15) + 110;
        // In 1/100 degree, -9000 is straight up, and the draw tilts it by at most 5 degrees either
        // way.
        const int direction = SpellRandSigned(500) - 9000;
        const int directionStep = SpellRandSigned(100);
        const Spin spin = DrawSpin();
        const int scale = SpellRand(10000) + 100;
        Glow(s, kGlowFirst, gx, 118800, speed, speedDivisor, direction, directionStep, spin, scale,
             SpellRand(10) + 110);
    }
}

void Skulls(CSpell& s, const ChainLook& look) {
    s.ForEachLive(kSkullFirst, kSkullEnd, SPELL_PARTICLE_INTS, [&](SpellInt* o) {
        sinkingorb::DrawOrb(s, o, kLook);
        // From its 30th frame the skull fades half again as fast as it came.
        if (o[PARTICLE_AGE] + 1 >= 30 && o[kFading] == 0) {
            // The flag lets the sign change happen only once: a step of 10 becomes -15, and a
            // second pass would turn that into 22 and brighten the skull again. Multiplying by 3
            // before halving keeps the half, so 5 becomes -7 and not -5.
            o[kFading] = 1;
            o[sinkingorb::kAlphaStep] = -(o[sinkingorb::kAlphaStep] * 3 / 2);
        }
        sinkingorb::AdvanceOrb(o);
        const int64_t a = o[PARTICLE_AGE];
        // The glows stop when the orb reaches age 20 while the wisps go on until 36, both judged
        // by the age after AdvanceOrb.
        if (a < 20) SkullGlows(s, o, kSkullGlowFirst, kGlowEnd);
        if (a < 36) SkullWisps(s, o, look.mistFirst, kMistEnd, 4, WispDraws::StepAfterDirection);
    });
}

void SpawnFog(CSpell& s, const SpellInt* c, int direction, bool wide) {
    SpellInt* r = s.SpawnRecord(wide ? kWideFirst : kNarrowFirst, wide ? kWideEnd : kNarrowEnd);
    if (!r) return;
    r[PARTICLE_X] = c[PARTICLE_X];
    r[PARTICLE_Y] = c[PARTICLE_Y];
    r[fog::kSpeed] = wide ? SpellRand(8000) + 4000 : SpellRand(12000) + 6000;
    // Slowing to 94 percent a frame caps the flight at about 16.7 times the first speed: 12000, or
    // 120 px a frame, gets no further than about 2000 px.
    r[fog::kSpeedPercent] = 94;
    r[fog::kDirection] = direction;
    r[fog::kDirectionStep] = SpellRandSigned(wide ? 200 : 100);
    r[fog::kWidth] = wide ? SpellRand(600) + 600 : SpellRand(300) + 150;
    r[fog::kHeight] = wide ? SpellRand(1000) + 500 : SpellRand(500) + 250;
    // One draw serves both percents, so a wide puff keeps its shape while it grows; narrow puffs
    // stay at their size.
    const int grow = wide ? SpellRand(4) + 102 : 100;
    r[fog::kWidthPercent] = grow;
    r[fog::kHeightPercent] = grow;
    r[fog::kRotation] = SpellRand(35999);
    r[fog::kRotationStep] = SpellRandSigned(wide ? 800 : 100);
    r[fog::kRotationStepPercent] = 95;
    r[fog::kAlpha] = wide ? SpellRand(64) + 64 : SpellRand(48) + 48;
    // Alpha and its step set the lifetime, as Fogs frees a puff once alpha is below 0: a wide puff
    // at 64 losing 12 a frame goes at its 6th update, one at 128 losing 4 at its 33rd.
    r[fog::kAlphaStep] = -4 - SpellRand(8);
    r[fog::kImage] = c[centre::kImage];
    // The draw is 0 or 1, so about half of the wide puffs are dark, while narrow ones never are.
    r[fog::kDark] = wide ? SpellRand(1) : 0;
}

void Centres(CSpell& s, const ChainLook& look) {
    s.ForEachLive(kCentreFirst, kCentreEnd, SPELL_PARTICLE_INTS, [&](SpellInt* c) {
        ++c[PARTICLE_AGE];
        const double aim = Hundredths(c[centre::kAimDirection]);
        // The aim point starts on the centre itself, so it has to move before the angle is taken;
        // two equal points would give no direction. Steps of 240 px, then 216, and so on at 90
        // percent add up to just under 2400 px.
        c[centre::kAimX] += PolarX(c[centre::kAimStep], aim);
        c[centre::kAimY] += PolarY(c[centre::kAimStep], aim);
        c[centre::kAimStep] = ScaleDiv(c[centre::kAimStep], c[centre::kAimStepPercent], 100);
        c[centre::kLife] += c[centre::kLifeStep];
        const int64_t a = c[PARTICLE_AGE];
        const int d = CGameSystem::AngleHundredths(c[PARTICLE_X].Get(), c[PARTICLE_Y].Get(), c[centre::kAimX].Get(),
                                                   c[centre::kAimY].Get());
        if (a < 20) {
            for (int i = 0; i < 10; ++i)
                SpawnFog(s, c, d, true);
            for (int i = 0; i < 8; ++i)
                SpawnFog(s, c, d, false);
        }
        if (a >= 5 && a <= 19) {
            for (int i = 0; i < 10; ++i) {
                const int64_t x = c[PARTICLE_X] + SpellRandSigned(12800);
                const int64_t y = c[PARTICLE_Y] + SpellRandSigned(12800);
                const int speed = SpellRand(60000) + 3000;
                const int speedDivisor = SpellRand(15) + 115;
                const Spin spin = DrawSpin();
                const int scale = SpellRand(5000) + 10;
                Glow(s, kSkullGlowFirst, x, y, speed, speedDivisor, d, 0, spin, scale, SpellRand(8) + 112);
            }
            for (int i = 0; i < 15; ++i) {
                // Drawn for each glow ahead of its own numbers, though used only after the spawn;
                // moving it would shift the draws that follow.
                const int k = SpellRand(3);
                const int64_t x = c[centre::kAimX] + SpellRandSigned(5000);
                const int64_t y = c[centre::kAimY] + SpellRandSigned(5000);
                const int speed = SpellRand(16000) + 800;
                const int speedDivisor = SpellRand(15) + 125;
                const int direction = SpellRand(35999);
                const int directionStep = SpellRandSigned(100);
                const Spin spin = DrawSpin();
                const int scale = SpellRand(8000) + 100;
                const int index = Glow(s, look.aimGlowFirst, x, y, speed, speedDivisor, direction, directionStep, spin,
                                       scale, SpellRand(8) + 112);
                // One in four flies off faster and larger, up and to the right.
                if (k != 0 || index < 1) continue;
                SpellInt* g = s.Particle(index);
                // Changed in the record after the spawn: the tripled speed runs from 2400 to
                // 50400, and the new direction lies between 21 and 69 degrees above the
                // horizontal.
                g[glow::kSpeed] *= 3;
                g[glow::kDirection] = SpellRandSigned(2400) - 4500;
                g[glow::kScale] *= 2;
            }
        }
        // A life of 900 losing 20 a frame reaches 0 after 45 steps and passes below it at the
        // 46th. Counted from frame 24 that is frame 69, past the end of all three spells, so it is
        // the age tests above that stop the emission.
        if (c[centre::kLife] < 0) c[PARTICLE_AGE] = 0;
    });
}

void Fogs(CSpell& s) {
    s.ForEachLive(kWideFirst, kNarrowEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        // Alpha blending with the brightness cut to 64, 0, 0 darkens what lies behind, which
        // additive blending cannot do. The other branch has to set full brightness again, because
        // the setting carries over from the puff before.
        if (r[fog::kDark] == 1) {
            SpellBlend(plat::kBlendAlpha, r[fog::kAlpha]);
            plat::SetDrawBright(64, 0, 0);
        } else {
            SpellBlend(plat::kBlendAdd, r[fog::kAlpha]);
            plat::SetDrawBright(255, 255, 255);
        }
        s.system->DrawRotatedImageXY(
            SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), static_cast<double>(r[fog::kWidth]) / 1000,
            static_cast<double>(r[fog::kHeight]) / 1000, Hundredths(r[fog::kRotation]), s.Image(r[fog::kImage]), 1);
        ++r[PARTICLE_AGE];
        const double direction = Hundredths(r[fog::kDirection]);
        r[PARTICLE_X] += PolarX(r[fog::kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[fog::kSpeed], direction);
        r[fog::kSpeed] = ScaleDiv(r[fog::kSpeed], r[fog::kSpeedPercent], 100);
        r[fog::kDirection] += r[fog::kDirectionStep];
        r[fog::kWidth] = ScaleDiv(r[fog::kWidth], r[fog::kWidthPercent], 100);
        r[fog::kHeight] = ScaleDiv(r[fog::kHeight], r[fog::kHeightPercent], 100);
        r[fog::kRotation] += r[fog::kRotationStep];
        r[fog::kRotationStep] = ScaleDiv(r[fog::kRotationStep], r[fog::kRotationStepPercent], 100);
        r[fog::kAlpha] += r[fog::kAlphaStep];
        if (r[fog::kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
    // Brightness is global drawing state: without this reset a dark last puff would tint the
    // images drawn afterwards.
    plat::SetDrawBright(255, 255, 255);
}

void SpawnGhosts(CSpell& s, int frame) {
    const int x = s.TargetX(), y = s.TargetY();
    // t runs from 0 to 16 over the nine even frames that call this. The first form starts exactly
    // on the target and scatters up to 192 px sideways and 64 px in height by frame 40; the second
    // is placed at a height of 1188 px, within 960 px of the target to either side.
    const int64_t t = frame - 24;
    for (int form = 0; form < 2; ++form) {
        SpellInt* r = s.SpawnRecord(kGhostFirst, kGhostEnd);
        if (!r) return;
        const bool a = form == 0;
        r[PARTICLE_X] = (x + int64_t{SpellRandSigned(a ? 12 * t : 960)}) * 100;
        r[PARTICLE_Y] = a ? (y + int64_t{SpellRandSigned(4 * t)}) * 100 : 118800;
        const int64_t w = a ? 500 : (SpellRand(1000) + 1000) / 4;
        r[ghost::kWidth] = w;
        r[ghost::kWidthPercent] = a ? 112 : 115;
        // Integer division: a width of 500 gives 666, and in the second form 250 gives 333 and
        // then 1332. From there Ghosts widens the shape while the height falls to 90 percent a
        // frame.
        r[ghost::kHeight] = a ? w * 4 / 3 : w * 4 / 3 * 4;
        r[ghost::kHeightPercent] = 90;
        r[ghost::kAngle] = SpellRandSigned(a ? 1200 : 600) - 9000;
        r[ghost::kAlpha] = a ? 300 : 80;
        r[ghost::kAlphaStep] = a ? -18 : -3;
    }
}

void Ghosts(CSpell& s, int draws) {
    // Nothing here frees a ghost, so the range has to hold every one made: 9 calls of 2 are 18,
    // out of 90.
    s.ForEachLive(kGhostFirst, kGhostEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[ghost::kAlpha]);
        for (int i = 0; i < draws; ++i)
            s.system->DrawRotatedImageXY(
                SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), static_cast<double>(r[ghost::kWidth]) / 1000,
                static_cast<double>(r[ghost::kHeight]) / 1000, Hundredths(r[ghost::kAngle]), s.Image(60), 1);
        ++r[PARTICLE_AGE];
        r[ghost::kWidth] = ScaleDiv(r[ghost::kWidth], r[ghost::kWidthPercent], 100);
        r[ghost::kHeight] = ScaleDiv(r[ghost::kHeight], r[ghost::kHeightPercent], 100);
        r[ghost::kAlpha] += r[ghost::kAlphaStep];
    });
}

void Columns(CSpell& s, int frame) {
    if (frame >= 24 && frame <= 36)
        for (int i = 0; i < 4; ++i) {
            SpellInt* r = s.SpawnRecord(kColumnFirst, kColumnEnd);
            if (!r) break;
            // The spread opens with time, from 0 at frame 24 to 1440 px on either side at frame
            // 36.
            r[PARTICLE_X] = (int64_t{s.TargetX()} + SpellRandSigned(120 * (frame - 24))) * 100;
            r[PARTICLE_Y] = 135000;
            const int64_t v = 200 * int64_t{frame} + 6000 + SpellRand(800 * int64_t{frame} + 24000);
            r[column::kSpeed] = v;
            const int percent = SpellRand(4) + 100;
            r[column::kSpeedPercent] = percent;
            r[column::kDirection] = -9000;
            // A faster column is also larger: a speed of 20000 gives 100, drawn at 0.5. One in six
            // is tripled, here to 300 and 1.5. Speed and scale share one percent, so they keep
            // growing in step.
            r[column::kScale] = SpellRand(5) == 0 ? v / 200 * 3 : v / 200;
            r[column::kScalePercent] = percent;
            r[column::kAngle] = -9000;
            r[column::kAlpha] = 255;
            r[column::kWidth] = SpellRand(300) + 100;
        }
    s.ForEachLive(kColumnFirst, kColumnEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[column::kAlpha]);
        const double scale = static_cast<double>(r[column::kScale]);
        s.system->DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                     static_cast<double>(ScaleDiv(r[column::kScale], r[column::kWidth], 100)) / 200,
                                     scale / 200, Hundredths(r[column::kAngle]), s.Image(80), 1);
        // Emitted before the column moves, so the sparks start where it was just drawn. Their
        // speed goes up to the column's own plus 100, and their heading strays from it by at most
        // 8 degrees.
        for (int i = 0; i < 2; ++i) {
            const int64_t x = r[PARTICLE_X] + SpellRandSigned(200);
            const int64_t y = r[PARTICLE_Y] + SpellRandSigned(200);
            const int speed = SpellRand(r[column::kSpeed]) + 100;
            const int speedDivisor = SpellRand(10) + 125;
            const int direction = SaturateInt(r[column::kDirection] + SpellRandSigned(800));
            const int directionStep = SpellRandSigned(100);
            const Spin spin = DrawSpin();
            const int scale = SpellRand(12 * r[column::kScale]) + 100;
            Glow(s, kGlowFirst, x, y, speed, speedDivisor, direction, directionStep, spin, scale, SpellRand(5) + 110);
        }
        ++r[PARTICLE_AGE];
        const double direction = Hundredths(r[column::kDirection]);
        r[PARTICLE_X] += PolarX(r[column::kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[column::kSpeed], direction);
        r[column::kSpeed] = ScaleDiv(r[column::kSpeed], r[column::kSpeedPercent], 100);
        r[column::kScale] = ScaleDiv(r[column::kScale], r[column::kScalePercent], 100);
        if (r[PARTICLE_AGE] >= 32 || r[PARTICLE_Y] >= 162000) r[PARTICLE_AGE] = 0;
    });
}

void Circle(CSpell& s, int y, double width, int frame) {
    // Uses whatever blend the caller has set. The turn follows the frame number, so circles drawn
    // in the same frame share one angle and come round every 30 frames.
    DrawTransformed(s, s.TargetX(), y, width, width / 3, Degrees(static_cast<double>(frame) * 12), 70);
}

int Animate(CSpell& s, int frame, const ChainLook& look) {
    // Image 80 is drawn by the light columns alone, so the look without ghosts does not load it.
    // The array is static because the span only points at it.
    static constexpr SpellFile kGhostImages[] = {{80, "Content/img1/Spell/CLine01_PU.png"}};
    const std::span<const SpellFile> ghostImages =
        look.ghostDraws > 0 ? std::span<const SpellFile>(kGhostImages) : std::span<const SpellFile>();
    if (!BeginFrame(s, frame, kHit, look.end, look.sound, kImages, ghostImages, SoundOrder::AfterImages))
        return s.FrameResult(frame);
    FootGlow(s, frame, 31, kGlowThirdHeights);
    if (frame == 8) SpawnSkullOrb(s, kSkullFirst, kSkullEnd);
    Skulls(s, look);
    UpdateMotes(s, look.mistFirst, kMistEnd, 31);
    // Other steps below test a literal 24 for the same moment, so moving kHit alone would shift
    // the centre and the reported hit but not the ghosts, columns, circles or flash.
    if (frame == kHit) {
        SpellInt* c = s.SpawnRecord(kCentreFirst, kCentreEnd);
        if (c) {
            c[PARTICLE_X] = int64_t{s.TargetX()} * 100;
            c[PARTICLE_Y] = (int64_t{s.TargetY()} - 200) * 100;
            c[centre::kAimX] = c[PARTICLE_X];
            c[centre::kAimY] = c[PARTICLE_Y];
            c[centre::kAimStep] = 24000;
            c[centre::kAimStepPercent] = 90;
            c[centre::kAimDirection] = -9000;
            c[centre::kLife] = 900;
            c[centre::kLifeStep] = -20;
            c[centre::kImage] = 50;
        }
    }
    Centres(s, look);
    Fogs(s);
    const int64_t t = int64_t{frame} - 24;
    const int x = s.TargetX(), y = s.TargetY();
    if (look.ghostDraws > 0) {
        if (frame >= 24 && frame <= 40 && frame % 2 == 0) SpawnGhosts(s, frame);
        Ghosts(s, look.ghostDraws);
        Columns(s, frame);
        if (frame >= 24) {
            // The value set here holds for all three circles and reaches 0 at t = 30, frame 54.
            // The first two widen where they are, to 3.68 and 2.1 by then, while the third keeps
            // its width and is moved up by the tween.
            SpellBlend(plat::kBlendAdd, 450 - 15 * t);
            Circle(s, y - 48, 2.33 + 0.045 * static_cast<double>(t), frame);
            Circle(s, y, 1.2 + 0.03 * static_cast<double>(t), frame);
            Circle(s, y - 48 - CGameSystem::Tween(800, 20, TWEEN_EASE_IN, 4.0, frame - 24), 1.25, frame);
        }
        if (frame >= 24 && frame <= 35) RisingGlows(s, 4, x, 240);
    } else if (frame >= 24) {
        SpellBlend(plat::kBlendAdd, 300 - 15 * t);
        s.system->DrawRotatedImageXY(x, y, 0.5, 0.5, -1.5707961, s.Image(60), 1);
        SpellBlend(plat::kBlendAdd, 300 - 10 * t);
        // This second ghost widens as it flattens: at t = 30 it is 2.0 by 0.18 and its additive
        // value is 0. The height is still 0.02 at the last frame, t = 40, and would turn negative
        // from t = 42 if the end were moved back.
        s.system->DrawRotatedImageXY(x, y, 0.5 + 0.05 * static_cast<double>(t), 0.66 - 0.016 * static_cast<double>(t),
                                     -1.5707961, s.Image(60), 1);
        SpellBlend(plat::kBlendAdd, 300 - 15 * t);
        Circle(s, y, 1.33 + 0.033 * static_cast<double>(t), frame);
        Circle(s, y - 48 - CGameSystem::Tween(800, 20, TWEEN_EASE_IN, 3.0, frame - 24), 1, frame);
        if (frame <= 35) RisingGlows(s, 4, x, 240);
    }
    if (frame >= look.wideGlowsFrom && frame <= look.wideGlowsTo) RisingGlows(s, look.wideGlows, x, -1);
    // Has to follow Skulls, Centres, Columns and RisingGlows, which all add glows; one made later
    // would wait a frame for its first update.
    s.UpdateGlowParticles(kGlowFirst, kGlowEnd, 33, 50);
    if (frame >= 24 && frame <= 33) FillScreen(*s.system, 0xFFFFFF, plat::kBlendAdd, 100 - 10 * (frame - 24));
    // Written on every drawn frame: 24 at frame 24, 1 at frame 47, then 0, so the request does not
    // linger.
    s.system->shakeRequest = frame >= 24 && frame <= 47 ? 48 - frame : 0;
    s.HitStop(frame, 26, 30, 50);
    return s.FrameResult(frame);
}

} // namespace character29chain

int AnimateChainStrike(CSpell& s, int frame) {
    return character29chain::Animate(s, frame, character29chain::k586);
}
int AnimateChainRepeat(CSpell& s, int frame) {
    return character29chain::Animate(s, frame, character29chain::k597);
}
int AnimateChainAilment(CSpell& s, int frame) {
    return character29chain::Animate(s, frame, character29chain::k587);
}

} // namespace character29
