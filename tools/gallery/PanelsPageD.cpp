/*
 * Contains one page function with no drawing in it.
 */
#include "tools/gallery/PanelsGallery.h"

namespace gallery {

void DrawPanelsPageD(app::World& world, int frame) {
    (void)world;
    (void)frame;
}

} // namespace gallery
