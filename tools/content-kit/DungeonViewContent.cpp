// The pictures of the dungeon's map view under Content/img1/Dungeon/: the party's walking sheet (CharaDot00.png,
// 8 x 4 cells of 96 x 128), its companion and shadow, the two cell highlights, the scene's background and the blur
// mask; and the effect pictures of dungeons 1 to 7 (D<nn>/Grid94.png .. Grid100.png): two full-screen overlays
// (99 top and bottom bands, 100 a vignette; dungeon 3's darken the whole screen), the light band of dungeon 1 (98)
// and small particles (94 to 98).
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Pictogram.h"
#include "tools/content-kit/Png.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace kit {

void WriteDungeonViewContent(Output& out);

namespace dungeon_view {

constexpr int kScreenW = 1920, kScreenH = 1080;
constexpr int kCellW = 96, kCellH = 128;
constexpr int kSheetCols = 8, kSheetRows = 4;
// Highlight diamonds as large as a cell of the view.
constexpr int kGridW = 160, kGridH = 80;
constexpr int kEffectDungeons = 7;
constexpr int kWhiteDungeon = 3;
constexpr int kParticle = 64;

// One figure of the walking sheet. Rows 0 and 2 face the viewer (toward the lower left), rows 1 and 3 away from it
// (toward the upper right); rows 2 and 3 walk. The frame's pips and a stride make each cell distinguishable.
void DrawFigure(Image& sheet, int row, int col) {
    const int left = col * kCellW, top = row * kCellH;
    const bool front = row % 2 == 0, walking = row >= 2;
    const Rgba body = front ? Rgba{70, 110, 200, 255} : Rgba{50, 80, 150, 255};
    const Rgba skin{240, 205, 170, 255};
    const double cx = left + kCellW / 2.0;
    // Legs: walking frames swing them apart by the frame, standing frames breathe by a pixel.
    const double stride = walking ? (col % 4 - 1.5) * 6.0 : 0.0;
    const double bob = walking ? 0.0 : (col % 2);
    sheet.Polygon({{cx - 12 + stride, top + 88.0},
                   {cx - 4 + stride, top + 88.0},
                   {cx - 4 + stride, top + 120.0},
                   {cx - 12 + stride, top + 120.0}},
                  Rgba{40, 40, 60, 255});
    sheet.Polygon({{cx + 4 - stride, top + 88.0},
                   {cx + 12 - stride, top + 88.0},
                   {cx + 12 - stride, top + 120.0},
                   {cx + 4 - stride, top + 120.0}},
                  Rgba{40, 40, 60, 255});
    sheet.Polygon(
        {{cx - 20, top + 50.0 + bob}, {cx + 20, top + 50.0 + bob}, {cx + 16, top + 92.0}, {cx - 16, top + 92.0}}, body);
    sheet.Disc(cx, top + 36 + bob, 17, front ? skin : Rgba{90, 60, 40, 255});
    // The facing: an arrow toward the lower left (front) or the upper right (back).
    const double ax = front ? cx - 30 : cx + 30, ay = front ? top + 104.0 : top + 22.0;
    const double dx = front ? 10 : -10, dy = front ? -10 : 10;
    sheet.Triangle({ax, ay}, {ax + dx * 1.6, ay}, {ax, ay + dy * 1.6}, Rgba{255, 220, 60, 255});
    // The frame: a centred row of pips, its colour the row's.
    DrawPips(sheet, col + 1, cx, top + 8, 11, 4, FromHsv(row * 90.0, 0.6, 1.0));
}

Image PartySheet() {
    Image sheet(kCellW * kSheetCols, kCellH * kSheetRows);
    for (int row = 0; row < kSheetRows; ++row)
        for (int col = 0; col < kSheetCols; ++col)
            DrawFigure(sheet, row, col);
    return sheet;
}

Image Companion() {
    Image img(40, 40);
    img.Glow(20, 20, 20, Rgba{160, 230, 255, 220}, 1.5);
    img.Disc(20, 20, 7, Rgba{230, 250, 255, 255});
    return img;
}

Image Shadow() {
    Image img(96, 32);
    img.Polygon({{8, 16}, {24, 4}, {72, 4}, {88, 16}, {72, 28}, {24, 28}}, Rgba{0, 0, 0, 110});
    return img;
}

void Diamond(Image& img, double inset, Rgba c) {
    const double w = img.Width(), h = img.Height();
    img.Polygon({{w / 2, inset / 2}, {w - inset, h / 2}, {w / 2, h - inset / 2}, {inset, h / 2}}, c);
}

// A diamond ring: the band between 80 % and 100 % of the cell's diamond.
Image GridOutline() {
    Image img(kGridW, kGridH);
    for (int y = 0; y < kGridH; ++y) {
        for (int x = 0; x < kGridW; ++x) {
            const double d =
                std::abs(x + 0.5 - kGridW / 2.0) / (kGridW / 2.0) + std::abs(y + 0.5 - kGridH / 2.0) / (kGridH / 2.0);
            if (d >= 0.8 && d <= 1.0) img.Set(x, y, kWhite);
        }
    }
    return img;
}

Image GridInner() {
    Image img(kGridW, kGridH);
    Diamond(img, 24, WithAlpha(kWhite, 150));
    return img;
}

Image Background() {
    Image img(kScreenW, kScreenH, Rgba{40, 40, 48, 255});
    for (int band = 0; band < 6; ++band)
        img.FillRect(0, band * 180, kScreenW, 180,
                     Rgba{static_cast<uint8_t>(36 + band * 6), static_cast<uint8_t>(36 + band * 6),
                          static_cast<uint8_t>(46 + band * 6), 255});
    return img;
}

// Opaque where the frame is blurred: bands at the top and bottom, stepping out toward the middle.
Image BlurMask() {
    Image img(kScreenW, kScreenH);
    const int steps[][2] = {{0, 255}, {90, 170}, {130, 85}};
    for (const auto& s : steps) {
        const int depth = 170 - s[0];
        img.FillRect(0, s[0], kScreenW, depth, WithAlpha(kWhite, s[1]));
        img.FillRect(0, kScreenH - s[0] - depth, kScreenW, depth, WithAlpha(kWhite, s[1]));
    }
    return img;
}

// Full-screen overlays in flat steps: 100 darkens the edges all round, 99 the top and bottom.
Image Vignette() {
    Image img(kScreenW, kScreenH);
    for (int y = 0; y < kScreenH; ++y) {
        for (int x = 0; x < kScreenW; ++x) {
            const double dx = (x - kScreenW / 2.0) / (kScreenW / 2.0), dy = (y - kScreenH / 2.0) / (kScreenH / 2.0);
            const double d = std::sqrt(dx * dx + dy * dy);
            const int a = d < 0.75 ? 0 : d < 0.95 ? 70 : d < 1.15 ? 140 : 210;
            if (a > 0) img.Set(x, y, Rgba{110, 110, 120, static_cast<uint8_t>(a)});
        }
    }
    return img;
}

Image Bands() {
    Image img(kScreenW, kScreenH);
    const int steps[][2] = {{0, 200}, {80, 130}, {160, 60}};
    for (const auto& s : steps) {
        const int depth = 240 - s[0];
        img.FillRect(0, s[0], kScreenW, depth, Rgba{120, 120, 130, static_cast<uint8_t>(s[1])});
        img.FillRect(0, kScreenH - s[0] - depth, kScreenW, depth, Rgba{120, 120, 130, static_cast<uint8_t>(s[1])});
    }
    return img;
}

// Dungeon 3's view starts from a white screen that only its two overlays darken (100 tinted purple, then 99 in black
// twice), so both cover the whole screen in flat rings around the party: thinnest there, where the glow of the view
// lights the map again, and closing in toward the edges only so far that the map there still shows. 99 keeps the other
// dungeons' top and bottom bands.
struct DarkRing {
    double reach; // distance from the party, in half-screens
    uint8_t fogGrey, fogAlpha, shade;
};
constexpr DarkRing kDarkRings[] = {
    {0.45, 255, 115, 97}, {0.65, 230, 140, 101}, {0.85, 200, 170, 104}, {1.05, 170, 200, 103}, {1e9, 140, 230, 102}};
constexpr double kPartyX = 960, kPartyY = 398;

const DarkRing& DarkRingAt(int x, int y) {
    const double dx = (x + 0.5 - kPartyX) / (kScreenW / 2.0), dy = (y + 0.5 - kPartyY) / (kScreenH / 2.0);
    const double d = std::sqrt(dx * dx + dy * dy);
    for (const DarkRing& ring : kDarkRings)
        if (d < ring.reach) return ring;
    return kDarkRings[std::size(kDarkRings) - 1];
}

Image WhiteDungeonFog() {
    Image img(kScreenW, kScreenH);
    for (int y = 0; y < kScreenH; ++y) {
        for (int x = 0; x < kScreenW; ++x) {
            const DarkRing& ring = DarkRingAt(x, y);
            img.Set(x, y, Rgba{ring.fogGrey, ring.fogGrey, ring.fogGrey, ring.fogAlpha});
        }
    }
    return img;
}

Image WhiteDungeonShade() {
    const Image bands = Bands();
    Image img(kScreenW, kScreenH);
    for (int y = 0; y < kScreenH; ++y) {
        for (int x = 0; x < kScreenW; ++x) {
            const uint8_t a = std::max(DarkRingAt(x, y).shade, bands.Get(x, y).a);
            img.Set(x, y, Rgba{0, 0, 0, a});
        }
    }
    return img;
}

// Dungeon 1's shaft of light: long along x, soft across; the effect turns it nearly upright.
Image LightBand() {
    Image img(1200, 48);
    const int steps[][2] = {{0, 50}, {10, 110}, {18, 170}};
    for (const auto& s : steps)
        img.FillRect(0, s[0], 1200, 48 - 2 * s[0], Rgba{255, 250, 220, static_cast<uint8_t>(s[1])});
    return img;
}

Rgba DungeonTint(int dungeon, double saturation) {
    return FromHsv(dungeon * 47.0 + 30.0, saturation, 1.0);
}

// The particles: 94 a diamond, 95 a triangle, 96 a soft glow, 97 a ring, 98 a shard.
Image Particle(int dungeon, int tile) {
    Image img(kParticle, kParticle);
    const Rgba c = DungeonTint(dungeon, 0.45);
    const double m = kParticle / 2.0;
    switch (tile) {
    case 94:
        img.Polygon({{m, 8}, {56, m}, {m, 56}, {8, m}}, c);
        break;
    case 95:
        img.Triangle({m, 8}, {56, 52}, {8, 52}, c);
        break;
    case 96:
        img.Glow(m, m, m, c, 1.8);
        break;
    case 97:
        img.Ring(m, m, 26, 20, c);
        break;
    default:
        img.Polygon({{m, 4}, {m + 8, m}, {m, 60}, {m - 8, m}}, c);
        img.Glow(m, m, 20, WithAlpha(kWhite, 160), 2.0);
        break;
    }
    return img;
}

std::string EffectPath(int dungeon, int tile) {
    char path[64];
    if (tile == 100)
        std::snprintf(path, sizeof path, "Content/img1/Dungeon/D%02d/Grid100.png", dungeon);
    else
        std::snprintf(path, sizeof path, "Content/img1/Dungeon/D%02d/Grid%02d.png", dungeon, tile);
    return path;
}

} // namespace dungeon_view

void WriteDungeonViewContent(Output& out) {
    using namespace dungeon_view;
    const std::string dir = "Content/img1/Dungeon/";
    out.WritePng(dir + "CharaDot00.png", PartySheet());
    out.WritePng(dir + "CharaOption00.png", Companion());
    out.WritePng(dir + "CharaShadow00.png", Shadow());
    out.WritePng(dir + "NormalMapGrid.png", GridOutline());
    out.WritePng(dir + "NormalMapGrid2.png", GridInner());
    out.WritePng(dir + "BackGround00.png", Background());
    out.WritePng(dir + "GaussBlend01.png", BlurMask());

    const std::vector<uint8_t> vignette = EncodePng(Vignette());
    const std::vector<uint8_t> bands = EncodePng(Bands());
    const std::vector<uint8_t> lightBand = EncodePng(LightBand());
    for (int dungeon = 1; dungeon <= kEffectDungeons; ++dungeon) {
        if (dungeon == kWhiteDungeon) {
            out.WritePng(EffectPath(dungeon, 100), WhiteDungeonFog());
            out.WritePng(EffectPath(dungeon, 99), WhiteDungeonShade());
        } else {
            out.Write(EffectPath(dungeon, 100), vignette);
            out.Write(EffectPath(dungeon, 99), bands);
        }
        for (int tile = 94; tile <= 98; ++tile) {
            if (dungeon == 1 && tile == 98)
                out.Write(EffectPath(dungeon, tile), lightBand);
            else
                out.WritePng(EffectPath(dungeon, tile), Particle(dungeon, tile));
        }
    }
}

} // namespace kit
