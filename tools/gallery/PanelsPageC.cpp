/*
 * Holds an empty page function; calling it leaves the screen unchanged.
 */
#include "tools/gallery/PanelsGallery.h"

namespace gallery {

void DrawPanelsPageC(app::World& world, int frame) {
    (void)world;
    (void)frame;
}

} // namespace gallery
