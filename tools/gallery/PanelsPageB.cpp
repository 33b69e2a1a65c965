/*
 * Defines a page function that ignores its arguments and draws nothing.
 */
#include "tools/gallery/PanelsGallery.h"

namespace gallery {

void DrawPanelsPageB(app::World& world, int frame) {
    (void)world;
    (void)frame;
}

} // namespace gallery
