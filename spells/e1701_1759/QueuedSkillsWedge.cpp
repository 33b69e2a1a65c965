// Records of 20 ints: the wedge 3100-3199 (its axis and half-spread in hundredths of a degree), its afterimages
// 3200-3299 (four corners in fields 1 to 8).
#include "spells/e1701_1759/QueuedSkills.h"

#include "platform/plat.h"
#include "system/CGameSystem.h"

namespace queuedskills {

// Draws a huge wedge that collapses toward a point near the target and leaves fading copies
// behind. SpawnWedge fills one record; UpdateWedges draws each live wedge, shrinks it and files
// the corners it just drew as an afterimage, which UpdateWedgeAfterimages then draws with falling
// alpha. Positions and distances stay in hundredths of a pixel until WedgeQuad converts them.
constexpr int kWedgeFirst = 3100, kWedgeEnd = 3200;
constexpr int kWedgeAfterFirst = 3200, kWedgeAfterEnd = 3300;
constexpr int kWedgeImage = 20;
namespace wedge {
constexpr int kAxis = 1, kAxisStep = 2, kApexX = 3, kApexY = 4, kInner = 5, kShrink = 6, kLength = 7, kSpread = 8;
}
namespace wedgeafter {
constexpr int kCorners = 1, kAlpha = 9;
}

void WedgeQuad(CSpell& spell, const int64_t (&c)[8]) {
    spell.system->DrawQuadImage(SpellPixels(c[0]), SpellPixels(c[1]), SpellPixels(c[2]), SpellPixels(c[3]),
                                SpellPixels(c[4]), SpellPixels(c[5]), SpellPixels(c[6]), SpellPixels(c[7]),
                                spell.Image(kWedgeImage), 1, 1);
}

void UpdateWedgeAfterimages(CSpell& spell) {
    using namespace wedgeafter;
    spell.ForEachLive(kWedgeAfterFirst, kWedgeAfterEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        int64_t c[8];
        for (int i = 0; i < 8; ++i)
            c[i] = r[kCorners + i];
        // The stored alpha is twice the drawn one: it starts at 300 and loses 20 a frame, so a
        // copy shows at 150, 140, 130 and so on.
        SpellBlend(plat::kBlendAdd, r[kAlpha] / 2);
        WedgeQuad(spell, c);
        ++r[PARTICLE_AGE];
        r[kAlpha] -= 20;
    });
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

void SpawnWedge(CSpell& spell) {
    using namespace wedge;
    SpellInt* r = spell.SpawnRecord(kWedgeFirst, kWedgeEnd);
    if (!r) return;
    r[kAxis] = 12000;
    r[kAxisStep] = 0;
    // The apex lies 240 pixels from the target centre at 120 degrees. UpdateWedges adds half a
    // turn, so the wedge opens from there back across the target.
    r[kApexX] = int64_t{spell.TargetCenterX()} * 100 + PolarX(24000, Hundredths(12000));
    r[kApexY] = int64_t{spell.TargetCenterY()} * 100 + PolarY(24000, Hundredths(12000));
    r[kInner] = 240000;
    r[kShrink] = 66;
    r[kLength] = 32000;
    r[kSpread] = 4500;
}

// The wedge spans its half-spread either side of its axis turned half a turn, from its inner distance out to its
// length, so it lies on the far side of its apex.
void UpdateWedges(CSpell& spell) {
    using namespace wedge;
    int w = 0, h = 0;
    // If the size query fails, the width is zero and the outer edge falls on the inner one.
    const int64_t width = plat::GetImageSize(spell.Image(0), &w, &h) == 0 ? int64_t{w} * 100 : 0;
    spell.ForEachLive(kWedgeFirst, kWedgeEnd, SPELL_PARTICLE_INTS, [&](SpellInt* r) {
        // The length counts thousandths of the image width: a 100 pixel image gives 10000 * 32000
        // / 1000 = 320000, so the first frame reaches from 240000 to 560000.
        const int64_t inner = r[kInner], outer = inner + width * r[kLength] / 1000;
        const int64_t a = int64_t{r[kAxis]} + 18000, s = r[kSpread];
        // The corners run round the outline, since another order would cross the edges. Axis 12000
        // and spread 4500 put them at 25500 and 34500.
        const struct {
            int64_t distance, angle;
        } corners[] = {{inner, a - s}, {outer, a - s}, {outer, a + s}, {inner, a + s}};
        int64_t c[8];
        for (int i = 0; i < 4; ++i) {
            c[2 * i] = r[kApexX] + int64_t{PolarX(corners[i].distance, Hundredths(corners[i].angle))};
            c[2 * i + 1] = r[kApexY] + int64_t{PolarY(corners[i].distance, Hundredths(corners[i].angle))};
        }
        SpellBlend(plat::kBlendAdd, 255);
        WedgeQuad(spell, c);
        SpellBlend(plat::kBlendAlpha, 255);
        plat::SetDrawBright(100, 100, 100);
        WedgeQuad(spell, c);
        plat::SetDrawBright(255, 255, 255);
        ++r[PARTICLE_AGE];
        r[kAxis] += r[kAxisStep];
        r[kInner] = ScaleDiv(r[kInner], r[kShrink], 100);
        r[kLength] = ScaleDiv(r[kLength], r[kShrink], 100);
        // The ghost gets the corners as drawn, not the shrunken values. It goes into another range
        // than the one being walked, and if no record is available only the afterimage is lost.
        if (SpellInt* ghost = spell.SpawnRecord(kWedgeAfterFirst, kWedgeAfterEnd)) {
            for (int i = 0; i < 8; ++i)
                ghost[wedgeafter::kCorners + i] = c[i];
            ghost[wedgeafter::kAlpha] = 300;
        }
    });
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
}

} // namespace queuedskills
