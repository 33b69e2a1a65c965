/*
 * Draws the spell animations' pictures in code and turns two- and three-letter shade codes into
 * colours. A code goes through ShadeOf to a hue, saturation and value, and Colour and Pale make
 * the pixel colours from that. The general shapes take any shade and mostly a size, while the
 * stock pictures further down fix the size and look the shade up again by its code. StockPicture
 * finds a stock drawing by its stem, and WriteSpellImages writes a list of names with a drawing
 * function the caller supplies. The only shared state is constant tables, so the drawing functions
 * can be called in any order.
 */
#include "tools/content-kit/SpellShapes.h"

#include "tools/content-kit/Output.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace kit::shapes {

namespace spellshapes {

constexpr double kPi = std::numbers::pi;

// Each row is a code, a hue in degrees, then saturation and value; a row that leaves one out takes
// the default of the Shade type. WH must stay the last row, because ShadeOf returns the last one
// for a code it doesn't find. PU and CPU have the same colour but stay separate, so that each
// shade keeps its own code for file names.
constexpr Shade kShades[] = {
    {"RE", 0},
    {"OR", 28},
    {"YE", 55},
    {"GL", 45, 0.7, 0.9},
    {"OL", 70, 0.55, 0.8},
    {"GR", 125},
    {"CY", 185},
    {"BL", 220},
    // Red-blue: a blue leaning to violet, the blue band's halo beside the red one's and the core of a purple glow.
    {"RBL", 245, 0.75},
    {"PU", 275},
    {"PI", 340, 0.45},
    {"PH", 320},
    {"CH", 345, 0.3},
    {"DA", 260, 0.7, 0.45},
    {"NA", 230, 0.7, 0.45},
    {"BR", 30, 0.55, 0.5},
    {"SP1", 200, 0.3},
    {"CPU", 275},
    // Rainbow: red for a plain shape; the eye runs its iris round the colour wheel.
    {"RA", 0, 0.75},
    {"WH", 0, 0.0},
};

// A straight stroke of half-width `half` from p to q.
void Stroke(Image& img, Point p, Point q, double half, Rgba c) {
    const double dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy);
    // Two equal points have no direction, and the division by the length below would give corners
    // that are not numbers.
    if (len <= 0) return;
    // The unit normal of the stroke, scaled to the half-width. From (0, 0) to (10, 0) with half 2
    // it is (0, 2), so the four corners lie 2 pixels to either side and the stroke is 4 wide.
    const double nx = -dy / len * half, ny = dx / len * half;
    img.Polygon({{p.x + nx, p.y + ny}, {q.x + nx, q.y + ny}, {q.x - nx, q.y - ny}, {p.x - nx, p.y - ny}}, c);
}

} // namespace spellshapes

// Matches the whole code, case included. An unlisted code such as "01" gives the white shade, and
// the code inside the result is then "WH", not the one asked for; a caller that needs the original
// code in a file name has to keep it.
Shade ShadeOf(std::string_view code) {
    for (const Shade& s : spellshapes::kShades)
        if (code == s.code) return s;
    return spellshapes::kShades[std::size(spellshapes::kShades) - 1];
}

Rgba Colour(const Shade& s, int alpha) {
    // The clamp comes before the narrowing to a byte; without it an alpha of 300 would wrap round
    // to 44.
    return FromHsv(s.hue, s.saturation, s.value, static_cast<uint8_t>(std::clamp(alpha, 0, 255)));
}

// Blends the shade toward white, 0 leaving the plain colour and 1 giving white, and sets the alpha
// afterwards, so the blend does not affect it. Unlike in Colour, the alpha is not clamped here, so
// callers keep it within 0 to 255.
Rgba Pale(const Shade& s, double towardWhite, int alpha) {
    return WithAlpha(Lerp(Colour(s), kWhite, towardWhite), alpha);
}

// The suffix goes between the shade code and the extension: stem "Ball01", shade PH and suffix "B"
// give Ball01_PHB.png in the spell folder. The code comes from the shade itself, so a shade that
// ShadeOf fell back on is named WH.
std::string SpellImageName(std::string_view stem, const Shade& s, std::string_view suffix) {
    std::string name = "Content/img1/Spell/";
    name.append(stem).append("_").append(s.code).append(suffix).append(".png");
    return name;
}

void WriteSpellImages(Output& out, std::span<const char* const> names,
                      const std::function<Image(std::string_view stem, const Shade& s)>& make) {
    for (const char* name : names) {
        const std::string_view full(name);
        // The last underscore parts the stem from the code, so a stem may hold underscores of its
        // own. "Lightning01A_BL" gives "Lightning01A" and BL.
        const size_t cut = full.rfind('_');
        // A name without an underscore has no shade code; it is passed over and no file is written
        // for it.
        if (cut == std::string_view::npos) continue;
        // The file is named from the whole listed name, not from the shade found, so a picture
        // with an unlisted code is drawn white but still gets the name its spell loads.
        out.WritePng(std::string("Content/img1/Spell/") + name + ".png",
                     make(full.substr(0, cut), ShadeOf(full.substr(cut + 1))));
    }
}

// `core` is the radius of the bright middle as a share of the full size, not of the half: 0.2 at
// size 128 gives 25.6 pixels inside a halo of 64. A core of 0 leaves the halo alone.
Image Glow(const Shade& s, int size, double core) {
    Image img(size, size);
    img.Glow(size / 2.0, size / 2.0, size / 2.0, Colour(s), 2.0);
    if (core > 0) img.Glow(size / 2.0, size / 2.0, size * core, Pale(s, 0.8), 1.5);
    return img;
}

Image Spark(const Shade& s, int arms) {
    Image img(64, 64);
    img.Glow(32, 32, 16, Colour(s, 220), 2.5);
    // Each arm is one thin diamond right through the centre, so half a turn is shared among them
    // and the spark shows twice as many points as arms: 4 arms give 8 points.
    for (int i = 0; i < arms; ++i) {
        const double a = spellshapes::kPi * i / arms, c = std::cos(a), d = std::sin(a);
        img.Polygon({{32 + 30 * c, 32 + 30 * d},
                     {32 - 2 * d, 32 + 2 * c},
                     {32 - 30 * c, 32 - 30 * d},
                     {32 + 2 * d, 32 - 2 * c}},
                    Pale(s, 0.6, 230));
    }
    return img;
}

Image Beam(const Shade& s, int width, int height) {
    Image img(width, height);
    img.GradientV(0, 0, width, height / 2, Colour(s, 0), Pale(s, 0.7));
    // The lower half takes whatever the upper one left, so an odd height loses no row: 17 splits
    // into 8 and 9. Both halves meet in the same pale colour, which makes the bright middle line.
    img.GradientV(0, height / 2, width, height - height / 2, Pale(s, 0.7), Colour(s, 0));
    // Only the ends fade, so the rows stay flat along most of the length and the file small.
    const int end = std::max(1, width / 8);
    // The mask is opaque except for a ramp at each end. At width 256 a ramp covers 32 columns.
    Image fade(width, height, kWhite);
    fade.GradientH(0, 0, end, height, WithAlpha(kWhite, 0), kWhite);
    fade.GradientH(width - end, 0, end, height, kWhite, WithAlpha(kWhite, 0));
    img.MaskAlpha(fade);
    return img;
}

Image Fog(const Shade& s, int width, int height) {
    Image img(width, height);
    // Laid out on a 96 x 96 square, stretched to the image.
    const double sx = width / 96.0, sy = height / 96.0, sr = std::min(sx, sy);
    // Positions stretch with each side, but radii use the smaller scale, so the puffs stay round.
    // At 128 x 64 the scales are 1.33 and 0.67, and this middle puff gets a radius of 24.
    img.Glow(48 * sx, 48 * sy, 36 * sr, Colour(s, 110), 1.2);
    for (int i = 0; i < 6; ++i) {
        // Every second puff is turned a further 0.4 radians, and distance and radius vary with i %
        // 3, so the ring of six does not look regular.
        const double a = 2 * spellshapes::kPi * i / 6 + 0.4 * (i % 2);
        img.Glow((48 + (18 + 4 * (i % 3)) * std::cos(a)) * sx, (48 + 16 * std::sin(a)) * sy, (14 + 2 * (i % 3)) * sr,
                 Colour(s, 90), 1.4);
    }
    img.Blur(2, 2);
    return img;
}

Image Crescent(const Shade& s, int width, int height) {
    Image img(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // An ellipse centred in the image; the next line has a slightly smaller one centred at
            // 0.3 of the height. What lies in the first but not the second is a crescent along the
            // lower side, thickest in the middle, from about 0.73 to 0.97 of the height.
            const double ox = (x + 0.5 - width / 2.0) / (width * 0.47), oy = (y + 0.5 - height / 2.0) / (height * 0.47);
            const double cx = (x + 0.5 - width / 2.0) / (width * 0.43), cy = (y + 0.5 - height * 0.3) / (height * 0.43);
            const double outer = ox * ox + oy * oy, cut = cx * cx + cy * cy;
            if (outer > 1 || cut < 1) continue;
            // A flat colour with a narrow soft edge.
            const double edge = std::min(1.0, (1 - outer) * 24) * std::min(1.0, (cut - 1) * 24);
            // The edge factor climbs from 0 at either ellipse's outline to 1 once the squared
            // distance is 1/24 past it, so the alpha runs from 0 to 235.
            img.Set(x, y, Pale(s, 0.4, static_cast<int>(235 * edge)));
        }
    return img;
}

// `band` is the ring's thickness as a share of the radius. Size 128 and band 0.12 give an outer
// radius of 63 and an inner one of 56.3. The band must be more than 1 / r, or the inner radius
// would pass the outer one, which stops a pixel short of the border.
Image LightRing(const Shade& s, int size, double band) {
    Image img(size, size);
    const double r = size / 2.0;
    img.Ring(r, r, r - 1, r * (1 - band), Pale(s, 0.3, 200));
    return img;
}

Image MagicCircle(const Shade& s, int points) {
    Image img(256, 256);
    const Rgba line = Pale(s, 0.3, 230);
    img.Ring(128, 128, 126, 121, line);
    img.Ring(128, 128, 100, 96, line);
    img.Ring(128, 128, 36, 33, line);
    for (int i = 0; i < points; ++i) {
        // Each point is joined to the next but one: 5 points make a pentagram in one line, 6 make
        // two crossed triangles. The tips lie at radius 96, on the inner edge of the middle ring.
        const double a = 2 * spellshapes::kPi * i / points, b = 2 * spellshapes::kPi * (i + 2) / points;
        spellshapes::Stroke(img, {128 + 96 * std::cos(a), 128 + 96 * std::sin(a)},
                            {128 + 96 * std::cos(b), 128 + 96 * std::sin(b)}, 1.5, line);
    }
    return img;
}

Image Yinyang(const Shade& s, int size, bool ringed) {
    Image img(size, size);
    const Rgba light = Pale(s, 0.6, 230), dark = Colour(s, 200);
    const double c = size / 2.0, r = size * 0.375, h = r / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - c, dy = y + 0.5 - c;
            if (dx * dx + dy * dy > r * r) continue;
            const double up = dx * dx + (dy + h) * (dy + h), down = dx * dx + (dy - h) * (dy - h);
            // The order of the tests makes the curve: the upper half-size circle is light, the
            // lower one dark, and only the rest is split into a light right and a dark left.
            const bool lightSide = up < h * h ? true : down < h * h ? false : dx > 0;
            img.Set(x, y, lightSide ? light : dark);
        }
    img.Disc(c, c - h, r * 0.15, dark);
    img.Disc(c, c + h, r * 0.15, light);
    // The rings fit round the disc, whose radius is 0.75 of c: at size 256 it ends at 96, and the
    // inner ring starts at 103.7.
    if (ringed) {
        img.Ring(c, c, c - 2, c * 0.92, Pale(s, 0.3, 220));
        img.Ring(c, c, c * 0.86, c * 0.81, Pale(s, 0.3, 200));
    }
    return img;
}

Image Gear(const Shade& s, int size) {
    Image img(size, size);
    const Rgba line = Pale(s, 0.3, 230);
    const double c = size / 2.0, k = size / 256.0;
    for (int i = 0; i < 16; ++i) {
        // Sixteen teeth stand 22.5 degrees apart and each is 9 degrees wide. They start at radius
        // 100, inside the rim's outer 104, so no gap shows between tooth and rim.
        const double a = 2 * spellshapes::kPi * i / 16, b = a + 2 * spellshapes::kPi / 40;
        img.Polygon({{c + 100 * k * std::cos(a), c + 100 * k * std::sin(a)},
                     {c + 124 * k * std::cos(a), c + 124 * k * std::sin(a)},
                     {c + 124 * k * std::cos(b), c + 124 * k * std::sin(b)},
                     {c + 100 * k * std::cos(b), c + 100 * k * std::sin(b)}},
                    line);
    }
    img.Ring(c, c, 104 * k, 80 * k, line);
    img.Ring(c, c, 30 * k, 18 * k, line);
    return img;
}

Image Petal(const Shade& s, int width, int height) {
    Image img(width, height);
    const double ru = width / 2.0 - 2, rv = height * 14 / 64.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double u = (x + 0.5 - width / 2.0) / ru, v = (y + 0.5 - height / 2.0) / rv;
            // Below 1 this means |v| < 1 - u * u, an outline pointed at both ends. The tiny term
            // avoids a division by zero at the tips.
            const double d = u * u + v * v / (1 - u * u + 1e-9);
            // Past the tips the divisor turns negative and d can fall below 1 again, so |u| has to
            // be tested as well.
            if (std::abs(u) < 1 && d < 1) img.Set(x, y, Pale(s, 0.3, static_cast<int>(230 * (1 - d * 0.5))));
        }
    return img;
}

Image Bubble(const Shade& s, int size) {
    Image img(size, size);
    const double c = size / 2.0;
    img.Glow(c, c, c - 2, Colour(s, 60), 0.8);
    img.Ring(c, c, c - 1, c * 0.88, Pale(s, 0.5, 220));
    img.Disc(size * 0.34, size * 0.32, size / 12.0, WithAlpha(kWhite, 210));
    return img;
}

Image Eye(const Shade& s, int width, int height) {
    Image img(width, height);
    const double cx = width / 2.0, cy = height / 2.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const double u = (x + 0.5 - cx) / (cx - 4), v = (y + 0.5 - cy) / (cy * 0.8);
            // The two lids are parabolas that meet in the corners, 4 pixels short of the left and
            // right borders.
            if (std::abs(u) < 1 && std::abs(v) < 1 - u * u) img.Set(x, y, Pale(s, 0.6, 225));
        }
    const double iris = height * 0.3;
    // The choice rests on the shade's code, not its hue, since RA has the same hue as plain red.
    if (std::string_view(s.code) == "RA") {
        // Twelve slices of the wheel, as the spell cycles its heads through the twelve colours.
        constexpr int kSlices = 12, kArcPoints = 8;
        for (int i = 0; i < kSlices; ++i) {
            std::vector<Point> slice = {{cx, cy}};
            for (int k = 0; k <= kArcPoints; ++k) {
                // A slice's last angle is the next one's first, so the twelve slices close without
                // gaps.
                const double a = 2 * spellshapes::kPi * (i + k / double(kArcPoints)) / kSlices;
                slice.push_back({cx + iris * std::cos(a), cy + iris * std::sin(a)});
            }
            img.Polygon(slice, FromHsv(360.0 * i / kSlices, s.saturation, s.value));
        }
    } else {
        img.Disc(cx, cy, iris, Colour(s));
    }
    // Drawn last, so that the pupil covers the point where the slices meet.
    img.Disc(cx, cy, height * 0.12, kBlack);
    return img;
}

Image Card(const Shade& s, int width, int height) {
    Image img(width, height);
    // The minimums keep border and frame visible on small cards: 64 wide gives 2 and 3 pixels, 96
    // wide gives 3 and 4.
    const int margin = std::max(2, width / 32), frame = std::max(3, width / 20);
    img.FillRect(margin, margin, width - 2 * margin, height - 2 * margin, Pale(s, 0.8, 238));
    img.Frame(margin, margin, width - 2 * margin, height - 2 * margin, frame, Colour(s));
    // The disc's radius follows the width alone, so a low card has to leave room for it: 96 x 48
    // has a radius of 19.2 in a half-height of 24.
    img.Disc(width / 2.0, height / 2.0, width * 0.2, Colour(s, 220));
    return img;
}

// Each stock picture is drawn in the shade of its code alone, so that a writer's own tint of a code cannot make a
// second drawing of the name.

// Glows as wide as a sprite; the balls differ only in their bright cores.
Image Ball01(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    return Glow(s, 128, 0.2);
}
Image Ball02(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    return Glow(s, 128, 0.3);
}
Image Ball05(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    return Glow(s, 128, 0.35);
}
Image Blur01(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    // With no core only the soft halo is drawn, which sets it apart from the balls.
    return Glow(s, 128, 0);
}
// Lines lie along x, the way their spells rotate them to travel. They are thin across: the attack's blade stretches
// a line ten times across and the falling strikes draw three at 2.5 times, 50 pixels apart.
Image CLine01(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    return Beam(s, 256, 16);
}
Image CLine02(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    return Beam(s, 256, 16);
}
Image CLight01(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    return Spark(s, 4);
}
Image Fog01(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    return Fog(s, 96, 96);
}
// A flatter smoke, twice as wide as high.
Image Fog01C(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    return Fog(s, 128, 64);
}

Image Blood01(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    Image img(128, 128);
    img.Disc(64, 64, 34, Colour(s, 220));
    for (int i = 0; i < 7; ++i) {
        const double a = 2 * spellshapes::kPi * i / 7;
        // The radii run 6, 9, 12 and round again. Even the largest drop, reaching in to 36, stays
        // clear of the blot's 34, and its far side at 60 stays inside the image.
        img.Disc(64 + 48 * std::cos(a), 64 + 48 * std::sin(a), 6 + i % 3 * 3, Colour(s, 200));
    }
    return img;
}

Image Feather01(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    Image img(64, 32);
    img.Polygon({{6, 16}, {24, 6}, {58, 12}, {58, 20}, {24, 26}}, Colour(s, 200));
    img.Polygon({{8, 15}, {58, 15}, {58, 17}, {8, 17}}, Pale(s, 0.7, 240));
    return img;
}

Image Fragment01(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    Image img(64, 64);
    img.Triangle({8, 52}, {56, 40}, {30, 6}, Colour(s, 230));
    img.Triangle({20, 44}, {44, 38}, {31, 16}, Pale(s, 0.6, 240));
    return img;
}

// Drawn at 1 to 2.8 times as it moves, so it stays about a target's size.
Image Bite01(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    Image img(128, 128);
    const Rgba jaw = Pale(s, 0.3, 230), fang = Pale(s, 0.85, 245);
    // The jaw's arc bulges toward -x and opens toward +x.
    for (int i = 0; i < 24; ++i) {
        const double a = spellshapes::kPi * (0.5 + i / 24.0), b = spellshapes::kPi * (0.5 + (i + 1) / 24.0);
        img.Polygon({{76 + 56 * std::cos(a), 64 + 56 * std::sin(a)},
                     {76 + 56 * std::cos(b), 64 + 56 * std::sin(b)},
                     {76 + 44 * std::cos(b), 64 + 44 * std::sin(b)},
                     {76 + 44 * std::cos(a), 64 + 44 * std::sin(a)}},
                    jaw);
    }
    for (int i = 0; i < 7; ++i) {
        // Seven fangs spread from 0.58 to 1.42 of pi, a little inside the jaw's ends. Their bases
        // sit at radius 45, within the jaw's band of 44 to 56, and the tips point in to 24.
        const double a = spellshapes::kPi * (0.58 + 0.84 * i / 6), c = std::cos(a), d = std::sin(a);
        img.Triangle({76 + 45 * c - 6 * d, 64 + 45 * d + 6 * c}, {76 + 45 * c + 6 * d, 64 + 45 * d - 6 * c},
                     {76 + 24 * c, 64 + 24 * d}, fang);
    }
    return img;
}

// Drawn upright at about its own size over the target.
Image Bouquet01(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    Image img(128, 128);
    // The stems are green in every shade; only the flowers and the wrapper follow the code.
    const Rgba stem = FromHsv(120, 0.6, 0.6, 230);
    for (int i = 0; i < 5; ++i)
        spellshapes::Stroke(img, {64, 112}, {24 + 20.0 * i, 40}, 2, stem);
    // Drawn after the stems and before the flowers, so the wrapper hides where the stems run
    // together and the flowers cover their tops. The sixth flower, at height 46, covers the middle
    // stem's end, which the one above it doesn't reach.
    img.Polygon({{44, 84}, {84, 84}, {72, 124}, {56, 124}}, Pale(s, 0.85, 240));
    const double flowers[][3] = {{24, 40, 14}, {44, 26, 15}, {64, 20, 16}, {84, 26, 15}, {104, 40, 14}, {64, 46, 14}};
    for (const auto& f : flowers) {
        img.Disc(f[0], f[1], f[2], Colour(s, 235));
        img.Disc(f[0], f[1], f[2] * 0.35, Pale(s, 0.8, 245));
    }
    return img;
}

Image Bubble01(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    return Bubble(s, 128);
}
// Cards are drawn whole, turned or flipped, from one to six times their size.
Image Card01(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    return Card(s, 64, 96);
}
Image Card02(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    return Card(s, 96, 144);
}
Image Circle01(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    return MagicCircle(s, 6);
}

Image Drill01(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    Image img(256, 96);
    img.Triangle({8, 8}, {8, 88}, {250, 48}, Colour(s, 230));
    // Slanted grooves, so that it reads as a bit, not an arrow.
    for (int i = 0; i < 5; ++i) {
        // `half` is the body's half-height at x, 40 at the blunt end and 0 at the tip, so the
        // grooves shrink with the drill: 36.4 for the first, 8.6 for the last.
        const double x = 30 + 42 * i, half = 40 * (250 - x) / 242;
        spellshapes::Stroke(img, {x, 48 - half}, {x + 14, 48 + half}, 2.5, Pale(s, 0.6, 235));
    }
    return img;
}

// One globe serves a world rising far below the screen at 2.5 times and a small sigil turning above a target.
Image Earth01(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    Image img(256, 256);
    img.Disc(128, 128, 124, Colour(s, 210));
    // Land keeps its own green whatever the code; the shade colours the sea, the light and the
    // rim.
    const Rgba land = FromHsv(110, 0.5, 0.65, 220);
    img.Polygon({{60, 70}, {110, 50}, {130, 90}, {100, 130}, {70, 120}}, land);
    img.Polygon({{150, 140}, {200, 120}, {215, 170}, {170, 210}, {140, 185}}, land);
    img.Polygon({{40, 160}, {75, 165}, {80, 195}, {55, 200}}, land);
    img.Glow(128, 70, 90, Pale(s, 0.5, 150), 1.5);
    img.Ring(128, 128, 126, 118, Pale(s, 0.6, 200));
    return img;
}

// Meteors draw it from 3.75 to 9 times, so it is small.
Image Exp01(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    Image img(128, 128);
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * spellshapes::kPi * i / 8;
        // Eight glows of radius 30, set 30 from the middle, overlap into a lumpy cloud that ends
        // at 60, inside the half-width of 64.
        img.Glow(64 + 30 * std::cos(a), 64 + 30 * std::sin(a), 30, Colour(s, 150), 1.5);
    }
    img.Glow(64, 64, 40, Pale(s, 0.7), 1.8);
    return img;
}

Image Eye02(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    return Eye(s, 256, 128);
}

Image Face01(const Shade& code) {
    const Shade s = ShadeOf(code.code);
    Image img(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const double u = (x + 0.5 - 64) / 50, v = (y + 0.5 - 64) / 60;
            if (u * u + v * v < 1) img.Set(x, y, Pale(s, 0.5, 220));
        }
    // The second eye mirrors this one about x = 64, so each pair of x values adds up to 128; a
    // change to one needs the same in the other.
    img.Polygon({{34, 50}, {58, 44}, {56, 58}, {36, 60}}, Colour(s));
    img.Polygon({{94, 50}, {70, 44}, {72, 58}, {92, 60}}, Colour(s));
    img.Polygon({{44, 92}, {64, 84}, {84, 92}, {64, 102}}, Colour(s));
    return img;
}

// Uses the shade as passed, without looking it up again by its code, so a caller's own saturation
// or value shows in the picture.
Image Cat01(const Shade& s) {
    Image img(128, 128);
    img.Disc(64, 72, 44, Colour(s, 230));
    img.Triangle({24, 52}, {30, 6}, {58, 32}, Colour(s, 230));
    img.Triangle({104, 52}, {98, 6}, {70, 32}, Colour(s, 230));
    img.Disc(48, 66, 6, Pale(s, 0.9));
    img.Disc(80, 66, 6, Pale(s, 0.9));
    return img;
}

// The same drawing as Exp01 but in the caller's own shade, so a tinted shade can give a different
// picture here.
Image Exp02(const Shade& s) {
    Image img(128, 128);
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * spellshapes::kPi * i / 8;
        img.Glow(64 + 30 * std::cos(a), 64 + 30 * std::sin(a), 30, Colour(s, 150), 1.5);
    }
    img.Glow(64, 64, 40, Pale(s, 0.7), 1.8);
    return img;
}

// Several stems share a drawing, so Ball02 and Ball03 of one code come out the same. The stem must
// match exactly, without the underscore and code.
std::optional<Image> StockPicture(std::string_view stem, const Shade& code) {
    static constexpr struct {
        std::string_view stem;
        Image (*draw)(const Shade&);
    } kStock[] = {
        {"Ball01", Ball01},     {"Ball02", Ball02},       {"Ball03", Ball02},       {"Ball05", Ball05},
        {"Blur01", Blur01},     {"CLine01", CLine01},     {"CLine01C", CLine01},    {"CLine02", CLine02},
        {"CLight01", CLight01}, {"Fog01", Fog01},         {"Fog03", Fog01},         {"Fog01C", Fog01C},
        {"Fog02", Fog01C},      {"Blood01", Blood01},     {"Feather01", Feather01}, {"Fragment01", Fragment01},
        {"Bite01", Bite01},     {"Bouquet01", Bouquet01}, {"Bubble01", Bubble01},   {"Bubble02", Bubble01},
        {"Bubble03", Bubble01}, {"Card01", Card01},       {"Card02", Card02},       {"Circle01", Circle01},
        {"Drill01", Drill01},   {"Earth01", Earth01},     {"Exp01", Exp01},         {"Eye02", Eye02},
        {"Face01", Face01},
    };
    for (const auto& entry : kStock)
        if (entry.stem == stem) return entry.draw(code);
    // An empty result means that there is no stock drawing and the caller has to supply the
    // picture; Cat01 and Exp02 have no entry, so they end here too.
    return std::nullopt;
}

} // namespace kit::shapes
