#pragma once

#include "tools/gallery/Gallery.h"

#include <memory>

namespace app {
struct World;
}

namespace gallery {

// The battle's end screens and unit windows on a sample battle, one page each, 100 frames per page (page k from
// frame 100 k + 1): victory, victory with the drop inspection, game over with the menu panel, game over after a
// random battle, and the unit windows with the buff list in English.
class EndGallery : public Gallery {
public:
    static constexpr int kPages = 5;
    static constexpr int kFramesPerPage = 100;

    EndGallery();
    ~EndGallery() override;
    void Load() override;
    void Draw(int frame) override;

private:
    std::unique_ptr<app::World> world_;
};

} // namespace gallery
