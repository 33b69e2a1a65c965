// The portraits of the 48 playable characters under Content/img1/Chara/, at the sizes the screens lay them out
// for: StandL (large standing figure, drawn bottom-anchored), StandS (the member card's small figure; the game
// also cuts off its bottom 60 rows), RectL (100 x 480 strip; the top 240 rows are cut out for short cells) and
// Trapez (the back-row card: a band 160 wide slanting 15 degrees to the left over 1080 rows, drawn 289 pixels
// left of the card's top corner). Each is a simple figure in the character's own hue, its head in one of six
// colours, so that characters whose hues lie close still differ.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"

#include <cstdio>
#include <string>

namespace kit {
namespace {

constexpr int kStandLWidth = 400, kStandLHeight = 720;
constexpr int kStandSWidth = 150, kStandSHeight = 200;
constexpr int kRectLWidth = 100, kRectLHeight = 480;
constexpr int kTrapezWidth = 450, kTrapezHeight = 1080;
constexpr int kBandWidth = 160;
constexpr int kBandSlant = 289; // 1080 rows along 105 degrees

Rgba Hue(int n, double value = 0.85) {
    return FromHsv(n * 137.5, 0.65, value);
}

// The hue steps bring characters 8, 13, 21 or 34 apart close together; the head colour changes every eight
// characters, so two characters of one colour group are at least 30 degrees of hue apart.
Rgba Head(int n) {
    constexpr Rgba kHeads[] = {{255, 226, 196, 255}, {110, 64, 34, 255}, {250, 206, 50, 255},
                               {206, 36, 36, 255},   {34, 34, 44, 255},  {150, 196, 246, 255}};
    return kHeads[(n - 1) / 8 % 6];
}

// A standing figure: head, shoulders and a long body narrowing to the feet, filling the given box. `lean` moves
// each row that many pixels right per pixel down, so that the figure can follow a slanted card.
void Figure(Image& img, int n, double x, double y, double w, double h, double lean = 0) {
    const double cx = x + w / 2, head = w * 0.16, shoulders = y + head * 2.4;
    const auto at = [&](double dx, double py) { return Point{cx + dx + (py - y) * lean, py}; };
    img.Polygon({at(-w * 0.36, shoulders), at(w * 0.36, shoulders), at(w * 0.22, y + h), at(-w * 0.22, y + h)}, Hue(n));
    const Point face = at(0, y + head * 1.1);
    img.Disc(face.x, face.y, head, Head(n));
}

Image StandL(int n) {
    Image img(kStandLWidth, kStandLHeight);
    Figure(img, n, 60, 16, 280, kStandLHeight - 16);
    return img;
}

Image StandS(int n) {
    Image img(kStandSWidth, kStandSHeight);
    Figure(img, n, 15, 4, 120, kStandSHeight - 4);
    return img;
}

// The roster and the lineup write the name down the strip from x 66: the face and body keep left of it, and the
// face stays inside the top 240 rows.
Image RectL(int n) {
    Image img(kRectLWidth, kRectLHeight, Hue(n, 0.45));
    img.GradientV(0, 240, kRectLWidth, 240, Hue(n, 0.45), WithAlpha(Hue(n, 0.2), 255));
    img.Disc(36, 100, 28, Head(n));
    img.Polygon({{6, 160}, {64, 160}, {60, 480}, {10, 480}}, Hue(n));
    img.Frame(0, 0, kRectLWidth, kRectLHeight, 2, kWhite);
    return img;
}

Image Trapez(int n) {
    Image img(kTrapezWidth, kTrapezHeight);
    // The card band: top edge at x 289..449, bottom edge at x 0..160.
    img.Polygon({{kBandSlant, 0}, {kBandSlant + kBandWidth, 0}, {kBandWidth, kTrapezHeight}, {0, kTrapezHeight}},
                WithAlpha(Hue(n, 0.5), 230));
    // The figure leans with the band: it stays on its own card, and the turn order, which turns the picture so that
    // the band lies along its row, shows it lying in the row. The battle's unit frame draws the picture 96 rows
    // above the screen's top, so the head starts below them; the feet end at row 620, short of the screen's edge
    // where the turn-order row ends.
    constexpr double kLean = -static_cast<double>(kBandSlant) / kTrapezHeight, kTop = 116, kFigureWidth = 150;
    const double left = kBandSlant + (kBandWidth - kFigureWidth) / 2 + kTop * kLean;
    Figure(img, n, left, kTop, kFigureWidth, 620 - kTop, kLean);
    return img;
}

} // namespace

Image PortraitStandL(int n) {
    return StandL(n);
}

Image PortraitRectL(int n) {
    return RectL(n);
}

void WritePortraitFiles(Output& out) {
    char path[64];
    for (int n = 1; n <= 48; ++n) {
        std::snprintf(path, sizeof path, "Content/img1/Chara/StandL_%03d.png", n);
        out.WritePng(path, StandL(n));
        std::snprintf(path, sizeof path, "Content/img1/Chara/StandS_%03d.png", n);
        out.WritePng(path, StandS(n));
        std::snprintf(path, sizeof path, "Content/img1/Chara/RectL_%03d.png", n);
        out.WritePng(path, RectL(n));
        std::snprintf(path, sizeof path, "Content/img1/Chara/Trapez_%03d.png", n);
        out.WritePng(path, Trapez(n));
    }
}

bool WritePortraits(const std::string& outDir, std::string* error) {
    Output out(outDir);
    WritePortraitFiles(out);
    if (!out.Ok() && error) *error = out.Error();
    return out.Ok();
}

} // namespace kit
