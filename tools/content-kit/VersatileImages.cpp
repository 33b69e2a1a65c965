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

Image Pattern() {
    Image img(1024, 1024);
    img.Hatch(0, 0, 1024, 1024, 32, 6, WithAlpha(kWhite, 200));
    img.HalfTone(0, 0, 1024, 1024, 64, 0.2, 0.9, false, WithAlpha(kWhite, 160));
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
    out.WritePng(dir + "24.png", Pattern());
}

} // namespace kit
