// The pictures of the marker symbols (Content/img1/Dungeon/Symbol/Symbol00.png .. Symbol49.png): flat shapes at the
// size the map view and the map icons draw them, and the crate's picture while it slides (Symbol19a.png). Pictures the
// game tints are white, so the tint shows as it is; numbers no recipe uses get a small plain tile.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace kit {
namespace dungeon_symbols {

constexpr int kSymbolCount = 50;
constexpr double kDeg = std::numbers::pi / 180.0;

constexpr Rgba kWood{150, 95, 45, 255};
constexpr Rgba kWoodDark{95, 55, 25, 255};
constexpr Rgba kGold{240, 200, 70, 255};
constexpr Rgba kSteel{120, 140, 175, 255};
constexpr Rgba kSteelDark{60, 70, 100, 255};
constexpr Rgba kTurnArrow{225, 190, 255, 255};
constexpr Rgba kSlideArrow{170, 200, 255, 255};

// Points (x, y) turned by `degrees` about (cx, cy), clockwise on the screen.
std::vector<Point> Turned(std::vector<Point> points, double cx, double cy, double degrees) {
    const double c = std::cos(degrees * kDeg), s = std::sin(degrees * kDeg);
    for (Point& p : points)
        p = {cx + p.x * c - p.y * s, cy + p.x * s + p.y * c};
    return points;
}

// An arrow pointing along +x, centred on the origin: shaft then head.
void Arrow(Image& img, double cx, double cy, double degrees, double length, double width, Rgba c) {
    const double head = length * 0.45, half = length / 2;
    img.Polygon(Turned({{-half, -width / 4}, {half - head, -width / 4}, {half - head, width / 4}, {-half, width / 4}},
                       cx, cy, degrees),
                c);
    img.Polygon(Turned({{half - head, -width / 2}, {half, 0}, {half - head, width / 2}}, cx, cy, degrees), c);
}

// Two chevrons pointing along +x.
void Chevrons(Image& img, double cx, double cy, double degrees, double size, Rgba c) {
    for (double at : {-size * 0.3, size * 0.15}) {
        img.Polygon(Turned({{at - size * 0.2, -size * 0.35},
                            {at + size * 0.25, 0},
                            {at - size * 0.2, size * 0.35},
                            {at - size * 0.05, 0}},
                           cx, cy, degrees),
                    c);
    }
}

// A four-pointed star.
void Star(Image& img, double cx, double cy, double r, Rgba c) {
    const double k = r * 0.28;
    img.Polygon({{cx, cy - r}, {cx + k, cy - k}, {cx + k, cy + k}, {cx - k, cy + k}, {cx - k, cy - k}}, c);
    img.Polygon({{cx - k, cy - k}, {cx + r, cy}, {cx - k, cy + k}}, c);
    img.Polygon({{cx + k, cy + k}, {cx, cy + r}, {cx - k, cy + k}, {cx - k, cy - k}, {cx + k, cy - k}}, c);
    img.Polygon({{cx + k, cy - k}, {cx + k, cy + k}, {cx - r, cy}}, c);
}

// The map draws an open chest 14 pixels higher and 2 further right than a closed one: its picture is taller by the lid
// and its body sits 2 pixels further left, so the body stays where the closed chest stood when it opens.
Image Chest(bool open, bool sealed) {
    const Rgba body = sealed ? kSteel : kWood, dark = sealed ? kSteelDark : kWoodDark;
    const Rgba band = sealed ? Rgba{230, 235, 255, 255} : kGold;
    Image img(88, open ? 92 : 64);
    const int top = open ? 48 : 20, x = open ? -2 : 0;
    if (open) {
        img.FillRect(x + 10, top - 32, 68, 28, dark); // the lid standing up
        img.FillRect(x + 14, top - 28, 60, 20, body);
        img.FillRect(x + 8, top - 6, 72, 8, Rgba{255, 240, 160, 255}); // the glint inside
    } else {
        img.FillRect(x + 8, top - 16, 72, 18, body);
        img.FillRect(x + 8, top - 16, 72, 3, dark);
    }
    img.FillRect(x + 6, top, 76, 40, body);
    img.Frame(x + 6, top, 76, 40, 3, dark);
    img.FillRect(x + 6, top + 10, 76, 5, band);
    if (sealed) {
        img.FillRect(x + 38, top + 6, 12, 14, band);
        img.Disc(x + 44, top + 12, 3, kSteelDark);
    } else {
        img.FillRect(x + 40, top + 6, 8, 12, kGold);
    }
    return img;
}

Image PlainTile() {
    Image img(32, 32);
    img.FillRect(2, 2, 28, 28, Rgba{90, 90, 90, 255});
    img.Frame(2, 2, 28, 28, 2, kWhite);
    return img;
}

Image Symbol(int k) {
    switch (k) {
    case 0: { // the beacon's plate
        Image img(96, 96);
        img.Disc(48, 48, 44, Rgba{30, 34, 60, 255});
        img.Ring(48, 48, 44, 39, Rgba{200, 205, 230, 255});
        return img;
    }
    case 4: { // the stairs' and passages' arrow, pointing up
        Image img(56, 56);
        Arrow(img, 28, 28, -90, 48, 36, kWhite);
        return img;
    }
    case 5: { // a standing stone
        Image img(72, 112);
        img.Polygon({{36, 4}, {62, 30}, {56, 108}, {16, 108}, {10, 30}}, Rgba{170, 230, 235, 255});
        img.Polygon({{36, 14}, {50, 32}, {36, 96}, {22, 32}}, Rgba{235, 255, 255, 255});
        return img;
    }
    case 6: { // an altar
        Image img(100, 60);
        img.Polygon({{50, 4}, {96, 24}, {50, 44}, {4, 24}}, Rgba{200, 200, 210, 255});
        img.Polygon({{4, 24}, {50, 44}, {50, 56}, {4, 36}}, Rgba{130, 130, 145, 255});
        img.Polygon({{96, 24}, {96, 36}, {50, 56}, {50, 44}}, Rgba{100, 100, 115, 255});
        return img;
    }
    case 7: { // the story marker's page
        Image img(56, 64);
        img.FillRect(6, 4, 44, 56, kWhite);
        for (int y = 16; y <= 44; y += 10)
            img.FillRect(14, y, 28, 4, Rgba{120, 70, 170, 255});
        return img;
    }
    case 9: { // the barrier's shield
        Image img(64, 72);
        img.Polygon({{6, 6}, {58, 6}, {58, 36}, {32, 68}, {6, 36}}, Rgba{150, 210, 255, 255});
        img.Polygon({{16, 14}, {48, 14}, {48, 34}, {32, 56}, {16, 34}}, kWhite);
        return img;
    }
    case 10: { // the barrier's floor seal
        Image img(400, 400);
        img.Ring(200, 200, 196, 184, kWhite);
        for (int i = 0; i < 6; ++i) {
            const double a = i * 60 * kDeg, b = (i + 2) * 60 * kDeg;
            img.Polygon({{200 + 184 * std::cos(a), 200 + 184 * std::sin(a)},
                         {200 + 184 * std::cos(a) + 8, 200 + 184 * std::sin(a) + 8},
                         {200 + 184 * std::cos(b) + 8, 200 + 184 * std::sin(b) + 8},
                         {200 + 184 * std::cos(b), 200 + 184 * std::sin(b)}},
                        WithAlpha(kWhite, 200));
        }
        return img;
    }
    case 11: { // the barrier's broken ring: eight arcs with a spike between each two
        Image img(400, 400);
        for (int i = 0; i < 8; ++i) {
            for (int j = 0; j < 7; ++j) {
                const double a = (i * 45 + 5 * j + 4) * kDeg, b = a + 5 * kDeg;
                img.Polygon({{200 + 176 * std::cos(a), 200 + 176 * std::sin(a)},
                             {200 + 196 * std::cos(a), 200 + 196 * std::sin(a)},
                             {200 + 196 * std::cos(b), 200 + 196 * std::sin(b)},
                             {200 + 176 * std::cos(b), 200 + 176 * std::sin(b)}},
                            kWhite);
            }
            const double a = i * 45 * kDeg;
            img.Polygon({{200 + 170 * std::cos(a - 0.06), 200 + 170 * std::sin(a - 0.06)},
                         {200 + 200 * std::cos(a), 200 + 200 * std::sin(a)},
                         {200 + 170 * std::cos(a + 0.06), 200 + 170 * std::sin(a + 0.06)}},
                        kWhite);
        }
        return img;
    }
    case 12: { // the obstacle's block
        Image img(72, 72);
        img.Polygon({{36, 2}, {68, 20}, {68, 52}, {36, 70}, {4, 52}, {4, 20}}, kWhite);
        img.Polygon({{36, 38}, {68, 20}, {68, 52}, {36, 70}}, Rgba{190, 190, 190, 255});
        return img;
    }
    case 13: { // the obstacle's floating gem
        Image img(40, 48);
        img.Polygon({{20, 2}, {38, 24}, {20, 46}, {2, 24}}, kWhite);
        return img;
    }
    case 14: { // the obstacle's glint
        Image img(24, 32);
        img.Polygon({{12, 1}, {16, 16}, {12, 31}, {8, 16}}, WithAlpha(kWhite, 220));
        return img;
    }
    case 15:
    case 16:
    case 17:
    case 18: { // turn tiles: up, right, down, left on the floor's diagonals
        constexpr double kAngles[] = {-27, 25, 155, 207};
        Image img(96, 64);
        Arrow(img, 48, 32, kAngles[k - 15], 80, 40, kTurnArrow);
        return img;
    }
    case 19: { // a crate
        Image img(80, 96);
        img.Polygon({{40, 8}, {76, 26}, {40, 44}, {4, 26}}, Rgba{200, 150, 90, 255});
        img.Polygon({{4, 26}, {40, 44}, {40, 92}, {4, 74}}, kWood);
        img.Polygon({{76, 26}, {76, 74}, {40, 92}, {40, 44}}, kWoodDark);
        return img;
    }
    case 20:
    case 21:
    case 22:
    case 23: { // moving floors: up, right, down, left
        constexpr double kAngles[] = {-27, 25, 155, 207};
        Image img(96, 64);
        Chevrons(img, 48, 32, kAngles[k - 20], 60, kSlideArrow);
        return img;
    }
    case 24: { // a barrel
        Image img(72, 96);
        img.FillRect(10, 14, 52, 70, Rgba{150, 60, 50, 255});
        img.Disc(36, 14, 26, Rgba{190, 90, 75, 255});
        for (int y : {30, 62})
            img.FillRect(10, y, 52, 6, Rgba{70, 60, 60, 255});
        return img;
    }
    case 25:
        return Chest(false, false);
    case 26:
        return Chest(true, false);
    case 27:
        return Chest(false, true);
    case 28:
        return Chest(true, true);
    case 29: { // the gathering point
        Image img(64, 64);
        Star(img, 32, 32, 30, Rgba{255, 230, 120, 255});
        img.Disc(32, 32, 7, kWhite);
        return img;
    }
    case 30: { // the gathering point's map icon
        Image img(16, 16);
        Star(img, 8, 8, 7.5, Rgba{255, 230, 120, 255});
        return img;
    }
    case 33: { // a light's glow
        Image img(160, 160);
        img.Glow(80, 80, 80, kWhite, 1.6);
        return img;
    }
    case 34: { // a light's solid ring
        Image img(200, 200);
        img.Ring(100, 100, 98, 84, kWhite);
        return img;
    }
    case 35: { // a light's dotted ring
        Image img(200, 200);
        for (int i = 0; i < 24; ++i) {
            const double a = i * 15 * kDeg;
            img.Disc(100 + 90 * std::cos(a), 100 + 90 * std::sin(a), 6, kWhite);
        }
        return img;
    }
    case 36: { // a light's soft halo ring
        Image img(160, 160);
        img.Ring(80, 80, 78, 60, WithAlpha(kWhite, 150));
        img.Ring(80, 80, 72, 66, kWhite);
        return img;
    }
    default:
        return PlainTile();
    }
}

} // namespace dungeon_symbols

void WriteDungeonSymbolContent(Output& out) {
    for (int k = 0; k < dungeon_symbols::kSymbolCount; ++k) {
        char path[64];
        std::snprintf(path, sizeof path, "Content/img1/Dungeon/Symbol/Symbol%02d.png", k);
        out.WritePng(path, dungeon_symbols::Symbol(k));
    }
    // The slide draws its picture centred where the map draws the crate's symbol and at the same scale, so it is
    // the same picture: the crate keeps its size while it moves, as the barrel does with its one file.
    out.WritePng("Content/img1/Dungeon/Symbol/Symbol19a.png", dungeon_symbols::Symbol(19));
}

} // namespace kit
