// The streak and spark records character 28's animations share.
#include "spells/c28_29/Character28.h"
#include "spells/effects/glows/DriftingSparks.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character28 {

// Does nothing when the range is full, so a crowded effect loses streaks instead of overwriting
// live ones.
void SpawnStreak(CSpell& s, int first, int end, const StreakSpawn& v) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = v.x;
    r[PARTICLE_Y] = v.y;
    r[streak::kDistance] = v.distance;
    r[streak::kScaleX] = v.scaleX;
    r[streak::kScaleY] = v.scaleY;
    r[streak::kAngle] = v.angle;
    r[streak::kGrowth] = v.growth;
    r[streak::kImage] = v.image;
}

// Position and rotation share one angle, so a streak always points along the line from its anchor.
// Each record is drawn first and aged and scaled afterwards.
void UpdateStreaks(CSpell& s, int first, int end, const StreakLook& look) {
    CGameSystem& sys = *s.system;
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Tenths(r[streak::kAngle]);
        // A nonzero perAge takes the place of the fixed parameter and ties the strength to age: 20
        // per age gives 60 at age 3.
        SpellBlend(look.blend, look.perAge != 0 ? look.perAge * int64_t{r[PARTICLE_AGE]} : look.param);
        plat::SetDrawBright(look.red, look.green, look.blue);
        sys.DrawRotatedImageXY(SpellPixels(r[PARTICLE_X] + PolarX(r[streak::kDistance], a)),
                               SpellPixels(r[PARTICLE_Y] + PolarY(r[streak::kDistance], a)),
                               static_cast<double>(r[streak::kScaleX]) / 1000.0,
                               static_cast<double>(r[streak::kScaleY]) / look.yDivisor, a, s.Image(r[streak::kImage]),
                               1);
        // The brightness setting outlasts the draw, so it goes back to neutral before anything
        // else is drawn.
        plat::SetDrawBright(255, 255, 255);
        if (++r[PARTICLE_AGE] >= look.life) r[PARTICLE_AGE] = 0;
        // Growth is a percentage applied to distance and both scales alike, so the streak keeps
        // its shape while it moves out or in. With 110, a distance of 5000 becomes 5500 and a
        // scale of 1000 becomes 1100.
        const int64_t growth = r[streak::kGrowth];
        for (int field : {streak::kDistance, streak::kScaleX, streak::kScaleY})
            r[field] = ScaleDiv(r[field], growth, 100);
    });
    SpellBlend(plat::kBlendNone, 255);
}

// Returns the record so that the caller can add the fields not covered here, such as the alpha and
// alpha step a faded look needs. The result is null when the range is full, so check it before
// writing to it.
SpellInt* SpawnSpark(CSpell& s, int first, int end, const SparkSpawn& v) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return nullptr;
    r[PARTICLE_X] = v.x;
    r[PARTICLE_Y] = v.y;
    r[spark::kSpeed] = v.speed;
    r[spark::kSpeedDivisor] = v.speedDivisor;
    r[spark::kDirection] = v.direction;
    r[spark::kRotation] = v.rotation;
    r[spark::kSize] = v.size;
    r[spark::kRotationStep] = v.rotationStep;
    r[spark::kSizeDivisor] = v.sizeDivisor;
    r[spark::kDirectionStep] = v.directionStep;
    return r;
}

// The divisors turn one stored size into a scale for each layer, a larger divisor giving a smaller
// image. Under kSparks a size of 4000 draws the halo at 2.0, the body at 5.0 and the core at 4.0.
void UpdateSparks(CSpell& s, int first, int end, const SparkLook& look) {
    CGameSystem& sys = *s.system;
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int x = SpellPixels(r[PARTICLE_X]), y = SpellPixels(r[PARTICLE_Y]);
        const double size = static_cast<double>(r[spark::kSize]);
        const double turn = Tenths(r[spark::kRotation]);
        // The alpha field is read only for faded looks, since other sparks are spawned without
        // setting it.
        const int64_t alpha = look.faded ? int64_t{r[spark::kAlpha]} : 255;
        // A negative image number turns its layer off; the body and core are tested the same way.
        if (look.halo >= 0) {
            SpellBlend(plat::kBlendAdd, look.faded ? alpha : look.haloAlpha);
            sys.DrawRotatedImage(x, y, size / look.haloDivisor, 0, s.Image(look.halo), 1, 0, 1);
        }
        SpellBlend(plat::kBlendAdd, alpha);
        if (look.body >= 0)
            sys.DrawRotatedImage(x, y, size / look.bodyDivisor, look.bodyTurns ? turn : 0.0, s.Image(look.body), 1, 0,
                                 1);
        if (look.core >= 0) sys.DrawRotatedImage(x, y, size / look.coreDivisor, turn, s.Image(look.core), 1, 0, 1);
        // Comes after the draws, so a new spark is seen once at its spawn point before it moves.
        driftingsparks::Drift(r, look.faded, 3, look.directionUnit);
    });
    SpellBlend(plat::kBlendNone, 255);
}

namespace character28records {

// What differs between a shard and a piece of debris at spawn: the group radius, the piece's x spread and the
// ranges of its y scale, field 7, speed and x factor.
struct PieceKind {
    // The sign lets one spawn formula serve both kinds, whose updaters read field 7 in opposite
    // ways: shards divide by it and debris multiplies by it.
    int radiusRange, radiusBase, perGroup, xSpread, yRange, yBase, field7Base, field7Range, field7Sign, speedRange,
        factorBase;
};
// Field 7 starts at 106 and goes up, and UpdateShards divides by it, so speed and y scale shrink
// by at least about 6 percent a frame.
constexpr PieceKind kShard{.radiusRange = 40,
                           .radiusBase = 120,
                           .perGroup = 8,
                           .xSpread = 12,
                           .yRange = 120,
                           .yBase = 5,
                           .field7Base = 106,
                           .field7Range = 10,
                           .field7Sign = 1,
                           .speedRange = 1200,
                           .factorBase = 76};
// Field 7 starts at 80 and goes down, as a percentage to keep, so the y scale loses at least a
// fifth each frame. The y values are ten times finer than a shard's because UpdateDebris divides
// them by 1000.
constexpr PieceKind kDebris{.radiusRange = 50,
                            .radiusBase = 200,
                            .perGroup = 3,
                            .xSpread = 22,
                            .yRange = 1500,
                            .yBase = 100,
                            .field7Base = 80,
                            .field7Range = 20,
                            .field7Sign = -1,
                            .speedRange = 2400,
                            .factorBase = 90};

// Pieces of one group share a radius, a base width and an angle and differ only slightly, so they
// show as a tight bundle, and the groups spread round the centre. The centre is in hundredths of a
// pixel, like all record positions.
void SpawnPieces(CSpell& s, int first, int end, int64_t cx, int64_t cy, int groups, const GroupScale& x,
                 const PieceKind& k) {
    for (int g = 0; g < groups; ++g) {
        const int64_t radius = SpellRand(k.radiusRange) + k.radiusBase;
        const int64_t base = SpellRand(x.range) + x.base;
        const int64_t angle = SpellRand(3599);
        for (int n = 0; n < k.perGroup; ++n) {
            SpellInt* r = s.SpawnRecord(first, end);
            // A full range ends the whole call, since the remaining groups would find no slot
            // either.
            if (!r) return;
            r[PARTICLE_X] = cx;
            r[PARTICLE_Y] = cy;
            r[shard::kDistance] = (radius - 10 + SpellRand(20)) * 100;
            // The group's base must be larger than xSpread, or a piece could start with a zero or
            // negative width. The smallest bases the orbs pass are 16 for shards and 24 for
            // debris, against spreads of 12 and 22.
            r[shard::kScaleX] = base - k.xSpread + SpellRand(2 * k.xSpread);
            r[shard::kScaleY] = SpellRand(k.yRange) + k.yBase;
            // Angles are in tenths of a degree, so a piece strays about 3 degrees either way from
            // its group.
            r[shard::kAngle] = angle - 30 + SpellRand(60);
            r[shard::kDivisor] = k.field7Base + k.field7Sign * SpellRand(k.field7Range);
            r[shard::kAlpha] = SpellRand(300) + 300;
            r[shard::kSpeed] = SpellRand(k.speedRange) + 1200;
            r[shard::kScaleXFactor] = SpellRand(12) + k.factorBase;
        }
    }
}

void DrawPiece(CSpell& s, const SpellInt* r, double scaleX, double scaleY, int image) {
    const double a = Tenths(r[shard::kAngle]);
    DrawRotatedXY(s, SpellPixels(r[PARTICLE_X] + PolarX(r[shard::kDistance], a)),
                  SpellPixels(r[PARTICLE_Y] + PolarY(r[shard::kDistance], a)), scaleX, scaleY, a, image);
}

} // namespace character28records

void SpawnShards(CSpell& s, int first, int end, int64_t cx, int64_t cy, int groups, const GroupScale& x) {
    character28records::SpawnPieces(s, first, end, cx, cy, groups, x, character28records::kShard);
}

void SpawnDebris(CSpell& s, int first, int end, int64_t cx, int64_t cy, int groups, const GroupScale& x) {
    character28records::SpawnPieces(s, first, end, cx, cy, groups, x, character28records::kDebris);
}

// Two passes put all outlines beneath all bodies. Dividing by 92 instead of 100 makes an outline
// nearly 9 percent larger than its body, which leaves a rim. Only the second pass moves the
// records, so both draw a shard at the same place.
void UpdateShards(CSpell& s, int first, int end, int outline, int body, int bodyAlphaDivisor) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAlpha, r[shard::kAlpha] / 4);
        character28records::DrawPiece(s, r, static_cast<double>(r[shard::kScaleX]) / 92,
                                      static_cast<double>(r[shard::kScaleY]) / 92, outline);
    });
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[shard::kAlpha] / bodyAlphaDivisor);
        character28records::DrawPiece(s, r, static_cast<double>(r[shard::kScaleX]) / 100,
                                      static_cast<double>(r[shard::kScaleY]) / 100, body);
        if (++r[PARTICLE_AGE] >= 10) r[PARTICLE_AGE] = 0;
        r[shard::kDistance] += r[shard::kSpeed];
        // Here the divisor is the third argument, so a larger value brakes harder: with 110, a
        // speed of 1100 falls to 1000.
        r[shard::kSpeed] = ScaleDiv(r[shard::kSpeed], 100, r[shard::kDivisor]);
        r[shard::kScaleX] = ScaleDiv(r[shard::kScaleX], r[shard::kScaleXFactor], 100);
        r[shard::kScaleY] = ScaleDiv(r[shard::kScaleY], 100, r[shard::kDivisor]);
        r[shard::kAlpha] -= 50;
    });
    SpellBlend(plat::kBlendNone, 255);
}

// Unlike shards, debris keeps its full speed for as long as it lives and ends by getting thinner.
void UpdateDebris(CSpell& s, int first, int end, int image) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[shard::kAlpha]);
        character28records::DrawPiece(s, r, static_cast<double>(r[shard::kScaleX]) / 100,
                                      static_cast<double>(r[shard::kScaleY]) / 1000, image);
        if (++r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
        r[shard::kDistance] += r[shard::kSpeed];
        r[shard::kScaleX] = ScaleDiv(r[shard::kScaleX], r[shard::kScaleXFactor], 100);
        // The fixed 15 makes sure the scale reaches zero, where a percentage alone would only
        // creep towards it. With 70 percent, 100 goes to 55, then to about 23, about 1 and below
        // zero.
        r[shard::kScaleY] = ScaleDiv(r[shard::kScaleY], r[shard::kDivisor], 100) - int64_t{15};
        // Frees the piece before it could be drawn with a zero or negative height, often well
        // ahead of the age limit.
        if (r[shard::kScaleY] <= 0) r[PARTICLE_AGE] = 0;
        r[shard::kAlpha] -= 30;
    });
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace character28
