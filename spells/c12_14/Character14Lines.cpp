// The converging lines of character 14's spells 284 to 286 (see Character14.h).
#include "spells/c12_14/Character14.h"

namespace character14::lines {

namespace character14lines {

// Scatters streaks on a wide circle around a point and draws them inward until they expire. Spawn
// fills free particle records in the slot range of a LineSet, and Update draws those records and
// then shrinks them, so both must be given the same LineSet. The constants up to kImage index the
// record ints the two functions share.
constexpr int kRadius = 3; // 1/100 pixel
constexpr int kLength = 4; // x scale in 1/100
constexpr int kWidth = 5;  // y scale in 1/100
constexpr int kAngle = 6;  // tenths of a degree
constexpr int kShrink = 7; // percent divisor
constexpr int kImage = 19;
constexpr int kLife = 20;

} // namespace character14lines

using namespace character14lines;

void Spawn(CSpell& s, const LineSet& lineSet, int64_t cx, int64_t cy, int count) {
    for (int i = 0; i < count; ++i) {
        SpellInt* r = s.SpawnRecord(lineSet.first, lineSet.end);
        if (!r) return;
        r[PARTICLE_X] = cx * 100;
        r[PARTICLE_Y] = cy * 100;
        const int64_t radius = (int64_t{SpellRand(lineSet.radiusRange)} + 320) * 100;
        r[kRadius] = radius;
        // Length and width derive from the radius, so lines that start farther out are also
        // larger; both divisors must be nonzero.
        const int64_t length = radius * 100 / lineSet.lengthDivisor;
        r[kLength] = length * (SpellRand(1200) + 200) / 100;
        r[kWidth] = radius * 100 / lineSet.widthDivisor;
        r[kAngle] = SpellRand(3599);
        r[kShrink] = SpellRand(20) + lineSet.shrinkBase;
        r[kImage] = lineSet.image;
    }
}

void Update(CSpell& s, const LineSet& lineSet) {
    s.ForEachLive(lineSet.first, lineSet.end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double a = Tenths(Real(r[kAngle]));
        const int64_t x = OrbitX(r, r[kRadius], a) / 100, y = OrbitY(r, r[kRadius], a, 1) / 100;
        const double length = Real(r[kLength]), width = Real(r[kWidth]);
        // The halo goes under the line at half its blend strength; dividing by 16 instead of 100
        // makes it 6.25 times as large.
        if (lineSet.halo) {
            SpellBlend(plat::kBlendAdd, 100);
            DrawRotatedXY(s, SaturateInt(x), SaturateInt(y), length / 16, width / 16, a, SaturateInt(r[kImage] + 1));
        }
        SpellBlend(plat::kBlendAdd, 200);
        DrawRotatedXY(s, SaturateInt(x), SaturateInt(y), length / 100, width / 100, a, r[kImage].Get());
        if (++r[PARTICLE_AGE] >= kLife) r[PARTICLE_AGE] = 0;
        const int64_t shrink = r[kShrink];
        // The lines converge only while the divisor is above 100: with 125, a radius of 40000
        // becomes 32000, then 25600.
        r[kRadius] = ScaleDiv(r[kRadius], 100, shrink);
        // A lengthShrink of zero or less falls back to the record's own divisor.
        r[kLength] = ScaleDiv(r[kLength], 100, lineSet.lengthShrink > 0 ? lineSet.lengthShrink : shrink);
        r[kWidth] = ScaleDiv(r[kWidth], 100, shrink);
    });
    SpellBlend(plat::kBlendNone, 255);
}

} // namespace character14::lines
