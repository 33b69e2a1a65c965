// RGBA images (straight alpha) with the plain drawing helpers placeholder art is made of.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kit {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kClear{0, 0, 0, 0};

constexpr Rgba WithAlpha(Rgba c, int a) {
    return {c.r, c.g, c.b, static_cast<uint8_t>(a < 0 ? 0 : (a > 255 ? 255 : a))};
}
// Hue in degrees (any value), saturation and value 0..1.
Rgba FromHsv(double hue, double saturation, double value, uint8_t alpha = 255);
Rgba Lerp(Rgba from, Rgba to, double t);

struct Point {
    double x = 0, y = 0;
};

class Image {
public:
    Image(int width, int height, Rgba fill = kClear);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }

    // Out-of-range reads give transparent black; out-of-range writes are dropped.
    Rgba Get(int x, int y) const;
    void Set(int x, int y, Rgba c);
    // Composites c over the pixel with the given coverage (0..1).
    void Blend(int x, int y, Rgba c, double coverage = 1.0);

    void Fill(Rgba c);
    void FillRect(int x, int y, int w, int h, Rgba c);
    void Frame(int x, int y, int w, int h, int thickness, Rgba c);
    // Anti-aliased shapes, composited over what is there.
    void Disc(double cx, double cy, double radius, Rgba c);
    void Ring(double cx, double cy, double outer, double inner, Rgba c);
    // Soft disc: alpha falls from c.a at the centre to 0 at the radius as (1 - d/r)^falloff.
    void Glow(double cx, double cy, double radius, Rgba c, double falloff = 2.0);
    // Convex polygon, points in either winding order.
    void Polygon(const std::vector<Point>& points, Rgba c);
    void Triangle(Point a, Point b, Point c, Rgba colour);
    // Replaces the rectangle with a ramp from `from` to `to` (alpha included): left to right or top to bottom.
    void GradientH(int x, int y, int w, int h, Rgba from, Rgba to);
    void GradientV(int x, int y, int w, int h, Rgba from, Rgba to);
    // Diagonal stripes (top-left to bottom-right) every `spacing` pixels.
    void Hatch(int x, int y, int w, int h, int spacing, int thickness, Rgba c);
    // Dots on a staggered grid; the dot radius goes from r0 to r1 (fractions of half the cell) across the
    // rectangle, left to right when horizontal, else top to bottom.
    void HalfTone(int x, int y, int w, int h, int cell, double r0, double r1, bool horizontal, Rgba c);
    // Multiplies every pixel's alpha by the alpha of the same pixel of mask (outside the mask: 0).
    void MaskAlpha(const Image& mask);
    // Box blur of premultiplied colour, repeated `passes` times (three passes look Gaussian).
    void Blur(int radius, int passes);

    // Text in the built-in 5x7 font at an integer scale, with a one-cell outline when `outline` has alpha.
    void Text(int x, int y, std::string_view text, int scale, Rgba c, Rgba outline = kClear);
    // Text centred in the image, scaled to fit its width (up to maxScale).
    void Label(std::string_view text, Rgba c, Rgba outline = kBlack, int maxScale = 4);
    static int TextWidth(std::string_view text, int scale);
    static int TextHeight(int scale) { return 7 * scale; }

private:
    uint8_t* At(int x, int y) { return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]; }
    void Glyph(int x, int y, char ch, int scale, Rgba c);

    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

// A sheet of `count` cells of cellW x cellH laid out `cols` across, row by row, as the divided-image loaders cut
// them: each cell gets its own hue, a frame and its index number.
Image MakeCellSheet(int count, int cols, int cellW, int cellH);

} // namespace kit
