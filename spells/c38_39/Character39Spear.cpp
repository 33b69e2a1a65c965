// 799's delayed strike: a spear flies in from the upper right, turns and falls on the target; a press drops onto the
// middle point with rings, a rising spray of smoke, centre glows and a fog that spreads from the landing.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/SpellToolkit.h"
#include "spells/c38_39/Character39.h"
#include "spells/effects/falling/FallingPress.h"
#include "spells/effects/fog/FogFountain.h"
#include "spells/effects/glows/GlowLooks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"
#include "system/GameConstants.h"
#include "system/SafeMath.h"

#include <cmath>
#include <cstdint>

namespace character39 {

namespace spear39 {

// The strike is drawn one frame per call, from the frame number and the state kept in the spell's
// particle records. These ranges divide the records among the layers, while the glow range is
// shared by several layers and updated once a frame. Layers that keep records spawn on set frames,
// then walk the live ones, draw them and step them for the next frame. Positions are in hundredths
// of a pixel and most angles in hundredths of a degree. The order of the layer calls decides what
// covers what. The column pair at the end takes its range and image slot from the caller.
constexpr int kSpear = 1, kSpearEnd = 50;
constexpr int kPress = 50, kPressEnd = 100;
constexpr int kRings = 100, kRingsEnd = 200;
constexpr int kCentre = 200, kCentreEnd = 300;
constexpr int kRising = 300, kRisingEnd = 400;
constexpr int kWide = 400, kWideEnd = 1000, kNarrowEnd = 1500;
constexpr int kFog = 1500, kFogEnd = 1700;
constexpr int kBursts = 4000, kBurstsEnd = 6000;
constexpr int kGlows = 6000, kGlowsEnd = 10000, kEdgeGlows = 8000;
constexpr int kMiddleX = 960, kMiddleY = 648;
constexpr double kQuarterTurn = 1.5707961;

// Spear fields.
constexpr int kSpearOffset = 3, kSpearAngle = 6, kSpearScale = 9, kSpearAlpha = 11, kSpearHits = 12;
// Press fields: a falling press.
constexpr int kOffset = fallingpress::press::kOffset, kAngle = fallingpress::press::kAngle,
              kWidth = fallingpress::press::kScaleX, kHeight = fallingpress::press::kScaleY,
              kAlpha = fallingpress::press::kAlpha;
// Ring fields.
constexpr int kRingScale = 3, kRingFactor = 4, kRingAngle = 5, kRingAlpha = 6, kRingAlphaStep = 7;
// Fog fields.
constexpr int kFogAngle = 3, kFogRadius = 4, kFogSize = 5, kFogRotation = 6, kFogAlpha = 7;

// The 64-bit time is clamped to int range first, so a huge age stays at the limit instead of
// wrapping negative.
int EaseOut(int target, int duration, double exponent, int64_t t) {
    return CGameSystem::Tween(target, duration, TWEEN_EASE_OUT, exponent, SaturateInt(t));
}

// The numbers are the slots that s.Image() and the glows' image fields refer to, so renumbering
// one here means changing each use. Several slots hold the same picture.
void Load(CSpell& s) {
    constexpr SpellFile kImages[] = {
        {0, "Content/img1/Spell/Press01_GR.png"},    {1, "Content/img1/Spell/Blur01_OL.png"},
        {3, "Content/img1/Spell/SRing02Big_OR.png"}, {10, "Content/img1/Spell/Blur01_OL.png"},
        {11, "Content/img1/Spell/Spark01_YE.png"},   {12, "Content/img1/Spell/Spark02_WH.png"},
        {20, "Content/img1/Spell/CLine02_OL.png"},   {21, "Content/img1/Spell/CLine02_YE.png"},
        {22, "Content/img1/Spell/Blur01_OL.png"},    {50, "Content/img1/Spell/SRing03_OR.png"},
        {60, "Content/img1/Spell/Fog03_GR.png"},     {70, "Content/img1/Spell/SpearL01_OL.png"},
        {80, "Content/img1/Spell/Blur01_OR.png"},    {90, "Content/img1/Spell/Blur01_OL.png"},
        {91, "Content/img1/Spell/Line02_GR.png"},    {92, "Content/img1/Spell/Fog01_OR.png"},
    };
    LoadImagesThenSound(s, kImages, "Content/se1/Spell/00799.ogg");
}

void Rings(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    // 1200 hundredths is 12 degrees a frame, so both rings have made one full turn when frame 30
    // arrives.
    const double turn = Hundredths(f * 1200);
    // The big ring exists from frame 30 on. Its alpha runs from 400 down to 0 at frame 50, and its
    // scale starts at 3 and gains 1.2 a frame, overtaking the slower ring by frame 31 (4.2 against
    // 4.16).
    if (f >= 30) {
        SpellBlend(plat::kBlendAdd, 400 - 20 * (f - 30));
        const double big = 3 + static_cast<double>(f - 30) * 1.2;
        // A third of the width as height lays the ring flat, as if seen on the ground.
        sys.DrawTransformedImage(kMiddleX, kMiddleY, big, big / 3, turn, s.Image(3));
        // This blend is for the second ring below: alpha 320 at frame 30, 0 at frame 70.
        SpellBlend(plat::kBlendAdd, 560 - 8 * f);
    }
    // Before frame 30 the second ring draws with the blending the dim leaves.
    const double small = 4 + static_cast<double>(f - 30) * 0.16;
    sys.DrawTransformedImage(kMiddleX, kMiddleY, small, small / 3, turn, s.Image(3));
}

// One record carries the whole flight. While kSpearHits is 0 the spear is flying; from 1 on the
// field counts impact frames. Besides drawing, this spawns the trail glows in flight and the glows
// and bursts at the target on landing.
void Spear(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    // The start point is pixel (1140, 168), and 33000 is an angle of 330 degrees.
    if (f == 1)
        if (SpellInt* r = s.SpawnRecord(kSpear, kSpearEnd)) {
            r[PARTICLE_X] = 114000;
            r[PARTICLE_Y] = 16800;
            r[kSpearOffset] = 0;
            r[kSpearAngle] = 33000;
            r[kSpearScale] = 1600;
            r[kSpearAlpha] = 255;
            r[kSpearHits] = 0;
        }
    s.ForEachLive(kSpear, kSpearEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t age = r[PARTICLE_AGE];
        const double scale = static_cast<double>(r[kSpearScale]);
        // The state is tested before the record is stepped, so the frame that switches to impact
        // still draws the spear once.
        if (r[kSpearHits] == 0) {
            SpellBlend(plat::kBlendAdd, r[kSpearAlpha]);
            sys.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), scale / 1000,
                                 Hundredths(r[kSpearAngle] + 9000), s.Image(70), 1, 0, 1);
            if (age < 30) {
                // The tween is assigned to the angle but subtracted from Y: the turn is an
                // absolute value for this age, while the climb adds up frame by frame.
                r[kSpearAngle] = EaseOut(36000, 30, 3.0, age);
                r[PARTICLE_Y] -= EaseOut(3000, 30, 3.0, age);
                // The leftward step is twice the square of the frames left until 30. At frame 10
                // it is 2 x 20 x 20 = 800, or 8 pixels; at frame 28 it is only 8 hundredths, so
                // the sideways drift dies out.
                r[PARTICLE_X] -= MulSaturate64(2 * (30 - f), 30 - f);
            }
            // The frame may jump while the battle waits: the cube saturates.
            if (age > 12) r[PARTICLE_Y] += MulSaturate64(MulSaturate64(f - 6, f - 6), f - 6);
            // This is the only way out of flight, and it needs the age to be exactly 32. Because
            // the age rises by one per walk, the value can't be stepped over.
            if (age == 32) r[kSpearHits] = 1;
        } else {
            // Slot 71 is never loaded: the two impact layers draw nothing.
            const double angle = Hundredths(r[kSpearAngle]);
            const int sx = SpellPixels(r[PARTICLE_X] + PolarX(r[kSpearOffset], angle));
            const int sy = SpellPixels(r[PARTICLE_Y] + PolarY(r[kSpearOffset], angle));
            SpellBlend(plat::kBlendAdd, 160 - 10 * r[kSpearHits]);
            sys.DrawRotatedImage(sx, sy, scale / 100, 0, s.Image(71), 1, 0, 1);
            SpellBlend(plat::kBlendAdd, 320 - 10 * r[kSpearHits]);
            sys.DrawRotatedImage(sx, sy, scale / 400, 0, s.Image(71), 1, 0, 1);
            r[kSpearHits] += 1;
        }
        r[PARTICLE_AGE] += 1;
        // Read again after the switch above, so the impact spawns begin in the very frame that
        // sets the count to 1.
        const int64_t hits = r[kSpearHits];
        if (hits == 0) {
            // Trail glows shrink as the flight goes on: at age 10 the factor is 1 - 0.4 = 0.6.
            const double fade = 1 - 0.04 * static_cast<double>(r[PARTICLE_AGE]);
            for (int i = 0; i < 6; ++i)
                SpawnGlow(s, kGlows, kGlowsEnd,
                          {.x = r[PARTICLE_X] + SpellRandSigned(4800),
                           .y = r[PARTICLE_Y] + SpellRandSigned(4800),
                           .speed = SpellRand(2400) + 100,
                           .speedDivisor = SpellRand(10) + 115,
                           .direction = SpellRandSigned(36000),
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = static_cast<int>((SpellRand(3500) + 500) * fade),
                           .scaleDivisor = SpellRand(10) + 115,
                           .alpha = 2000,
                           .alphaStep = -100,
                           .image = 10});
        } else if (hits <= 4) {
            // The impact point is 40 pixels above the target position. The count passes through 1,
            // 2, 3 and 4, so this branch runs on four frames, giving up to 48 glows and four
            // bursts.
            const int64_t tx = int64_t{s.TargetX()} * 100, ty = int64_t{s.TargetY()} * 100 - 4000;
            for (int i = 0; i < 12; ++i)
                SpawnGlow(s, kGlows, kGlowsEnd,
                          {.x = tx + SpellRandSigned(4800),
                           .y = ty + SpellRandSigned(4800),
                           .speed = SpellRand(10000) + 100,
                           .speedDivisor = SpellRand(10) + 115,
                           .direction = SpellRandSigned(10500) - 9000,
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(6000) + 100,
                           .scaleDivisor = SpellRand(10) + 115,
                           .alpha = 2000,
                           .alphaStep = -100,
                           .image = 10});
            // The coordinates are clamped to int range before they are passed on.
            s.SpawnBurst(kBursts, kBurstsEnd, SaturateInt(tx), SaturateInt(ty), 160, 20, 1200, 24, 12, 10, 7, 420, -30,
                         560, -30, 20);
        }
    });
}

// The press record keeps its landing point in X and Y and its distance from there in kOffset along
// kAngle. The picture and most glows use the shifted point, the light column the landing point.
void Press(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    if (f == 11)
        fallingpress::Spawn(s, kPress, kPressEnd, int64_t{kMiddleX} * 100, int64_t{kMiddleY} * 100, 320000, -16000,
                            660);
    // Spear spawns these bursts and Draw calls it first, so a new burst is already handled here in
    // the same frame, before the press is drawn over it.
    s.UpdateBurstParticles(kBursts, kBurstsEnd);
    s.ForEachLive(kPress, kPressEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t age = r[PARTICLE_AGE];
        const double angle = Hundredths(r[kAngle]);
        // The shifted point is worked out once, so the image and the glows spawned below agree on
        // where the press is.
        const int64_t px = r[PARTICLE_X] + PolarX(r[kOffset], angle), py = r[PARTICLE_Y] + PolarY(r[kOffset], angle);
        const double width = static_cast<double>(r[kWidth]);
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        // Three additive passes of the same image add up to a brighter press than one could give.
        for (int i = 0; i < 3; ++i)
            sys.DrawRotatedImageXY(SpellPixels(px), SpellPixels(py), width / 500, static_cast<double>(r[kHeight]) / 500,
                                   angle, s.Image(0), 1);
        sys.BeginScreenBlend();
        // The light climbs to 190 at age 19, drops to 100 at age 20 and then fades to 0 at age 30.
        SpellBlend(plat::kBlendAdd, age < 20 ? 10 * age : 300 - 10 * age);
        for (int i = 0; i < 4; ++i)
            sys.DrawRotatedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]) - 1200, width / 50, 0,
                                 s.Image(1), 1, 0, 1);
        sys.EndScreenBlend();
        if (age < 30)
            for (int i = 0; i < 8; ++i)
                glowlooks::SpawnRisingGlow(s, kGlows, kGlowsEnd, px, py, 16000, 4000, 3000, 10);
        // Seven ages with 15 glows each make up to 105. Directions lie within 90 degrees of
        // straight up, so the splash leaves the ground upwards.
        if (age >= 22 && age <= 28)
            for (int i = 0; i < 15; ++i)
                SpawnGlow(s, kGlows, kGlowsEnd,
                          {.x = px + SpellRandSigned(4000),
                           .y = py + SpellRandSigned(2000),
                           .speed = SpellRand(12000) + 100,
                           .speedDivisor = SpellRand(15) + 110,
                           .direction = SpellRandSigned(9000) - 9000,
                           .directionStep = SpellRandSigned(100),
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(8800) + 100,
                           .scaleDivisor = SpellRand(10) + 115,
                           .alpha = 3000,
                           .alphaStep = -100,
                           .image = 10});
        // Stepping comes last so that the drawing and spawning above share one set of values for
        // the frame.
        fallingpress::Advance(r, 24, 20);
    });
}

void Ripples(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    // One ring a frame over ten frames, with random size, growth and angle, so the rings don't
    // overlap exactly.
    if (f >= 30 && f <= 39)
        if (SpellInt* r = s.SpawnRecord(kRings, kRingsEnd)) {
            r[PARTICLE_X] = int64_t{kMiddleX} * 100;
            r[PARTICLE_Y] = int64_t{kMiddleY} * 100;
            r[kRingScale] = SpellRand(600) + 600;
            // A percentage for each frame's growth: with 130, a scale of 1000 becomes 1300 after
            // one frame.
            r[kRingFactor] = SpellRand(20) + 120;
            r[kRingAngle] = SpellRand(35999);
            r[kRingAlpha] = 400;
            r[kRingAlphaStep] = -40;
        }
    s.ForEachLive(kRings, kRingsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAlpha, r[kRingAlpha]);
        const double scale = static_cast<double>(r[kRingScale]) / 1000;
        sys.DrawTransformedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), scale, scale / 3,
                                 Hundredths(r[kRingAngle]), s.Image(50));
        r[PARTICLE_AGE] += 1;
        r[kRingScale] = ScaleDiv(r[kRingScale], r[kRingFactor], 100);
        r[kRingAlpha] += r[kRingAlphaStep];
        // Alpha goes from 400 to 0 in ten steps and the eleventh makes it negative, which ends the
        // ring. The age must be cleared after the increment above; the other way round it would go
        // back to 1 and the ring would live on.
        if (r[kRingAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
}

// The rising spray of smoke: its source in kRising, wide smoke in kWide..kWideEnd, narrow smoke up to kNarrowEnd.
constexpr fogfountain::Look kSpray{.wideFirst = kWide,
                                   .wideEnd = kWideEnd,
                                   .thinEnd = kNarrowEnd,
                                   .glowFirst = kGlows,
                                   .glowEnd = kGlowsEnd,
                                   .glowImage = 10,
                                   .scatterDrawnAfter = false};

void Rising(CSpell& s, int64_t f) {
    // A single source is spawned at frame 30; the smoke it gives off goes to the ranges in kSpray,
    // which Draw steps through UpdateShards afterwards.
    if (f == 30) fogfountain::SpawnSource(s, kRising, kRisingEnd, int64_t{kMiddleX} * 100, int64_t{kMiddleY} * 100, 60);
    fogfountain::UpdateSources(s, kRising, kRisingEnd, kSpray);
}

void CentreGlows(CSpell& s, int64_t f) {
    if (f >= 1 && f <= 19) {
        // The scatter is picked in whole pixels and then multiplied by 100. A rise of -2000 lifts
        // each column 20 pixels a frame.
        const int64_t x = (int64_t{kMiddleX} + SpellRandSigned(200)) * 100;
        SpawnColumn(s, kCentre, kCentreEnd, x, (int64_t{kMiddleY} + SpellRandSigned(80)) * 100, -2000, 200);
    }
    UpdateColumns(s, kCentre, kCentreEnd, 80);
}

void Fog(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    // Twelve frames with four patches each need at most 48 of the range's 200 records.
    if (f >= 32 && f <= 43)
        for (int i = 0; i < 4; ++i)
            if (SpellInt* r = s.SpawnRecord(kFog, kFogEnd)) {
                r[kFogAngle] = SpellRand(359);
                // Each frame's patches land in a band 120 pixels further out, which makes the fog
                // spread. At frame 35 the radius is 360 to 460 pixels.
                r[kFogRadius] = (f - 32) * 12000 + SpellRand(10000);
                const double angle = Degrees(r[kFogAngle]);
                r[PARTICLE_X] = int64_t{kMiddleX} * 100 + PolarX(r[kFogRadius], angle);
                // Only the vertical part is quartered, turning the circle of spawn points into a
                // flat ellipse on the ground.
                r[PARTICLE_Y] = int64_t{kMiddleY} * 100 + PolarY(r[kFogRadius], angle) / 4;
                r[kFogSize] = SpellRand(800) + 800;
                r[kFogRotation] = SpellRand(3599);
                r[kFogAlpha] = SpellRand(240) + 320;
            }
    s.ForEachLive(kFog, kFogEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double size = static_cast<double>(r[kFogSize]);
        const double rotation = Tenths(r[kFogRotation]);
        // The haze alone is drawn inside the screen-blend pair. It has to be closed before the
        // additive glow and the upright streak, which use the ordinary target.
        sys.BeginScreenBlend();
        SpellBlend(plat::kBlendAlpha, r[kFogAlpha]);
        sys.DrawTransformedImage(x, y, size / 1000 * 1.33, size / 4000 * 1.33, rotation, s.Image(92));
        sys.EndScreenBlend();
        SpellBlend(plat::kBlendAdd, r[kFogAlpha]);
        sys.DrawTransformedImage(x, y, size / 700, size / 1500, rotation, s.Image(90));
        // The streak's length is fixed at 3.0 and only its thickness follows the patch size. The
        // negative quarter turn stands it upright.
        sys.DrawRotatedImageXY(x, y - 30, 3.0, size / 3000, -kQuarterTurn, s.Image(91), 1);
        r[PARTICLE_AGE] += 1;
        r[kFogAlpha] -= 20;
    });
}

// Loading on frame 1 has to precede the layers, since they fetch their images by slot. Layers
// called later paint over earlier ones.
void Draw(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    if (f == 1) Load(s);
    Rings(s, f);
    Spear(s, f);
    Press(s, f);
    Ripples(s, f);
    Rising(s, f);
    fogfountain::UpdateShards(s, kWide, kNarrowEnd, false, true);
    // Runs after the spear, press and spray have spawned, so their new glows appear in the same
    // frame. The edge sparks below come after it and wait until the next one.
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 30, 30);
    CentreGlows(s, f);
    Fog(s, f);
    // Whole-number division lowers the count every five frames: 8 sparks on frames 30 to 34, 7 on
    // 35 to 39, down to 3 on frame 55.
    if (f >= 30 && f <= 55)
        for (int64_t i = 0; i < 8 - (f - 30) / 5; ++i)
            SpawnRisingSparkAt(s, kEdgeGlows, kGlowsEnd, int64_t{SpellRand(2112)} * 100, 10, 255, 0, kRisingSparkY,
                               kRisingSparkRanges);
    // The white flash starts at 100 on the hit frame and is down to 10 on frame 41.
    if (f >= 32 && f <= 41) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, SaturateInt(100 - 10 * (f - 32)));
    // Shake builds from 0 to 8 over frames 12 to 29, holds at 50 through frame 49, then falls from
    // 30 to 2. Starting at 0 and storing the result every frame is what stops it afterwards.
    int64_t shake = 0;
    if (f >= 12 && f <= 29)
        shake = (f - 12) / 2;
    else if (f >= 30 && f <= 49)
        shake = 50;
    else if (f >= 50 && f <= 64)
        shake = 2 * (65 - f);
    sys.shakeRequest = SaturateInt(shake);
    const int frame = SaturateInt(f);
    s.HitStop(frame, 20, 23, 35);
    s.HitStop(frame, 33, 38, 50);
}

} // namespace spear39

namespace column39 {

// These fields belong to the column records alone. Their own namespace keeps kAlpha and kAngle
// apart from the press fields of the same names.
constexpr int kRise = 3, kScaleX = 4, kScaleY = 5, kAlpha = 6, kScaleXFactor = 7, kAngle = 8;

} // namespace column39

void SpawnColumn(CSpell& spell, int first, int end, int64_t x, int64_t y, int rise, int alphaRange) {
    using namespace column39;
    SpellInt* r = spell.SpawnRecord(first, end);
    // Without a record the column is dropped and the caller isn't told.
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    // The rise is added to Y each frame, so negative values move the column up.
    r[kRise] = rise;
    r[kScaleX] = SpellRand(360) + 120;
    r[kScaleY] = SpellRand(240) + 120;
    r[kAlpha] = SpellRand(alphaRange) + 100;
    r[kScaleXFactor] = SpellRand(15) + 115;
    r[kAngle] = -9000;
}

void UpdateColumns(CSpell& spell, int first, int end, int slot) {
    using namespace column39;
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        sys.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                               static_cast<double>(r[kScaleX]) / 1000, static_cast<double>(r[kScaleY]) / 1000,
                               Hundredths(r[kAngle]), spell.Image(slot), 1);
        // Blending is switched off after each column, so whatever draws next must set its own.
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        r[PARTICLE_Y] += r[kRise];
        r[kScaleX] = ScaleDiv(r[kScaleX], r[kScaleXFactor], 100);
        // Shrinking by 100/105 alone would never give a negative height; the extra 4 does, and
        // that ends the column. For example, 210 becomes 200 - 4 = 196.
        r[kScaleY] = ScaleDiv(r[kScaleY], 100, 105) - 4;
        r[kAlpha] -= 5;
        if (r[kScaleY] < 0) r[PARTICLE_AGE] = 0;
    });
}

// The dim must come before Draw, because the ring drawn before frame 30 relies on the blending it
// leaves. Without a system the drawing is skipped, but the frame result is still returned. The 72
// passed to the dim repeats endFrame, so change both together.
int AnimateSpear(CSpell& spell, int frame) {
    spell.endFrame = 72;
    spell.hitFrame = 32;
    spell.DrawScreenDim(frame, 72, 210);
    if (spell.system) spear39::Draw(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character39
