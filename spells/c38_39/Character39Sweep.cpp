// 785's eruption: rock pillars grow out of points sweeping from the left edge to the right at the target's height,
// each flaring with a ring and a light line once grown, under a swelling light from below and rising sparks.
#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/RisingSpark.h"
#include "spells/SpellToolkit.h"
#include "spells/c38_39/Character39.h"
#include "system/CGameSystem.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace character39 {

namespace sweep39 {

// Pillar records are spawned over twelve frames and then run by themselves: each grows to a length
// fixed at spawn, starts its flare count on reaching it, and ends when that count runs out. A
// pillar also feeds glows into the range shared with the rising sparks, which is updated once a
// frame after the spawning. The backlight, flash and shake depend on the frame number alone.
// Positions are in hundredths of a pixel.
constexpr int kPillars = 0, kPillarsEnd = 100;
constexpr int kGlows = 6000, kGlowsEnd = 10000;
constexpr double kUp = -1.5707961;

// Rising-pillar fields.
constexpr int kLength = 3, kGrowth = 4, kFullLength = 5, kWidth = 6, kWidthFactor = 7, kFullWidth = 8, kFlare = 10;

void Load(CSpell& s) {
    constexpr SpellFile kImages[] = {
        {0, "Content/img1/Spell/RockPiller01_BR.png"}, {1, "Content/img1/Spell/Blur01_BR.png"},
        {8, "Content/img1/Spell/Line02_OL.png"},       {9, "Content/img1/Spell/SRing02Big_OR.png"},
        {10, "Content/img1/Spell/Blur01_OL.png"},      {11, "Content/img1/Spell/Spark01_YE.png"},
        {12, "Content/img1/Spell/Spark02_WH.png"},     {30, "Content/img1/Spell/Blur01_OL.png"},
        {31, "Content/img1/Spell/Spark01_GR.png"},     {32, "Content/img1/Spell/Spark02_WH.png"},
    };
    LoadFiles(s, "Content/se1/Spell/00785.ogg", kImages);
}

void Spawn(CSpell& s, int64_t f) {
    SpellInt* r = s.SpawnRecord(kPillars, kPillarsEnd);
    if (!r) return;
    // The sweep moves 166 pixels a frame, from 0 at frame 8 to 1826 at frame 19, with up to 160
    // pixels of scatter either way.
    r[PARTICLE_X] = (f - 8) * 16600 + SpellRandSigned(16000);
    r[PARTICLE_Y] = int64_t{s.TargetY()} * 100 + SpellRandSigned(16000);
    // One random number sets both length and width, so tall pillars are also thick. For 1000 the
    // length starts at 100 and the width is 125.
    const int m = 250 + SpellRand(750);
    r[kFullLength] = m;
    r[kLength] = m / 10;
    r[kGrowth] = 133 + SpellRand(5);
    r[kWidth] = m / 8;
    // At 100 percent and with the full width set from the start, the width stays constant; the
    // length alone decides when the pillar is grown.
    r[kWidthFactor] = 100;
    r[kFullWidth] = m / 8;
    r[kFlare] = 0;
}

void DrawPillar(CSpell& s, SpellInt* r) {
    CGameSystem& sys = *s.system;
    // The flare count is copied before it is stepped below, so the drawing and the spawn counts
    // use the same value.
    const int64_t a = r[PARTICLE_AGE], k = r[kFlare];
    const double l = static_cast<double>(r[kLength]), v = static_cast<double>(r[kWidth]);
    const int qx = SpellPixels(r[PARTICLE_X]), qy = SpellPixels(r[PARTICLE_Y]);
    // Drawn first, so the ring and light line lie behind the pillar. The ring is gone at count 10,
    // the line at 20.
    if (k >= 1) {
        SpellBlend(plat::kBlendAdd, 300 - 30 * k);
        const double ring = 3 + 0.12 * static_cast<double>(k);
        sys.DrawTransformedImage(qx, qy, ring, ring / 3, 0, s.Image(9));
        SpellBlend(plat::kBlendAdd, 300 - 15 * k);
        sys.DrawRotatedImageXY(qx, qy, 2.0, v / 33, kUp, s.Image(8), 1);
    }
    // Alpha is 300 at age 10 and reaches 0 at age 30.
    SpellBlend(plat::kBlendAlpha, 300 - 15 * (a - 10));
    sys.DrawRotatedImageXY(qx, qy, l / 1000, v / 200, kUp, s.Image(0), 1);
    // A short flash at the foot, which is over by age 10.
    SpellBlend(plat::kBlendAdd, 300 - 30 * a);
    for (int i = 0; i < 2; ++i)
        sys.DrawRotatedImageXY(qx, qy, l / 120, v / 750, 0, s.Image(1), 1);
    SpellBlend(plat::kBlendAdd, 900 - 40 * (a - 10));
    sys.DrawRotatedImageXY(qx, qy, l / 300, l / 900, 0, s.Image(1), 1);
    sys.DrawRotatedImageXY(qx, qy, l / 600, l / 1800, 0, s.Image(1), 1);
    // The count drops as the flare runs: 5 glows while it is 0 or 1, 1 glow at 9, none from 10 on.
    for (int64_t i = 0; i < 5 - k / 2; ++i)
        SpawnGlow(s, kGlows, kGlowsEnd,
                  {.x = r[PARTICLE_X] + SpellRandSigned(4000),
                   .y = r[PARTICLE_Y] + SpellRandSigned(4000),
                   .speed = 100 + SpellRand(6000),
                   .speedDivisor = 110 + SpellRand(15),
                   .direction = -9000 + SpellRandSigned(1500),
                   .directionStep = SpellRandSigned(100),
                   .rotation = SpellRand(35999),
                   .rotationStep = 100 + SpellRand(400),
                   .scale = 100 + SpellRand(3200),
                   .scaleDivisor = 110 + SpellRand(10),
                   .alpha = 255,
                   .alphaStep = 0,
                   .image = 10});
    // An extra jet of 9 glows at count 1, falling to none at 10. It keeps within 2 degrees of
    // vertical, where the glows above spread by 15, and is much faster.
    if (k >= 1 && k <= 10)
        for (int64_t i = 0; i < 10 - k; ++i)
            SpawnGlow(s, kGlows, kGlowsEnd,
                      {.x = r[PARTICLE_X] + SpellRandSigned(4000),
                       .y = r[PARTICLE_Y] + SpellRandSigned(4000),
                       .speed = 100 + SpellRand(16000),
                       .speedDivisor = 110 + SpellRand(15),
                       .direction = -9000 + SpellRandSigned(200),
                       .directionStep = SpellRandSigned(100),
                       .rotation = SpellRand(35999),
                       .rotationStep = 100 + SpellRand(400),
                       .scale = 100 + SpellRand(4800),
                       .scaleDivisor = 110 + SpellRand(10),
                       .alpha = 255,
                       .alphaStep = 0,
                       .image = 10});
    r[PARTICLE_AGE] += 1;
    if (r[kFlare] > 0) r[kFlare] += 1;
    // The fixed 50 gets short pillars moving quickly. With growth 133, a length of 100 becomes
    // 183, then 293, and is capped at 1000 on the sixth step.
    r[kLength] = ScaleDiv(r[kLength], r[kGrowth], 100) + int64_t{50};
    // The cap must give exactly the full length, because the flare test below compares for
    // equality.
    if (r[kLength] > r[kFullLength]) r[kLength] = r[kFullLength];
    r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
    if (r[kWidth] > r[kFullWidth]) r[kWidth] = r[kFullWidth];
    // Placed after the flare step above, so the count is still 1 when the next frame draws it.
    // Testing for 0 keeps a grown pillar from restarting its flare every frame.
    if (r[kLength] == r[kFullLength] && r[kWidth] == r[kFullWidth] && r[kFlare] == 0) r[kFlare] = 1;
    if (r[kFlare] >= 30) r[PARTICLE_AGE] = 0;
}

void Draw(CSpell& s, int64_t f) {
    CGameSystem& sys = *s.system;
    if (f == 1) Load(s);
    sys.BeginScreenBlend();
    // The light swells by 20 a frame to 200 at frame 10 and is back to 0 at frame 30. Its centre
    // at 1512 is below the bottom edge, so only the upper part of the glow shows.
    SpellBlend(plat::kBlendAdd, f < 10 ? 20 * f : 200 - 10 * (f - 10));
    for (int i = 0; i < 3; ++i)
        sys.DrawRotatedImage(960, 1512, 15, 0, s.Image(10), 1, 0, 1);
    sys.EndScreenBlend();
    if (f >= 8 && f <= 19)
        for (int i = 0; i < 2; ++i)
            Spawn(s, f);
    s.ForEachLive(kPillars, kPillarsEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) { DrawPillar(s, r); });
    // These sparks follow the sweep at 100 pixels a frame, slower than the pillars, and go on for
    // eight frames after the last pillar has spawned.
    if (f >= 8 && f <= 27)
        for (int i = 0; i < 4; ++i)
            SpawnRisingSparkAt(s, kGlows, kGlowsEnd, (f - 8) * 10000 + SpellRandSigned(36000), 30, 255, 0,
                               kRisingSparkY, kRisingSparkRanges);
    // A second set is spread at random over the full width, independent of the sweep.
    if (f >= 10 && f <= 27)
        for (int i = 0; i < 2; ++i)
            SpawnRisingSparkAt(s, kGlows, kGlowsEnd, int64_t{SpellRand(2112)} * 100, 30, 255, 0, kRisingSparkY,
                               kRisingSparkRanges);
    s.UpdateGlowParticles(kGlows, kGlowsEnd, 25, 33);
    if (f >= 8 && f <= 17) FillScreen(sys, 0xFFFFFF, plat::kBlendAdd, SaturateInt(100 - 10 * (f - 8)));
    // Holds at 40 while pillars spawn, then falls by 2 a frame from 40 at frame 20 to 2 at frame
    // 39, so there is no jump between the two stages.
    sys.shakeRequest = f >= 8 && f <= 19 ? 40 : f >= 20 && f <= 39 ? SaturateInt(2 * (40 - f)) : 0;
    s.HitStop(SaturateInt(f), 10, 14, 50);
}

} // namespace sweep39

// Draws the dim beneath the eruption and passes it the same 60 as endFrame. If there is no system,
// drawing is skipped and the frame result still comes back.
int AnimateSweep(CSpell& spell, int frame) {
    spell.endFrame = 60;
    spell.hitFrame = 12;
    spell.DrawScreenDim(frame, 60, 210);
    if (spell.system) sweep39::Draw(spell, frame);
    return spell.FrameResult(frame);
}

} // namespace character39
