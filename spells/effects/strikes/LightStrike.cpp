// The light gathering on a point and the strike bursting out of it (see the header).
#include "spells/effects/strikes/LightStrike.h"

#include "platform/plat.h"
#include "spells/CSpell.h"
#include "spells/effects/glows/DriftingSparks.h"
#include "system/CGameSystem.h"

namespace lightstrike {

namespace strike {

// Line and ray fields (tenths of a degree).
constexpr int kCentreX = 1, kCentreY = 2, kDistance = 3, kWidth = 4, kLength = 5, kDirection = 6, kDivisor = 7,
              kAlpha = 8, kDistanceStep = 9, kWidthFactor = 10;

// The position is derived from centre, distance and direction, so the passes move a line along its
// ray by changing the distance alone.
int64_t PointX(const SpellInt* r) {
    return r[kCentreX] + PolarX(r[kDistance], Tenths(r[kDirection]));
}
int64_t PointY(const SpellInt* r) {
    return r[kCentreY] + PolarY(r[kDistance], Tenths(r[kDirection]));
}

// Fills in just the centre; the caller sets the remaining fields. A null result means the range is
// full.
SpellInt* SpawnRay(CSpell& s, int first, int end, int64_t x, int64_t y) {
    SpellInt* r = s.SpawnRecord(first, end);
    if (!r) return nullptr;
    r[kCentreX] = x;
    r[kCentreY] = y;
    return r;
}

// The spawn window closes after frame 9, but the loop below runs on each call, so lines already
// made finish their fall. Five a frame over nine frames is 45 lines, which fit the 90 records.
void ConvergingLines(CSpell& s, int64_t f, int64_t x, int64_t y) {
    if (f >= 1 && f <= 9)
        for (int i = 0; i < 5; ++i) {
            SpellInt* r = SpawnRay(s, 10, 100, x, y);
            if (!r) break;
            r[kDistance] = (int64_t{SpellRand(2000)} + 320) * 100;
            // Size is proportional to distance: 160000, or 1600 pixels, gives 100, a scale of 1.0.
            // Multiplying before dividing matters, because 32000 / 160000 would truncate to 0
            // instead of yielding 20.
            r[kWidth] = r[kDistance] * 100 / 160000;
            // Widens by a random factor of at least 2. The length below is taken from the distance
            // again, so it does not pick up this factor.
            r[kWidth] = r[kWidth] * (200 + SpellRand(1200)) / 100;
            r[kLength] = r[kDistance] * 100 / 160000;
            r[kDirection] = SpellRand(3599);
            r[kDivisor] = 120 + SpellRand(20);
        }
    s.ForEachLive(10, 100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, 200);
        DrawRotatedXY(s, SaturateInt(SpellPixels(PointX(r))), SaturateInt(SpellPixels(PointY(r))),
                      static_cast<double>(r[kWidth]) / 100, static_cast<double>(r[kLength]) / 100,
                      Tenths(r[kDirection]), 2);
        SpellBlend(plat::kBlendNone, 255);
        if (++r[PARTICLE_AGE] >= 20) r[PARTICLE_AGE] = 0;
        // All three shrink by one ratio, so a line gets smaller as it nears the centre: with
        // divisor 120 a distance of 160000 becomes 133333.
        for (int field : {kDistance, kWidth, kLength})
            r[field] = ScaleDiv(r[field], 100, r[kDivisor]);
    });
}

// Three frames of 20 groups of 8 make 480 lines, within the 900 records.
void OutwardLines(CSpell& s, int64_t f, int64_t x, int64_t y) {
    if (f >= 18 && f <= 20)
        for (int g = 0; g < 20; ++g) {
            // Shared by the eight lines of a group, so that they form a bundle: their directions
            // stay within about three degrees of a.
            const int h = SpellRand(40), w = SpellRand(4), a = SpellRand(3599);
            for (int i = 0; i < 8; ++i) {
                SpellInt* r = SpawnRay(s, 2100, 3000, x, y);
                if (!r) break;
                r[kDistance] = (110 + h + int64_t{SpellRand(20)}) * 100;
                r[kWidth] = 4 + w + SpellRand(24);
                r[kLength] = 5 + SpellRand(120);
                r[kDirection] = a - 30 + SpellRand(60);
                r[kDivisor] = 110 + SpellRand(10);
                r[kAlpha] = 300 + SpellRand(300);
                r[kDistanceStep] = 1200 + SpellRand(1200);
                r[kWidthFactor] = 70 + SpellRand(12);
            }
        }
    // All the alpha-blended draws come before the additive ones, so no line's alpha layer covers a
    // neighbour's glow. This pass must not change the records, or the second would draw the lines
    // somewhere else.
    s.ForEachLive(2100, 3000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAlpha, r[kAlpha] / 2);
        // Dividing by 92 rather than 100 makes this layer slightly larger than the additive one: a
        // width of 23 gives 0.25 against 0.23.
        DrawRotatedXY(s, SaturateInt(SpellPixels(PointX(r))), SaturateInt(SpellPixels(PointY(r))),
                      static_cast<double>(r[kWidth]) / 92, static_cast<double>(r[kLength]) / 92, Tenths(r[kDirection]),
                      3);
    });
    s.ForEachLive(2100, 3000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha] / 4);
        DrawRotatedXY(s, SaturateInt(SpellPixels(PointX(r))), SaturateInt(SpellPixels(PointY(r))),
                      static_cast<double>(r[kWidth]) / 100, static_cast<double>(r[kLength]) / 100,
                      Tenths(r[kDirection]), 6);
        // Age alone frees a line. An alpha of 300 is used up after five frames, but the record
        // stays taken until age 50.
        if (++r[PARTICLE_AGE] >= 50) r[PARTICLE_AGE] = 0;
        r[kDistance] += r[kDistanceStep];
        // The step decays after it has been applied, so a line bursts out fast and slows: 1200
        // with divisor 120 becomes 1000.
        r[kDistanceStep] = ScaleDiv(r[kDistanceStep], 100, r[kDivisor]);
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
        r[kLength] = ScaleDiv(r[kLength], 100, r[kDivisor]);
        r[kAlpha] -= 60;
    });
    SpellBlend(plat::kBlendNone, 255);
}

void OutwardStreaks(CSpell& s, int64_t f, int64_t x, int64_t y) {
    // The same field is a percentage here, not a divisor, so a smaller value shrinks a streak
    // faster.
    constexpr int kLengthFactor = kDivisor;
    if (f >= 18 && f <= 20)
        for (int g = 0; g < 8; ++g) {
            const int h = SpellRand(50), w = SpellRand(6), a = SpellRand(3599);
            for (int i = 0; i < 3; ++i) {
                SpellInt* r = SpawnRay(s, 100, 2000, x, y);
                if (!r) break;
                r[kDistance] = (190 + h + int64_t{SpellRand(20)}) * 100;
                r[kWidth] = 2 + w + SpellRand(44);
                r[kLength] = 100 + SpellRand(1500);
                r[kDirection] = a - 30 + SpellRand(60);
                r[kLengthFactor] = 80 - SpellRand(20);
                r[kAlpha] = 300 + SpellRand(300);
                r[kDistanceStep] = 1200 + SpellRand(2400);
                // The factor can reach 100 or more, so some streaks do not narrow as they fly.
                r[kWidthFactor] = 90 + SpellRand(12);
            }
        }
    s.ForEachLive(100, 2000, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        SpellBlend(plat::kBlendAdd, r[kAlpha]);
        DrawRotatedXY(s, SaturateInt(SpellPixels(PointX(r))), SaturateInt(SpellPixels(PointY(r))),
                      static_cast<double>(r[kWidth]) / 100, static_cast<double>(r[kLength]) / 1000,
                      Tenths(r[kDirection]), 3);
        SpellBlend(plat::kBlendNone, 255);
        if (++r[PARTICLE_AGE] >= 50) r[PARTICLE_AGE] = 0;
        // The step is not decayed here, so streaks fly out at constant speed, unlike the lines
        // above.
        r[kDistance] += r[kDistanceStep];
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
        // The fixed 15 makes a streak reach zero length instead of merely approaching it: at 80
        // percent, 100 goes to 65, then 37. The check below then frees the record, often well
        // before age 50.
        r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100) - 15;
        if (r[kLength] <= 0) r[PARTICLE_AGE] = 0;
        r[kAlpha] -= 30;
    });
}

} // namespace strike

// The base is the falling line's value at frame 0, not at the switch. The two ramps meet when base
// is (rise + fall) x until: with 25, 25 and 10 that is 500, and frame 10 gives 250 on either line.
// Late frames can give negative values.
int64_t Fade(int64_t f, int64_t until, int64_t rise, int64_t base, int64_t fall) {
    return f < until ? rise * f : base - fall * f;
}

void GatherLight(CSpell& s, int64_t f, int64_t x, int64_t y) {
    if (f <= 15) {
        // While gathering, the images shrink onto the point: this one goes from scale 9.45 on
        // frame 1 to 1.75 on frame 15. Its blend rises as the other two fall, and both reach 180
        // on frame 15.
        SpellBlend(plat::kBlendAdd, 12 * f);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), 10 - 0.55 * static_cast<double>(f), 0, 1);
        SpellBlend(plat::kBlendAdd, 480 - 20 * f);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), 13.3 - 0.7 * static_cast<double>(f), 0, 10);
        DrawRotated(s, SaturateInt(x), SaturateInt(y), 13.3 - 0.7 * static_cast<double>(f), 0, 0);
    } else {
        // Counted from the burst, so frame 16 starts at full strength. Image 7 has faded to 0 by
        // frame 36 and image 1 by frame 46.
        const double d = static_cast<double>(f - 16);
        SpellBlend(plat::kBlendAdd, 300 - 15 * (f - 16));
        DrawRotated(s, SaturateInt(x), SaturateInt(y), 4 + 0.1 * d, 0, 7);
        SpellBlend(plat::kBlendAdd, 300 - 10 * (f - 16));
        DrawRotated(s, SaturateInt(x), SaturateInt(y), 0.5 + 0.01 * d, 0, 1);
    }
    SpellBlend(plat::kBlendNone, 255);
}

// Takes pixels and converts to hundredths itself. Eight sparks on five frames make 40, within the
// 100 records.
void StrikeSparks(CSpell& s, int64_t f, int64_t x, int64_t y) {
    // The glow layout, named in full (the rays' fields share its names).
    if (f >= 16 && f <= 20)
        for (int i = 0; i < 8; ++i) {
            SpellInt* r = s.SpawnRecord(3000, 3100);
            if (!r) break;
            r[PARTICLE_X] = (x - 20 + SpellRand(40)) * 100;
            r[PARTICLE_Y] = (y - 20 + SpellRand(40)) * 100;
            r[glow::kSpeed] = 500 + SpellRand(4500);
            r[glow::kSpeedDivisor] = 115 + SpellRand(15);
            r[glow::kDirection] = SpellRand(3599);
            r[glow::kRotation] = SpellRand(3599);
            r[glow::kScale] = 10 + SpellRand(1500);
            r[glow::kRotationStep] = 20 + SpellRand(100);
            r[glow::kScaleDivisor] = 112 + SpellRand(8);
            r[glow::kDirectionStep] = 20 - SpellRand(40);
        }
    s.ForEachLive(3000, 3100, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const int px = SpellPixels(r[PARTICLE_X]), py = SpellPixels(r[PARTICLE_Y]);
        const double size = static_cast<double>(r[glow::kScale]), rot = Tenths(r[glow::kRotation]);
        SpellBlend(plat::kBlendAdd, 128);
        // One spark is four layers of different size: a scale of 1000 draws at 0.5 and 2.0
        // faintly, then twice at 1.0 in full. Image 7 is left unrotated.
        DrawRotated(s, SaturateInt(px), SaturateInt(py), size / 2000, 0, 7);
        DrawRotated(s, SaturateInt(px), SaturateInt(py), size / 500, rot, 8);
        SpellBlend(plat::kBlendAdd, 255);
        DrawRotated(s, SaturateInt(px), SaturateInt(py), size / 1000, rot, 8);
        DrawRotated(s, SaturateInt(px), SaturateInt(py), size / 1000, rot, 9);
        SpellBlend(plat::kBlendNone, 255);
        // Moving comes after drawing, so a new spark is first seen at its spawn position.
        driftingsparks::Move(r, 3, true);
    });
}

// Needs one call a frame, since the passes age their records as well as draw them. The line passes
// take hundredths of a pixel, but StrikeSparks scales its point itself, so multiplying there too
// would scale it twice. Each pass has its own record range, and none of them overlap.
void StrikeLines(CSpell& s, int64_t f, int64_t x, int64_t y) {
    strike::ConvergingLines(s, f, x * 100, y * 100);
    strike::OutwardLines(s, f, x * 100, y * 100);
    strike::OutwardStreaks(s, f, x * 100, y * 100);
    StrikeSparks(s, f, x, y);
}

} // namespace lightstrike
