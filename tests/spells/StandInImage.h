// A stand-in image in one image slot of a spell, and the draws that reach it. The tests have no spell images, and the
// draws that need an image's size (stretched, rotated in two scales, transformed) never reach the platform without
// one; put the stand-in in after the frame that loads the slot.
#pragma once

#include "platform/plat.h"
#include "spells/CSpell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace spelltest {

class StandInImage {
public:
    StandInImage(CSpell& spell, int slot, int width = 8, int height = 8)
        : spell_(spell), slot_(slot), saved_(spell.images[slot]), image_(plat::MakeScreen(width, height, true)) {
        EXPECT_GT(image_, 0);
        spell_.images[slot_] = image_;
    }
    ~StandInImage() {
        spell_.images[slot_] = saved_;
        plat::DeleteImage(image_);
    }
    StandInImage(const StandInImage&) = delete;
    StandInImage& operator=(const StandInImage&) = delete;

    // The draws of the stand-in while the spell animates `frame`, in call order.
    std::vector<plat::DrawLogEntry> Draws(int frame) {
        plat::ClearDrawLog();
        plat::EnableDrawLog(true);
        spell_.Animate(frame);
        plat::EnableDrawLog(false);
        std::vector<plat::DrawLogEntry> out;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog())
            if (e.image == image_) out.push_back(e);
        plat::ClearDrawLog();
        return out;
    }

private:
    CSpell& spell_;
    int slot_, saved_, image_;
};

// Half the width and half the height of the quad of a four-corner draw, about its centre.
struct HalfExtent {
    int x, y;
    bool operator==(const HalfExtent&) const = default;
};
inline HalfExtent HalfExtentOf(const plat::DrawLogEntry& e) {
    if (e.ints.size() < 8) return {-1, -1};
    int minX = e.ints[0], maxX = e.ints[0], minY = e.ints[1], maxY = e.ints[1];
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, e.ints[2 * i]);
        maxX = std::max(maxX, e.ints[2 * i]);
        minY = std::min(minY, e.ints[2 * i + 1]);
        maxY = std::max(maxY, e.ints[2 * i + 1]);
    }
    return {(maxX - minX) / 2, (maxY - minY) / 2};
}
inline std::ostream& operator<<(std::ostream& os, const HalfExtent& h) {
    return os << "(" << h.x << ", " << h.y << ")";
}

} // namespace spelltest
