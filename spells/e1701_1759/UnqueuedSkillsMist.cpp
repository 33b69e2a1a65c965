/*
 * Throws streaks outward from a fixed point. SpawnMistStreaks rolls the starting size, angle and
 * growth percentages of two streaks into records, and UpdateMistStreaks draws each live record and
 * then multiplies its radius, length and width by its own percentages, so the motion speeds up as
 * it goes. Both must be given the same record range.
 */
#include "spells/e1701_1759/UnqueuedSkillsMist.h"

#include "platform/plat.h"
#include "system/Angles.h"
#include "system/CGameSystem.h"

namespace unqueuedmist {

// Fields: drawn at the centre (1, 2) + radius along the angle (tenths of a degree).
namespace mist {
constexpr int kRadius = 3, kLength = 4, kWidth = 5, kAngle = 6, kRadiusPercent = 7, kLengthPercent = 8;
constexpr int kWidthPercent = 9, kImageBase = 11;
} // namespace mist
constexpr int kMistLife = 12;

void SpawnMistStreaks(CSpell& s, int first, int end, int64_t cx, int64_t cy, int f, int imageBase) {
    using namespace mist;
    for (int i = 0; i < 2; ++i) {
        SpellInt* r = s.SpawnRecord(first, end);
        if (!r) continue;
        const int64_t reach = (20 + int64_t{SpellRand(200)}) * 100;
        r[PARTICLE_X] = cx;
        r[PARTICLE_Y] = cy;
        r[kRadius] = reach;
        r[kLength] = reach / 2;
        // The width has a part that follows the reach and a random part that widens with the
        // frame; at frame 1 the latter is SpellRand(0).
        const int64_t width = reach / 100 + SpellRand(reach / 5);
        r[kWidth] = width + SpellRand(int64_t{30} * (f - 1));
        r[kAngle] = SpellRand(3599);
        r[kRadiusPercent] = 120 + SpellRand((int64_t{f} - 1) / 2 + 20);
        r[kLengthPercent] = 120 + SpellRand(10);
        r[kWidthPercent] = 100 + SpellRand(60);
        r[kImageBase] = imageBase;
    }
}

void UpdateMistStreaks(CSpell& s, int first, int end) {
    using namespace mist;
    s.ForEachLive(first, end, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        const double angle = Tenths(r[kAngle]);
        // Alpha follows age, 30 at age 1 and 240 at age 8, so a streak brightens as it flies.
        SpellBlend(plat::kBlendAdd, int64_t{r[PARTICLE_AGE]} * 30);
        // One angle both places and rotates the image, which keeps the streak pointing away from
        // its centre. A length of 5000 draws at scale 5.0.
        s.system->DrawRotatedImageXY(SpellPixels(r[PARTICLE_X] + int64_t{PolarX(r[kRadius], angle)}),
                                     SpellPixels(r[PARTICLE_Y] + int64_t{PolarY(r[kRadius], angle)}),
                                     static_cast<double>(r[kLength]) / 1000.0, static_cast<double>(r[kWidth]) / 3300.0,
                                     angle, s.Image(int64_t{r[kImageBase]} + 1), 1);
        // An age of zero ends the record, so the last age drawn is 11.
        if (++r[PARTICLE_AGE] >= kMistLife) r[PARTICLE_AGE] = 0;
        r[kRadius] = ScaleDiv(r[kRadius], r[kRadiusPercent], 100);
        r[kLength] = ScaleDiv(r[kLength], r[kLengthPercent], 100);
        r[kWidth] = ScaleDiv(r[kWidth], r[kWidthPercent], 100);
    });
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

} // namespace unqueuedmist
