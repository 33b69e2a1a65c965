#pragma once

#include "tools/gallery/Gallery.h"

#include <memory>

namespace app {
struct World;
}

namespace gallery {

// The town's screens on the default party, one page per state, each held 60 frames from its frame 1: the hub
// choosing and announcing, every training and enhancement state, then the workshop's order list, order limit panel
// and dealer list, with sample levels, boosts, stat items, orders and offers filled in.
class TownGallery : public Gallery {
public:
    static constexpr int kFramesPerPage = 60;

    TownGallery();
    ~TownGallery() override;
    void Load() override;
    void Draw(int frame) override;
    // Number of pages.
    static int Pages();

private:
    std::unique_ptr<app::World> world_;
};

} // namespace gallery
