// A glow drawn over a dark underlay, so that it reads against a bright background: the record's size (field 7, in
// 1/1000) and rotation (field 6, tenths of a degree) at its point. A spell draws every underlay of a range first, then
// every glow.
//
// Used by the shared animations of characters 13, 31, 37, 39 and 42.
#pragma once

#include <cstdint>

class CSpell;
class SpellInt;

namespace shadedglows {

// Alpha blending at 255 with the brightness `shade` on each channel: `image` at size / outer, then at size / inner;
// ends with blend mode none at full brightness.
void DrawUnderlay(CSpell& s, const SpellInt* r, int shade, double outer, double inner, int64_t image);
// Additive 33 with `halo` at size / 660, 66 with `body` at size / 800, 255 with `core` at size / 1000; the additive
// blend stays set.
void DrawGlow(CSpell& s, const SpellInt* r, int64_t halo, int64_t body, int64_t core);

} // namespace shadedglows
