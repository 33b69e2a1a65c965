// Draw plans: the rectangles a draw is cut to never overlap (a pixel drawn twice would be blended twice), stay within
// the draw's box and cover every marked cell of it, whatever the marks: rings, scattered cells, bands, one cell, all.
#include "platform/render/ink.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using plat::detail::render::FinishPlan;
using plat::detail::render::kPlanCell;
using plat::detail::render::Plan;
using plat::detail::render::Rect;
using plat::detail::render::StartPlan;

// The box is in pixels and has to lie inside the w by h target, because the test counts draws in
// an array of exactly that size.
struct PlanCase {
    const char* name;
    int w, h;
    Rect box;
    std::function<bool(int, int)> marked; // by cell column and row
};

// Scattered marks from a fixed sequence (a linear congruential generator), about one cell in `oneIn`.
std::function<bool(int, int)> Scattered(uint32_t seed, uint32_t oneIn) {
    // The result depends only on the cell and the captured values, so the test can ask again for
    // each pixel and get the answer it stored in the plan.
    return [seed, oneIn](int c, int r) {
        uint32_t v = seed ^ (static_cast<uint32_t>(c) * 2654435761u) ^ (static_cast<uint32_t>(r) * 40503u);
        for (int i = 0; i < 3; ++i)
            v = v * 1664525u + 1013904223u;
        // The high bits are used because the low bits of such a generator repeat with short
        // periods.
        return (v >> 16) % oneIn == 0;
    };
}

// Coordinates are doubled so that the centre can fall between cells, at column 29.5 and row 16.5;
// the radii 22 and 30 are thus 11 and 15 cells. Cell (30, 3) gives dx 1, dy -27 and d 730, between
// 484 and 900, so it is marked; cell (30, 16) gives d 2 and stays clear.
bool Ring(int c, int r) {
    const int dx = 2 * c - 59, dy = 2 * r - 33, d = dx * dx + dy * dy;
    return d < 30 * 30 && d > 22 * 22;
}

const PlanCase kCases[] = {
    {"RingOverTheScreen", 1920, 1080, {0, 0, 1920, 1080}, Ring},
    {"RingInAnOddBox", 1920, 1080, {37, 101, 1501, 803}, Ring},
    {"ScatteredSparse", 1920, 1080, {0, 0, 1920, 1080}, Scattered(7, 9)},
    {"ScatteredDense", 1920, 1080, {5, 3, 1910, 1070}, Scattered(11, 2)},
    {"ScatteredOnASmallTarget", 320, 200, {0, 0, 320, 200}, Scattered(3, 3)},
    {"Bands", 1920, 1080, {0, 0, 1920, 1080}, [](int c, int r) { return r % 5 < 2 || c % 11 == 0; }},
    {"Diagonal", 1000, 1000, {10, 10, 980, 980}, [](int c, int r) { return c == r || c + 1 == r; }},
    {"OneCellAtTheEdge", 1919, 1079, {0, 0, 1919, 1079}, [](int c, int r) { return c == 59 && r == 33; }},
    {"Everything", 640, 480, {16, 16, 600, 440}, [](int, int) { return true; }},
    {"Nothing", 640, 480, {0, 0, 640, 480}, [](int, int) { return false; }},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const PlanCase& c, std::ostream* os) {
    *os << c.name;
}

class PlanRects : public ::testing::TestWithParam<PlanCase> {};

TEST_P(PlanRects, CoverTheMarkedCellsOnceWithinTheBox) {
    const PlanCase& c = GetParam();
    Plan plan;
    StartPlan(plan, c.w, c.h);
    // Sizes round up, so a partial cell at the right or bottom edge counts. A mismatch stops the
    // test before the loop below indexes cells with these sizes.
    ASSERT_EQ(plan.cols, (c.w + kPlanCell - 1) / kPlanCell);
    ASSERT_EQ(plan.rows, (c.h + kPlanCell - 1) / kPlanCell);
    for (int r = 0; r < plan.rows; ++r)
        for (int col = 0; col < plan.cols; ++col)
            plan.cells[static_cast<size_t>(r * plan.cols + col)] = c.marked(col, r) ? 1 : 0;
    // The marks have to be in place by now, since the rectangles are worked out from them.
    FinishPlan(plan, c.box);
    EXPECT_EQ(plan.box, c.box);

    // What each pixel of the box must get: drawn when its cell is marked.
    std::vector<int> times(static_cast<size_t>(c.w) * static_cast<size_t>(c.h), 0);
    bool allMarked = true;
    for (int y = c.box.y; y < c.box.y + c.box.h; ++y)
        for (int x = c.box.x; x < c.box.x + c.box.w; ++x)
            allMarked = allMarked && c.marked(x / kPlanCell, y / kPlanCell);
    // Checked both ways: one clear cell touching the box must make this false. A whole plan ends
    // the test here, its rectangles unchecked.
    EXPECT_EQ(plan.whole, allMarked);
    if (plan.whole) return;
    for (const Rect& rect : plan.rects) {
        // These are assertions rather than expectations because a rectangle outside the box could
        // index past the end of the counts below.
        ASSERT_GT(rect.w, 0);
        ASSERT_GT(rect.h, 0);
        ASSERT_GE(rect.x, c.box.x);
        ASSERT_GE(rect.y, c.box.y);
        ASSERT_LE(rect.x + rect.w, c.box.x + c.box.w);
        ASSERT_LE(rect.y + rect.h, c.box.y + c.box.h);
        bool holdsMark = false;
        for (int y = rect.y; y < rect.y + rect.h; ++y)
            for (int x = rect.x; x < rect.x + rect.w; ++x) {
                ++times[static_cast<size_t>(y) * static_cast<size_t>(c.w) + static_cast<size_t>(x)];
                holdsMark = holdsMark || c.marked(x / kPlanCell, y / kPlanCell);
            }
        // One marked pixel is enough: a rectangle may take in clear cells, but not consist of them
        // alone.
        EXPECT_TRUE(holdsMark) << "a rectangle over clear cells only at " << rect.x << "," << rect.y;
    }
    int twice = 0, missed = 0;
    for (int y = c.box.y; y < c.box.y + c.box.h; ++y)
        for (int x = c.box.x; x < c.box.x + c.box.w; ++x) {
            const int n = times[static_cast<size_t>(y) * static_cast<size_t>(c.w) + static_cast<size_t>(x)];
            twice += n > 1 ? 1 : 0;
            // A clear pixel may be drawn once or not at all; only a marked one left at zero counts
            // as missed.
            missed += n == 0 && c.marked(x / kPlanCell, y / kPlanCell) ? 1 : 0;
        }
    EXPECT_EQ(twice, 0);
    EXPECT_EQ(missed, 0);
}

INSTANTIATE_TEST_SUITE_P(Marks, PlanRects, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
