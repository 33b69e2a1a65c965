// Converging lines (see the header).
#include "spells/effects/gathering/ConvergingLines.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace converginglines {

void Spawn(CSpell& spell, const LineSet& lines, int cx, int cy, int count) {
    SpawnAround(spell, lines, int64_t{cx} * 100, int64_t{cy} * 100, count);
}

void SpawnAround(CSpell& spell, const LineSet& lines, int64_t cx, int64_t cy, int count) {
    for (int i = 0; i < count; ++i) {
        SpellInt* r = spell.SpawnRecord(lines.first, lines.end, lines.recordInts);
        // A null record means none was free in the range, so the rest of the count is dropped.
        if (!r) return;
        r[PARTICLE_X] = cx;
        r[PARTICLE_Y] = cy;
        const int64_t radius = (int64_t{SpellRand(2000)} + 320) * 100;
        r[kRadius] = radius;
        // Lines starting farther out are larger: a radius of 1600 pixels (160000) gives 100. With
        // a length roll of 400 that becomes 600, and the line is drawn at scale 6.0 by 1.0.
        const int64_t length = radius * 100 / 160000;
        r[kLength] = length * (SpellRand(lines.lengthRange) + 200) / 100;
        r[kWidth] = radius * 100 / 160000;
        r[kAngle] = SpellRand(3599);
        r[kShrink] = lines.shrinkBase + SpellRand(lines.shrinkRange);
        r[kImage] = lines.imageRange > 0 ? lines.image + SpellRand(lines.imageRange) : lines.image;
    }
}

namespace {

void UpdateLines(CSpell& spell, const LineSet& lines, const Under* under) {
    // The system is used unchecked, so a caller must have one before updating.
    CGameSystem& sys = *spell.system;
    spell.ForEachLive(lines.first, lines.end, lines.recordInts, [&](SpellInt* r) {
        const double a = Tenths(r[kAngle]);
        const int px = SpellPixels(r[PARTICLE_X] + PolarX(r[kRadius], a));
        const int py = SpellPixels(r[PARTICLE_Y] + PolarY(r[kRadius], a));
        const double length = static_cast<double>(r[kLength]), width = static_cast<double>(r[kWidth]);
        // Only the overload taking an Under passes a pointer here. The layer has to be drawn first
        // to lie beneath the line.
        if (under) {
            SpellBlend(plat::kBlendAdd, under->alpha);
            sys.DrawRotatedImageXY(px, py, length / under->divisor, width / under->divisor, a,
                                   spell.Image(under->image), 1);
        }
        SpellBlend(plat::kBlendAdd, 200);
        sys.DrawRotatedImageXY(px, py, length / 100, width / 100, a, spell.Image(r[kImage]), 1);
        SpellBlend(plat::kBlendNone, 255);
        r[PARTICLE_AGE] += 1;
        if (r[PARTICLE_AGE] >= kLife) r[PARTICLE_AGE] = 0;
        const int64_t shrink = r[kShrink];
        r[kRadius] = ScaleDiv(r[kRadius], 100, shrink);
        r[kLength] = ScaleDiv(r[kLength], 100, lines.lengthDivisor > 0 ? lines.lengthDivisor : shrink);
        r[kWidth] = ScaleDiv(r[kWidth], 100, shrink);
    });
}

} // namespace

void Update(CSpell& spell, const LineSet& lines) {
    UpdateLines(spell, lines, nullptr);
}

void Update(CSpell& spell, const LineSet& lines, const Under& under) {
    UpdateLines(spell, lines, &under);
}

void SpawnRay(CSpell& spell, int first, int end, int64_t centreX, int64_t centreY, int image) {
    // 1200 is the range of the length roll: a ray's x scale starts at 2 to 14 times its y scale.
    // Spawn multiplies the centre by 100, so it must come in whole pixels.
    Spawn(spell, {first, end, SPELL_PARTICLE_INTS, 1200, 120, 20, 120, image, 0}, SaturateInt(centreX),
          SaturateInt(centreY), 1);
}

void UpdateRays(CSpell& spell, int first, int end) {
    // Update reads only the range, the record size and the length divisor from this set; image and
    // shrink come from each record, so the 0 given as image has no effect.
    Update(spell, {first, end, SPELL_PARTICLE_INTS, 1200, 120, 20, 120, 0, 0});
}

} // namespace converginglines
