// Images of the dungeon scene that the character introduction and the dungeon lists show: the title-name ornament
// (Content/img1/Dungeon/TitleName.png, drawn at 0.8 scale in the introduction's header) and each dungeon's grid
// icon (Content/img1/Dungeon/D<nn>/GridIcon.png, drawn at half size beside the chosen row of a dungeon list), and the
// gate's picture of each dungeon that has one (Content/img1/Dungeon/D<nn>/DungeonThumbnail.png, drawn at full size
// centred right of the dungeon list).
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"

#include <cstdio>

namespace kit {
namespace {

constexpr int kTitleWidth = 640, kTitleHeight = 120;
constexpr int kIconSize = 128;
constexpr int kDungeons = 20;
constexpr int kThumbnailWidth = 640, kThumbnailHeight = 360;
constexpr int kThumbnailDungeons = 10;

Image TitleName() {
    Image img(kTitleWidth, kTitleHeight);
    img.GradientH(0, 40, kTitleWidth, 40, WithAlpha(kWhite, 0), WithAlpha(kWhite, 160));
    img.Frame(4, 4, kTitleWidth - 8, kTitleHeight - 8, 3, WithAlpha(kWhite, 200));
    for (int k = 0; k < 5; ++k) {
        const double x = 120 + k * 100;
        img.Polygon({{x, 36}, {x + 24, 60}, {x, 84}, {x - 24, 60}}, WithAlpha(kWhite, 90 + 30 * k));
    }
    return img;
}

Image GridIcon(int n) {
    Image img(kIconSize, kIconSize);
    const Rgba c = FromHsv(n * 47.0, 0.6, 0.9);
    for (int k = 0; k <= 4; ++k) {
        img.FillRect(16 + k * 24, 16, 2, 98, WithAlpha(c, 200));
        img.FillRect(16, 16 + k * 24, 98, 2, WithAlpha(c, 200));
    }
    img.Disc(16 + 2 * 24 + 1, 16 + 2 * 24 + 1, 10, kWhite);
    return img;
}

// A framed landscape in the dungeon's own hue.
Image Thumbnail(int n) {
    Image img(kThumbnailWidth, kThumbnailHeight);
    const double hue = n * 47.0;
    img.GradientV(0, 0, kThumbnailWidth, kThumbnailHeight, FromHsv(hue, 0.5, 0.35), FromHsv(hue, 0.7, 0.8));
    const Rgba hill = FromHsv(hue + 20, 0.6, 0.25);
    img.Triangle({-60, 360}, {180, 160}, {420, 360}, hill);
    img.Triangle({260, 360}, {470, 120}, {700, 360}, hill);
    img.Frame(0, 0, kThumbnailWidth, kThumbnailHeight, 6, WithAlpha(kWhite, 220));
    return img;
}

} // namespace

void WriteDungeonListContent(Output& out) {
    out.WritePng("Content/img1/Dungeon/TitleName.png", TitleName());
    char path[64];
    for (int n = 1; n <= kDungeons; ++n) {
        std::snprintf(path, sizeof path, "Content/img1/Dungeon/D%02d/GridIcon.png", n);
        out.WritePng(path, GridIcon(n));
    }
    for (int n = 1; n <= kThumbnailDungeons; ++n) {
        std::snprintf(path, sizeof path, "Content/img1/Dungeon/D%02d/DungeonThumbnail.png", n);
        out.WritePng(path, Thumbnail(n));
    }
}

} // namespace kit
