// The fountain of fog shards (see the header).
#include "spells/effects/fog/FogFountain.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace fogfountain {

namespace {

// The shards go along the line from the foot to the head.
void SpawnShard(CSpell& spell, const SpellInt* src, int first, int end, bool thin) {
    using namespace shard;
    // A full range drops the shard before any random draw is made.
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = src[PARTICLE_X];
    r[PARTICLE_Y] = src[PARTICLE_Y];
    // Thin shards leave at 6000 to 18000, wide ones at 4000 to 12000, in 1/100 pixel a frame.
    r[kSpeed] = thin ? SpellRand(12000) + 6000 : SpellRand(8000) + 4000;
    r[kSpeedFactor] = 94;
    r[kDirection] = CGameSystem::AngleHundredths(SaturateInt(src[PARTICLE_X]), SaturateInt(src[PARTICLE_Y]),
                                                 SaturateInt(src[source::kHeadX]), SaturateInt(src[source::kHeadY]));
    r[kDirectionStep] = SpellRandSigned(thin ? 100 : 200);
    r[kWidth] = thin ? SpellRand(300) + 150 : SpellRand(600) + 600;
    // Wide shards grow by 2 to 6 percent a frame, while thin ones keep their size.
    r[kWidthFactor] = thin ? 100 : SpellRand(4) + 102;
    r[kHeight] = thin ? SpellRand(500) + 250 : SpellRand(1000) + 500;
    // Sharing the width's factor keeps the shard's proportions as it grows, so the width factor
    // has to be set first.
    r[kHeightFactor] = r[kWidthFactor];
    r[kRotation] = SpellRand(35999);
    r[kRotationStep] = SpellRandSigned(thin ? 100 : 800);
    r[kRotationStepFactor] = 95;
    r[kAlpha] = thin ? SpellRand(48) + 48 : SpellRand(64) + 64;
    // The alpha falls by 4 to 12 a frame. A thin shard at 48 losing 12 goes below 0 on its 5th
    // update; a wide one at 128 losing 4 lasts until its 33rd.
    r[kAlphaStep] = -4 - SpellRand(8);
    r[kImage] = src[source::kImage];
    // A wide shard has an even chance of being dark; a thin one is always light and makes no draw
    // here.
    r[kDark] = thin ? 0 : SpellRand(1);
}

// A glow about the head; one in four is scattered: three times as fast and twice as large, heading -45 degrees
// give or take 24.
void SpawnHeadGlow(CSpell& spell, const SpellInt* src, const Look& look) {
    // Both settings make this draw once per glow, either before or after the glow's own values.
    // The 0 is a placeholder that is overwritten below before it is tested.
    int chance = look.scatterDrawnAfter ? 0 : SpellRand(3);
    const int index = SpawnGlow(spell, look.glowFirst, look.glowEnd,
                                {.x = src[source::kHeadX] + SpellRandSigned(5000),
                                 .y = src[source::kHeadY] + SpellRandSigned(5000),
                                 .speed = SpellRand(16000) + 800,
                                 .speedDivisor = SpellRand(15) + 125,
                                 .direction = SpellRand(35999),
                                 .directionStep = SpellRandSigned(100),
                                 .rotation = SpellRand(35999),
                                 .rotationStep = SpellRand(400) + 100,
                                 .scale = SpellRand(8000) + 100,
                                 .scaleDivisor = SpellRand(8) + 112,
                                 .alpha = 255,
                                 .alphaStep = 0,
                                 .image = look.glowImage});
    // Drawn even when no glow was placed, so a full range does not change the number of draws up
    // to here.
    if (look.scatterDrawnAfter) chance = SpellRand(3);
    if (chance != 0 || index < 0) return;
    SpellInt* g = spell.Particle(index);
    g[glow::kSpeed] *= 3;
    g[glow::kDirection] = SpellRandSigned(2400) - 4500;
    g[glow::kScale] *= 2;
}

} // namespace

// Lays down a source with head and foot on the same point. The two part on the first update, which
// moves the head before any shard asks for the line between them.
void SpawnSource(CSpell& spell, int first, int end, int64_t x, int64_t y, int shardImage) {
    using namespace source;
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = r[kHeadX] = x;
    r[PARTICLE_Y] = r[kHeadY] = y;
    r[kSpeed] = 0;
    r[kDirection] = 0;
    // The head climbs 240 pixels on the first frame, 216 on the second, and nears 2400 in all as
    // it loses a tenth each frame.
    r[kHeadSpeed] = 24000;
    r[kHeadSpeedFactor] = 90;
    r[kHeadDirection] = -9000;
    r[kHeadDirectionStep] = 0;
    // The life is 0 after 45 updates and below 0 on the 46th, well after the last shards are
    // thrown.
    r[kLife] = 900;
    r[kLifeStep] = -20;
    r[kImage] = shardImage;
}

// Moves each live source first and spawns afterwards, so shards and glows start from this frame's
// foot and head.
void UpdateSources(CSpell& spell, int first, int end, const Look& look) {
    using namespace source;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int64_t age = ++r[PARTICLE_AGE];
        const double footDirection = Hundredths(r[kDirection]);
        r[PARTICLE_X] += PolarX(r[kSpeed], footDirection);
        r[PARTICLE_Y] += PolarY(r[kSpeed], footDirection);
        const double headDirection = Hundredths(r[kHeadDirection]);
        r[kHeadX] += PolarX(r[kHeadSpeed], headDirection);
        r[kHeadY] += PolarY(r[kHeadSpeed], headDirection);
        r[kHeadSpeed] = ScaleDiv(r[kHeadSpeed], r[kHeadSpeedFactor], 100);
        r[kHeadDirection] += r[kHeadDirectionStep];
        r[kLife] += r[kLifeStep];
        // Each of these frames asks for 18 shards. The two kinds lie in neighbouring ranges:
        // wideEnd closes the wide one and opens the thin one, so moving it resizes both.
        if (age < 20) {
            for (int i = 0; i < 10; ++i)
                SpawnShard(spell, r, look.wideFirst, look.wideEnd, false);
            for (int i = 0; i < 8; ++i)
                SpawnShard(spell, r, look.wideEnd, look.thinEnd, true);
        }
        if (age >= 5 && age <= 19) {
            // One angle serves all ten foot glows, which fly toward the head; the head's own glows
            // below pick random headings.
            const int toward = CGameSystem::AngleHundredths(SaturateInt(r[PARTICLE_X]), SaturateInt(r[PARTICLE_Y]),
                                                            SaturateInt(r[kHeadX]), SaturateInt(r[kHeadY]));
            for (int i = 0; i < 10; ++i)
                SpawnGlow(spell, look.glowFirst, look.glowEnd,
                          {.x = r[PARTICLE_X] + SpellRandSigned(12800),
                           .y = r[PARTICLE_Y] + SpellRandSigned(12800),
                           .speed = SpellRand(60000) + 3000,
                           .speedDivisor = SpellRand(15) + 115,
                           .direction = toward,
                           .directionStep = 0,
                           .rotation = SpellRand(35999),
                           .rotationStep = SpellRand(400) + 100,
                           .scale = SpellRand(5000) + 10,
                           .scaleDivisor = SpellRand(8) + 112,
                           .alpha = 255,
                           .alphaStep = 0,
                           .image = look.glowImage});
            for (int i = 0; i < 15; ++i)
                SpawnHeadGlow(spell, r, look);
        }
        // A life of exactly 0 still counts as alive; setting the age to 0 frees the record.
        if (r[kLife] < 0) r[PARTICLE_AGE] = 0;
    });
}

// Draws each live shard before moving it, so a new shard is first seen at its source's foot. The
// two flags choose which draw settings are put back afterwards.
void UpdateShards(CSpell& spell, int first, int end, bool blendNone, bool brightWhite) {
    using namespace shard;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        // Both branches set blend and brightness, because the shard before may have been of the
        // other kind. Light shards add to the picture; dark ones cover it, tinted a deep red.
        if (r[kDark] == 0) {
            SpellBlend(plat::kBlendAdd, r[kAlpha]);
            plat::SetDrawBright(255, 255, 255);
        } else {
            SpellBlend(plat::kBlendAlpha, r[kAlpha]);
            plat::SetDrawBright(64, 0, 0);
        }
        DrawRotatedXYAt(spell, r, static_cast<double>(r[kWidth]) / 1000, static_cast<double>(r[kHeight]) / 1000,
                        Hundredths(r[kRotation]), r[kImage]);
        ++r[PARTICLE_AGE];
        const double direction = Hundredths(r[kDirection]);
        // The step uses the heading from before this frame's turn, and the speed then drops by 6
        // percent: 10000 becomes 9400, then 8836.
        r[PARTICLE_X] += PolarX(r[kSpeed], direction);
        r[PARTICLE_Y] += PolarY(r[kSpeed], direction);
        r[kSpeed] = ScaleDiv(r[kSpeed], r[kSpeedFactor], 100);
        r[kDirection] += r[kDirectionStep];
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
        r[kHeight] = ScaleDiv(r[kHeight], r[kHeightFactor], 100);
        r[kRotation] += r[kRotationStep];
        // The spin dies down by 5 percent a frame, so a step of 800 becomes 760 and then 722.
        r[kRotationStep] = ScaleDiv(r[kRotationStep], r[kRotationStepFactor], 100);
        r[kAlpha] += r[kAlphaStep];
        if (r[kAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
    // Blend mode and brightness outlast this call. With a flag off, the last shard's setting stays
    // in force, so the caller must set its own before drawing anything else.
    if (blendNone) SpellBlend(plat::kBlendNone, 255);
    if (brightWhite) plat::SetDrawBright(255, 255, 255);
}

} // namespace fogfountain
