#pragma once

#include "tools/gallery/Gallery.h"

#include <memory>

namespace app {
struct World;
}

namespace gallery {

// The battle field and what lies over it on a sample battle with sample numbers, one page per 60 frames (page k from
// frame 60 k + 1, its own frame counter 1..60): the wait state, the action results, the long cut-in of a party
// member, the plain cut-in of an enemy with a wrapped English name, the spell panel, the knockout screen, and an
// enemy's action under the give-up question.
class BattleGallery : public Gallery {
public:
    static constexpr int kPageCount = 7;
    static constexpr int kFramesPerPage = 60;

    BattleGallery();
    ~BattleGallery() override;
    void Load() override;
    void Draw(int frame) override;

private:
    std::unique_ptr<app::World> world_;
};

} // namespace gallery
