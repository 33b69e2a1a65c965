/*
 * Draws one record's glow as stacked copies of rotated images, the shaded copies in DrawUnderlay
 * and the additive ones in DrawGlow, without changing the record.
 */
#include "spells/effects/glows/ShadedGlows.h"

#include "platform/plat.h"
#include "spells/SpellToolkit.h"

namespace shadedglows {

namespace {
void Draw(CSpell& s, const SpellInt* r, double divisor, int64_t image) {
    // A smaller divisor draws larger: size 1320 over 660 gives scale 2.
    DrawRotatedAt(s, r, static_cast<double>(r[7]) / divisor, Tenths(r[6]), image);
}
} // namespace

void DrawUnderlay(CSpell& s, const SpellInt* r, int shade, double outer, double inner, int64_t image) {
    SpellBlend(plat::kBlendAlpha, 255);
    plat::SetDrawBright(shade, shade, shade);
    Draw(s, r, outer, image);
    Draw(s, r, inner, image);
    SpellBlend(plat::kBlendNone, 255);
    // The brightness outlasts the draw calls, so later draws would stay at `shade` without this
    // reset.
    plat::SetDrawBright(255, 255, 255);
}

void DrawGlow(CSpell& s, const SpellInt* r, int64_t halo, int64_t body, int64_t core) {
    SpellBlend(plat::kBlendAdd, 33);
    Draw(s, r, 660, halo);
    SpellBlend(plat::kBlendAdd, 66);
    Draw(s, r, 800, body);
    SpellBlend(plat::kBlendAdd, 255);
    Draw(s, r, 1000, core);
}

} // namespace shadedglows
