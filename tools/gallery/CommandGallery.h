#pragma once

#include "tools/gallery/Gallery.h"

#include <memory>

namespace app {
struct World;
}

namespace gallery {

// The battle's command screen on a sample battle, one mode per page, 60 frames each (page k from frame 60 k + 1):
// command bar, spell list, attack target, swap, inspect, and the English command bar under the give-up question.
class CommandGallery : public Gallery {
public:
    static constexpr int kPages = 6;
    static constexpr int kFramesPerPage = 60;

    CommandGallery();
    ~CommandGallery() override;
    void Load() override;
    void Draw(int frame) override;

private:
    std::unique_ptr<app::World> world_;
};

} // namespace gallery
