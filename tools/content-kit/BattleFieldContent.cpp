// The images behind a battle: each dungeon's scene (Content/img1/Dungeon/D<nn>/DungeonImage.png, blurred into the
// battle's background) and battle field (BattleImage.png, drawn over it: open above, the ground below), and the
// three circles the battle background turns (Content/img1/System/Versatile/21.png, 23.png and 25.png). The circles
// are drawn at three to seven times their size, so they are small images; 21 and 23 are coloured because the event
// background gives them the battle's hue.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace kit {
namespace {

constexpr int kDungeons = 10;
constexpr int kW = 1920, kH = 1080;
constexpr int kHorizon = 560;
constexpr int kCircle = 512;

Rgba DungeonHue(int n, double value) {
    return FromHsv(n * 36.0 + 200.0, 0.55, value);
}

// Sky, far walls and a floor: the battle shows it blurred, and the story scenes (rows 100 to 740, behind the
// portraits) and the floor title card (rows 216 to 864) each show a band of it.
Image DungeonImage(int n) {
    Image img(kW, kH, kBlack);
    img.GradientV(0, 0, kW, kHorizon, DungeonHue(n, 0.25), DungeonHue(n, 0.6));
    img.GradientV(0, kHorizon, kW, kH - kHorizon, DungeonHue(n, 0.45), DungeonHue(n, 0.12));
    for (int i = 0; i < 7; ++i) {
        const double x = 140.0 + i * 280.0, top = 180.0 + (i * 97) % 200;
        img.Polygon({{x - 60, kHorizon + 40.0}, {x - 40, top}, {x + 40, top}, {x + 60, kHorizon + 40.0}},
                    DungeonHue(n + i, 0.2));
    }
    return img;
}

// Open above the horizon; below it a ground plane with lines running to a vanishing point.
Image BattleImage(int n) {
    Image img(kW, kH);
    img.Polygon({{0, kHorizon}, {kW, kHorizon}, {kW, kH}, {0, kH}}, WithAlpha(DungeonHue(n, 0.3), 150));
    const Rgba line = WithAlpha(DungeonHue(n, 0.8), 110);
    for (int k = -8; k <= 8; ++k) {
        const double bottom = kW / 2.0 + k * 260.0, top = kW / 2.0 + k * 60.0;
        img.Polygon({{top - 1.5, kHorizon}, {top + 1.5, kHorizon}, {bottom + 4, kH}, {bottom - 4, kH}}, line);
    }
    for (int k = 0; k < 6; ++k) {
        const int y = kHorizon + static_cast<int>((kH - kHorizon) * std::pow(k / 6.0, 1.6));
        img.FillRect(0, y, kW, 2 + k, line);
    }
    return img;
}

void Ticks(Image& img, double radius, double length, int count, double width, Rgba c) {
    const double m = kCircle / 2.0;
    for (int i = 0; i < count; ++i) {
        const double a = i * 2 * std::numbers::pi / count;
        const double ca = std::cos(a), sa = std::sin(a), nx = -sa * width / 2, ny = ca * width / 2;
        const double r0 = radius - length, r1 = radius;
        img.Polygon({{m + ca * r0 + nx, m + sa * r0 + ny},
                     {m + ca * r1 + nx, m + sa * r1 + ny},
                     {m + ca * r1 - nx, m + sa * r1 - ny},
                     {m + ca * r0 - nx, m + sa * r0 - ny}},
                    c);
    }
}

// Two rings with rune ticks between them.
Image RuneCircle() {
    Image img(kCircle, kCircle);
    const double m = kCircle / 2.0;
    const Rgba c = FromHsv(0, 0.8, 1.0, 220);
    img.Ring(m, m, 250, 240, c);
    img.Ring(m, m, 200, 194, c);
    Ticks(img, 236, 32, 48, 6, c);
    Ticks(img, 190, 14, 96, 3, WithAlpha(c, 160));
    return img;
}

// A ring holding a six-pointed star.
Image StarCircle() {
    Image img(kCircle, kCircle);
    const double m = kCircle / 2.0;
    const Rgba c = FromHsv(0, 0.8, 1.0, 200);
    img.Ring(m, m, 250, 238, c);
    img.Ring(m, m, 150, 144, c);
    for (int t = 0; t < 2; ++t) {
        for (int i = 0; i < 3; ++i) {
            const double a0 = t * std::numbers::pi / 3 + i * 2 * std::numbers::pi / 3 - std::numbers::pi / 2;
            const double a1 = a0 + 2 * std::numbers::pi / 3;
            const Point p{m + 236 * std::cos(a0), m + 236 * std::sin(a0)};
            const Point q{m + 236 * std::cos(a1), m + 236 * std::sin(a1)};
            const double nx = -(q.y - p.y), ny = q.x - p.x, len = std::hypot(nx, ny);
            const double ox = nx / len * 3, oy = ny / len * 3;
            img.Polygon({{p.x + ox, p.y + oy}, {q.x + ox, q.y + oy}, {q.x - ox, q.y - oy}, {p.x - ox, p.y - oy}}, c);
        }
    }
    return img;
}

// A soft glowing band, white: the floor ring takes the battle's tint.
Image GlowRing() {
    Image img(kCircle, kCircle);
    const double m = kCircle / 2.0;
    img.Ring(m, m, 252, 200, WithAlpha(kWhite, 90));
    img.Ring(m, m, 236, 216, WithAlpha(kWhite, 200));
    Ticks(img, 196, 20, 24, 8, WithAlpha(kWhite, 160));
    img.Blur(3, 2);
    return img;
}

} // namespace

void WriteBattleFieldContent(Output& out) {
    char path[64];
    for (int n = 1; n <= kDungeons; ++n) {
        std::snprintf(path, sizeof path, "Content/img1/Dungeon/D%02d/DungeonImage.png", n);
        out.WritePng(path, DungeonImage(n));
        std::snprintf(path, sizeof path, "Content/img1/Dungeon/D%02d/BattleImage.png", n);
        out.WritePng(path, BattleImage(n));
    }
    const std::string dir = "Content/img1/System/Versatile/";
    out.WritePng(dir + "21.png", RuneCircle());
    out.WritePng(dir + "23.png", StarCircle());
    out.WritePng(dir + "25.png", GlowRing());
}

} // namespace kit
