/*
 * Paints a band in three pieces that meet at x 240 and 1680, using the caller's blend mode and
 * brightness.
 */
#include "system/DrawHelpers.h"

#include "system/CGameSystem.h"

namespace uidraw {

void DrawThreeSlicePlate(CGameSystem& s, int top, int bottom, int leftImage, int rightImage, uint32_t colour) {
    s.DrawImageStretched(80, top, 240, bottom, leftImage, 1, 0);
    plat::DrawBox(240, top, 1680, bottom, colour, true);
    s.DrawImageStretched(1680, top, 1840, bottom, rightImage, 1, 0);
}

} // namespace uidraw
