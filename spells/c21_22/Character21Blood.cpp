// Spells 430 and 431: blood-red light. 430 turns an emblem under the target while light lines fall, wave rings spin
// and blood splats spread; 431 opens a light above the target, lets three slashes fall through it and sprays
// splashes, blood and rising orbs.
#include "spells/c21_22/Character21.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/c21_22/Character21Parts.h"
#include "spells/effects/rings/WaveRings.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character21 {

namespace character21_blood {

// Each entry pairs a slot number with a path. The drawing code asks for images by slot, so
// renumbering one also means changing the matching argument below: 5 and 6 in DrawEmblem, 10 in
// SpawnFallingLine, 11 for the splats, 20 and 21 for the rings, 0 for the glows.
constexpr SpellFile kEmblemImages[] = {
    {0, "Content/img1/Spell/Blur01_RE.png"},
    {1, "Content/img1/Spell/Spark01_RE.png"},
    {2, "Content/img1/Spell/Spark02_WH.png"},
    {5, "Content/img1/Spell/Blur01_PU.png"},
    {6, "Content/img1/Spell/Mandara_24Omberly_01_RE.png"},
    {10, "Content/img1/Spell/CLine01_RE.png"},
    {11, "Content/img1/Spell/Blood01_RE.png"},
    {20, "Content/img1/Spell/Wave02_RE.png"},
    {21, "Content/img1/Spell/Wave01B_RE.png"},
};
constexpr SpellFile kEmblemSounds[] = {{0, "Content/se1/Spell/charge004_1.mp3"},
                                       {1, "Content/se1/Spell/blast003_1.mp3"},
                                       {2, "Content/se1/Spell/blast002.mp3"}};
// The slots are unrelated to those of kEmblemImages: 2 is the blur under the light point here, and
// blood sits in 22 instead of 11. Slots 20 and 21 must stay adjacent because UpdateSplashes picks
// between them by adding an offset to 20.
constexpr SpellFile kSlashImages[] = {
    {1, "Content/img1/Spell/Blur01_PI.png"},    {2, "Content/img1/Spell/Blur01_RE.png"},
    {3, "Content/img1/Spell/SRing01B_PH.png"},  {4, "Content/img1/Spell/CLine01_RE.png"},
    {20, "Content/img1/Spell/Splash01_RE.png"}, {21, "Content/img1/Spell/Splash02_RE.png"},
    {22, "Content/img1/Spell/Blood01_RE.png"},  {30, "Content/img1/Spell/CLine02_RE.png"},
    {31, "Content/img1/Spell/CLine02_PI.png"},  {32, "Content/img1/Spell/Blur01_RE.png"},
    {40, "Content/img1/Spell/Blur01_PU.png"},   {41, "Content/img1/Spell/Spark01_PU.png"},
    {42, "Content/img1/Spell/Spark02_WH.png"},  {50, "Content/img1/Spell/Blur01_PU.png"},
    {51, "Content/img1/Spell/CLight01_PU.png"},
};
constexpr SpellFile kSlashSounds[] = {{0, "Content/se1/Spell/charge004_1.mp3"},
                                      {1, "Content/se1/Spell/slash002_1.mp3"},
                                      {2, "Content/se1/Spell/blast002.mp3"}};

constexpr uint32_t kViolet = 0x8000FF;

// ---- Splats (the glow layout with angles in tenths of a degree and a scale in 1/800): they never move; the
// scale factor sits in the divisor field of a blood splat and eases from 110 down to 100.
void SpawnBloodSplat(CSpell& spell, int first, int end, int64_t x, int64_t y) {
    // With no record to be had, the splat is simply left out. Record positions are hundredths of a
    // pixel, so callers pass 100 times a screen coordinate.
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[glow::kSpeed] = 0;
    r[glow::kSpeedDivisor] = 115 + SpellRand(15);
    r[glow::kDirection] = SpellRandSigned(3599);
    r[glow::kRotation] = SpellRandSigned(3599);
    r[glow::kScale] = 120 + SpellRand(720);
    r[glow::kRotationStep] = 0;
    // AdvanceSplat multiplies by 110, 108, 106, 104 and 102 percent in turn and then stays at 100,
    // so a splat swells by about a third over five updates and then holds its size.
    r[glow::kScaleDivisor] = 110;
    r[glow::kDirectionStep] = 0;
    // At the slowest fade, 300 with a step of -30, alpha drops below zero on the eleventh update.
    r[glow::kAlpha] = 300 + SpellRand(300);
    r[glow::kAlphaStep] = -30 - SpellRand(6);
}

// The motion shared by splats and splashes; `grow` applies the scale factor, else the scale divisor less 3.
void AdvanceSplat(SpellInt* r, bool grow) {
    // The age must rise before the size test further down. A record is released by setting its age
    // to 0, and an increment after that would bring it back to life.
    r[PARTICLE_AGE] += 1;
    const double a = Tenths(r[glow::kDirection]);
    r[PARTICLE_X] += PolarX(r[glow::kSpeed], a);
    r[PARTICLE_Y] += PolarY(r[glow::kSpeed], a);
    // The divisor is a percentage, so 115 leaves about 87 percent of the speed after each update.
    // A speed of 0 stays 0, whatever the divisor or direction.
    r[glow::kSpeed] = ScaleDiv(r[glow::kSpeed], 100, r[glow::kSpeedDivisor]);
    r[glow::kDirection] += r[glow::kDirectionStep];
    if (grow) {
        r[glow::kScale] = ScaleDiv(r[glow::kScale], r[glow::kScaleDivisor], 100);
    } else {
        // A divisor under 100 enlarges. With the 94 that splashes use, 300 becomes about 319 and
        // then 316, so growth wins over the fixed loss of 3. Below a scale of roughly 47 the loss
        // would win and the record would shrink away.
        r[glow::kScale] = ScaleDiv(r[glow::kScale], 100, r[glow::kScaleDivisor]);
        r[glow::kScale] -= 3;
    }
    if (r[glow::kScale] < 10) r[PARTICLE_AGE] = 0;
    r[glow::kRotation] += r[glow::kRotationStep];
    // Steps of 2 from 110 land exactly on 100, where the factor becomes neutral. An odd starting
    // value would end at 99 and make the splat shrink slowly.
    if (grow && r[glow::kScaleDivisor] > 100) r[glow::kScaleDivisor] -= 2;
    // Alpha may run below zero. Clearing the step then freezes it there, so it doesn't keep
    // falling. Because such records aren't released, a range needs room for each splat of a whole
    // cast: 68 of 200 in spell 430, 32 of 100 in spell 431.
    r[glow::kAlpha] += r[glow::kAlphaStep];
    // A faded splat stays allocated, drawing nothing.
    if (r[glow::kAlpha] < 0) r[glow::kAlphaStep] = 0;
}

// Blood splats: flattened to a third (430) or round (431).
void UpdateBloodSplats(CSpell& spell, int first, int end, int image, bool flat) {
    CGameSystem& sys = *spell.system;
    // Each record is drawn with its current values and advanced afterwards, so a new splat appears
    // once exactly as it was spawned.
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[glow::kAlpha]);
        const double scale = static_cast<double>(r[glow::kScale]) / 800;
        const double angle = Tenths(r[glow::kRotation]);
        if (flat)
            sys.DrawTransformedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), scale, scale / 3, angle,
                                     spell.Image(image));
        else
            DrawRotatedAt(spell, r, scale, angle, image);
        AdvanceSplat(r, true);
    });
    // Puts the blend state back to none at full opacity, so that later drawing doesn't inherit the
    // alpha of the last splat.
    SpellBlend(plat::kBlendNone, 255);
}

// ---- Spell 430.
constexpr int kLineFirst = 0, kLineEnd = 500;
// The ranges divide one set of records and must not overlap, since every updater reads the
// integers of a record by its own layout. One range ends on the index where the next begins.
constexpr int kWaveFirst = 500, kWaveEnd = 1000;
constexpr int kSplatFirst = 1000, kSplatEnd = 1200;
constexpr int kGlowFirst = 6000, kGlowEnd = 10000;

// Draws three layers straight from the frame number, with no record behind them. Heights are a
// third of the widths, so the circles look as if they lie on the ground, and the last layer turns
// the other way at twice the pace.
void DrawEmblem(CSpell& spell, int f) {
    CGameSystem& sys = *spell.system;
    // Alpha climbs to 290 at frame 29, continues from 255 at frame 30 and falls by 8 a frame to 15
    // at frame 60, the spell's last frame. A longer spell needs a gentler slope.
    const int64_t alpha = f <= 29 ? 10 * int64_t{f} : 495 - 8 * int64_t{f};
    const int x = spell.TargetX(), y = spell.TargetY();
    const double grow = 0.01 * f;
    SpellBlend(plat::kBlendAdd, alpha);
    sys.DrawTransformedImage(x, y, 6 + grow, (6 + grow) / 3, Degrees(-4.0 * f), spell.Image(5));
    sys.DrawTransformedImage(x, y, 1 + grow, (1 + grow) / 3, Degrees(-4.0 * f), spell.Image(6));
    sys.BeginScreenBlend();
    // The alpha is set again inside the screen-blend pair, so this layer doesn't depend on the
    // blend state BeginScreenBlend leaves behind.
    SpellBlend(plat::kBlendAdd, alpha);
    sys.DrawTransformedImage(x, y, 2 + grow, (2 + grow) / 3, Degrees(8.0 * f), spell.Image(6));
    sys.EndScreenBlend();
}

// Lines start 270 pixels above the top of the screen and head straight down. The sideways spread
// widens with the frame, from 105 pixels at frame 1 to 280 at frame 36.
void SpawnFallingLine(CSpell& spell, int f) {
    SpellInt* r = spell.SpawnRecord(kLineFirst, kLineEnd);
    if (!r) return;
    r[PARTICLE_X] = 100 * int64_t{spell.TargetX() + SpellRandSigned(5 * f + 100)};
    r[PARTICLE_Y] = -27000;
    const int speed = 6000 + SpellRand(24000);
    const int factor = 100 + SpellRand(4);
    r[trail::kSpeed] = speed;
    r[trail::kSpeedFactor] = factor;
    r[trail::kDirection] = 9000;
    r[trail::kDirectionStep] = 0;
    // Size is derived from speed, and both get the same factor, so fast lines are also big ones:
    // 6000 gives 30 and 30000 gives 150.
    r[trail::kSize] = speed / 200;
    r[trail::kSizeFactor] = factor;
    r[trail::kRotation] = 9000;
    r[trail::kRotationStep] = 0;
    r[trail::kAlpha] = 255;
    r[trail::kImage] = 10;
    r[trail::kStretch] = 100 + SpellRand(300);
    r[trail::kChildImage] = 0;
}

// Places five rings on one shared random centre and sends eight glows up from around it, within
// about two degrees of vertical. The centre strays further as the spell goes on: the bounds are 96
// by 62 pixels at frame 2 and 400 by 100 at frame 40.
void SpawnWaves(CSpell& spell, int f) {
    const int64_t cx = 100 * int64_t{spell.TargetX() + SpellRandSigned(8 * f + 80)};
    const int64_t cy = 100 * int64_t{spell.TargetY()} + SpellRandSigned(100 * f + 6000);
    for (int i = 0; i < 5; ++i)
        waverings::SpawnRing(spell, kWaveFirst, kWaveEnd, cx, cy,
                             {.speedBound = 1200,
                              .speedUnit = 1,
                              .widthBase = 50,
                              .widthSpread = int64_t{2} * f + 100,
                              .factorSpread = 5,
                              .decrementBase = 20,
                              .decrementSpread = 25});
    for (int i = 0; i < 8; ++i)
        SpawnGlow(spell, kGlowFirst, kGlowEnd,
                  {.x = cx + SpellRandSigned(2400),
                   .y = cy + SpellRandSigned(1200),
                   .speed = 100 + SpellRand(6400),
                   .speedDivisor = 115 + SpellRand(10),
                   .direction = SpellRandSigned(200) - 9000,
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = 100 + SpellRand(2400),
                   .scaleDivisor = 115 + SpellRand(10),
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 0});
}

void UpdateWaves(CSpell& spell) {
    waverings::UpdateRings(spell, kWaveFirst, kWaveEnd,
                           {.innerImage = 21,
                            .outerImage = 20,
                            .count = 2,
                            .glowFirst = kGlowFirst,
                            .scalePerAge = 10,
                            .scaleBase = 240,
                            .glowImage = 0});
    SpellBlend(plat::kBlendNone, 255);
}

// Each effect spawns before its updater runs, so new records show in the same frame. The call
// order is also the layering: emblem at the back, then lines, rings, splats and glows, with the
// violet fill over them.
void DrawEmblemFrame(CSpell& spell, int f) {
    CGameSystem& sys = *spell.system;
    spell.DrawScreenDim(f, 60, 220);
    // Loading has to come before the first PlaySound and before DrawEmblem asks for its images. It
    // hangs on frame 1 alone, so a run that skipped that frame would have no files loaded by this
    // spell.
    if (f == 1) {
        LoadSpellFiles(spell, kEmblemImages, kEmblemSounds, kFullPaths, kFullPaths);
        spell.PlaySound(0);
        spell.PlaySound(1);
    }
    if (f == 12) spell.PlaySound(2);
    DrawEmblem(spell, f);
    if (f >= 1 && f <= 36)
        for (int i = 0; i < 2; ++i)
            SpawnFallingLine(spell, f);
    UpdateFlyers(spell, kLineFirst, kLineEnd, {false, 200, 200, 0, 1});
    if (f >= 2 && f <= 40 && f % 2 == 0) SpawnWaves(spell, f);
    UpdateWaves(spell);
    if (f >= 6 && f <= 39)
        for (int i = 0; i < 2; ++i) {
            // The area widens with the frame but keeps a 3 to 1 shape that matches the flattened
            // splats: 234 by 78 pixels at frame 6, 531 by 177 at frame 39.
            const int64_t x = 100 * int64_t{spell.TargetX()} + SpellRandSigned(900 * f + 18000);
            const int64_t y = 100 * int64_t{spell.TargetY()} + SpellRandSigned(300 * f + 6000);
            SpawnBloodSplat(spell, kSplatFirst, kSplatEnd, x, y);
        }
    UpdateBloodSplats(spell, kSplatFirst, kSplatEnd, 11, true);
    if (f >= 1 && f <= 32)
        for (int i = 0; i < 5; ++i)
            SpawnScreenGlow(spell, kGlowFirst, kGlowEnd, 0, 54000);
    // Rings' glows and screen glows share this range, so one update after both have spawned moves
    // and draws them all.
    spell.UpdateGlowParticles(kGlowFirst, kGlowEnd, 50, 50);
    // The fill starts on the hit frame with alpha 120 and loses 12 a frame, leaving 12 at frame
    // 33.
    if (f >= 24 && f <= 33) FillScreen(sys, kViolet, plat::kBlendAdd, 120 - 12 * (f - 24));
    // The shake builds by integer halves to 17 at frame 35. The next line takes over at frame 36
    // with 10 and counts down to 1 at frame 45; after that the request is left untouched.
    if (f >= 1 && f <= 35) sys.shakeRequest = f / 2;
    if (f >= 36 && f <= 45) sys.shakeRequest = 46 - f;
    spell.HitStop(f, 24, 27, 67);
}

// ---- Spell 431.
constexpr int kPointFirst = 0, kPointEnd = 100;
constexpr int kSlashFirst = 100, kSlashEnd = 200;
constexpr int kTraceFirst = 200, kTraceEnd = 1000;
constexpr int kSplashFirst = 1000, kSplashEnd = 1100;
constexpr int kBloodFirst = 1100, kBloodEnd = 1200;
constexpr int kOrbFirst = 1200, kOrbEnd = 1300;
constexpr int kBurstFirst = 6000, kBurstEnd = 8000;
// The light point, the slashes and the orbs all put their sparks here, so the range is updated
// once, after those three have run.
constexpr int kSparkFirst = 8000, kSparkEnd = 10000;

// Light point: 3 angle A, 4 length L. Slash: 3 speed, 4 speed factor, 5 direction, 7 length, 8 width, 9 length
// factor, 10 width factor, 11 alpha. Trace (a slash's afterimage): 4 length, 5 width, 9 direction, 10 alpha.
constexpr int kPointAngle = 3, kPointLength = 4;
constexpr int kSlashSpeed = 3, kSlashSpeedFactor = 4, kSlashDirection = 5, kSlashLength = 7, kSlashWidth = 8,
              kSlashLengthFactor = 9, kSlashWidthFactor = 10, kSlashAlpha = 11;
constexpr int kTraceLength = 4, kTraceWidth = 5, kTraceDirection = 9, kTraceAlpha = 10;
// Orb: 3 rise speed, 4 size, 5 angle (tenths of a degree), 6 speed factor, 7 size factor.
constexpr int kOrbRise = 3, kOrbSize = 4, kOrbAngle = 5, kOrbRiseFactor = 6, kOrbSizeFactor = 7;

// Everything is measured from the point's angle and length. With 9000 (straight down) and 6000,
// the three slashes sit 60 pixels apart and start 1200 pixels above the point. Speed begins at 300
// pixels a frame and decays, so they reach the point on their sixth update.
void SpawnSlashes(CSpell& spell, const SpellInt* point) {
    const int64_t length = point[kPointLength];
    const double across = Hundredths(static_cast<double>(point[kPointAngle]) + 9000);
    const double back = Hundredths(static_cast<double>(point[kPointAngle]) + 18000);
    for (int j = 0; j < 3; ++j) {
        SpellInt* r = spell.SpawnRecord(kSlashFirst, kSlashEnd);
        if (!r) return;
        const int64_t offset = j * length - length;
        r[PARTICLE_X] = point[PARTICLE_X] + PolarX(offset, across) + PolarX(20 * length, back);
        r[PARTICLE_Y] = point[PARTICLE_Y] + PolarY(offset, across) + PolarY(20 * length, back);
        r[kSlashSpeed] = 5 * length;
        r[kSlashSpeedFactor] = 85;
        r[kSlashDirection] = point[kPointAngle];
        // The division comes first, so the length is cut to a multiple of ten before it is scaled:
        // 6000 gives 7200, drawn at scale 7.2.
        r[kSlashLength] = length / 10 * 12;
        r[kSlashWidth] = length / 2;
        r[kSlashLengthFactor] = 97;
        r[kSlashWidthFactor] = 95;
        // Nearly invisible at the start; UpdateSlashes adds 35 per update, so a slash brightens as
        // it falls.
        r[kSlashAlpha] = 1;
    }
}

// Runs the whole spell from the age of a single record: a glow with a closing ring up to age 9, a
// fading spark afterwards, with slashes, burst and sparks released at fixed ages. Age grows by one
// per update, so each equality test fires once.
void UpdateLightPoint(CSpell& spell) {
    spell.ForEachLive(kPointFirst, kPointEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        r[PARTICLE_AGE] += 1;
        const int64_t age = r[PARTICLE_AGE];
        const int64_t x = r[PARTICLE_X], y = r[PARTICLE_Y], length = r[kPointLength];
        if (age <= 9) {
            SpellBlend(plat::kBlendAdd, 50 * age);
            DrawRotated(spell, SpellPixels(x), SpellPixels(y), 1.0, 0, 1);
            DrawRotated(spell, SpellPixels(x), SpellPixels(y), 0.5, 0, 1);
            // The ring closes in while it fades: alpha 600 at scale 6.4 for age 2, alpha 0 at
            // scale 1.0 for age 5. From age 6 the scale is negative, but by then so is the alpha.
            // Change the two slopes together.
            SpellBlend(plat::kBlendAdd, 1000 - 200 * age);
            DrawRotated(spell, SpellPixels(x), SpellPixels(y), 10 - 1.8 * static_cast<double>(age), 0, 3);
        } else {
            // Alpha starts at 300 for age 10 and reaches 0 at age 25, while the spark widens from
            // scale 3 to 4.5.
            SpellBlend(plat::kBlendAdd, 300 - 20 * (age - 10));
            DrawRotated(spell, SpellPixels(x), SpellPixels(y), 3 + 0.1 * static_cast<double>(age - 10), 0, 2);
            DrawRotated(spell, SpellPixels(x), SpellPixels(y), 0.5, 0, 1);
        }
        SpellBlend(plat::kBlendNone, 255);
        if (age == 2) SpawnSlashes(spell, r);
        // The burst's proportions follow the length too. For 6000 the divisions give 181, 24,
        // 1200, 22, 15, 9 and 6; remainders are dropped, so a very short length would turn the
        // last ones into 0.
        if (age == 5)
            spell.SpawnBurst(kBurstFirst, kBurstEnd, SaturateInt(x), SaturateInt(y), SaturateInt(length / 33),
                             SaturateInt(length / 250), SaturateInt(length / 5), SaturateInt(length / 266),
                             SaturateInt(length / 400), SaturateInt(length / 666), SaturateInt(length / 1000), 420, -30,
                             560, -30, 30);
        if (age >= 4 && age <= 9)
            for (int i = 0; i < 8; ++i)
                SpawnGlow(spell, kSparkFirst, kSparkEnd,
                          {.x = x + SpellRandSigned(2000),
                           .y = y + SpellRandSigned(2000),
                           .speed = 500 + SpellRand(4500),
                           .speedDivisor = 115 + SpellRand(15),
                           .direction = SpellRand(35999),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = 100 + SpellRand(400),
                           .scale = 50 + SpellRand(1500),
                           .scaleDivisor = 112 + SpellRand(8),
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = 40});
    });
}

// Moves each slash and leaves traces and sparks in other ranges than the one being walked. The
// traces are handled in a second pass, so those spawned here are drawn in the same frame.
void UpdateSlashes(CSpell& spell) {
    spell.ForEachLive(kSlashFirst, kSlashEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kSlashAlpha]);
        const double a = Hundredths(r[kSlashDirection]);
        DrawRotatedXYAt(spell, r, static_cast<double>(r[kSlashLength]) / 1000,
                        static_cast<double>(r[kSlashWidth]) / 1000, a, 4);
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_X] += PolarX(r[kSlashSpeed], a);
        r[PARTICLE_Y] += PolarY(r[kSlashSpeed], a);
        r[kSlashSpeed] = ScaleDiv(r[kSlashSpeed], r[kSlashSpeedFactor], 100);
        // The factor itself falls, so braking gets stronger: 85 percent, then 84, then 83. Length
        // and width shrink by the same scheme, length faster because its factor loses 3 a time.
        r[kSlashSpeedFactor] -= 1;
        r[kSlashLength] = ScaleDiv(r[kSlashLength], r[kSlashLengthFactor], 100);
        r[kSlashWidth] = ScaleDiv(r[kSlashWidth], r[kSlashWidthFactor], 100);
        r[kSlashLengthFactor] -= 3;
        r[kSlashWidthFactor] -= 1;
        r[kSlashAlpha] += 35;
        // The return ends the step for this slash only. An older slash still moves and shrinks but
        // sheds nothing more.
        if (r[PARTICLE_AGE] > 20) return;
        // Two identical traces are laid on top of each other. Each is drawn at half its alpha, so
        // additively the pair adds up to about the full value.
        for (int i = 0; i < 2; ++i) {
            SpellInt* t = spell.SpawnRecord(kTraceFirst, kTraceEnd);
            if (!t) break;
            t[PARTICLE_X] = r[PARTICLE_X];
            t[PARTICLE_Y] = r[PARTICLE_Y];
            t[kTraceLength] = r[kSlashLength];
            t[kTraceWidth] = r[kSlashWidth];
            t[kTraceDirection] = r[kSlashDirection];
            t[kTraceAlpha] = CGameSystem::Min(r[kSlashAlpha].Get(), 320);
        }
        // Sparks thin out with age: 9 at age 2, 1 at age 19 and none at age 20. The age limit
        // above keeps the count from going negative.
        const int64_t count = 10 - r[PARTICLE_AGE] / 2;
        for (int64_t i = 0; i < count; ++i)
            SpawnGlow(spell, kSparkFirst, kSparkEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(1000),
                       .y = r[PARTICLE_Y] + SpellRandSigned(4000),
                       .speed = 100 + SpellRand(3200),
                       .speedDivisor = 110 + SpellRand(15),
                       .direction = SaturateInt(r[kSlashDirection] + SpellRand(1000)),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 160 + SpellRand(480),
                       .scaleDivisor = 106 + SpellRand(10),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 40});
    });
    spell.ForEachLive(kTraceFirst, kTraceEnd, SPELL_PARTICLE_INTS, [&](SpellInt* t) {
        SpellBlend(plat::kBlendAdd, t[kTraceAlpha] / 2);
        // The extra 0.1 keeps a trace visible as a short streak even when the slash's length has
        // shrunk to almost nothing.
        DrawRotatedXYAt(spell, t, static_cast<double>(t[kTraceLength]) / 1000 + 0.1,
                        static_cast<double>(t[kTraceWidth]) / 1000, Hundredths(t[kTraceDirection]), 4);
        t[PARTICLE_AGE] += 1;
        t[kTraceAlpha] -= 30;
        // A trace capped at 320 is drawn eleven times, from 320 down to 20, and is released when
        // it reaches -10.
        if (t[kTraceAlpha] < 0) t[PARTICLE_AGE] = 0;
    });
}

void SpawnSplash(CSpell& spell) {
    SpellInt* r = spell.SpawnRecord(kSplashFirst, kSplashEnd);
    if (!r) return;
    r[PARTICLE_X] = 100 * int64_t{spell.TargetX()} + SpellRandSigned(2000);
    // The offset of 12000 centres the splashes 120 pixels above the target, level with the light
    // point.
    r[PARTICLE_Y] = 100 * int64_t{spell.TargetY()} + SpellRandSigned(2000) - 12000;
    r[glow::kSpeed] = 0;
    r[glow::kSpeedDivisor] = 115 + SpellRand(15);
    r[glow::kDirection] = 3300 + SpellRandSigned(450);
    r[glow::kRotation] = SpellRandSigned(160);
    r[glow::kScale] = 300 + SpellRand(1200);
    r[glow::kRotationStep] = 0;
    r[glow::kScaleDivisor] = 94;
    r[glow::kDirectionStep] = 0;
    r[glow::kAlpha] = 300;
    r[glow::kAlphaStep] = -30 - SpellRand(30);
    // An offset added to slot 20 when drawing: 0 and 1 are the two splash images. An offset of 2
    // would already reach the blood image in slot 22.
    r[glow::kImage] = SpellRand(1);
}

void UpdateSplashes(CSpell& spell) {
    spell.ForEachLive(kSplashFirst, kSplashEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        BlendAdd(r[glow::kAlpha]);
        DrawRotatedAt(spell, r, static_cast<double>(r[glow::kScale]) / 800, Tenths(r[glow::kRotation]),
                      20 + r[glow::kImage]);
        AdvanceSplat(r, false);
    });
    BlendNone();
}

void SpawnOrb(CSpell& spell) {
    SpellInt* r = spell.SpawnRecord(kOrbFirst, kOrbEnd);
    if (!r) return;
    r[PARTICLE_X] = 100 * int64_t{spell.TargetX() + SpellRandSigned(320)};
    r[PARTICLE_Y] = 100 * int64_t{spell.TargetY() + SpellRandSigned(320) - 120};
    // Negative is upwards, so orbs start at 2.5 to 25 pixels a frame and slow down by their own
    // factor.
    r[kOrbRise] = 5 * (-50 - SpellRand(450));
    r[kOrbSize] = 5 * (10 + SpellRand(160));
    r[kOrbAngle] = SpellRand(3599);
    r[kOrbRiseFactor] = 85 - SpellRand(10);
    r[kOrbSizeFactor] = 85;
}

void UpdateOrbs(CSpell& spell) {
    spell.ForEachLive(kOrbFirst, kOrbEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, 255);
        const double size = static_cast<double>(r[kOrbSize]);
        DrawRotatedAt(spell, r, size / 1000, 0, 50);
        // The second identical draw adds the same light again and makes the core brighter. The
        // light around it uses the same size divided by 100, not 1000, and so has ten times the
        // scale.
        DrawRotatedAt(spell, r, size / 1000, 0, 50);
        DrawRotatedAt(spell, r, size / 100, Tenths(r[kOrbAngle]), 51);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_Y] += r[kOrbRise];
        r[kOrbRise] = ScaleDiv(r[kOrbRise], r[kOrbRiseFactor], 100);
        r[kOrbSize] = ScaleDiv(r[kOrbSize], r[kOrbSizeFactor], 100);
        // Scaling by 85 percent alone would only creep towards zero. The fixed 5 carries the size
        // below it, which ends the orb: a size of 50 lasts about six updates, 850 about twenty.
        r[kOrbSize] -= 5;
        // Returning here keeps a finished orb from shedding a spark, whose scale bound below would
        // be negative.
        if (r[kOrbSize] < 0) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        if (r[PARTICLE_AGE] % 2 == 0)
            SpawnGlow(spell, kSparkFirst, kSparkEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(800),
                       .y = r[PARTICLE_Y] + SpellRandSigned(800),
                       .speed = 10 + SpellRand(300),
                       .speedDivisor = 115 + SpellRand(10),
                       .direction = SpellRand(1200) - 9000,
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 10 + SpellRand(10 * r[kOrbSize]),
                       .scaleDivisor = 115 + SpellRand(10),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 40});
    });
}

void DrawSlashFrame(CSpell& spell, int f) {
    CGameSystem& sys = *spell.system;
    spell.DrawScreenDim(f, 50, 220);
    if (f == 1) {
        LoadSpellFiles(spell, kSlashImages, kSlashSounds, kFullPaths, kFullPaths);
        spell.PlaySound(0);
    }
    if (f == 16) {
        spell.PlaySound(1);
        spell.PlaySound(2);
    }
    // One light point per cast, on frame 10, drives the slashes and the burst. Its length of 6000
    // sets their spacing, speed and size, so changing that number rescales them together.
    if (f == 10)
        if (SpellInt* r = spell.SpawnRecord(kPointFirst, kPointEnd)) {
            r[PARTICLE_X] = 100 * int64_t{spell.TargetCenterX()};
            r[PARTICLE_Y] = 100 * int64_t{spell.TargetY()} - 12000;
            r[kPointAngle] = 9000;
            r[kPointLength] = 6000;
        }
    // The point runs before the slashes so that those it releases are drawn in the same frame. The
    // burst and spark updates come last because the calls above feed them.
    UpdateLightPoint(spell);
    UpdateSlashes(spell);
    if (f >= 14 && f <= 23)
        for (int i = 0; i < 2; ++i)
            SpawnSplash(spell);
    UpdateSplashes(spell);
    if (f >= 12 && f <= 27)
        for (int i = 0; i < 2; ++i) {
            const int64_t x = 100 * int64_t{spell.TargetX()} + SpellRandSigned(24000);
            const int64_t y = 100 * int64_t{spell.TargetY()} + SpellRandSigned(24000) - 12000;
            SpawnBloodSplat(spell, kBloodFirst, kBloodEnd, x, y);
        }
    UpdateBloodSplats(spell, kBloodFirst, kBloodEnd, 22, false);
    if (f >= 12 && f <= 21)
        for (int i = 0; i < 3; ++i)
            SpawnOrb(spell);
    UpdateOrbs(spell);
    spell.UpdateBurstParticles(kBurstFirst, kBurstEnd);
    spell.UpdateGlowParticles(kSparkFirst, kSparkEnd, 20, 50);
    // The flash begins on the hit frame at 80 and falls by 8 a frame to 8 at frame 21.
    if (f >= 12 && f <= 21) WhiteFlash(spell, 176 - 8 * f);
    // A light tremor grows from 0 to 15, then the hit at frame 12 jumps to 54 and dies down by 3 a
    // frame, ending at 3 on frame 29.
    if (f >= 6 && f <= 11) sys.shakeRequest = 3 * (f - 6);
    if (f >= 12 && f <= 29) sys.shakeRequest = 3 * (30 - f);
    spell.HitStop(f, 22, 26, 50);
}

} // namespace character21_blood

int AnimateEmblem(CSpell& spell, int f) {
    // The length 60 is repeated in DrawScreenDim and built into the emblem's fade, and the hit
    // frame 24 in the violet fill and HitStop. Change them together.
    spell.endFrame = 60;
    spell.hitFrame = 24;
    // The drawing helpers dereference spell.system without a test, so the check belongs here.
    // Without a system nothing is spawned or drawn, yet the frame result is still returned.
    if (spell.system) character21_blood::DrawEmblemFrame(spell, f);
    return spell.FrameResult(f);
}

int AnimateBloodSlash(CSpell& spell, int f) {
    // Both values are set on every call, before FrameResult is asked. The 50 is repeated in
    // DrawScreenDim, and the flash and the strong shake start at the hit frame 12.
    spell.endFrame = 50;
    spell.hitFrame = 12;
    if (spell.system) character21_blood::DrawSlashFrame(spell, f);
    return spell.FrameResult(f);
}

} // namespace character21
