// Rays bursting out of a centre, and line streaks. The rays: streaks at a growing distance along their angle (tenths of
// a degree) that lengthen, widen and brighten for eleven frames. The cracks of 859, the rays of 847 and the flares of
// 841.
#include "spells/c42_44/Character42.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace character42 {

namespace character42rays {

// Fields of one ray. The distance is in hundredths of a pixel, and the three factors are
// percentages applied each frame.
constexpr int kDistance = 3, kLength = 4, kWidth = 5, kAngle = 6, kDistanceFactor = 7, kLengthFactor = 8,
              kWidthFactor = 9, kGlowLayer = 10, kImageBase = 11;

} // namespace character42rays

void SpawnRay(CSpell& s, const RayBurst& b, int frame) {
    using namespace character42rays;
    SpellInt* r = s.SpawnRecord(b.first, b.end);
    if (!r) return;
    r[PARTICLE_X] = b.x;
    r[PARTICLE_Y] = b.y;
    // One draw sets the distance, the length and the base of the width, so rays that start further
    // out are also longer and tend to be wider. With h at 10000 the ray starts 100 pixels out,
    // with length 5000 and a width of 100 plus a random part bounded by 2000.
    const int64_t h = (20 + int64_t{SpellRand(200)}) * 100;
    r[kDistance] = h;
    r[kLength] = h / 2;
    const int64_t width = h / 100 + SpellRand(h / 5);
    // Later rays may be wider and faster. The extra width is bounded by 0 on frame 1 and by 300 on
    // frame 11, where the distance factor's random part is bounded by 25 instead of 20. Frames
    // count from 1; a lower one would make the width's bound negative.
    r[kWidth] = width + SpellRand(30 * (int64_t{frame} - 1));
    r[kAngle] = SpellRand(3599);
    r[kDistanceFactor] = 120 + SpellRand((int64_t{frame} - 1) / 2 + 20);
    r[kLengthFactor] = b.lengthFactor + SpellRand(10);
    r[kWidthFactor] = 100 + SpellRand(60);
    r[kGlowLayer] = 1;
    r[kImageBase] = b.imageBase;
}

void UpdateRays(CSpell& s, int first, int end, bool lineLayer) {
    using namespace character42rays;
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        if (s.system) {
            const double angle = Tenths(r[kAngle]);
            const int x = SpellPixels(r[PARTICLE_X] + PolarX(r[kDistance], angle));
            const int y = SpellPixels(r[PARTICLE_Y] + PolarY(r[kDistance], angle));
            const double length = static_cast<double>(r[kLength]), width = static_cast<double>(r[kWidth]);
            // Brightness comes straight from the age, so a ray is at its strongest just before it
            // ends: 30 * 11 gives 330.
            SpellBlend(plat::kBlendAdd, 30 * r[PARTICLE_AGE]);
            if (r[kGlowLayer] == 1)
                s.system->DrawRotatedImageXY(x, y, length / 1000, width / 3300, angle, s.Image(r[kImageBase] + 1), 1);
            if (lineLayer) {
                SpellBlend(plat::kBlendAdd, 50 * r[PARTICLE_AGE]);
                s.system->DrawRotatedImageXY(x, y, length / 6600, width / 5000, angle, s.Image(r[kImageBase]), 1);
            }
        }
        // A finished ray returns before the scaling, since its fields are no longer needed.
        if (++r[PARTICLE_AGE] >= 12) {
            r[PARTICLE_AGE] = 0;
            return;
        }
        // The factor multiplies the distance itself, so a ray speeds up as it travels: at 120
        // percent, 10000 becomes 12000 and then 14400.
        r[kDistance] = ScaleDiv(r[kDistance], r[kDistanceFactor], 100);
        r[kLength] = ScaleDiv(r[kLength], r[kLengthFactor], 100);
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthFactor], 100);
    });
    if (s.system) SpellBlend(plat::kBlendNone, 255);
}

// Field 3 is the vertical step, 4 and 5 the two scales, 6 the alpha and 7 the growth of the first
// scale in percent. Image, angle and copies are shared by all streaks in the range; more copies
// add up to a brighter line.
void UpdateLineStreaks(CSpell& s, int first, int end, int image, int copies, double radians) {
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        if (s.system) {
            SpellBlend(plat::kBlendAdd, r[6]);
            for (int i = 0; i < copies; ++i)
                s.system->DrawRotatedImageXY(SpellPixels(r[PARTICLE_X]), SpellPixels(r[PARTICLE_Y]),
                                             static_cast<double>(r[4]) / 1000, static_cast<double>(r[5]) / 1000,
                                             radians, s.Image(image), 1);
            SpellBlend(plat::kBlendNone, 255);
        }
        ++r[PARTICLE_AGE];
        r[PARTICLE_Y] += r[3];
        r[4] = ScaleDiv(r[4], r[7], 100);
        // Shrinks by a twentieth or so and a further 4, for example from 1050 to 996. This scale
        // alone decides when the streak ends; the alpha below may pass zero without ending it.
        r[5] = int64_t{ScaleDiv(r[5], 100, 105)} - 4;
        if (r[5] < 0) r[PARTICLE_AGE] = 0;
        r[6] -= 5;
    });
}

} // namespace character42
