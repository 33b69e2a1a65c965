// Rectangles, ink masks and draw plans of the render module: the parts that need no GL, so tests can reach them.
#pragma once

#include <cstdint>
#include <vector>

namespace plat::detail::render {

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

// Where a texture may hold anything but its clear value, in square cells of 1 << shift texels. The clear value is
// zero alpha (transparent black on surfaces), or opaque black (surfaces without alpha, and captures of them).
struct Ink {
    bool known = false; // otherwise ink may be anywhere
    bool onBlack = false;
    int shift = 3;
    int cols = 0, rows = 0, words = 0;
    std::vector<uint64_t> bits; // a set bit: the cell may hold ink; rows of `words` words
    // Of a decoded picture until anything changes it: a set bit, every texel of the cell is opaque white (the same
    // layout as `bits`, whether or not `known`).
    bool whiteAny = false;
    std::vector<uint64_t> white;
    // Likewise, a set bit: every texel of the cell has alpha 255 (whatever its colour).
    bool opaqueAny = false;
    std::vector<uint64_t> opaque;
};

// Where a batch of quads (or a pass) draws: its whole box, or only the listed rectangles (pixels of the target,
// disjoint) outside which it would leave every pixel as it is.
struct Plan {
    Rect box;           // empty: nothing to draw
    bool whole = false; // draw over the box
    std::vector<Rect> rects;
    int cols = 0, rows = 0;
    std::vector<uint8_t> cells; // cells of kPlanCell pixels, row by row: 1 where the draw may change pixels
    std::vector<uint8_t> marks; // working storage of the rectangles' search
    std::vector<int64_t> best;
    std::vector<int> from;
};

constexpr int kPlanCell = 32;

// A plan over a w x h target with no cell marked.
void StartPlan(Plan& p, int w, int h);
// Settles a plan whose cells are marked: whole when every cell over the box is, else the rectangles covering the
// marked cells within the box.
void FinishPlan(Plan& p, Rect box);

} // namespace plat::detail::render
