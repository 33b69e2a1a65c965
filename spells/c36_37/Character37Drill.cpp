// 742: a drill of light falls onto the target, creeps while it bores in, throws off crescent slashes along its
// shaft and sparks to both sides, then passes through; bolts and a flickering glow burst from the target, flat glows
// and a white flash follow, with shake and a short hit stop.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c36_37/Character37.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

#include <cmath>

namespace character37 {

namespace drill37 {

// Each kind of record has its own index range because the slots mean different things in each. The
// ranges must stay apart, or one kind's update would read another kind's fields.
constexpr int kDrill = 1, kDrillEnd = 10;
constexpr int kCrescents = 10, kCrescentsEnd = 300;
constexpr int kBolts = 300, kBoltsEnd = 500;
constexpr int kGlows = 8000, kGlowsEnd = 10000;
constexpr int kGlowImage = 30;

// Drill and crescent records share the motion fields 1..5; the rest differ.
namespace drill {
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kDirectionFactor = 6, kSize = 7, kSizeFactor = 8,
              kAngle = 9, kAngleStep = 10, kAngleStepFactor = 11, kAlpha = 12, kAlphaStep = 13, kFading = 14;
}
namespace crescent {
// From slot 6 on the numbers differ from those of the drill, so code that holds both kinds of
// record has to qualify the names, as SpawnCrescent does with drill::kDirection.
constexpr int kSpeed = 3, kSpeedFactor = 4, kDirection = 5, kScaleX = 6, kScaleXFactor = 7, kScaleY = 8,
              kScaleYFactor = 9, kAngle = 10, kAngleStep = 11, kAngleStepFactor = 12, kAlpha = 13, kAlphaStep = 14;
}

// Reads the drill record without changing it. It must run after the drill has aged and moved,
// since place and size come from its current position and age. Large crescents need an age of at
// least 7, or the age term of their scale turns negative; Drill calls for them just at ages 7 to
// 14.
void SpawnCrescent(CSpell& s, const SpellInt* d, bool large) {
    using namespace crescent;
    SpellInt* r = s.SpawnRecord(kCrescents, kCrescentsEnd);
    if (!r) return;
    // One random value sets both height and size, which gives the swarm a cone shape. A small
    // crescent with spread 0 sits 160 pixels below the drill's position with scale 330; with
    // spread 30000 it sits 140 pixels above it with scale 1830.
    const int64_t spread = SpellRand(32000);
    r[PARTICLE_X] = d[PARTICLE_X];
    r[PARTICLE_Y] = d[PARTICLE_Y] + 16000 - (large ? spread / 10 : spread);
    r[kSpeed] = 800 + SpellRand(800);
    r[kSpeedFactor] = 95;
    r[kDirection] = d[drill::kDirection];
    // A large crescent grows with the drill's age: with spread 0 its scale is 200 at age 7 and
    // 4820 at age 14. Dividing spread by 10 for the height keeps it near the lower end of the
    // shaft.
    r[kScaleX] = large ? 2 * (spread / 30 + (d[PARTICLE_AGE] - 7) * 330 + 100) : 330 + spread / 20;
    r[kScaleXFactor] = 110 + SpellRand(5);
    r[kScaleY] = r[kScaleX] / 3;
    r[kScaleYFactor] = r[kScaleXFactor];
    r[kAngle] = SpellRand(35999);
    r[kAngleStep] = 800 + SpellRand(800);
    r[kAngleStepFactor] = 100;
    r[kAlpha] = 500;
    // The division is in integers, so -50 / 3 is -16. From 500, a step of -25 ends the crescent on
    // its 21st update, -16 on the 32nd and -50 on the 11th.
    r[kAlphaStep] = large ? -25 : SpellRand(2) == 0 ? -50 / 3 : -50;
}

void Crescents(CSpell& s) {
    using namespace crescent;
    CGameSystem& sys = *s.system;
    s.ForEachLive(kCrescents, kCrescentsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys.DrawTransformedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                 static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000,
                                 Hundredths(r[kAngle]), s.Image(22));
        r[PARTICLE_AGE] += 1;
        const double dir = Hundredths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], dir);
        r[PARTICLE_Y] += PolarY(r[kSpeed], dir);
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
        r[kScaleY] = ScaleDiv(r[kScaleY], r[kScaleYFactor], 100);
        r[kAngle] += r[kAngleStep];
        r[kAngleStep] = ScaleDiv(r[kAngleStep], r[kAngleStepFactor], 100);
        r[kAlpha] += r[kAlphaStep];
        // Age 0 marks the record as no longer live and frees its slot. The test is for less than
        // 0, so a crescent that lands exactly on 0 stays for one more update.
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

// The sprays of the drill by its age before this frame's move.
void Sprays(CSpell& s, const SpellInt* d, int64_t tx, int64_t ty) {
    using namespace drill;
    const int64_t age = d[PARTICLE_AGE];
    const int64_t x = d[PARTICLE_X], y = d[PARTICLE_Y];
    const int dir = SaturateInt(d[kDirection]);
    // These glows start around the moving drill, up to 24 pixels to the side and 96 along the
    // shaft, and travel the way the drill does. They take over its current alpha.
    if (age > 1)
        for (int i = 0; i < 10; ++i)
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = x + SpellRandSigned(2400),
                       .y = y + SpellRandSigned(9600),
                       .speed = 200 + SpellRand(2000),
                       .speedDivisor = 120 + SpellRand(10),
                       .direction = dir,
                       .directionStep = SpellRandSigned(200),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(800),
                       .scaleDivisor = 110 + SpellRand(5),
                       .alpha = SaturateInt(d[kAlpha]),
                       .alphaStep = 0,
                       .image = kGlowImage});
    // Sparks leave the target, not the drill, at right angles to the shaft. With the drill heading
    // down at 9000, the sides give 0 and 18000, right and left, each varied by up to 16 degrees.
    if (age >= 4 && age <= 13)
        for (int side : {-9000, 9000})
            for (int i = 0; i < 10; ++i)
                SpawnGlow(s, kGlows, kGlowsEnd,
                          {.x = tx,
                           .y = ty,
                           .speed = 2000 + SpellRand(10000),
                           .speedDivisor = 120 + SpellRand(10),
                           .direction = SaturateInt(int64_t{dir} + side + SpellRandSigned(1600)),
                           .directionStep = SpellRandSigned(200),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 500 + SpellRand(4000),
                           .scaleDivisor = 125 + SpellRand(5),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = kGlowImage});
    if (age >= 4 && age <= 13)
        for (int i = 0; i < 10; ++i)
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = tx,
                       .y = ty,
                       .speed = 500 + SpellRand(10000),
                       .speedDivisor = 125 + SpellRand(10),
                       .direction = SpellRandSigned(35999),
                       .directionStep = SpellRandSigned(200),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(2000),
                       .scaleDivisor = 115 + SpellRand(5),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = kGlowImage});
    // The equality test makes this a single burst of 50 glows, thrown from the drill's own
    // position within 45 degrees of its heading as it passes through.
    if (age == 14)
        for (int i = 0; i < 50; ++i)
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = x + SpellRandSigned(2400),
                       .y = y + SpellRandSigned(2400),
                       .speed = 500 + SpellRand(20000),
                       .speedDivisor = 125 + SpellRand(10),
                       .direction = SaturateInt(int64_t{dir} + SpellRandSigned(4500)),
                       .directionStep = SpellRandSigned(200),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 500 + SpellRand(3000),
                       .scaleDivisor = 120 + SpellRand(5),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = kGlowImage});
}

// Draws first and moves afterwards, so the picture shows the position reached in the previous
// update. The angle of 9000 gives the image a quarter turn, in line with the downward heading.
void Drill(CSpell& s, SpellInt* d, int64_t tx, int64_t ty) {
    using namespace drill;
    CGameSystem& sys = *s.system;
    const int x = SpellPixels(d[PARTICLE_X]), y = SpellPixels(d[PARTICLE_Y]);
    const double size = static_cast<double>(d[kSize]);
    const double angle = Hundredths(d[kAngle]);
    SpellBlend(plat::kBlendAdd, d[kAlpha]);
    sys.DrawRotatedImageXY(x, y, size / 330, size / 330 / 3, angle, s.Image(21), 1);
    sys.DrawRotatedImage(x, y, size / 1000, angle, s.Image(20), 1, 0, 1);
    SpellBlend(plat::kBlendNone, 255);
    // Sprays sees the age before the increment, while the tests further down use the age after it.
    // Age 13 there and age 14 here are therefore the same frame; moving this call would shift all
    // its time windows by one.
    Sprays(s, d, tx, ty);
    d[PARTICLE_AGE] += 1;
    const int64_t age = d[PARTICLE_AGE];
    // It creeps at a tenth of its speed while it bores in.
    const double step = age >= 8 && age <= 13 ? static_cast<double>(d[kSpeed]) / 10 : static_cast<double>(d[kSpeed]);
    const double dir = Hundredths(d[kDirection]);
    // The truncation keeps the fall straight: the cosine of 90 degrees comes out as a tiny number
    // rather than 0, and times 16000 it still truncates to 0. At full speed y grows by 160 pixels
    // per update; over the six updates at ages 8 to 13 it grows by 16 each, 96 in all.
    d[PARTICLE_X] += TruncSaturate(step * std::cos(dir));
    d[PARTICLE_Y] += TruncSaturate(step * std::sin(dir));
    d[kSpeed] = ScaleDiv(d[kSpeed], d[kSpeedFactor], 100);
    d[kDirection] = ScaleDiv(d[kDirection], d[kDirectionFactor], 100);
    d[kSize] = ScaleDiv(d[kSize], d[kSizeFactor], 100);
    d[kAngle] += d[kAngleStep];
    d[kAngleStep] = ScaleDiv(d[kAngleStep], d[kAngleStepFactor], 100);
    if (d[kFading] == 0)
        d[kAlpha] += d[kAlphaStep];
    else
        d[kAlpha] -= d[kAlphaStep];
    // The return matters: a drill that has just ended must not throw further crescents.
    if (d[kAlpha] < 0) {
        d[PARTICLE_AGE] = 0;
        return;
    }
    if (age == 45) {
        d[kFading] = 1;
        d[kAlpha] = 255;
    }
    if (age > 1)
        for (int i = 0; i < 10; ++i)
            SpawnCrescent(s, d, false);
    if (age >= 7 && age <= 14)
        for (int i = 0; i < 4; ++i)
            SpawnCrescent(s, d, true);
}

void Draw(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    s.DrawScreenDim(f, 46, 210);
    if (f == 1)
        LoadFiles(s, 742,
                  {{20, "Content/img1/Spell/Drill01_BL.png"},
                   {21, "Content/img1/Spell/Blur01_CY.png"},
                   {22, "Content/img1/Spell/SlashMoon01_CY.png"},
                   {30, "Content/img1/Spell/Blur01_PU.png"},
                   {31, "Content/img1/Spell/Spark01_CY.png"},
                   {32, "Content/img1/Spell/Spark02_WH.png"},
                   {40, "Content/img1/Spell/LightningBlur01_CY.png"},
                   {41, "Content/img1/Spell/Lightning01A_BL.png"},
                   {42, "Content/img1/Spell/Lightning01B_BL.png"},
                   {43, "Content/img1/Spell/Lightning01C_BL.png"},
                   {44, "Content/img1/Spell/Lightning01D_BL.png"}});
    const int tx = s.TargetCenterX(), ty = s.TargetCenterY();
    const int64_t tx100 = int64_t{tx} * 100, ty100 = int64_t{ty} * 100;
    // The value is drawn on every frame, though it is used just on frames 14 to 24. Moving it into
    // the branch would change how many random steps the spell takes.
    const double flicker = 6 * CGameSystem::RandomStep(1.0, 0.01);
    plat::SetDrawBright(255, 255, 255);
    if (f >= 14 && f <= 24) {
        SpellBlend(plat::kBlendAdd, 255);
        sys.DrawRotatedImageXY(tx, ty, flicker, flicker, 0, s.Image(21), 1);
    }
    // Frame 24 belongs to both blocks, so the last flicker overlaps the flat glows. These start at
    // 300 and lose 30 per frame, reaching 0 at frame 34.
    if (f >= 24) {
        SpellBlend(plat::kBlendAdd, 300 - 30 * (f - 24));
        sys.DrawRotatedImageXY(tx, ty, 6.0, 1.6, 0, s.Image(21), 1);
        sys.DrawRotatedImageXY(tx, ty, 2.0, 0.8, 0, s.Image(21), 1);
    }
    SpellBlend(plat::kBlendNone, 255);
    // Runs before the drill, so crescents lie beneath it, and those the drill spawns later in this
    // frame are first drawn on the next one.
    Crescents(s);
    if (f == 8)
        if (SpellInt* d = s.SpawnRecord(kDrill, kDrillEnd)) {
            using namespace drill;
            // Screen y grows downward, so 270 degrees points up and the drill starts 1200 pixels
            // above the target's centre. Its heading of 9000 then leads it straight down through
            // that centre.
            const double start = Hundredths(27000);
            d[PARTICLE_X] = tx100 + PolarX(120000, start);
            d[PARTICLE_Y] = ty100 + PolarY(120000, start);
            d[kSpeed] = 16000;
            d[kSpeedFactor] = 100;
            d[kDirection] = 9000;
            d[kDirectionFactor] = 100;
            d[kSize] = 1200;
            d[kSizeFactor] = 100;
            d[kAngle] = 9000;
            d[kAngleStep] = 0;
            d[kAngleStepFactor] = 100;
            d[kAlpha] = 255;
            d[kAlphaStep] = 0;
            d[kFading] = 0;
        }
    s.ForEachLive(kDrill, kDrillEnd, SPELL_PARTICLE_INTS, [&](SpellInt* d) { Drill(s, d, tx100, ty100); });
    if (f >= 14 && f <= 24)
        for (int i = 0; i < 2; ++i)
            SpawnBoltAround(s, kBolts, kBoltsEnd, tx100, ty100, 2700, 40);
    UpdateBolts(s, kBolts, kBoltsEnd, f,
                {.glowFirst = kGlows,
                 .glowEnd = kGlowsEnd,
                 .along = 1,
                 .alongStep = -100,
                 .alongAges = 4,
                 .alongImage = kGlowImage,
                 .spray = 3,
                 .sprayAges = 4,
                 .sprayImage = kGlowImage,
                 .sprayEvenFrames = false,
                 .sprayDiv = 3,
                 .sprayRandDiv = 1});
    // Comes after the drill and the bolts because both put glows into this range; run earlier, it
    // would show them one frame late.
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 20, 50);
    // The flash falls from 60 at frame 22 to 4 at frame 29. One frame more would make it negative,
    // so the window and the slope have to be changed together.
    if (f >= 22 && f <= 29) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, 60 - 8 * (f - 22));
    // The shake holds at 20 while the drill bores, doubles to 40 at frame 22 and loses 4 per frame
    // until it is 0 at frame 32.
    sys.shakeRequest = f >= 14 && f <= 21 ? 20 : f >= 22 && f <= 31 ? 4 * (32 - f) : 0;
    s.HitStop(f, 15, 19, 67);
}

} // namespace drill37

int AnimateDrill(CSpell& spell, int frame) {
    // The timing is set before the test for a system, so it is in place even when nothing can be
    // drawn. The end frame of 46 is repeated in the DrawScreenDim call and should change with it.
    spell.hitFrame = 15;
    spell.endFrame = 46;
    if (spell.system) drill37::Draw(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character37
