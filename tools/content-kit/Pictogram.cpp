/*
 * Turns a pictogram value into filled shapes and blends the result onto a larger image.
 * DrawPictogram makes a small scratch image, wraps it in a Pen that scales unit coordinates to
 * pixels, lets Draw pick the shapes, then copies the pixels that aren't fully transparent to the
 * target. The scratch image matters because several glyphs are cut out by erasing: done on the
 * target, that would punch holes in whatever lies beneath. Within a glyph the order of calls
 * counts, since an erase affects just what was drawn before it.
 */
#include "tools/content-kit/Pictogram.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace kit {
namespace {

// Draws in unit coordinates (0..1 across the pictogram's square, y down) onto a square image of side s.
class Pen {
public:
    // Keeps a reference, so the image must outlive the pen. `s` is the scale and may be
    // fractional, slightly less than the image's whole-pixel side.
    Pen(Image& img, double s, Rgba c) : img_(img), s_(s), c_(c) {}

    Point P(double x, double y) const { return {x * s_, y * s_}; }
    void Poly(std::initializer_list<Point> unit) {
        std::vector<Point> points;
        for (const Point& p : unit)
            points.push_back(P(p.x, p.y));
        img_.Polygon(points, c_);
    }
    void Tri(Point a, Point b, Point c) { Poly({a, b, c}); }
    void Rect(double x0, double y0, double x1, double y1) { Poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}); }
    void Disc(double x, double y, double r) { img_.Disc(x * s_, y * s_, r * s_, c_); }
    void Ring(double x, double y, double outer, double inner) { img_.Ring(x * s_, y * s_, outer * s_, inner * s_, c_); }
    // A straight bar of width w from a to b.
    void Stroke(Point a, Point b, double w) {
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // A bar without length has no direction, and the division below would be by zero.
        if (len <= 0) return;
        // (nx, ny) is the bar's normal scaled to half its width. From (0.08, 0.3) to (0.62, 0.3)
        // with w 0.1 it is (0, 0.05), so the corners lie at y 0.35 and 0.25. The ends are cut
        // square at a and b.
        const double nx = -dy / len * w / 2, ny = dx / len * w / 2;
        Poly({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}});
    }
    // Makes the pixels inside the disc transparent again.
    void ClearDisc(double x, double y, double r) {
        // Pixels are judged by their centres, hence the + 0.5, and are cleared whole. Set replaces
        // the pixel; blending a transparent colour over it would leave it as it was.
        for (int py = 0; py < img_.Height(); ++py)
            for (int px = 0; px < img_.Width(); ++px)
                if (std::hypot((px + 0.5) / s_ - x, (py + 0.5) / s_ - y) < r) img_.Set(px, py, kClear);
    }
    void ClearRect(double x0, double y0, double x1, double y1) {
        for (int py = 0; py < img_.Height(); ++py)
            for (int px = 0; px < img_.Width(); ++px) {
                const double x = (px + 0.5) / s_, y = (py + 0.5) / s_;
                // Left and top edges are included, right and bottom ones are not, so rectangles
                // sharing an edge never claim the same pixel twice.
                if (x >= x0 && x < x1 && y >= y0 && y < y1) img_.Set(px, py, kClear);
            }
    }

private:
    Image& img_;
    double s_;
    Rgba c_;
};

void Star(Pen& pen, double cx, double cy, double outer, double inner) {
    Point o[5], in[5];
    for (int i = 0; i < 5; ++i) {
        // With y down, -90 degrees is straight up, so the first point is the top one; the others
        // follow every 72 degrees, each with an inner corner 36 degrees after it.
        const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        const double b = a + std::numbers::pi / 5;
        o[i] = {cx + outer * std::cos(a), cy + outer * std::sin(a)};
        in[i] = {cx + inner * std::cos(b), cy + inner * std::sin(b)};
    }
    // The concave outline is put together from convex pieces: the inner pentagon and one triangle
    // per point.
    pen.Poly({in[0], in[1], in[2], in[3], in[4]});
    for (int i = 0; i < 5; ++i)
        pen.Tri(in[(i + 4) % 5], o[i], in[i]);
}

// Has no default case: a value without a case here leaves the image as it was, and DrawPictogram
// then shows nothing for it.
void Draw(Pen& pen, Pictogram p) {
    switch (p) {
    case Pictogram::Heart:
        pen.Disc(0.33, 0.38, 0.2);
        pen.Disc(0.67, 0.38, 0.2);
        pen.Tri({0.14, 0.46}, {0.86, 0.46}, {0.5, 0.88});
        break;
    case Pictogram::Drop:
        pen.Disc(0.5, 0.62, 0.27);
        pen.Tri({0.5, 0.08}, {0.25, 0.54}, {0.75, 0.54});
        break;
    case Pictogram::Bolt:
        pen.Tri({0.64, 0.04}, {0.22, 0.58}, {0.56, 0.58});
        pen.Tri({0.44, 0.42}, {0.78, 0.42}, {0.36, 0.96});
        break;
    case Pictogram::Sword:
        pen.Poly({{0.5, 0.04}, {0.57, 0.14}, {0.57, 0.62}, {0.43, 0.62}, {0.43, 0.14}});
        pen.Rect(0.26, 0.62, 0.74, 0.69);
        pen.Rect(0.46, 0.69, 0.54, 0.86);
        pen.Disc(0.5, 0.9, 0.06);
        break;
    case Pictogram::Shield:
        pen.Poly({{0.18, 0.1}, {0.82, 0.1}, {0.82, 0.5}, {0.5, 0.92}, {0.18, 0.5}});
        break;
    case Pictogram::Star:
        // The centre sits below 0.5 because a star reaches less far down than up: it spans y 0.08
        // to about 0.91, which leaves nearly equal margins.
        Star(pen, 0.5, 0.54, 0.46, 0.19);
        break;
    case Pictogram::Eye:
        pen.Poly({{0.04, 0.5}, {0.3, 0.26}, {0.7, 0.26}, {0.96, 0.5}, {0.7, 0.74}, {0.3, 0.74}});
        // The clear must come between the two shapes: it opens a hole of radius 0.18 in the
        // outline, and the disc of radius 0.1 then leaves a clear ring around itself.
        pen.ClearDisc(0.5, 0.5, 0.18);
        pen.Disc(0.5, 0.5, 0.1);
        break;
    case Pictogram::Chevrons:
        for (double x : {0.16, 0.48}) {
            pen.Stroke({x, 0.18}, {x + 0.32, 0.5}, 0.13);
            pen.Stroke({x + 0.32, 0.5}, {x, 0.82}, 0.13);
        }
        break;
    case Pictogram::Target:
        pen.Ring(0.5, 0.5, 0.44, 0.34);
        pen.Ring(0.5, 0.5, 0.24, 0.14);
        pen.Disc(0.5, 0.5, 0.07);
        break;
    case Pictogram::Dash:
        pen.Stroke({0.08, 0.3}, {0.62, 0.3}, 0.1);
        pen.Stroke({0.3, 0.5}, {0.92, 0.5}, 0.1);
        pen.Stroke({0.08, 0.7}, {0.62, 0.7}, 0.1);
        break;
    case Pictogram::Flame:
        pen.Disc(0.5, 0.66, 0.27);
        pen.Tri({0.52, 0.04}, {0.24, 0.6}, {0.77, 0.6});
        pen.Tri({0.26, 0.24}, {0.24, 0.62}, {0.46, 0.5});
        break;
    case Pictogram::Snowflake:
        // Each stroke is a full diameter, so three of them 60 degrees apart give six arms. The
        // first is vertical, from y 0.92 to 0.08.
        for (int i = 0; i < 3; ++i) {
            const double a = i * std::numbers::pi / 3 + std::numbers::pi / 2;
            const Point from{0.5 + 0.42 * std::cos(a), 0.5 + 0.42 * std::sin(a)};
            const Point to{0.5 - 0.42 * std::cos(a), 0.5 - 0.42 * std::sin(a)};
            pen.Stroke(from, to, 0.09);
            pen.Disc(from.x, from.y, 0.07);
            pen.Disc(to.x, to.y, 0.07);
        }
        break;
    case Pictogram::Wind:
        pen.Stroke({0.08, 0.32}, {0.64, 0.32}, 0.09);
        // The ring's band is 0.09 thick like the stroke, and its middle radius is 0.1, so its
        // lowest part (0.22 + 0.1) runs into the stroke at y 0.32. The lower ring meets its stroke
        // from below in the same way, 0.82 - 0.1 = 0.72.
        pen.Ring(0.64, 0.22, 0.145, 0.055);
        pen.Stroke({0.08, 0.52}, {0.88, 0.52}, 0.09);
        pen.Stroke({0.08, 0.72}, {0.54, 0.72}, 0.09);
        pen.Ring(0.54, 0.82, 0.145, 0.055);
        break;
    case Pictogram::Mountain:
        pen.Tri({0.04, 0.86}, {0.38, 0.2}, {0.72, 0.86});
        pen.Tri({0.4, 0.86}, {0.68, 0.4}, {0.96, 0.86});
        break;
    case Pictogram::Wave:
        for (double base : {0.36, 0.64})
            for (int k = 0; k < 12; ++k) {
                // Twelve short bars follow the sine from x 0.06 to 0.936. Neighbours evaluate the
                // same curve at their shared x, so they join end to end.
                const double x0 = 0.06 + k * 0.073, x1 = x0 + 0.073;
                pen.Stroke({x0, base + 0.08 * std::sin(x0 * 12)}, {x1, base + 0.08 * std::sin(x1 * 12)}, 0.1);
            }
        break;
    case Pictogram::Sun:
        pen.Disc(0.5, 0.5, 0.2);
        for (int i = 0; i < 8; ++i) {
            const double a = i * std::numbers::pi / 4;
            // A ray's base lies at radius 0.27, outside the disc's 0.2, which keeps a gap between
            // the two; 0.2 here is half the base's angle in radians.
            pen.Tri({0.5 + 0.27 * std::cos(a - 0.2), 0.5 + 0.27 * std::sin(a - 0.2)},
                    {0.5 + 0.47 * std::cos(a), 0.5 + 0.47 * std::sin(a)},
                    {0.5 + 0.27 * std::cos(a + 0.2), 0.5 + 0.27 * std::sin(a + 0.2)});
        }
        break;
    case Pictogram::Moon:
        pen.Disc(0.48, 0.5, 0.4);
        pen.ClearDisc(0.66, 0.4, 0.32);
        break;
    case Pictogram::Ring:
        pen.Ring(0.5, 0.5, 0.4, 0.27);
        break;
    case Pictogram::Bubbles:
        pen.Disc(0.32, 0.66, 0.21);
        pen.Disc(0.68, 0.5, 0.15);
        pen.Disc(0.46, 0.22, 0.1);
        break;
    case Pictogram::Crossed:
        pen.Ring(0.5, 0.5, 0.44, 0.33);
        pen.Stroke({0.2, 0.8}, {0.8, 0.2}, 0.11);
        break;
    case Pictogram::Spiral:
        pen.Ring(0.5, 0.5, 0.44, 0.36);
        pen.Ring(0.56, 0.5, 0.28, 0.2);
        pen.Disc(0.6, 0.5, 0.09);
        break;
    case Pictogram::ArrowUp:
        pen.Tri({0.5, 0.06}, {0.9, 0.5}, {0.1, 0.5});
        // Starts at 0.49, just inside the triangle that ends at 0.5, so that no seam shows between
        // head and shaft.
        pen.Rect(0.35, 0.49, 0.65, 0.92);
        break;
    case Pictogram::ArrowDown:
        pen.Tri({0.5, 0.94}, {0.9, 0.5}, {0.1, 0.5});
        pen.Rect(0.35, 0.08, 0.65, 0.51);
        break;
    case Pictogram::Turn:
        pen.Ring(0.5, 0.54, 0.38, 0.25);
        // Removes the upper right quarter of the ring. The arrowhead has to follow, as it lies in
        // the cleared area, its base against the ring's cut end at the top.
        pen.ClearRect(0.5, 0, 1, 0.54);
        pen.Tri({0.5, 0.04}, {0.76, 0.22}, {0.5, 0.4});
        break;
    case Pictogram::Diagonal:
        pen.Stroke({0.16, 0.84}, {0.62, 0.38}, 0.13);
        pen.Tri({0.44, 0.22}, {0.88, 0.12}, {0.78, 0.56});
        break;
    case Pictogram::Exit:
        pen.Rect(0.08, 0.1, 0.5, 0.9);
        // Reaches down to the rectangle's own bottom edge, leaving a door frame open below. The
        // arrow is drawn afterwards because it starts inside this opening.
        pen.ClearRect(0.16, 0.18, 0.42, 0.9);
        pen.Stroke({0.3, 0.5}, {0.72, 0.5}, 0.13);
        pen.Tri({0.68, 0.28}, {0.96, 0.5}, {0.68, 0.72});
        break;
    case Pictogram::Swap:
        pen.Stroke({0.08, 0.32}, {0.66, 0.32}, 0.12);
        pen.Tri({0.62, 0.12}, {0.94, 0.32}, {0.62, 0.52});
        pen.Stroke({0.34, 0.68}, {0.92, 0.68}, 0.12);
        pen.Tri({0.38, 0.48}, {0.06, 0.68}, {0.38, 0.88});
        break;
    case Pictogram::Lens:
        pen.Ring(0.42, 0.42, 0.32, 0.21);
        pen.Stroke({0.63, 0.63}, {0.9, 0.9}, 0.14);
        break;
    case Pictogram::Hammer: // slanted, so it never reads as a letter
        pen.Stroke({0.14, 0.88}, {0.6, 0.42}, 0.13);
        pen.Poly({{0.36, 0.28}, {0.62, 0.02}, {0.94, 0.34}, {0.68, 0.6}});
        break;
    case Pictogram::House:
        pen.Tri({0.06, 0.5}, {0.5, 0.08}, {0.94, 0.5});
        pen.Rect(0.2, 0.49, 0.8, 0.9);
        pen.ClearRect(0.41, 0.64, 0.59, 0.9);
        break;
    case Pictogram::Book:
        pen.Poly({{0.06, 0.18}, {0.47, 0.25}, {0.47, 0.88}, {0.06, 0.8}});
        pen.Poly({{0.53, 0.25}, {0.94, 0.18}, {0.94, 0.8}, {0.53, 0.88}});
        break;
    case Pictogram::Gate:
        pen.Rect(0.06, 0.12, 0.94, 0.26);
        pen.Rect(0.16, 0.26, 0.32, 0.92);
        pen.Rect(0.68, 0.26, 0.84, 0.92);
        pen.Rect(0.32, 0.36, 0.68, 0.42);
        break;
    case Pictogram::Banner:
        pen.Rect(0.14, 0.06, 0.22, 0.94);
        pen.Rect(0.22, 0.1, 0.86, 0.56);
        // Bites a notch into the cloth's free edge, halfway down its height: the disc reaches in
        // from x 0.86 to 0.74.
        pen.ClearDisc(0.9, 0.33, 0.16);
        break;
    }
}

} // namespace

void DrawPictogram(Image& img, Pictogram p, double cx, double cy, double size, Rgba c) {
    // Rounded up so that a fractional size still fits: 20.5 gives 21 pixels while the pen keeps
    // scaling by 20.5. A size of zero or less draws nothing.
    const int side = static_cast<int>(std::ceil(size));
    if (side <= 0) return;
    Image glyph(side, side);
    Pen pen(glyph, size, c);
    Draw(pen, p);
    // The glyph lands on whole pixels, so its centre can be off by up to half a pixel: size 20.5
    // around 50 starts at 39.75, rounded to 40.
    const int left = static_cast<int>(std::lround(cx - size / 2)), top = static_cast<int>(std::lround(cy - size / 2));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Rgba g = glyph.Get(x, y);
            if (g.a > 0) img.Blend(left + x, top + y, g);
        }
}

void DrawPips(Image& img, int count, double cx, double cy, double spacing, double radius, Rgba c) {
    for (int k = 0; k < count; ++k)
        img.Disc(cx + (k - (count - 1) / 2.0) * spacing, cy, radius, c);
}

} // namespace kit
