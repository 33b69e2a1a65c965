// Ink masks and draw plans.
//
// A texture's ink mask tells which of its cells may hold anything but the texture's clear value. Most of what the
// game draws large is mostly clear (rings, glows, pictures with transparent halves, a blend layer holding one
// sprite), and a software rasteriser pays for every pixel a quad covers whether or not it changes: a draw is
// therefore scissored to the screen cells whose texels it reads hold ink, and a colour dodge to the cells where its
// layer does. The quads themselves are never changed, so every pixel that is drawn comes out exactly as before.
#include "platform/render/render_internal.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace plat::detail::render {
namespace {

// What is known of a decoded picture's texels holds only until anything changes it.
void ForgetPicture(Ink& k) {
    k.whiteAny = false;
    k.opaqueAny = false;
}

// Small textures (glows, rings, sprites, often drawn magnified) get finer cells; the smallest (glows magnified ten
// times and more) cells of single texels.
int ShiftFor(int w, int h) {
    if (static_cast<int64_t>(w) * h <= 128 * 128) return 0;
    return static_cast<int64_t>(w) * h <= 512 * 512 ? 2 : 3;
}

void Resize(Ink& k, int w, int h) {
    ForgetPicture(k);
    k.shift = ShiftFor(w, h);
    const int cell = 1 << k.shift;
    k.cols = (w + cell - 1) >> k.shift;
    k.rows = (h + cell - 1) >> k.shift;
    k.words = (k.cols + 63) / 64;
    k.bits.assign(static_cast<size_t>(k.words) * static_cast<size_t>(k.rows), 0); // keeps its capacity
}

uint64_t RunBits(int from, int to) { // bits from..to (inclusive) of one word
    const uint64_t upper = to >= 63 ? ~uint64_t{0} : (uint64_t{1} << (to + 1)) - 1;
    return upper & ~((uint64_t{1} << from) - 1);
}

void SetCells(Ink& k, int c0, int r0, int c1, int r1, bool on) {
    for (int r = r0; r <= r1; ++r) {
        uint64_t* row = &k.bits[static_cast<size_t>(r) * static_cast<size_t>(k.words)];
        for (int w = c0 >> 6; w <= c1 >> 6; ++w) {
            const uint64_t m = RunBits(w == c0 >> 6 ? c0 & 63 : 0, w == c1 >> 6 ? c1 & 63 : 63);
            row[w] = on ? row[w] | m : row[w] & ~m;
        }
    }
}

bool AnyCells(const Ink& k, int c0, int r0, int c1, int r1) {
    for (int r = r0; r <= r1; ++r) {
        const uint64_t* row = &k.bits[static_cast<size_t>(r) * static_cast<size_t>(k.words)];
        for (int w = c0 >> 6; w <= c1 >> 6; ++w)
            if (row[w] & RunBits(w == c0 >> 6 ? c0 & 63 : 0, w == c1 >> 6 ? c1 & 63 : 63)) return true;
    }
    return false;
}

// Clips r to the texture; false when nothing is left.
bool ClipToTexture(const Texture* t, Rect* r) {
    const int x0 = std::max(r->x, 0), y0 = std::max(r->y, 0);
    const int x1 = std::min(r->x + r->w, t->w), y1 = std::min(r->y + r->h, t->h);
    if (x1 <= x0 || y1 <= y0) return false;
    *r = Rect{x0, y0, x1 - x0, y1 - y0};
    return true;
}

constexpr int kPlanShift = 5;
static_assert(1 << kPlanShift == kPlanCell);
// Quads smaller than this are drawn whole: their cells are not worth the look.
constexpr double kMinPlannedPixels = 64.0 * 64.0;

// Texels a bilinear (or nearest) sample anywhere in [lo, hi] (texel units, clamped as the shader clamps) can read.
void TexelSpan(double lo, double hi, double clampLo, double clampHi, int size, int* i0, int* i1) {
    lo = std::clamp(lo, clampLo, clampHi);
    hi = std::clamp(hi, clampLo, clampHi);
    *i0 = static_cast<int>(std::clamp(std::floor(lo - 0.5), 0.0, size - 1.0));
    *i1 = static_cast<int>(std::clamp(std::floor(hi - 0.5) + 1.0, 0.0, size - 1.0));
}

bool Finite(double v) {
    return std::isfinite(v) && std::abs(v) < 1e7;
}

// Sets the plan cells over pixels [x0, x1) x [y0, y1) (target-local, clipped).
void SetPlanCells(Plan& p, int x0, int y0, int x1, int y1) {
    for (int r = y0 >> kPlanShift; r <= (y1 - 1) >> kPlanShift; ++r)
        for (int c = x0 >> kPlanShift; c <= (x1 - 1) >> kPlanShift; ++c)
            p.cells[static_cast<size_t>(r) * static_cast<size_t>(p.cols) + static_cast<size_t>(c)] = 1;
}

// Pixel bounding box of corners (x[i], y[i]) clipped to the target, a pixel to spare; false when off the target.
bool PixelBox(const double* x, const double* y, int n, int w, int h, Rect* out) {
    double x0 = x[0], x1 = x[0], y0 = y[0], y1 = y[0];
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, x[i]);
        x1 = std::max(x1, x[i]);
        y0 = std::min(y0, y[i]);
        y1 = std::max(y1, y[i]);
    }
    const int ix0 = static_cast<int>(std::max(0.0, std::floor(x0) - 1.0));
    const int iy0 = static_cast<int>(std::max(0.0, std::floor(y0) - 1.0));
    const int ix1 = static_cast<int>(std::min(static_cast<double>(w), std::ceil(x1) + 1.0));
    const int iy1 = static_cast<int>(std::min(static_cast<double>(h), std::ceil(y1) + 1.0));
    if (ix1 <= ix0 || iy1 <= iy0) return false;
    *out = Rect{ix0, iy0, ix1 - ix0, iy1 - iy0};
    return true;
}

// Calls visit(cell, i0, j0, i1, j1) for each plan cell of triangle (a, b, c) of the quad within its pixel box that
// want(cell) asks for (cell: index into p.cells), with the texels (inclusive) its pixels may sample.
template <typename Want, typename Visit>
void TriangleCells(Plan& p, const Vertex* q, int a, int b, int c, const Texture* tex, int w, int h, Want&& want,
                   Visit&& visit) {
    const int ids[3] = {a, b, c};
    double x[3], y[3], u[3], v[3];
    for (int i = 0; i < 3; ++i) {
        const Vertex& vx = q[ids[i]];
        x[i] = vx.x;
        y[i] = vx.y;
        u[i] = static_cast<double>(vx.u) * tex->w;
        v[i] = static_cast<double>(vx.v) * tex->h;
    }
    Rect box;
    if (!PixelBox(x, y, 3, w, h, &box)) return;
    const Vertex& first = q[0];
    const double cu0 = first.c0 / 65535.0 * tex->w, cv0 = first.c1 / 65535.0 * tex->h;
    const double cu1 = first.c2 / 65535.0 * tex->w, cv1 = first.c3 / 65535.0 * tex->h;
    const double det = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
    const bool flat = std::abs(det) < 1e-6;
    // Texel position as an affine function of the pixel position over the triangle.
    const double ux = flat ? 0 : ((u[1] - u[0]) * (y[2] - y[0]) - (u[2] - u[0]) * (y[1] - y[0])) / det;
    const double uy = flat ? 0 : ((u[2] - u[0]) * (x[1] - x[0]) - (u[1] - u[0]) * (x[2] - x[0])) / det;
    const double vx = flat ? 0 : ((v[1] - v[0]) * (y[2] - y[0]) - (v[2] - v[0]) * (y[1] - y[0])) / det;
    const double vy = flat ? 0 : ((v[2] - v[0]) * (x[1] - x[0]) - (v[1] - v[0]) * (x[2] - x[0])) / det;
    // Room for the rasteriser's rounding: where a whole pixel off would sample, and a sixteenth of a texel more.
    const double du = std::abs(ux) + std::abs(uy) + 1.0 / 16, dv = std::abs(vx) + std::abs(vy) + 1.0 / 16;
    for (int r = box.y >> kPlanShift; r <= (box.y + box.h - 1) >> kPlanShift; ++r) {
        const double py0 = std::max(box.y, r << kPlanShift) - y[0];
        const double py1 = std::min(box.y + box.h, (r + 1) << kPlanShift) - y[0];
        for (int c = box.x >> kPlanShift; c <= (box.x + box.w - 1) >> kPlanShift; ++c) {
            const size_t cell = static_cast<size_t>(r) * static_cast<size_t>(p.cols) + static_cast<size_t>(c);
            if (!want(cell)) continue;
            int i0, i1, j0, j1;
            if (flat) {
                // Next to no area: whatever it covers may read anything it can reach.
                TexelSpan(cu0, cu1, cu0, cu1, tex->w, &i0, &i1);
                TexelSpan(cv0, cv1, cv0, cv1, tex->h, &j0, &j1);
                visit(cell, i0, j0, i1, j1);
                continue;
            }
            const double px0 = std::max(box.x, c << kPlanShift) - x[0];
            const double px1 = std::min(box.x + box.w, (c + 1) << kPlanShift) - x[0];
            // An affine function takes its extremes over a rectangle at its corners.
            const double us[4] = {ux * px0 + uy * py0, ux * px1 + uy * py0, ux * px0 + uy * py1, ux * px1 + uy * py1};
            const double vs[4] = {vx * px0 + vy * py0, vx * px1 + vy * py0, vx * px0 + vy * py1, vx * px1 + vy * py1};
            TexelSpan(u[0] + *std::min_element(us, us + 4) - du, u[0] + *std::max_element(us, us + 4) + du, cu0, cu1,
                      tex->w, &i0, &i1);
            TexelSpan(v[0] + *std::min_element(vs, vs + 4) - dv, v[0] + *std::max_element(vs, vs + 4) + dv, cv0, cv1,
                      tex->h, &j0, &j1);
            visit(cell, i0, j0, i1, j1);
        }
    }
}

// Marks the plan cells of triangle (a, b, c) of the quad whose sampled texels may hold ink.
void PlanTriangle(Plan& p, const Vertex* q, int a, int b, int c, const Texture* tex, int w, int h) {
    TriangleCells(
        p, q, a, b, c, tex, w, h, [&](size_t cell) { return p.cells[cell] == 0; },
        [&](size_t cell, int i0, int j0, int i1, int j1) {
            if (InkAny(tex, i0, j0, i1, j1)) p.cells[cell] = 1;
        });
}

// Whether every texel x0..x1, y0..y1 (inclusive) lies in a cell the picture mask (white or opaque) sets.
bool AllSet(const Texture* t, bool any, const std::vector<uint64_t>& mask, int x0, int y0, int x1, int y1) {
    const Ink& k = t->ink;
    if (!any || x0 < 0 || y0 < 0 || x1 >= t->w || y1 >= t->h || x1 < x0 || y1 < y0) return false;
    const int c0 = x0 >> k.shift, c1 = x1 >> k.shift;
    for (int r = y0 >> k.shift; r <= y1 >> k.shift; ++r) {
        const uint64_t* row = &mask[static_cast<size_t>(r) * static_cast<size_t>(k.words)];
        for (int wd = c0 >> 6; wd <= c1 >> 6; ++wd) {
            const uint64_t m = RunBits(wd == c0 >> 6 ? c0 & 63 : 0, wd == c1 >> 6 ? c1 & 63 : 63);
            if ((row[wd] & m) != m) return false;
        }
    }
    return true;
}

bool AllWhite(const Texture* t, int x0, int y0, int x1, int y1) {
    return AllSet(t, t->ink.whiteAny, t->ink.white, x0, y0, x1, y1);
}

bool AllOpaque(const Texture* t, int x0, int y0, int x1, int y1) {
    return AllSet(t, t->ink.opaqueAny, t->ink.opaque, x0, y0, x1, y1);
}

// The largest rectangle of the plan's cells holding `want` (target pixels, clipped to w x h) among those of pixel
// rectangle `within`; false when none does. Over each row, the heights of the runs ending there, and for each the
// widest span of columns at least that high (a stack of rising heights).
bool LargestRect(Plan& work, uint8_t want, int w, int h, Rect within, Rect* out) {
    const int c0 = within.x >> kPlanShift, c1 = std::min(work.cols, ((within.x + within.w - 1) >> kPlanShift) + 1);
    const int r0 = within.y >> kPlanShift, r1 = std::min(work.rows, ((within.y + within.h - 1) >> kPlanShift) + 1);
    std::vector<int>& height = work.from;
    std::vector<int64_t>& stack = work.best;
    height.assign(static_cast<size_t>(work.cols) + 1, 0);
    int64_t best = 0;
    Rect cells;
    for (int r = r0; r < r1; ++r) {
        for (int c = c0; c < c1; ++c) {
            const uint8_t v =
                work.cells[static_cast<size_t>(r) * static_cast<size_t>(work.cols) + static_cast<size_t>(c)];
            height[static_cast<size_t>(c)] = v == want ? height[static_cast<size_t>(c)] + 1 : 0;
        }
        stack.clear();
        for (int c = c0; c <= c1; ++c) {
            const int hc = c == c1 ? 0 : height[static_cast<size_t>(c)];
            while (!stack.empty() && height[static_cast<size_t>(stack.back())] >= hc) {
                const int top = static_cast<int>(stack.back());
                stack.pop_back();
                const int hh = height[static_cast<size_t>(top)];
                const int left = stack.empty() ? c0 : static_cast<int>(stack.back()) + 1;
                const int64_t area = int64_t{hh} * (c - left);
                if (hh > 0 && area > best) {
                    best = area;
                    cells = Rect{left, r - hh + 1, c - left, hh};
                }
            }
            stack.push_back(c);
        }
    }
    if (best == 0) return false;
    const int x0 = cells.x << kPlanShift, y0 = cells.y << kPlanShift;
    const int x1 = std::min(w, (cells.x + cells.w) << kPlanShift), y1 = std::min(h, (cells.y + cells.h) << kPlanShift);
    *out = Rect{x0, y0, x1 - x0, y1 - y0};
    return true;
}

// What one more scissored draw costs the rasteriser (its state is stored again), in pixels drawn.
constexpr int64_t kRectCost = 4096;
// A cover cuts a plan's rectangle into up to four.
constexpr int64_t kMinCoverPixels = 3 * kRectCost;

// Width of plan column c within the box, in pixels (cells are cut at its edges); likewise the height of row r.
int ColumnWidth(Rect box, int c) {
    return std::min(box.x + box.w, (c + 1) << kPlanShift) - std::max(box.x, c << kPlanShift);
}
int RowHeight(Rect box, int r) {
    return std::min(box.y + box.h, (r + 1) << kPlanShift) - std::max(box.y, r << kPlanShift);
}

// Runs of a band's marked columns (marks[i] for column c0 + i), joined across gaps that cost less to draw than
// another rectangle; calls run(first, last) for each and returns their cost for a band `height` pixels high.
template <typename F> int64_t BandRuns(const std::vector<uint8_t>& marks, int c0, Rect box, int64_t height, F&& run) {
    int64_t cost = 0;
    const int n = static_cast<int>(marks.size());
    int first = -1, last = -1;
    int64_t gap = 0, width = 0;
    for (int i = 0; i < n; ++i) {
        const int64_t w = ColumnWidth(box, c0 + i);
        if (!marks[static_cast<size_t>(i)]) {
            if (first >= 0) gap += w;
            continue;
        }
        if (first >= 0 && gap * height >= kRectCost) {
            run(first, last);
            cost += width * height + kRectCost;
            first = -1;
        }
        if (first < 0) {
            first = i;
            width = 0;
        } else {
            width += gap;
        }
        width += w;
        last = i;
        gap = 0;
    }
    if (first >= 0) {
        run(first, last);
        cost += width * height + kRectCost;
    }
    return cost;
}

// Turns the plan's cells within `box` into disjoint rectangles of least cost: the rows are cut into bands (by
// dynamic programming over where each band starts), and each band into runs of the columns marked in any of its rows.
void BuildRects(Plan& p, Rect box) {
    p.rects.clear();
    const int c0 = box.x >> kPlanShift, c1 = (box.x + box.w - 1) >> kPlanShift;
    const int r0 = box.y >> kPlanShift, r1 = (box.y + box.h - 1) >> kPlanShift;
    const int cols = c1 - c0 + 1, rows = r1 - r0 + 1;
    auto orRow = [&](std::vector<uint8_t>& marks, int r) {
        const uint8_t* row = &p.cells[static_cast<size_t>(r) * static_cast<size_t>(p.cols) + static_cast<size_t>(c0)];
        for (int i = 0; i < cols; ++i)
            marks[static_cast<size_t>(i)] |= row[i];
    };
    constexpr int64_t kNone = INT64_MAX;
    p.best.assign(static_cast<size_t>(rows) + 1, kNone);
    p.from.assign(static_cast<size_t>(rows) + 1, 0);
    p.best[0] = 0;
    for (int start = 0; start < rows; ++start) {
        p.marks.assign(static_cast<size_t>(cols), 0);
        int64_t height = 0;
        for (int end = start + 1; end <= rows; ++end) {
            orRow(p.marks, r0 + end - 1);
            height += RowHeight(box, r0 + end - 1);
            const int64_t cost =
                p.best[static_cast<size_t>(start)] + BandRuns(p.marks, c0, box, height, [](int, int) {});
            if (cost < p.best[static_cast<size_t>(end)]) {
                p.best[static_cast<size_t>(end)] = cost;
                p.from[static_cast<size_t>(end)] = start;
            }
        }
    }
    for (int end = rows; end > 0;) {
        const int start = p.from[static_cast<size_t>(end)];
        p.marks.assign(static_cast<size_t>(cols), 0);
        for (int r = start; r < end; ++r)
            orRow(p.marks, r0 + r);
        const int y0 = std::max(box.y, (r0 + start) << kPlanShift);
        const int y1 = std::min(box.y + box.h, (r0 + end) << kPlanShift);
        BandRuns(p.marks, c0, box, y1 - y0, [&](int first, int last) {
            const int x0 = std::max(box.x, (c0 + first) << kPlanShift);
            const int x1 = std::min(box.x + box.w, (c0 + last + 1) << kPlanShift);
            p.rects.push_back(Rect{x0, y0, x1 - x0, y1 - y0});
        });
        end = start;
    }
}

} // namespace

void StartPlan(Plan& p, int w, int h) {
    p.cols = (w + kPlanCell - 1) >> kPlanShift;
    p.rows = (h + kPlanCell - 1) >> kPlanShift;
    p.cells.assign(static_cast<size_t>(p.cols) * static_cast<size_t>(p.rows), 0); // keeps its capacity
    p.rects.clear();
    p.whole = false;
}

void FinishPlan(Plan& p, Rect box) {
    p.box = box;
    bool all = true;
    for (int r = box.y >> kPlanShift; r <= (box.y + box.h - 1) >> kPlanShift && all; ++r)
        for (int c = box.x >> kPlanShift; c <= (box.x + box.w - 1) >> kPlanShift && all; ++c)
            all = p.cells[static_cast<size_t>(r) * static_cast<size_t>(p.cols) + static_cast<size_t>(c)] != 0;
    p.whole = all;
    if (!all) BuildRects(p, box);
}

void InkForget(Texture* t) {
    t->ink.known = false;
    ForgetPicture(t->ink);
}

void InkClearAll(Texture* t, bool onBlack) {
    Resize(t->ink, t->w, t->h);
    t->ink.known = true;
    t->ink.onBlack = onBlack;
}

void InkClearRect(Texture* t, Rect r, bool onBlack) {
    ForgetPicture(t->ink);
    if (!ClipToTexture(t, &r)) return;
    if (r == Rect{0, 0, t->w, t->h}) {
        InkClearAll(t, onBlack);
        return;
    }
    Ink& k = t->ink;
    if (!k.known) return;
    if (k.onBlack != onBlack) {
        // Cleared to what the mask calls ink.
        InkMark(t, r);
        return;
    }
    // Cells wholly inside become clear; cells it only touches keep their ink elsewhere.
    const int cell = 1 << k.shift;
    const int c0 = (r.x + cell - 1) >> k.shift, r0 = (r.y + cell - 1) >> k.shift;
    const int c1 = r.x + r.w >= t->w ? k.cols - 1 : ((r.x + r.w) >> k.shift) - 1;
    const int r1 = r.y + r.h >= t->h ? k.rows - 1 : ((r.y + r.h) >> k.shift) - 1;
    if (c0 <= c1 && r0 <= r1) SetCells(k, c0, r0, c1, r1, false);
}

void InkMark(Texture* t, Rect r) {
    Ink& k = t->ink;
    ForgetPicture(k);
    if (!k.known || !ClipToTexture(t, &r)) return;
    SetCells(k, r.x >> k.shift, r.y >> k.shift, (r.x + r.w - 1) >> k.shift, (r.y + r.h - 1) >> k.shift, true);
}

bool InkAny(const Texture* t, int x0, int y0, int x1, int y1) {
    const Ink& k = t->ink;
    if (!k.known) return true;
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, t->w - 1);
    y1 = std::min(y1, t->h - 1);
    if (x1 < x0 || y1 < y0) return false;
    return AnyCells(k, x0 >> k.shift, y0 >> k.shift, x1 >> k.shift, y1 >> k.shift);
}

void InkFromAlpha(Texture* t, const uint8_t* rgba) {
    InkClearAll(t, false);
    Ink& k = t->ink;
    k.white.assign(k.bits.size(), 0);
    k.opaque.assign(k.bits.size(), 0);
    bool clear = false;
    const int cell = 1 << k.shift;
    for (int r = 0; r < k.rows; ++r) {
        const int y0 = r * cell, y1 = std::min(t->h, y0 + cell);
        for (int c = 0; c < k.cols; ++c) {
            const int x0 = c * cell, x1 = std::min(t->w, x0 + cell);
            bool inked = false, white = true, opaque = true;
            for (int y = y0; y < y1 && (opaque || !inked); ++y) {
                const uint8_t* p = rgba + (static_cast<size_t>(y) * static_cast<size_t>(t->w) + x0) * 4;
                for (int x = x0; x < x1 && (opaque || !inked); ++x, p += 4) {
                    inked = inked || p[3] != 0;
                    opaque = opaque && p[3] == 255;
                    white = white && (p[0] & p[1] & p[2] & p[3]) == 255;
                }
            }
            const size_t word = static_cast<size_t>(r) * static_cast<size_t>(k.words) + static_cast<size_t>(c >> 6);
            if (opaque) {
                k.opaque[word] |= uint64_t{1} << (c & 63);
                k.opaqueAny = true;
            }
            if (white) {
                k.white[word] |= uint64_t{1} << (c & 63);
                k.whiteAny = true;
            }
            if (inked)
                SetCells(k, c, r, c, r, true);
            else
                clear = true;
        }
    }
    if (!clear) {
        // Ink everywhere: nothing to gain from asking.
        k.known = false;
        std::vector<uint64_t>().swap(k.bits);
    }
}

void InkCopy(const Texture* src, Rect sr, Texture* dst, Rect dr) {
    Ink& d = dst->ink;
    ForgetPicture(d);
    const Ink& s = src->ink;
    // What the source's clear cells become: zero alpha stays transparent except in an opaque surface.
    const bool onBlack = s.onBlack || dst->fmt == Fmt::Opaque;
    const bool whole = dr == Rect{0, 0, dst->w, dst->h};
    if (!s.known) {
        if (whole)
            InkForget(dst);
        else
            InkMark(dst, dr);
        return;
    }
    if (whole) {
        if (sr == Rect{0, 0, src->w, src->h} && src->w == dst->w && src->h == dst->h) {
            d.shift = s.shift;
            d.cols = s.cols;
            d.rows = s.rows;
            d.words = s.words;
            d.bits.assign(s.bits.begin(), s.bits.end());
            d.known = true;
            d.onBlack = onBlack;
            return;
        }
        InkClearAll(dst, onBlack);
    } else if (!d.known) {
        return;
    } else if (d.onBlack != onBlack) {
        InkMark(dst, dr);
        return;
    }
    Rect clipped = dr;
    if (!ClipToTexture(dst, &clipped) || sr.w <= 0 || sr.h <= 0) return;
    const int cell = 1 << d.shift;
    for (int r = clipped.y >> d.shift; r <= (clipped.y + clipped.h - 1) >> d.shift; ++r) {
        const int y0 = std::max(clipped.y, r * cell), y1 = std::min(clipped.y + clipped.h, (r + 1) * cell);
        for (int c = clipped.x >> d.shift; c <= (clipped.x + clipped.w - 1) >> d.shift; ++c) {
            const int x0 = std::max(clipped.x, c * cell), x1 = std::min(clipped.x + clipped.w, (c + 1) * cell);
            // Source texels under dst texels x0..x1-1 (stretched copies filter: a texel to spare).
            const int64_t sx0 = sr.x + (int64_t{x0} - dr.x) * sr.w / dr.w - 1;
            const int64_t sx1 = sr.x + (int64_t{x1} - dr.x) * sr.w / dr.w + 1;
            const int64_t sy0 = sr.y + (int64_t{y0} - dr.y) * sr.h / dr.h - 1;
            const int64_t sy1 = sr.y + (int64_t{y1} - dr.y) * sr.h / dr.h + 1;
            const bool inked = InkAny(src, static_cast<int>(std::max<int64_t>(sx0, sr.x)),
                                      static_cast<int>(std::max<int64_t>(sy0, sr.y)),
                                      static_cast<int>(std::min<int64_t>(sx1, sr.x + sr.w - 1)),
                                      static_cast<int>(std::min<int64_t>(sy1, sr.y + sr.h - 1)));
            const bool inside = x0 == c * cell && y0 == r * cell && x1 == std::min((c + 1) * cell, dst->w) &&
                                y1 == std::min((r + 1) * cell, dst->h);
            if (inked || inside) SetCells(d, c, r, c, r, inked);
        }
    }
}

void InkMarkPlan(Texture* t, const Plan& p, int ox, int oy) {
    ForgetPicture(t->ink);
    if (!t->ink.known || p.box.w <= 0) return;
    if (p.whole) {
        InkMark(t, Rect{ox + p.box.x, oy + p.box.y, p.box.w, p.box.h});
        return;
    }
    const Rect box = p.box;
    for (int r = box.y >> kPlanShift; r <= (box.y + box.h - 1) >> kPlanShift; ++r) {
        const uint8_t* row = &p.cells[static_cast<size_t>(r) * static_cast<size_t>(p.cols)];
        const int y0 = std::max(box.y, r << kPlanShift), y1 = std::min(box.y + box.h, (r + 1) << kPlanShift);
        for (int c = box.x >> kPlanShift; c <= (box.x + box.w - 1) >> kPlanShift; ++c) {
            if (!row[c]) continue;
            int end = c;
            while (end + 1 <= (box.x + box.w - 1) >> kPlanShift && row[end + 1])
                ++end;
            const int x0 = std::max(box.x, c << kPlanShift), x1 = std::min(box.x + box.w, (end + 1) << kPlanShift);
            InkMark(t, Rect{ox + x0, oy + y0, x1 - x0, y1 - y0});
            c = end;
        }
    }
}

bool QuadAddsNothing(const Vertex& v, BlendKind kind, bool opaqueTarget) {
    // Black adds nothing to colour; an opaque target keeps its alpha.
    return opaqueTarget && (kind == BlendKind::Add || kind == BlendKind::AddBright) && v.r == 0 && v.g == 0 && v.b == 0;
}

bool QuadLeavesClearAlone(const Vertex& v, const Texture* sampled, BlendKind kind, bool opaqueTarget) {
    if (v.opaque != 0 || !sampled->ink.known) return false;
    // Zero alpha adds, multiplies and blends nothing, and keeps the larger value where it is.
    if (!sampled->ink.onBlack && static_cast<int>(v.fmt) != static_cast<int>(Fmt::Opaque)) return true;
    // Black adds nothing to colour; an opaque target keeps its alpha.
    return opaqueTarget && (kind == BlendKind::Add || kind == BlendKind::AddBright);
}

namespace {

// The quad's pixel box on the target; false when it is off the target. Corners too far out to reason about give
// the whole target, and `finite` false.
bool QuadBox(const Vertex* q, int w, int h, Rect* box, bool* finite) {
    double x[4], y[4];
    *finite = true;
    for (int k = 0; k < 4; ++k) {
        x[k] = q[k].x;
        y[k] = q[k].y;
        *finite = *finite && Finite(x[k]) && Finite(y[k]);
    }
    *box = Rect{0, 0, w, h};
    return !*finite || PixelBox(x, y, 4, w, h, box);
}

} // namespace

void PlanBatch(Plan& p, const Vertex* verts, size_t quads, const Texture* sampled, int w, int h, BlendKind kind,
               bool opaqueTarget) {
    p.rects.clear();
    p.whole = false;
    p.box = Rect{};
    auto planned = [&](const Vertex* q, Rect box, bool finite) {
        return finite && static_cast<double>(box.w) * box.h >= kMinPlannedPixels &&
               QuadLeavesClearAlone(q[0], sampled, kind, opaqueTarget);
    };
    // First the boxes, and whether any quad is left out or worth a look cell by cell.
    int bx0 = w, by0 = h, bx1 = 0, by1 = 0;
    bool fine = false;
    for (size_t i = 0; i < quads; ++i) {
        const Vertex* q = verts + i * 4;
        Rect box;
        bool finite;
        if (!QuadBox(q, w, h, &box, &finite)) continue;
        if (QuadAddsNothing(q[0], kind, opaqueTarget)) {
            fine = true;
            continue;
        }
        bx0 = std::min(bx0, box.x);
        by0 = std::min(by0, box.y);
        bx1 = std::max(bx1, box.x + box.w);
        by1 = std::max(by1, box.y + box.h);
        fine = fine || planned(q, box, finite);
    }
    if (bx1 <= bx0 || by1 <= by0) return; // nothing reaches the target
    const Rect all{bx0, by0, bx1 - bx0, by1 - by0};
    if (!fine) {
        p.box = all;
        p.whole = true;
        return;
    }
    StartPlan(p, w, h);
    for (size_t i = 0; i < quads; ++i) {
        const Vertex* q = verts + i * 4;
        Rect box;
        bool finite;
        if (!QuadBox(q, w, h, &box, &finite) || QuadAddsNothing(q[0], kind, opaqueTarget)) continue;
        if (!planned(q, box, finite)) {
            SetPlanCells(p, box.x, box.y, box.x + box.w, box.y + box.h);
            continue;
        }
        PlanTriangle(p, q, 0, 1, 2, sampled, w, h);
        PlanTriangle(p, q, 0, 2, 3, sampled, w, h);
    }
    FinishPlan(p, all);
}

int64_t PlanCost(const Plan& p, const Vertex* verts, size_t quads) {
    if (!p.whole && p.rects.empty()) return 0;
    int64_t cost = 0;
    auto over = [&](const Rect& rc) {
        cost += kRectCost;
        for (size_t i = 0; i < quads; ++i) {
            const Vertex* q = verts + i * 4;
            double x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
            for (int k = 1; k < 4; ++k) {
                x0 = std::min(x0, static_cast<double>(q[k].x));
                x1 = std::max(x1, static_cast<double>(q[k].x));
                y0 = std::min(y0, static_cast<double>(q[k].y));
                y1 = std::max(y1, static_cast<double>(q[k].y));
            }
            const double w = std::min(x1, static_cast<double>(rc.x + rc.w)) - std::max(x0, static_cast<double>(rc.x));
            const double h = std::min(y1, static_cast<double>(rc.y + rc.h)) - std::max(y0, static_cast<double>(rc.y));
            if (w > 0 && h > 0) cost += static_cast<int64_t>(std::min(w * h, 1e15));
        }
    };
    if (p.whole)
        over(p.box);
    else
        for (const Rect& rc : p.rects)
            over(rc);
    return cost;
}

void UnitePlans(Plan& out, const Plan& a, const Plan& b, int w, int h) {
    StartPlan(out, w, h);
    int x0 = w, y0 = h, x1 = 0, y1 = 0;
    for (const Plan* p : {&a, &b}) {
        if (!p->whole && p->rects.empty()) continue;
        const Rect& box = p->box;
        x0 = std::min(x0, box.x);
        y0 = std::min(y0, box.y);
        x1 = std::max(x1, box.x + box.w);
        y1 = std::max(y1, box.y + box.h);
        if (p->whole)
            SetPlanCells(out, box.x, box.y, box.x + box.w, box.y + box.h);
        else
            for (const Rect& r : p->rects)
                SetPlanCells(out, r.x, r.y, r.x + r.w, r.y + r.h);
    }
    if (x1 <= x0 || y1 <= y0) {
        out.box = Rect{};
        return;
    }
    FinishPlan(out, Rect{x0, y0, x1 - x0, y1 - y0});
}

bool PlanWhiteRect(Plan& work, const Vertex* verts, size_t quads, const Texture* sampled, int w, int h, BlendKind kind,
                   bool opaqueTarget, int64_t minPixels, Rect* out) {
    if (!sampled->ink.whiteAny || quads == 0) return false;
    // Cells: 0 reached by no quad, 1 every quad reaching it samples white there, 2 some quad may sample other texels.
    StartPlan(work, w, h);
    constexpr uint8_t kWhite = 1, kOther = 2;
    for (size_t i = 0; i < quads; ++i) {
        const Vertex* q = verts + i * 4;
        for (int k = 1; k < 4; ++k)
            if (q[k].r != q[0].r || q[k].g != q[0].g || q[k].b != q[0].b || q[k].opaque != q[0].opaque) return false;
        Rect box;
        bool finite;
        if (!QuadBox(q, w, h, &box, &finite)) continue;
        if (!finite) return false;
        if (QuadAddsNothing(q[0], kind, opaqueTarget)) continue; // leaves the target as it is in either program
        for (int t = 0; t < 2; ++t)
            TriangleCells(
                work, q, 0, t + 1, t + 2, sampled, w, h, [&](size_t cell) { return work.cells[cell] != kOther; },
                [&](size_t cell, int i0, int j0, int i1, int j1) {
                    work.cells[cell] = AllWhite(sampled, i0, j0, i1, j1) ? kWhite : kOther;
                });
    }
    if (!LargestRect(work, kWhite, w, h, Rect{0, 0, w, h}, out)) return false;
    return int64_t{out->w} * out->h >= minPixels;
}

bool PlanOpaqueRect(Plan& work, const Vertex* q, const Texture* sampled, int w, int h, Rect* out) {
    // Only an upright rectangle, whose pixels inside are known without the rasteriser's edge rules.
    double x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (int k = 1; k < 4; ++k) {
        if (!Finite(q[k].x) || !Finite(q[k].y)) return false;
        x0 = std::min(x0, static_cast<double>(q[k].x));
        x1 = std::max(x1, static_cast<double>(q[k].x));
        y0 = std::min(y0, static_cast<double>(q[k].y));
        y1 = std::max(y1, static_cast<double>(q[k].y));
    }
    if (!Finite(q[0].x) || !Finite(q[0].y)) return false;
    int corners = 0;
    for (int k = 0; k < 4; ++k) {
        const bool left = q[k].x == x0, right = q[k].x == x1, top = q[k].y == y0, bottom = q[k].y == y1;
        if ((!left && !right) || (!top && !bottom)) return false;
        corners |= 1 << ((right ? 1 : 0) + (bottom ? 2 : 0));
    }
    if (corners != 15) return false;
    // A pixel's centre a pixel or more inside every edge: covered whichever way the edge rule goes.
    const Rect inner{static_cast<int>(std::max(0.0, std::ceil(x0) + 1)),
                     static_cast<int>(std::max(0.0, std::ceil(y0) + 1)), 0, 0};
    const int ix1 = static_cast<int>(std::min(static_cast<double>(w), std::floor(x1) - 1));
    const int iy1 = static_cast<int>(std::min(static_cast<double>(h), std::floor(y1) - 1));
    if (ix1 <= inner.x || iy1 <= inner.y) return false;
    const Rect covered{inner.x, inner.y, ix1 - inner.x, iy1 - inner.y};
    // Smaller ones cannot pay for the scissored draws they would cut the batch into.
    if (int64_t{covered.w} * covered.h < kMinCoverPixels) return false;
    Rect r = covered;
    const Vertex& v = q[0];
    // Otherwise the texels' alpha counts: only where every texel a pixel may sample is opaque.
    if (v.opaque != 255 && static_cast<int>(v.fmt) != static_cast<int>(Fmt::Opaque) && !sampled->opaqueAlpha &&
        sampled->fmt != Fmt::Opaque) {
        if (!sampled->ink.opaqueAny) return false;
        StartPlan(work, w, h);
        constexpr uint8_t kOpaque = 1, kOther = 2;
        for (int t = 0; t < 2; ++t)
            TriangleCells(
                work, q, 0, t + 1, t + 2, sampled, w, h, [&](size_t cell) { return work.cells[cell] != kOther; },
                [&](size_t cell, int i0, int j0, int i1, int j1) {
                    work.cells[cell] = AllOpaque(sampled, i0, j0, i1, j1) ? kOpaque : kOther;
                });
        Rect cells;
        if (!LargestRect(work, kOpaque, w, h, covered, &cells)) return false;
        const int rx0 = std::max(cells.x, covered.x), ry0 = std::max(cells.y, covered.y);
        const int rx1 = std::min(cells.x + cells.w, covered.x + covered.w);
        const int ry1 = std::min(cells.y + cells.h, covered.y + covered.h);
        if (rx1 <= rx0 || ry1 <= ry0) return false;
        r = Rect{rx0, ry0, rx1 - rx0, ry1 - ry0};
    }
    *out = r;
    return true;
}

void PlanLayerPass(Plan& p, Rect br, const Texture* layer, Rect lr) {
    StartPlan(p, br.w, br.h);
    // The layer texels a cell reads: those under it, and one more on either side when the layer is stretched over the
    // base (it is filtered then); a layer of the base's size is read texel for pixel.
    const bool same = lr.w == br.w && lr.h == br.h;
    const int64_t before = same ? 0 : 1, after = same ? -1 : 1;
    for (int r = 0; r < p.rows; ++r) {
        const int y0 = r << kPlanShift, y1 = std::min(br.h, (r + 1) << kPlanShift);
        const int64_t ly0 = lr.y + int64_t{y0} * lr.h / br.h - before, ly1 = lr.y + int64_t{y1} * lr.h / br.h + after;
        for (int c = 0; c < p.cols; ++c) {
            const int x0 = c << kPlanShift, x1 = std::min(br.w, (c + 1) << kPlanShift);
            const int64_t lx0 = lr.x + int64_t{x0} * lr.w / br.w - before;
            const int64_t lx1 = lr.x + int64_t{x1} * lr.w / br.w + after;
            if (InkAny(layer, static_cast<int>(std::max<int64_t>(lx0, lr.x)),
                       static_cast<int>(std::max<int64_t>(ly0, lr.y)),
                       static_cast<int>(std::min<int64_t>(lx1, lr.x + lr.w - 1)),
                       static_cast<int>(std::min<int64_t>(ly1, lr.y + lr.h - 1))))
                p.cells[static_cast<size_t>(r) * static_cast<size_t>(p.cols) + static_cast<size_t>(c)] = 1;
        }
    }
    // An empty plan leaves the base as it is; a plan with any cell runs over its rectangles.
    bool any = false;
    for (uint8_t v : p.cells)
        any = any || v != 0;
    if (!any) {
        p.box = Rect{};
        return;
    }
    FinishPlan(p, Rect{0, 0, br.w, br.h});
}

} // namespace plat::detail::render
