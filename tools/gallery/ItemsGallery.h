#pragma once

#include "tools/gallery/Gallery.h"

#include <memory>

namespace app {
struct World;
}

namespace gallery {

// The item lines in every mode, the information band of each category (and of ids without an item), the main-weapon
// panel and every recipe, upgrade and price box, on sample inventory data. Four pages are drawn full size onto the
// back screen one after another, captured, and shown side by side at half size.
class ItemsGallery : public Gallery {
public:
    static constexpr int kPages = 4;

    ItemsGallery();
    ~ItemsGallery() override;
    void Load() override;
    void Draw(int frame) override;

private:
    void FillSampleData();
    void DrawLinesPage();
    void DrawBandsPage();
    void DrawMoreBandsPage();
    void DrawBoxesPage();

    std::unique_ptr<app::World> world_;
    int pages_[kPages] = {};
};

} // namespace gallery
