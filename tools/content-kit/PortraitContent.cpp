// The portraits of the 48 playable characters under Content/img1/Chara/, at the sizes the screens lay them out
// for: StandL (large standing figure, drawn bottom-anchored), StandS (the member card's small figure; the game
// also cuts off its bottom 60 rows), RectL (100 x 480 strip; the top 240 rows are cut out for short cells) and
// Trapez (the back-row card: a band 160 wide slanting 15 degrees to the left over 1080 rows, drawn 289 pixels
// left of the card's top corner). Each is a simple figure in the character's own hue.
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

// A standing figure: head, shoulders and a long body narrowing to the feet, filling the given box.
void Figure(Image& img, double x, double y, double w, double h, Rgba c) {
    const double cx = x + w / 2, head = w * 0.16;
    img.Polygon({{cx - w * 0.36, y + head * 2.4},
                 {cx + w * 0.36, y + head * 2.4},
                 {cx + w * 0.22, y + h},
                 {cx - w * 0.22, y + h}},
                c);
    img.Disc(cx, y + head * 1.1, head, Lerp(c, kWhite, 0.35));
}

Image StandL(int n) {
    Image img(kStandLWidth, kStandLHeight);
    Figure(img, 60, 16, 280, kStandLHeight - 16, Hue(n));
    return img;
}

Image StandS(int n) {
    Image img(kStandSWidth, kStandSHeight);
    Figure(img, 15, 4, 120, kStandSHeight - 4, Hue(n));
    return img;
}

Image RectL(int n) {
    Image img(kRectLWidth, kRectLHeight, Hue(n, 0.45));
    img.GradientV(0, 240, kRectLWidth, 240, Hue(n, 0.45), WithAlpha(Hue(n, 0.2), 255));
    img.Disc(50, 110, 38, Lerp(Hue(n), kWhite, 0.35)); // the face stays inside the top 240 rows
    img.Polygon({{10, 180}, {90, 180}, {84, 480}, {16, 480}}, Hue(n));
    img.Frame(0, 0, kRectLWidth, kRectLHeight, 2, kWhite);
    return img;
}

Image Trapez(int n) {
    Image img(kTrapezWidth, kTrapezHeight);
    // The card band: top edge at x 289..449, bottom edge at x 0..160.
    img.Polygon({{kBandSlant, 0}, {kBandSlant + kBandWidth, 0}, {kBandWidth, kTrapezHeight}, {0, kTrapezHeight}},
                WithAlpha(Hue(n, 0.5), 230));
    Figure(img, 190, 60, 180, 560, Hue(n));
    return img;
}

} // namespace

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
