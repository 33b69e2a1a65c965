#pragma once

#include "tools/gallery/Gallery.h"

#include <memory>

namespace app {
struct World;
}

namespace gallery {

// The dungeon's marker pictures on a sample floor, one page animated by the play clock: every map symbol with a
// picture on its own diamond cell, labelled with its number, and below them every map icon on a minimap cell.
class DungeonGallery : public Gallery {
public:
    DungeonGallery();
    ~DungeonGallery() override;
    void Load() override;
    void Draw(int frame) override;

private:
    std::unique_ptr<app::World> world_;
};

} // namespace gallery
