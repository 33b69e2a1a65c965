// What the story events of dungeons 2 to 10 load besides their texts and portraits: the full-screen pictures of their
// visions, the bursts they grow or spin, the end picture's logo and its frame, the party sheet of character 2's lone
// walk in the third dungeon, and the event sounds no earlier scene brought.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace kit {

namespace later_story_content {

Image Vision(double hue) {
    constexpr int kW = 1920, kH = 1080;
    Image img(kW, kH, kBlack);
    img.GradientV(0, 0, kW, kH, FromHsv(hue, 0.6, 0.3), FromHsv(hue + 40, 0.7, 0.06));
    img.Glow(kW / 2.0, kH / 2.0, 480, FromHsv(hue, 0.4, 0.9), 1.6);
    for (double r : {200.0, 360.0})
        img.Ring(kW / 2.0, kH / 2.0, r, r - 8, FromHsv(hue + 90, 0.3, 0.8));
    return img;
}

// Pictures the events blow up from small or spin while adding them to the screen: light on black, round, so no edge
// of the picture shows, and rays, so the turn shows. 07110 grows Graph02 to 30 times its size, 08212 spins Graph08.
Image Burst(double hue, int size, int rays) {
    Image img(size, size);
    const double m = size / 2.0;
    img.Glow(m, m, m, FromHsv(hue, 0.25, 1.0), 1.4);
    for (int i = 0; i < rays; ++i) {
        const double a = i * 2 * std::numbers::pi / rays, half = std::numbers::pi / rays / 3;
        img.Triangle({m + m * 0.2 * std::cos(a - half), m + m * 0.2 * std::sin(a - half)},
                     {m + m * 0.98 * std::cos(a), m + m * 0.98 * std::sin(a)},
                     {m + m * 0.2 * std::cos(a + half), m + m * 0.2 * std::sin(a + half)},
                     FromHsv(hue + 30, 0.5, 0.9, 200));
    }
    img.Disc(m, m, m * 0.16, kWhite);
    return img;
}

constexpr int kLogoW = 360, kLogoH = 160;

Image Logo() {
    Image img(kLogoW, kLogoH);
    img.Glow(180, 80, 150, Rgba{200, 180, 255, 200}, 1.4);
    img.Text(40, 60, "MIREHOLD", 5, Rgba{255, 255, 255, 255}, Rgba{40, 20, 80, 255});
    return img;
}

// The end picture draws Graph09.png at (1359, 745) over the logo at (1520, 885): a frame around the logo, as large as
// the screen leaves it, open where the logo shows.
Image EndFrame() {
    constexpr int kW = 1920 - 1359, kH = 1080 - 745, kLeft = 1520 - 1359, kTop = 885 - 745, kMargin = 14;
    Image img(kW, kH);
    const Rgba line{200, 180, 255, 220};
    const int x = kLeft - kMargin, y = kTop - kMargin, w = kLogoW + 2 * kMargin, h = kLogoH + 2 * kMargin;
    img.Frame(x, y, w, h, 3, line);
    img.GradientH(20, y - 24, x + w - 20, 2, WithAlpha(line, 0), line);
    for (const Point p : {Point{x + 1.5, y + 1.5}, Point{x + w - 1.5, y + 1.5}, Point{x + 1.5, y + h - 1.5},
                          Point{x + w - 1.5, y + h - 1.5}})
        img.Polygon({{p.x, p.y - 10}, {p.x + 10, p.y}, {p.x, p.y + 10}, {p.x - 10, p.y}}, kWhite);
    return img;
}

// 32 cells of 108 x 144 (8 across, 4 down), laid out as the party's own sheet: rows 0 and 2 face the viewer toward
// the lower left, rows 1 and 3 turn their back toward the upper right (the game mirrors them for the other two
// facings); rows 2 and 3 walk.
Image LoneWalker() {
    constexpr int kCellW = 108, kCellH = 144, kCols = 8, kRows = 4;
    Image sheet(kCellW * kCols, kCellH * kRows);
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col) {
            const double x = col * kCellW + kCellW / 2.0, y = row * kCellH;
            const bool front = row % 2 == 0;
            const double step = std::sin(col * std::numbers::pi / 4) * 6;
            sheet.Disc(x, y + 104, 30, Rgba{80, 60, 150, 255});
            sheet.Disc(x, y + 50, 22, front ? Rgba{240, 210, 190, 255} : Rgba{60, 40, 40, 255});
            sheet.Disc(x - 12 + step, y + 134, 8, Rgba{50, 40, 90, 255});
            sheet.Disc(x + 12 - step, y + 134, 8, Rgba{50, 40, 90, 255});
            if (front) sheet.Disc(x - 9, y + 54, 4, Rgba{40, 30, 30, 255});
            const double ax = front ? x - 34 : x + 34, ay = front ? y + 122 : y + 24, d = front ? 18 : -18;
            sheet.Triangle({ax, ay}, {ax + d, ay}, {ax, ay - d}, Rgba{255, 220, 60, 255});
        }
    return sheet;
}

struct EventSound {
    const char* path;
    SoundRecipe recipe;
};

std::vector<EventSound> Sounds() {
    auto note = [](Wave w, double from, double to, double seconds, double volume) {
        return Note{.wave = w, .startHz = from, .endHz = to, .seconds = seconds, .volume = volume};
    };
    return {
        {"Content/se1/Event/00001.ogg", {22050, 1, {note(Wave::Sine, 990, 1320, 0.4, 0.3)}}},
        {"Content/se1/Event/00002.ogg", {22050, 1, {note(Wave::Triangle, 440, 220, 0.6, 0.35)}}},
        {"Content/se1/Event/00003.ogg", {22050, 1, {note(Wave::Noise, 0, 0, 0.2, 0.3)}}},
        {"Content/se1/Event/00004.ogg",
         {22050, 1, {note(Wave::Saw, 180, 90, 0.8, 0.25), note(Wave::Noise, 0, 0, 0.5, 0.2)}}},
        {"Content/se1/Event/00009.ogg", {22050, 1, {note(Wave::Sine, 150, 60, 0.9, 0.45)}}},
        {"Content/se1/Event/00014.ogg",
         {22050, 1, {note(Wave::Noise, 0, 0, 0.3, 0.35), note(Wave::Sine, 90, 45, 0.6, 0.5)}}},
        {"Content/se1/Event/00021.ogg", {22050, 1, {note(Wave::Triangle, 660, 330, 0.7, 0.3)}}},
        {"Content/se1/Event/00022.ogg", {22050, 1, {note(Wave::Sine, 330, 660, 0.8, 0.3)}}},
        {"Content/se1/Event/00023.ogg",
         {22050, 1, {note(Wave::Noise, 0, 0, 0.15, 0.4), note(Wave::Saw, 400, 100, 0.3, 0.3)}}},
        {"Content/se1/Spell/00005.ogg", {22050, 1, {note(Wave::Sine, 110, 55, 0.8, 0.5)}}},
        {"Content/se1/Spell/00010.wav", {22050, 1, {note(Wave::Square, 660, 330, 0.4, 0.25)}}},
        {"Content/se1/Spell/00011.wav", {22050, 1, {note(Wave::Triangle, 523, 1046, 1.0, 0.35)}}},
    };
}

} // namespace later_story_content

void WriteLaterStoryContent(Output& out) {
    using namespace later_story_content;
    const struct {
        int number;
        double hue;
    } visions[] = {{0, 260}, {6, 30}, {7, 300}, {10, 280}};
    for (const auto& v : visions) {
        char name[64];
        std::snprintf(name, sizeof name, "Content/img1/Event/Graph%02d.png", v.number);
        out.WritePng(name, Vision(v.hue));
    }
    out.WritePng("Content/img1/Event/Graph02.png", Burst(200, 128, 8));
    out.WritePng("Content/img1/Event/Graph08.png", Burst(180, 512, 12));
    out.WritePng("Content/img1/Event/Graph09.png", EndFrame());
    out.WritePng("Content/img1/Title/PVJP10.png", Logo());
    out.WritePng("Content/img1/Dungeon/CharaDot02.png", LoneWalker());
    int serial = 3301;
    for (const EventSound& s : Sounds())
        WriteSound(out, s.path, s.recipe, serial++);
}

} // namespace kit
