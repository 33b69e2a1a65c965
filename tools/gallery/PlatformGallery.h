#pragma once

#include "tools/gallery/Gallery.h"

namespace gallery {

// One of every drawing operation, blend mode, filter and font style, labelled.
class PlatformGallery : public Gallery {
public:
    PlatformGallery();
    ~PlatformGallery() override;
    void Load() override;
    void Draw(int frame) override;

private:
    struct Resources;
    std::unique_ptr<Resources> res_;
};

} // namespace gallery
