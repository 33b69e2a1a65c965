// Ground rings, fog lines and debris balls of character 32's animations.
#include "spells/c32_33/Character32Parts.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/SpellToolkit.h"
#include "spells/effects/glows/DriftingSparks.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character32 {

namespace parts32 {

// Ground ring fields (angle in hundredths of a degree).
constexpr int kRingSize = 3, kGrowth = 4, kRingAngle = 5, kRingAlpha = 6, kRingAlphaStep = 7;
// Fog line fields (direction in tenths of a degree).
constexpr int kDistance = 3, kWidth = 4, kLength = 5, kLineDirection = 6, kShrink = 7;

} // namespace parts32

using namespace parts32;

// Three kinds of short-lived records work the same way here: a spawner fills the fields of a free
// record, or does nothing when the range is full, and an update or advance function then ages it
// once a frame. The kinds reuse the same field numbers for different things, so each has to keep
// to a range of its own. Positions and distances are in hundredths of a pixel.
void SpawnGroundRing(CSpell& spell, int first, int end, int64_t x, int64_t y, int64_t size) {
    SpellInt* g = spell.SpawnRecord(first, end);
    if (!g) return;
    g[PARTICLE_X] = x;
    g[PARTICLE_Y] = y;
    g[kRingSize] = size + SpellRand(size);
    g[kGrowth] = 120 + SpellRand(20);
    g[kRingAngle] = SpellRand(35999);
    // Starts above 255, so the first four draws (400 to 280) are over full strength before the
    // fade tells. The ring is drawn 11 times, the last at 0, and freed when the alpha reaches -40.
    g[kRingAlpha] = 400;
    g[kRingAlphaStep] = -40;
}

void UpdateGroundRings(CSpell& spell, int first, int end, int image) {
    if (!spell.system) return;
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAlpha, r[kRingAlpha]);
        const double size = static_cast<double>(r[kRingSize]) / 1000;
        sys.DrawTransformedImage(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]), size, size / 3,
                                 Hundredths(r[kRingAngle]), spell.Image(image));
        ++r[PARTICLE_AGE];
        r[kRingSize] = ScaleDiv(r[kRingSize], r[kGrowth], 100);
        r[kRingAlpha] += r[kRingAlphaStep];
        if (r[kRingAlpha] < 0) r[PARTICLE_AGE] = 0;
    });
    SpellBlend(plat::kBlendNone, 255);
}

void SpawnFogLine(CSpell& spell, int first, int end, int64_t cx, int64_t cy) {
    const int g = SpellRand(2000);
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = cx;
    r[PARTICLE_Y] = cy;
    const int64_t distance = int64_t{g + 320} * 100;
    r[kDistance] = distance;
    // At 1600 px the base is 100, so the width comes to 200 to 1400: the line is drawn 2 to 14
    // times wide and the halo, divided by 16, 12.5 to 87.5 times.
    r[kWidth] = distance * 100 / 160000 * (200 + SpellRand(1200)) / 100;
    r[kLength] = distance * 100 / 160000;
    r[kLineDirection] = SpellRand(3599);
    r[kShrink] = 120 + SpellRand(20);
}

void UpdateFogLines(CSpell& spell, int first, int end, int fog, int line) {
    if (!spell.system) return;
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double dir = Tenths(r[kLineDirection]);
        const int x = SpellPixels(r[PARTICLE_X] + PolarX(r[kDistance], dir));
        const int y = SpellPixels(r[PARTICLE_Y] + PolarY(r[kDistance], dir));
        const double w = static_cast<double>(r[kWidth]), l = static_cast<double>(r[kLength]);
        SpellBlend(plat::kBlendAdd, 100);
        sys.DrawRotatedImageXY(x, y, w / 16, l / 16, dir, spell.Image(fog), 1);
        SpellBlend(plat::kBlendAdd, 200);
        sys.DrawRotatedImageXY(x, y, w / 100, l / 100, dir, spell.Image(line), 1);
        ++r[PARTICLE_AGE];
        if (r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
        // All three shrink by the same divisor, so a line keeps its proportions as it closes in.
        // Running this on a record just freed does no harm, as the spawner fills all three again.
        for (int field : {kDistance, kWidth, kLength})
            r[field] = ScaleDiv(r[field], 100, r[kShrink]);
    });
    SpellBlend(plat::kBlendNone, 255);
}

void SpawnDebrisBall(CSpell& spell, int first, int end, int64_t x, int64_t y) {
    using namespace debrisball;
    SpellInt* r = spell.SpawnRecord(first, end);
    if (!r) return;
    r[PARTICLE_X] = x;
    r[PARTICLE_Y] = y;
    r[kSpeed] = SpellRand(200);
    r[kSpeedDivisor] = 110 + SpellRand(15);
    r[kDirection] = SpellRand(3599);
    r[kAngle] = SpellRand(3599);
    r[kSize] = 1000 + SpellRand(2000);
    r[kSpin] = 20 + SpellRand(4);
    r[kSizeDivisor] = 115 + SpellRand(20);
}

void AdvanceDebrisBall(SpellInt* r) {
    // Move works on the raw record, so the debrisball field numbers have to stay in step with the
    // drifting spark's layout.
    driftingsparks::Move(r, 33, false);
}

} // namespace character32
