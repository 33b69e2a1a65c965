// The 60 shared interface images under Content/img1/System/, and the menu's pictures under Content/img1/Menu/.
//
// Most are white so the game can tint them with its colour multiplier. Gradations are opaque on the side opposite
// their name and fade toward it: *_Up is opaque at the bottom and transparent at the top, *_Left opaque at the
// right. GradationW_* fade linearly, Gradation_* quadratically (a shorter fall-off), so the two sets can be told
// apart on screen. Triangles point right, so a quarter turn clockwise points them down.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Pictogram.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace kit {
namespace {

// Makes every pixel whose centre satisfies `cut` transparent.
template <typename Cut> void Carve(Image& img, Cut cut) {
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x)
            if (cut(x + 0.5, y + 0.5)) img.Set(x, y, kClear);
}

Image HalfTone(int w, int h, int cell, double r0, double r1, bool horizontal) {
    Image img(w, h);
    img.HalfTone(0, 0, w, h, cell, r0, r1, horizontal, kWhite);
    return img;
}

Image RightTriangle(int size, int margin, int blur) {
    Image img(size, size);
    const double m = margin;
    img.Triangle({m, m}, {size - m, size / 2.0}, {m, size - m}, kWhite);
    if (blur > 0) img.Blur(blur, 3);
    return img;
}

enum class Toward { Up, Down, Left, Right };

// Opaque at the side away from `toward`, transparent at that side; alpha = t^power along the ramp.
Image Gradation(Toward toward, double power, int w, int h) {
    Image img(w, h);
    const bool vertical = toward == Toward::Up || toward == Toward::Down;
    const int length = vertical ? h : w;
    for (int i = 0; i < length; ++i) {
        double t = length > 1 ? static_cast<double>(i) / (length - 1) : 1.0; // 0 at the top or left
        if (toward == Toward::Down || toward == Toward::Right) t = 1.0 - t;
        const Rgba c = WithAlpha(kWhite, static_cast<int>(std::lround(255 * std::pow(t, power))));
        if (vertical)
            img.FillRect(0, i, w, 1, c);
        else
            img.FillRect(i, 0, 1, h, c);
    }
    return img;
}

Image Chest(Rgba body, Rgba trim, bool lock, bool open) {
    Image img(64, 64);
    const Rgba dark{60, 35, 15, 255};
    if (open) {
        img.Polygon({{10, 8}, {54, 8}, {58, 22}, {6, 22}}, body);
        img.FillRect(10, 22, 44, 4, dark);
    } else {
        img.FillRect(8, 14, 48, 14, body);
        img.Frame(8, 14, 48, 14, 2, trim);
    }
    img.FillRect(8, 28, 48, 22, body);
    img.Frame(8, 28, 48, 22, 2, trim);
    if (lock) {
        img.Ring(32, 30, 6, 3, kWhite);
        img.FillRect(26, 31, 12, 10, kWhite);
    }
    return img;
}

// The row mark of list windows, drawn at 0.8 (0.66 on the milestone rows) centred 10 to 14 pixels left of where the
// row's name starts: its glowing twin, added at full strength, must end before the name's first letter.
Image SmallOctagon() {
    constexpr int s = 40;
    constexpr double c = s / 2.0;
    Image img(s, s);
    std::vector<Point> octagon;
    for (int i = 0; i < 8; ++i) {
        const double a = (i + 0.5) * std::numbers::pi / 4;
        octagon.push_back({c + 10 * std::cos(a), c + 10 * std::sin(a)});
    }
    img.Polygon(octagon, WithAlpha(kWhite, 220));
    img.Ring(c, c, 6, 4, kBlack);
    return img;
}

Image Ornament(int kind) {
    constexpr int s = 256;
    constexpr double c = s / 2.0;
    Image img(s, s);
    switch (kind) {
    case 1: // double diamond
        img.Polygon({{c, 4}, {s - 4.0, c}, {c, s - 4.0}, {4, c}}, kWhite);
        Carve(img, [](double x, double y) { return std::fabs(x - c) + std::fabs(y - c) < c - 16; });
        img.Polygon({{c, 36}, {s - 36.0, c}, {c, s - 36.0}, {36, c}}, WithAlpha(kWhite, 90));
        break;
    case 2: // thin ring with beads
        img.Ring(c, c, 120, 114, kWhite);
        for (int i = 0; i < 8; ++i) {
            const double a = i * std::numbers::pi / 4;
            img.Disc(c + 117 * std::cos(a), c + 117 * std::sin(a), 7, kWhite);
        }
        break;
    case 3:
        img.Ring(c, c, 124, 100, kWhite);
        break;
    case 4:
        img.Frame(16, 16, s - 32, s - 32, 10, kWhite);
        break;
    case 5:
        img.Polygon({{c, 8}, {s - 8.0, c}, {c, s - 8.0}, {8, c}}, WithAlpha(kWhite, 200));
        break;
    case 31: // ring in four arcs
        img.Ring(c, c, 124, 112, kWhite);
        Carve(img, [](double x, double y) { return std::fabs(x - c) < 10 || std::fabs(y - c) < 10; });
        break;
    case 32: // dotted ring
        for (int i = 0; i < 36; ++i) {
            const double a = i * std::numbers::pi / 18;
            img.Disc(c + 116 * std::cos(a), c + 116 * std::sin(a), 5, kWhite);
        }
        break;
    default: // shadow
        img.Glow(c, c, 126, WithAlpha(kBlack, 200), 1.0);
        break;
    }
    return img;
}

Image Blurred(Image img, int radius) {
    img.Blur(radius, 3);
    return img;
}

Image AcsCircle() {
    constexpr int s = 512;
    constexpr double c = s / 2.0;
    Image img(s, s);
    img.Ring(c, c, 250, 244, kWhite);
    img.Ring(c, c, 200, 196, WithAlpha(kWhite, 200));
    for (int i = 0; i < 60; ++i) {
        const double a = i * std::numbers::pi / 30, w = i % 5 ? 0.004 : 0.01;
        const double r0 = i % 5 ? 224 : 206, r1 = 240;
        img.Polygon({{c + r0 * std::cos(a - w), c + r0 * std::sin(a - w)},
                     {c + r1 * std::cos(a - w), c + r1 * std::sin(a - w)},
                     {c + r1 * std::cos(a + w), c + r1 * std::sin(a + w)},
                     {c + r0 * std::cos(a + w), c + r0 * std::sin(a + w)}},
                    kWhite);
    }
    for (int i = 0; i < 4; ++i) {
        const double a = i * std::numbers::pi / 2 + std::numbers::pi / 4;
        img.Disc(c + 198 * std::cos(a), c + 198 * std::sin(a), 10, kWhite);
    }
    return img;
}

Image Alert(bool core) {
    constexpr int s = 512;
    Image img(s, s);
    if (core) { // drawn over the frame at the same place and scale: the mark stays clear inside its hollow
        img.Text((s - Image::TextWidth("!", 28)) / 2, 196, "!", 28, kWhite);
    } else {
        img.Glow(s / 2.0, s / 2.0, 250, WithAlpha(kWhite, 160), 1.5);
        img.Polygon({{256, 40}, {480, 440}, {32, 440}}, kWhite);
        // Hollow: inside the inner triangle (apex 256,110; base y 405 from x 92 to 420) nothing is left.
        Carve(img, [](double x, double y) { return y < 405 && std::fabs(x - 256) < (y - 110) * 164.0 / 295.0; });
    }
    return img;
}

Image SelectBar() {
    Image img(400, 48);
    img.GradientH(0, 0, 400, 48, WithAlpha(kWhite, 220), WithAlpha(kWhite, 0));
    img.FillRect(0, 0, 400, 2, WithAlpha(kWhite, 255));
    img.FillRect(0, 46, 400, 2, WithAlpha(kWhite, 255));
    return img;
}

Image Cursor() {
    Image img(64, 48);
    img.Glow(24, 24, 24, WithAlpha(kWhite, 140), 1.5);
    img.Triangle({12, 6}, {56, 24}, {12, 42}, kWhite);
    return img;
}

Image Bar() {
    Image img(256, 18);
    img.GradientV(0, 0, 256, 18, kWhite, Rgba{200, 200, 200, 255});
    return img;
}

Image ChoicePiece(int w, int h, bool slantedLeft, bool gradient) {
    Image img(w, h);
    if (gradient) // starts at the head's strength, so the stretched body carries on from the head without a step
        img.GradientH(0, 0, w, h, WithAlpha(kWhite, 235), WithAlpha(kWhite, 120));
    else
        img.FillRect(0, 0, w, h, WithAlpha(kWhite, 235));
    if (slantedLeft) // cut a slant off the left end
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < (h - y) / 2; ++x)
                img.Set(x, y, kClear);
    return img;
}

// Soft only at the plate's outer ends: the middle piece is stretched many times its width between the two caps, so
// a soft side on it would open gaps in the shadow.
Image ChoiceShadow(int w, int h, bool softLeft, bool softRight) {
    Image img(w, h);
    const auto ramp = [](double d) { return std::clamp((d - 2.0) / 5.0, 0.0, 1.0); };
    for (int y = 0; y < h; ++y) {
        const double vy = ramp(std::min(y + 0.5, h - y - 0.5));
        for (int x = 0; x < w; ++x) {
            const double vx = (softLeft ? ramp(x + 0.5) : 1.0) * (softRight ? ramp(w - x - 0.5) : 1.0);
            img.Set(x, y, WithAlpha(kBlack, static_cast<int>(std::lround(180 * vx * vy))));
        }
    }
    return img;
}

Image MessageMark(int size, bool core) {
    Image img(size, size);
    const double c = size / 2.0;
    if (core) {
        img.Disc(c, c, size * 0.22, kWhite);
        img.Triangle({c - size * 0.1, c + size * 0.15}, {c + size * 0.05, c + size * 0.15},
                     {c - size * 0.2, c + size * 0.35}, kWhite);
    } else {
        img.Polygon({{c, 2}, {size - 2.0, c}, {c, size - 2.0}, {2, c}}, WithAlpha(kWhite, 230));
    }
    return img;
}

Image BandShadow(int w, int h, bool fadeRight) {
    Image img(w, h);
    img.GradientV(0, 0, w, h, WithAlpha(kBlack, 255), WithAlpha(kBlack, 0));
    if (fadeRight) { // the right half fades out as well, so a mirrored draw fades the other way
        Image mask(w, h);
        mask.GradientH(0, 0, w, h, kWhite, WithAlpha(kWhite, 0));
        mask.FillRect(0, 0, w / 2, h, kWhite);
        img.MaskAlpha(mask);
    }
    return img;
}

// Half of the image, from its centre to the right edge, holds the line: drawn centred on a point and scaled by
// the distance, it reaches exactly to the other point.
Image Line(int alpha) {
    Image img(20, 8);
    img.GradientV(10, 0, 10, 4, WithAlpha(kWhite, 0), WithAlpha(kWhite, alpha));
    img.GradientV(10, 4, 10, 4, WithAlpha(kWhite, alpha), WithAlpha(kWhite, 0));
    return img;
}

Image SelectFrame(int size, int thickness) {
    Image img(size, size);
    img.Frame(0, 0, size, size, thickness, kWhite);
    const int corner = size / 8;
    for (int x : {0, size - corner})
        for (int y : {0, size - corner})
            img.FillRect(x, y, corner, corner, kWhite);
    return img;
}

std::vector<Point> Trapezoid2Shape() {
    return {{0, 0}, {800, 0}, {560, 1080}, {0, 1080}};
}

Image Trapezoid2(int kind) {
    Image img(800, 1080);
    if (kind == 0) {
        img.Polygon(Trapezoid2Shape(), kWhite);
    } else if (kind == 1) {
        img.HalfTone(0, 0, 800, 1080, 16, 0.9, 0.1, true, kWhite);
        Image mask(800, 1080);
        mask.Polygon(Trapezoid2Shape(), kWhite);
        img.MaskAlpha(mask);
    } else {
        // Soft slanted edge, 40 pixels wide, following the trapezoid's right side.
        for (int y = 0; y < 1080; ++y) {
            const double edge = 780.0 - 240.0 * y / 1080.0;
            for (int x = 0; x < 800; ++x)
                img.Set(x, y, WithAlpha(kBlack, static_cast<int>(200 * std::clamp((edge - x) / 40.0, 0.0, 1.0))));
        }
    }
    return img;
}

struct SystemImage {
    const char* stem;
    Image (*make)();
};

const SystemImage kSystemImages[] = {
    {"HalfToneW1", [] { return HalfTone(960, 1080, 32, 0.0, 1.0, true); }},
    {"HalfToneW2", [] { return HalfTone(960, 1080, 20, 0.05, 0.8, true); }},
    {"HalfToneW3", [] { return HalfTone(1920, 660, 24, 0.0, 1.0, false); }},
    {"Triangle", [] { return RightTriangle(32, 2, 0); }},
    {"TriangleM", [] { return RightTriangle(64, 4, 0); }},
    {"TriangleGauss", [] { return RightTriangle(32, 6, 2); }},
    {"TriangleMGauss", [] { return RightTriangle(64, 10, 4); }},
    {"TriangleL", [] { return RightTriangle(128, 8, 0); }},
    {"BoxWhite", [] { return Image(32, 32, kWhite); }},
    {"AcsCircle", AcsCircle},
    {"Tresure",
     [] {
         return Chest({170, 110, 40, 255}, {255, 210, 80, 255}, false, false);
     }},
    {"LockTresure",
     [] {
         return Chest({120, 120, 140, 255}, {220, 220, 240, 255}, true, false);
     }},
    {"LockTresure_Open",
     [] {
         return Chest({120, 120, 140, 255}, {220, 220, 240, 255}, false, true);
     }},
    {"Food",
     [] {
         Image img(64, 64);
         img.Disc(32, 30, 20, Rgba{220, 60, 50, 255});
         img.Polygon({{32, 10}, {44, 4}, {40, 14}}, Rgba{60, 180, 60, 255});
         return img;
     }},
    {"RectOrnament1", [] { return Ornament(1); }},
    {"RectOrnament2", [] { return Ornament(2); }},
    {"RectOrnament3", [] { return Ornament(3); }},
    {"RectOrnament4", [] { return Ornament(4); }},
    {"RectOrnament5", [] { return Ornament(5); }},
    {"RectOrnament5G", [] { return Blurred(Ornament(5), 6); }},
    {"RectOrnament6", [] { return SmallOctagon(); }},
    {"RectOrnament6G", [] { return Blurred(SmallOctagon(), 2); }},
    {"RectOrnament3Sup1", [] { return Ornament(31); }},
    {"RectOrnament3Sup2", [] { return Ornament(32); }},
    {"RectOrnamentShadow", [] { return Ornament(0); }},
    {"Select01", SelectBar},
    {"Select02", Cursor},
    {"Alert1", [] { return Alert(false); }},
    {"Alert2", [] { return Alert(true); }},
    {"Gradation_Up", [] { return Gradation(Toward::Up, 2.0, 64, 256); }},
    {"Gradation_Down", [] { return Gradation(Toward::Down, 2.0, 64, 256); }},
    {"Gradation_Left", [] { return Gradation(Toward::Left, 2.0, 256, 64); }},
    {"Gradation_Right", [] { return Gradation(Toward::Right, 2.0, 256, 64); }},
    {"GradationW_Up", [] { return Gradation(Toward::Up, 1.0, 64, 256); }},
    {"GradationW_Down", [] { return Gradation(Toward::Down, 1.0, 64, 256); }},
    {"GradationW_Left", [] { return Gradation(Toward::Left, 1.0, 256, 64); }},
    {"GradationW_Right", [] { return Gradation(Toward::Right, 1.0, 256, 64); }},
    {"Bar_H18", Bar},
    // The choice plate: 80-pixel head, a 36-pixel-high middle stretched to width, a 10-pixel tail; the shadow
    // pieces sit 6 pixels up and left and are 48 pixels high. The gradation plate is 44 high: a flat head and a body
    // stretched to width that fades toward its right end.
    {"ChoiceBase1_1", [] { return ChoicePiece(80, 36, true, false); }},
    {"ChoiceBase1_2", [] { return ChoicePiece(16, 36, false, false); }},
    {"ChoiceBase1_3", [] { return ChoicePiece(10, 36, false, false); }},
    {"ChoiceBaseShadow1_1", [] { return ChoiceShadow(86, 48, true, false); }},
    {"ChoiceBaseShadow1_2", [] { return ChoiceShadow(16, 48, false, false); }},
    {"ChoiceBaseShadow1_3", [] { return ChoiceShadow(16, 48, false, true); }},
    {"ChoiceBaseGradation1_1", [] { return ChoicePiece(80, 44, true, false); }},
    {"ChoiceBaseGradation1_2", [] { return ChoicePiece(16, 44, false, true); }},
    {"MessageBase1", [] { return MessageMark(64, false); }},
    {"MessageBase2", [] { return MessageMark(64, true); }},
    {"MessageBase1L", [] { return MessageMark(128, false); }},
    {"MessageBase2L", [] { return MessageMark(128, true); }},
    {"BandShadow", [] { return BandShadow(256, 32, false); }},
    {"BandShadowGradation", [] { return BandShadow(512, 16, true); }},
    {"Line1", [] { return Line(255); }},
    {"Line2", [] { return Line(160); }},
    {"RectLSelect", [] { return SelectFrame(256, 8); }},
    {"RectSSelect", [] { return SelectFrame(128, 6); }},
    {"Trapezoid",
     [] {
         Image img(1200, 1080);
         img.Polygon({{0, 0}, {1200, 0}, {900, 1080}, {0, 1080}}, kWhite);
         return img;
     }},
    {"Trapezoid2", [] { return Trapezoid2(0); }},
    {"Trapezoid2HalfTone", [] { return Trapezoid2(1); }},
    {"Trapezoid2Shadow", [] { return Trapezoid2(2); }},
};
static_assert(std::size(kSystemImages) == 60);

// A framed flat picture standing in for one of the menu's illustrations, with a pictogram of what it shows.
Image MenuPicture(int w, int h, Rgba fill, Pictogram p) {
    Image img(w, h, fill);
    img.Frame(0, 0, w, h, 4, kWhite);
    DrawPictogram(img, p, w / 2.0, h / 2.0, h * 0.6, WithAlpha(kWhite, 230));
    return img;
}

// The in-game menu's pictures: the provisions picture, the skill trees' blind (a dark hatched veil over the tree rows
// 5..8, which the screen draws over the whole screen while those rows are closed; clear elsewhere) and one picture per
// dungeon control mode.
void WriteMenuImages(Output& out) {
    const std::string dir = "Content/img1/Menu/";
    // Centred at y 360 above the provisions panel, whose rows start at y 442 and whose hint and glow run on to the
    // right of the rows: the picture ends above them.
    out.WritePng(dir + "RestDinner.png", MenuPicture(480, 160, {120, 70, 30, 255}, Pictogram::Flame));
    // The tree rows sit 72 pixels apart with row 1 centred at y 216.
    constexpr int kVeilTop = 216 + 72 * 4 - 36, kVeilHeight = 72 * 4;
    Image blind(1920, 1080);
    blind.FillRect(0, kVeilTop, 1920, kVeilHeight, {0, 0, 0, 170});
    blind.Hatch(0, kVeilTop, 1920, kVeilHeight, 48, 4, {0, 0, 0, 230});
    blind.FillRect(0, kVeilTop, 1920, 3, {120, 70, 180, 255});
    blind.FillRect(0, kVeilTop + kVeilHeight - 3, 1920, 3, {120, 70, 180, 255});
    out.WritePng(dir + "SkillTreeBlind.png", blind);
    // One picture per control mode: direct, turning, diagonal.
    const Pictogram modes[3] = {Pictogram::ArrowUp, Pictogram::Turn, Pictogram::Diagonal};
    for (int k = 0; k < 3; ++k)
        out.WritePng(dir + "Option0" + std::to_string(k) + ".png", MenuPicture(400, 240, {20, 60, 60, 230}, modes[k]));
}

} // namespace

void WriteSystemImages(Output& out) {
    for (const SystemImage& image : kSystemImages)
        out.WritePng(std::string("Content/img1/System/") + image.stem + ".png", image.make());
    WriteMenuImages(out);
}

} // namespace kit
