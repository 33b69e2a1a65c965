// Numbered shared images under Content/img1/System/Versatile/.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace kit {
namespace {

Image SoftDisc(int size, double falloff) {
    Image img(size, size);
    img.Glow(size / 2.0, size / 2.0, size / 2.0, kWhite, falloff);
    return img;
}

Image Shape(int number) {
    Image img(256, 256);
    switch (number) {
    case 5:
        img.Polygon({{128, 8}, {248, 128}, {128, 248}, {8, 128}}, WithAlpha(kWhite, 200));
        break;
    case 10: // the rotating halo of notices: a ring with rays
        img.Glow(128, 128, 128, WithAlpha(kWhite, 160), 2.0);
        img.Ring(128, 128, 110, 100, kWhite);
        for (int i = 0; i < 12; ++i) {
            const double a = i * std::numbers::pi / 6;
            img.Triangle({128 + 100 * std::cos(a - 0.05), 128 + 100 * std::sin(a - 0.05)},
                         {128 + 126 * std::cos(a), 128 + 126 * std::sin(a)},
                         {128 + 100 * std::cos(a + 0.05), 128 + 100 * std::sin(a + 0.05)}, kWhite);
        }
        break;
    case 11:
        img.Frame(8, 8, 240, 240, 12, kWhite);
        break;
    case 20:
        img.Ring(128, 128, 120, 60, WithAlpha(kWhite, 220));
        break;
    default:
        img.Disc(128, 128, 120, WithAlpha(kWhite, 200));
        break;
    }
    return img;
}

// Arcs of the ring between `inner` and `outer` about the image's centre: `count` of them, each `share` of its step,
// so a turn shows. Each pixel's coverage is its distance inside the arc's edges, so the arcs have soft, anti-aliased
// edges.
void Arcs(Image& img, double inner, double outer, int count, double share, Rgba c) {
    const double m = img.Width() / 2.0, step = 2 * std::numbers::pi / count;
    for (int y = 0; y < img.Height(); ++y) {
        for (int x = 0; x < img.Width(); ++x) {
            const double dx = x + 0.5 - m, dy = y + 0.5 - m, r = std::hypot(dx, dy);
            const double across = std::min(r - inner, outer - r) + 0.5;
            if (across <= 0) continue;
            double along = std::atan2(dy, dx);
            along = std::fmod(along + 2 * std::numbers::pi, step);
            const double inside = std::min(along, share * step - along) * r + 0.5;
            if (inside <= 0) continue;
            img.Blend(x, y, c, std::min({across, inside, 1.0}));
        }
    }
}

// The guild catalog's stage: rings about the enemy, stretched flat so they read as seen at a slant, and turned, so
// the rings are broken into arcs. It is coloured, not white: the catalog sets its hue from the guild's (less 30) every
// frame, which leaves a white picture white.
Image StageRings() {
    Image img(256, 256);
    const Rgba c = FromHsv(200, 0.7, 1.0, 210);
    img.Ring(128, 128, 126, 122, c);
    Arcs(img, 104, 114, 24, 0.6, c);
    img.Ring(128, 128, 92, 89, WithAlpha(c, 160));
    Arcs(img, 62, 78, 6, 0.75, c);
    img.Ring(128, 128, 46, 43, WithAlpha(c, 160));
    return img;
}

} // namespace

void WriteVersatileImages(Output& out) {
    const std::string dir = "Content/img1/System/Versatile/";
    // Popup glow: stretched behind texts and drawn at small scales around tree nodes and list rows.
    out.WritePng(dir + "00.png", SoftDisc(64, 2.0));
    // Particle layers: halo, body, core.
    out.WritePng(dir + "01.png", SoftDisc(64, 2.5));
    out.WritePng(dir + "02.png", SoftDisc(32, 1.5));
    out.WritePng(dir + "03.png", SoftDisc(16, 1.0));
    for (int number : {5, 10, 11, 20, 22})
        out.WritePng(dir + std::to_string(100 + number).substr(1) + ".png", Shape(number));
    out.WritePng(dir + "24.png", StageRings());
}

} // namespace kit
