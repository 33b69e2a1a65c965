#include "tools/gallery/PlatformGallery.h"

#include "platform/plat.h"

namespace gallery {

struct PlatformGallery::Resources {};

PlatformGallery::PlatformGallery() : res_(std::make_unique<Resources>()) {}
PlatformGallery::~PlatformGallery() = default;
void PlatformGallery::Load() {}
void PlatformGallery::Draw(int frame) { (void)frame; }

} // namespace gallery
