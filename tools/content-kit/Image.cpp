/*
 * Draws simple pictures into a buffer of four bytes per pixel (red, green, blue, alpha), stored
 * row by row from the top. Shapes work out how much of each pixel they cover and hand that to
 * Blend, which mixes the colour with what is already there; gradients use Set and replace it, so
 * the order of drawing decides the result. Text takes its letters from a built-in bitmap font and
 * paints them as small filled squares. Parts of a shape outside the picture are dropped. Blur and
 * MaskAlpha change the finished picture as a whole, and colours are stored without being
 * multiplied by their alpha.
 */
#include "tools/content-kit/Image.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kit {
namespace {

// Clamps before converting, because a value just past 255 would otherwise wrap round to a dark
// one. Halves round up: 127.5 becomes 128.
uint8_t ToByte(double v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
}

// One letter as seven rows from top to bottom, of which only the lower five bits are drawn.
struct GlyphRows {
    char ch;
    uint8_t rows[7];
};

// 5x7 capitals, digits and the punctuation of file names; bit 4 is the leftmost column.
constexpr GlyphRows kFont[] = {
    {'A', {0b01110, 0b10001, 0b10001, 0b11111, 0b10001, 0b10001, 0b10001}},
    {'B', {0b11110, 0b10001, 0b10001, 0b11110, 0b10001, 0b10001, 0b11110}},
    {'C', {0b01110, 0b10001, 0b10000, 0b10000, 0b10000, 0b10001, 0b01110}},
    {'D', {0b11110, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b11110}},
    {'E', {0b11111, 0b10000, 0b10000, 0b11110, 0b10000, 0b10000, 0b11111}},
    {'F', {0b11111, 0b10000, 0b10000, 0b11110, 0b10000, 0b10000, 0b10000}},
    {'G', {0b01110, 0b10001, 0b10000, 0b10111, 0b10001, 0b10001, 0b01111}},
    {'H', {0b10001, 0b10001, 0b10001, 0b11111, 0b10001, 0b10001, 0b10001}},
    {'I', {0b01110, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110}},
    {'J', {0b00111, 0b00010, 0b00010, 0b00010, 0b00010, 0b10010, 0b01100}},
    {'K', {0b10001, 0b10010, 0b10100, 0b11000, 0b10100, 0b10010, 0b10001}},
    {'L', {0b10000, 0b10000, 0b10000, 0b10000, 0b10000, 0b10000, 0b11111}},
    {'M', {0b10001, 0b11011, 0b10101, 0b10101, 0b10001, 0b10001, 0b10001}},
    {'N', {0b10001, 0b10001, 0b11001, 0b10101, 0b10011, 0b10001, 0b10001}},
    {'O', {0b01110, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110}},
    {'P', {0b11110, 0b10001, 0b10001, 0b11110, 0b10000, 0b10000, 0b10000}},
    {'Q', {0b01110, 0b10001, 0b10001, 0b10001, 0b10101, 0b10010, 0b01101}},
    {'R', {0b11110, 0b10001, 0b10001, 0b11110, 0b10100, 0b10010, 0b10001}},
    {'S', {0b01111, 0b10000, 0b10000, 0b01110, 0b00001, 0b00001, 0b11110}},
    {'T', {0b11111, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100}},
    {'U', {0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110}},
    {'V', {0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01010, 0b00100}},
    {'W', {0b10001, 0b10001, 0b10001, 0b10101, 0b10101, 0b10101, 0b01010}},
    {'X', {0b10001, 0b10001, 0b01010, 0b00100, 0b01010, 0b10001, 0b10001}},
    {'Y', {0b10001, 0b10001, 0b01010, 0b00100, 0b00100, 0b00100, 0b00100}},
    {'Z', {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b10000, 0b11111}},
    {'0', {0b01110, 0b10001, 0b10011, 0b10101, 0b11001, 0b10001, 0b01110}},
    {'1', {0b00100, 0b01100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110}},
    {'2', {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b01000, 0b11111}},
    {'3', {0b11111, 0b00010, 0b00100, 0b00010, 0b00001, 0b10001, 0b01110}},
    {'4', {0b00010, 0b00110, 0b01010, 0b10010, 0b11111, 0b00010, 0b00010}},
    {'5', {0b11111, 0b10000, 0b11110, 0b00001, 0b00001, 0b10001, 0b01110}},
    {'6', {0b00110, 0b01000, 0b10000, 0b11110, 0b10001, 0b10001, 0b01110}},
    {'7', {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b01000, 0b01000}},
    {'8', {0b01110, 0b10001, 0b10001, 0b01110, 0b10001, 0b10001, 0b01110}},
    {'9', {0b01110, 0b10001, 0b10001, 0b01111, 0b00001, 0b00010, 0b01100}},
    {' ', {0, 0, 0, 0, 0, 0, 0}},
    {'!', {0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b00000, 0b00100}},
    {'"', {0b01010, 0b01010, 0b01010, 0b00000, 0b00000, 0b00000, 0b00000}},
    {'#', {0b01010, 0b01010, 0b11111, 0b01010, 0b11111, 0b01010, 0b01010}},
    {'%', {0b11000, 0b11001, 0b00010, 0b00100, 0b01000, 0b10011, 0b00011}},
    {'&', {0b01100, 0b10010, 0b10100, 0b01000, 0b10101, 0b10010, 0b01101}},
    {'\'', {0b00100, 0b00100, 0b01000, 0b00000, 0b00000, 0b00000, 0b00000}},
    {'(', {0b00010, 0b00100, 0b01000, 0b01000, 0b01000, 0b00100, 0b00010}},
    {')', {0b01000, 0b00100, 0b00010, 0b00010, 0b00010, 0b00100, 0b01000}},
    {'*', {0b00000, 0b00100, 0b10101, 0b01110, 0b10101, 0b00100, 0b00000}},
    {'+', {0b00000, 0b00100, 0b00100, 0b11111, 0b00100, 0b00100, 0b00000}},
    {',', {0b00000, 0b00000, 0b00000, 0b00000, 0b01100, 0b00100, 0b01000}},
    {'-', {0b00000, 0b00000, 0b00000, 0b11111, 0b00000, 0b00000, 0b00000}},
    {'.', {0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b01100, 0b01100}},
    {'/', {0b00000, 0b00001, 0b00010, 0b00100, 0b01000, 0b10000, 0b00000}},
    {':', {0b00000, 0b01100, 0b01100, 0b00000, 0b01100, 0b01100, 0b00000}},
    {';', {0b00000, 0b01100, 0b01100, 0b00000, 0b01100, 0b00100, 0b01000}},
    {'<', {0b00010, 0b00100, 0b01000, 0b10000, 0b01000, 0b00100, 0b00010}},
    {'=', {0b00000, 0b00000, 0b11111, 0b00000, 0b11111, 0b00000, 0b00000}},
    {'>', {0b01000, 0b00100, 0b00010, 0b00001, 0b00010, 0b00100, 0b01000}},
    {'?', {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b00000, 0b00100}},
    {'@', {0b01110, 0b10001, 0b00001, 0b01101, 0b10101, 0b10101, 0b01110}},
    {'[', {0b01110, 0b01000, 0b01000, 0b01000, 0b01000, 0b01000, 0b01110}},
    {'\\', {0b00000, 0b10000, 0b01000, 0b00100, 0b00010, 0b00001, 0b00000}},
    {']', {0b01110, 0b00010, 0b00010, 0b00010, 0b00010, 0b00010, 0b01110}},
    {'^', {0b00100, 0b01010, 0b10001, 0b00000, 0b00000, 0b00000, 0b00000}},
    {'_', {0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b11111}},
    {'|', {0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100}},
};

// Lower case is looked up as capitals, and a character without an entry gets the question mark.
// The result points into the font table and must not be freed; it is null only if the table has no
// question mark either.
const uint8_t* FindGlyph(char ch) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    for (const GlyphRows& g : kFont)
        if (g.ch == ch) return g.rows;
    for (const GlyphRows& g : kFont)
        if (g.ch == '?') return g.rows;
    return nullptr;
}

} // namespace

Rgba FromHsv(double hue, double saturation, double value, uint8_t alpha) {
    double h = std::fmod(hue, 360.0);
    // fmod keeps the sign of its input, so a hue of -30 arrives as -30 and becomes 330 here.
    if (h < 0) h += 360.0;
    const double c = value * saturation;
    const double x = c * (1.0 - std::fabs(std::fmod(h / 60.0, 2.0) - 1.0));
    const double m = value - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(h / 60.0)) {
    case 0:
        r = c, g = x;
        break;
    case 1:
        r = x, g = c;
        break;
    case 2:
        g = c, b = x;
        break;
    case 3:
        g = x, b = c;
        break;
    case 4:
        r = x, b = c;
        break;
    // Besides the sixth sector this takes a hue that rounding has lifted to exactly 360; x is 0
    // then and the result is red, as for hue 0.
    default:
        r = c, b = x;
        break;
    }
    return {ToByte((r + m) * 255.0), ToByte((g + m) * 255.0), ToByte((b + m) * 255.0), alpha};
}

// Moves all four channels, alpha included, by the same share. Values of t outside 0 to 1 give one
// of the two ends.
Rgba Lerp(Rgba from, Rgba to, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // The difference is taken as int, so going down works too: from 200 to 100 at t = 0.25 gives
    // 175.
    auto mix = [t](uint8_t a, uint8_t b) { return ToByte(a + (b - a) * t); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

// A width or height below 1 becomes 1, so there is at least one pixel. The buffer is sized from
// width_ and height_, so the class must declare both before pixels_.
Image::Image(int width, int height, Rgba fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), pixels_(static_cast<size_t>(width_) * height_ * 4) {
    Fill(fill);
}

// Outside the picture the answer is kClear instead of an error; MaskAlpha relies on this when the
// mask is smaller than the image.
Rgba Image::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return kClear;
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Replaces the pixel, alpha included, where Blend would mix. Positions outside the picture are
// ignored.
void Image::Set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = At(x, y);
    p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
}

// Lays a colour over the pixel, with coverage (0 to 1) scaling its alpha. Opaque white at coverage
// 0.5 over opaque black gives sa = 0.5, da = 0.5, so 128 in each colour channel and alpha 255.
void Image::Blend(int x, int y, Rgba c, double coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.0) return;
    uint8_t* p = At(x, y);
    if (coverage >= 1.0 && (c.a == 255 || p[3] == 0)) { // nothing below shows through
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        return;
    }
    const double sa = c.a / 255.0 * std::min(coverage, 1.0);
    // The old pixel counts only as far as the new colour lets it through.
    const double da = p[3] / 255.0 * (1.0 - sa);
    const double oa = sa + da;
    // Both the colour and the pixel are fully transparent here; going on would divide by zero.
    if (oa <= 0.0) return;
    // Dividing by the new alpha keeps the colour at full strength. Red at coverage 0.5 on an empty
    // pixel stays 255 red with alpha 128, so soft edges on a transparent ground do not turn dark.
    p[0] = ToByte((c.r * sa + p[0] * da) / oa);
    p[1] = ToByte((c.g * sa + p[1] * da) / oa);
    p[2] = ToByte((c.b * sa + p[2] * da) / oa);
    p[3] = ToByte(oa * 255.0);
}

void Image::Fill(Rgba c) {
    for (size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = c.r, pixels_[i + 1] = c.g, pixels_[i + 2] = c.b, pixels_[i + 3] = c.a;
    }
}

// Cuts the rectangle to the picture first: x = -5 with w = 20 fills columns 0 to 14. The right and
// lower ends are exclusive, and a zero or negative size draws nothing.
void Image::FillRect(int x, int y, int w, int h, Rgba c) {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    for (int py = y0; py < y1; ++py)
        for (int px = x0; px < x1; ++px)
            Blend(px, py, c);
}

void Image::Frame(int x, int y, int w, int h, int thickness, Rgba c) {
    FillRect(x, y, w, thickness, c);
    FillRect(x, y + h - thickness, w, thickness, c);
    // The side bars leave out the corners that the top and bottom bars already cover; a
    // translucent colour would otherwise be blended twice there. For this h must be at least twice
    // the thickness.
    FillRect(x, y + thickness, thickness, h - 2 * thickness, c);
    FillRect(x + w - thickness, y + thickness, thickness, h - 2 * thickness, c);
}

// An inner radius of 0 makes Ring leave out the hole.
void Image::Disc(double cx, double cy, double radius, Rgba c) {
    Ring(cx, cy, radius, 0.0, c);
}

// Finds coverage from the distance between the pixel's centre and the edge, which gives a soft rim
// one pixel wide. The box to search reaches one pixel further than the radius for that rim and is
// cut to the picture, with both ends inclusive.
void Image::Ring(double cx, double cy, double outer, double inner, Rgba c) {
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - outer - 1)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(cx + outer + 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - outer - 1)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(cy + outer + 1)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // With outer = 40, a pixel centre at distance 39.5 is fully covered, at 40 half and at
            // 40.5 not at all.
            double cover = std::clamp(outer - d + 0.5, 0.0, 1.0);
            // The hole's edge is softened the same way. Without the test for inner > 0 a plain
            // disc would get a paler spot at its centre, since a distance of 0 yields only 0.5.
            if (inner > 0.0) cover = std::min(cover, std::clamp(d - inner + 0.5, 0.0, 1.0));
            Blend(x, y, c, cover);
        }
    }
}

// Fades from full strength at the centre to nothing at the radius. A falloff above 1 pulls the
// light inwards: halfway out, an exponent of 2 leaves 0.25.
void Image::Glow(double cx, double cy, double radius, Rgba c, double falloff) {
    if (radius <= 0.0) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - radius)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(cx + radius)));
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - radius)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(cy + radius)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const double t = 1.0 - std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
            // The corners of the box lie beyond the radius, where t is negative and pow with a
            // fractional exponent would give no number.
            if (t > 0.0) Blend(x, y, c, std::pow(t, falloff));
        }
    }
}

// Fills a convex outline whose corners may run in either direction. Row by row it finds the pixels
// that lie wholly inside and paints them directly, so that only those along the edge need the
// costly sampling. A concave outline would come out wrong, because both helpers below assume
// convexity.
void Image::Polygon(const std::vector<Point>& points, Rgba c) {
    if (points.size() < 3) return;
    const size_t n = points.size();
    double area = 0.0, minY = points[0].y, maxY = minY;
    for (size_t i = 0; i < n; ++i) {
        // Adds up twice the signed area; its sign tells which way round the corners run.
        area += points[i].x * points[(i + 1) % n].y - points[(i + 1) % n].x * points[i].y;
        minY = std::min(minY, points[i].y), maxY = std::max(maxY, points[i].y);
    }
    // All corners on one line enclose nothing, and there would be no direction to take from the
    // sign.
    if (area == 0.0) return;
    const double sign = area > 0 ? 1.0 : -1.0;
    // A point is inside when it lies on the same side of every edge. The sign makes this hold for
    // both directions, and points exactly on an edge count as inside.
    auto inside = [&](double x, double y) {
        for (size_t i = 0; i < n; ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % n];
            if (sign * ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x)) < 0.0) return false;
        }
        return true;
    };
    // Where the horizontal line at height y crosses the (convex) outline: [lo, hi], or false when it misses.
    auto span = [&](double y, double* lo, double* hi) {
        bool hit = false;
        for (size_t i = 0; i < n; ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % n];
            if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y)) continue;
            // A level edge would divide by zero, so both of its ends are taken instead of a
            // crossing point.
            const double x1 = a.y == b.y ? a.x : a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
            const double x2 = a.y == b.y ? b.x : x1;
            *lo = hit ? std::min({*lo, x1, x2}) : std::min(x1, x2);
            *hi = hit ? std::max({*hi, x1, x2}) : std::max(x1, x2);
            hit = true;
        }
        return hit;
    };
    constexpr int kSub = 4;
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(maxY)));
    for (int y = y0; y <= y1; ++y) {
        // Row y reaches from height y to y + 1, so the outline is cut at both heights.
        double lo0 = 0, hi0 = -1, lo1 = 0, hi1 = -1;
        const bool top = span(y, &lo0, &hi0), bottom = span(y + 1, &lo1, &hi1);
        // Pixels wholly inside: their four corners are; with a convex outline that is the overlap of both spans.
        int fullFrom = 0, fullTo = 0;
        if (top && bottom) {
            // Rounds inwards: spans 50.3 to 249.7 and 50.4 to 249.6 give 51 and 249, so pixels 51
            // to 248 count as full.
            fullFrom = static_cast<int>(std::ceil(std::max(lo0, lo1)));
            fullTo = static_cast<int>(std::floor(std::min(hi0, hi1)));
        }
        // Everything the outline touches in this row lies between the spans' and the row's vertices' extremes.
        double lo = top ? lo0 : (bottom ? lo1 : 1e300), hi = top ? hi0 : (bottom ? hi1 : -1e300);
        if (bottom) lo = std::min(lo, lo1), hi = std::max(hi, hi1);
        // A corner between the two heights can stick out beyond both spans, and a very flat
        // outline may miss both lines altogether; only its corners show that it is there.
        for (const Point& p : points)
            if (p.y > y && p.y < y + 1) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
        // Nothing of the outline is in this row, as can happen in the last one because y1 is
        // rounded up.
        if (lo > hi) continue;
        const int x0 = std::max(0, static_cast<int>(std::floor(lo)));
        const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(hi)));
        for (int x = x0; x <= x1; ++x) {
            if (x >= fullFrom && x + 1 <= fullTo) {
                Blend(x, y, c);
                continue;
            }
            // Edge pixels are tested at 16 points, a 4 by 4 grid with offsets 0.125, 0.375, 0.625
            // and 0.875. Eight hits give a coverage of 0.5, and with none Blend leaves the pixel
            // alone.
            int hits = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx)
                    hits += inside(x + (sx + 0.5) / kSub, y + (sy + 0.5) / kSub);
            Blend(x, y, c, static_cast<double>(hits) / (kSub * kSub));
        }
    }
}

// A triangle is convex whatever the order of its corners, so Polygon can take it as it comes.
void Image::Triangle(Point a, Point b, Point c, Rgba colour) {
    Polygon({a, b, c}, colour);
}

// Replaces the pixels in the rectangle with a blend from left to right. Dividing by w - 1 makes
// the last column exactly the end colour: w = 5 gives 0, 0.25, 0.5, 0.75 and 1. A width of 1 takes
// the start colour, avoiding a division by zero.
void Image::GradientH(int x, int y, int w, int h, Rgba from, Rgba to) {
    for (int px = std::max(x, 0); px < std::min(x + w, width_); ++px) {
        const Rgba c = Lerp(from, to, w > 1 ? static_cast<double>(px - x) / (w - 1) : 0.0);
        for (int py = std::max(y, 0); py < std::min(y + h, height_); ++py)
            Set(px, py, c);
    }
}

void Image::GradientV(int x, int y, int w, int h, Rgba from, Rgba to) {
    for (int py = std::max(y, 0); py < std::min(y + h, height_); ++py) {
        // Measured from the rectangle's own top, so cutting it at the picture's edge does not
        // shift the colours: with y = -10 and h = 21, row 0 is already at 0.5.
        const Rgba c = Lerp(from, to, h > 1 ? static_cast<double>(py - y) / (h - 1) : 0.0);
        for (int px = std::max(x, 0); px < std::min(x + w, width_); ++px)
            Set(px, py, c);
    }
}

// Draws slanted stripes running down to the right, since px - py stays the same along them.
// Thickness is counted along a row, and at spacing or more the whole rectangle is filled. The
// pattern starts at the rectangle's corner and moves with it.
void Image::Hatch(int x, int y, int w, int h, int spacing, int thickness, Rgba c) {
    if (spacing <= 0) return;
    for (int py = std::max(y, 0); py < std::min(y + h, height_); ++py)
        for (int px = std::max(x, 0); px < std::min(x + w, width_); ++px)
            if ((((px - x) - (py - y)) % spacing + spacing) % spacing < thickness) Blend(px, py, c);
}

// Fills a rectangle with rows of dots whose size changes from r0 to r1, from left to right if
// horizontal is set, else from top to bottom. Both are shares of half a cell, so at 1 the dots of
// a row just touch.
void Image::HalfTone(int x, int y, int w, int h, int cell, double r0, double r1, bool horizontal, Rgba c) {
    if (cell <= 1 || w <= 0 || h <= 0) return;
    // One extra row and column at the far ends, and column -1 at the left, bring in dots that only
    // partly reach into the rectangle.
    for (int row = 0; row * cell < h + cell; ++row) {
        const double cy = y + row * cell + cell / 2.0;
        // Every second row moves by half a cell, which gives the staggered pattern.
        const double shift = (row % 2) ? cell / 2.0 : 0.0;
        for (int col = -1; col * cell < w + cell; ++col) {
            const double cx = x + col * cell + cell / 2.0 + shift;
            const double t = horizontal ? (cx - x) / w : (cy - y) / h;
            // With cell = 10, r0 = 0.2 and r1 = 1, a dot halfway along has a radius of 0.6 * 10 /
            // 2 = 3 pixels.
            const double r = (r0 + (r1 - r0) * std::clamp(t, 0.0, 1.0)) * cell / 2.0;
            if (r <= 0.05) continue;
            // Clip to the rectangle so neighbouring areas stay clean.
            const int bx0 = std::max(x, static_cast<int>(std::floor(cx - r - 1)));
            const int bx1 = std::min(x + w - 1, static_cast<int>(std::ceil(cx + r + 1)));
            const int by0 = std::max(y, static_cast<int>(std::floor(cy - r - 1)));
            const int by1 = std::min(y + h - 1, static_cast<int>(std::ceil(cy + r + 1)));
            for (int py = by0; py <= by1; ++py)
                for (int px = bx0; px <= bx1; ++px)
                    Blend(px, py, c, std::clamp(r - std::hypot(px + 0.5 - cx, py + 0.5 - cy) + 0.5, 0.0, 1.0));
        }
    }
}

// Multiplies the alpha of each pixel by that of the mask and leaves the colours as they are. The
// two are lined up at the top left corner, and the mask's own colours play no part.
void Image::MaskAlpha(const Image& mask) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            uint8_t* p = At(x, y);
            // Adding 127 rounds to the nearest value: 200 * 200 / 255 gives 157, where plain
            // integer division would give 156.
            p[3] = static_cast<uint8_t>((p[3] * mask.Get(x, y).a + 127) / 255);
        }
}

// Averages each pixel with its neighbours up to radius away, first along rows, then along columns,
// which together equals a square average. More passes bring the result closer to a Gaussian blur;
// a radius of 0 or less changes nothing.
void Image::Blur(int radius, int passes) {
    if (radius <= 0) return;
    const size_t n = static_cast<size_t>(width_) * height_;
    std::vector<double> a(n * 4), b(n * 4);
    for (size_t i = 0; i < n; ++i) {
        // Colours are weighted by their alpha before averaging, so that the hidden colour of
        // transparent pixels does not seep into visible edges.
        const double alpha = pixels_[i * 4 + 3] / 255.0;
        for (int k = 0; k < 3; ++k)
            a[i * 4 + k] = pixels_[i * 4 + k] * alpha;
        a[i * 4 + 3] = pixels_[i * 4 + 3];
    }
    // The divisor stays the same at the border, so opaque pictures fade there: with radius 1 the
    // first of a row of alpha 255 gets (255 + 255) / 3 = 170.
    const double norm = 1.0 / (2 * radius + 1);
    // Running sums along one axis; outside the image counts as transparent.
    auto pass = [&](const std::vector<double>& src, std::vector<double>& dst, int len, int lines, size_t step,
                    size_t lineStep) {
        for (int line = 0; line < lines; ++line) {
            const size_t base = line * lineStep;
            for (int k = 0; k < 4; ++k) {
                double sum = 0.0;
                // Starts with the window of the first pixel, its right half only, cut short if the
                // line is shorter than the radius.
                for (int i = 0; i <= std::min(radius, len - 1); ++i)
                    sum += src[(base + i * step) * 4 + k];
                for (int i = 0; i < len; ++i) {
                    // Stores the average before the window moves on. Then one value enters and one
                    // leaves, so the cost per pixel does not grow with the radius.
                    dst[(base + i * step) * 4 + k] = sum * norm;
                    if (i + radius + 1 < len) sum += src[(base + (i + radius + 1) * step) * 4 + k];
                    if (i - radius >= 0) sum -= src[(base + (i - radius) * step) * 4 + k];
                }
            }
        }
    };
    for (int p = 0; p < passes; ++p) {
        // Along rows, neighbours are 1 apart and lines width_ apart; for columns it is the other
        // way round. The second call puts the result back into a, where the next round and the
        // final conversion expect it.
        pass(a, b, width_, height_, 1, width_);
        pass(b, a, height_, width_, width_, 1);
    }
    for (size_t i = 0; i < n; ++i) {
        const double alpha = a[i * 4 + 3];
        // Undoes the weighting by alpha; a fully transparent pixel has no colour to recover and
        // becomes 0.
        for (int k = 0; k < 3; ++k)
            pixels_[i * 4 + k] = alpha > 0.0 ? ToByte(a[i * 4 + k] * 255.0 / alpha) : 0;
        pixels_[i * 4 + 3] = ToByte(alpha);
    }
}

// Each character takes five columns and one of space, and the space after the last does not count:
// two characters at scale 3 are 2 * 6 * 3 - 3 = 33 wide. Empty text is 0, not minus one space.
int Image::TextWidth(std::string_view text, int scale) {
    return text.empty() ? 0 : static_cast<int>(text.size()) * 6 * scale - scale;
}

// Tests the bits from the left, 0x10 being the leftmost, and paints each set one as a square of
// scale by scale pixels.
void Image::Glyph(int x, int y, char ch, int scale, Rgba c) {
    const uint8_t* rows = FindGlyph(ch);
    if (!rows) return;
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
            if (rows[row] & (0x10 >> col)) FillRect(x + col * scale, y + row * scale, scale, scale, c);
}

// Writes one line without wrapping. It goes byte by byte, so a character of several bytes in UTF-8
// shows as several question marks.
void Image::Text(int x, int y, std::string_view text, int scale, Rgba c, Rgba outline) {
    scale = std::max(scale, 1);
    if (outline.a > 0) {
        // Also the step of the loops below, so it must be at least 1 or they would not end. The
        // steps -o, 0 and o give eight shifted copies of the text around its place; where they
        // overlap, a translucent outline grows denser.
        const int o = std::max(1, scale / 2);
        for (int dy = -o; dy <= o; dy += o)
            for (int dx = -o; dx <= o; dx += o)
                if (dx || dy)
                    for (size_t i = 0; i < text.size(); ++i)
                        Glyph(x + dx + static_cast<int>(i) * 6 * scale, y + dy, text[i], scale, outline);
    }
    // The letters follow after the whole outline, or the outline of one letter could cover the
    // edge of its neighbour.
    for (size_t i = 0; i < text.size(); ++i)
        Glyph(x + static_cast<int>(i) * 6 * scale, y, text[i], scale, c);
}

// Centres the text at the largest whole scale that fits the width with 4 pixels to spare, up to
// maxScale. Three characters are 17 wide, so a picture 100 wide allows 96 / 17 = 5. Only the width
// is considered, and text too long even at scale 1 is cut at the edges.
void Image::Label(std::string_view text, Rgba c, Rgba outline, int maxScale) {
    const int unit = std::max(TextWidth(text, 1), 1);
    const int scale = std::clamp((width_ - 4) / unit, 1, std::max(maxScale, 1));
    Text((width_ - TextWidth(text, scale)) / 2, (height_ - TextHeight(scale)) / 2, text, scale, c, outline);
}

// Draws a sheet of numbered cells, counted from 0 along the rows, each with its own hue and a
// white border. Count is raised to at least 1, and there are no more columns than cells.
Image MakeCellSheet(int count, int cols, int cellW, int cellH) {
    count = std::max(count, 1);
    cols = std::clamp(cols, 1, count);
    // Rounds up so that a partly filled last row gets its space: 10 cells in 4 columns need 3
    // rows, the last with two places left unpainted.
    const int rows = (count + cols - 1) / cols;
    Image sheet(cols * cellW, rows * cellH);
    for (int i = 0; i < count; ++i) {
        const int x = (i % cols) * cellW, y = (i / cols) * cellH;
        // Spreads the hues evenly round the colour circle: with 6 cells they are 60 degrees apart.
        sheet.FillRect(x, y, cellW, cellH, FromHsv(i * 360.0 / count, 0.6, 0.75));
        sheet.Frame(x, y, cellW, cellH, std::max(1, std::min(cellW, cellH) / 24), kWhite);
        const std::string number = std::to_string(i);
        // Takes the smaller of what width and height allow. Dividing by 14, twice the height of a
        // letter, keeps the number below half the cell's height: in a 64 by 64 cell "12" could be
        // 60 / 11 = 5 by width but gets 60 / 14 = 4.
        const int scale = std::max(1, std::min((cellW - 4) / Image::TextWidth(number, 1), (cellH - 4) / 14));
        sheet.Text(x + (cellW - Image::TextWidth(number, scale)) / 2, y + (cellH - Image::TextHeight(scale)) / 2,
                   number, scale, kWhite, kBlack);
    }
    return sheet;
}

} // namespace kit
