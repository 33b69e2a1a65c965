// Images of the dungeon scene that the character introduction and the dungeon lists show: the title-name ornament
// (Content/img1/Dungeon/TitleName.png, drawn at 0.8 scale in the introduction's header) and each dungeon's grid
// icon (Content/img1/Dungeon/D<nn>/GridIcon.png, drawn at half size beside the chosen row of a dungeon list).
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"

#include <cstdio>

namespace kit {
namespace {

constexpr int kTitleWidth = 640, kTitleHeight = 120;
constexpr int kIconSize = 128;
constexpr int kDungeons = 20;

Image TitleName() {
    Image img(kTitleWidth, kTitleHeight);
    img.GradientH(0, 40, kTitleWidth, 40, WithAlpha(kWhite, 0), WithAlpha(kWhite, 160));
    img.Frame(4, 4, kTitleWidth - 8, kTitleHeight - 8, 3, WithAlpha(kWhite, 200));
    img.Label("TITLE NAME", kWhite, kClear, 8);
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
    char text[8];
    std::snprintf(text, sizeof text, "D%02d", n);
    img.Text(8, 8, text, 2, kWhite, kBlack);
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
}

} // namespace kit
