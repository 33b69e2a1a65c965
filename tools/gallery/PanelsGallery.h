#pragma once

#include "tools/gallery/Gallery.h"

#include <cstdint>
#include <memory>

namespace app {
struct World;
}

namespace gallery {

// Every party and item panel with sample data, four pages shown 60 frames each in turn (page k from frame
// 60 k + 1), so screenshots at frames 30, 90, 150 and 210 show them all.
class PanelsGallery : public Gallery {
public:
    static constexpr int kPages = 4;
    static constexpr int kFramesPerPage = 60;

    PanelsGallery();
    ~PanelsGallery() override;
    void Load() override;
    void Draw(int frame) override;

private:
    std::unique_ptr<app::World> world_;
};

// The pages, each in its own file. `frame` counts from 1 when the page appears.
// List windows, row lists, introduction, portraits, elements.
void DrawListPanelsPage(app::World& world, int frame);
// Stat plates, comparisons, overview, bars, equipment panels.
void DrawStatPanelsPage(app::World& world, int frame);
// Party bar, cards, formation, lineups, cursors, money, roster.
void DrawPartyBarPanelsPage(app::World& world, int frame);
// Item pages, provision/special/sub-equipment pages, trees.
void DrawItemAndTreePanelsPage(app::World& world, int frame);

// What the pages share: their backdrop and label colours, and full-screen surfaces kept for the gallery's lifetime
// (remade when the platform dropped them).
uint32_t PageBackground();
uint32_t PageLabelColour();
int PageSurface(int& handle);

} // namespace gallery
