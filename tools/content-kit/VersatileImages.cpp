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

Image Labelled(Image img, const char* label) {
    img.Text(8, 8, label, std::max(2, img.Width() / 64), kWhite, kBlack);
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
    return Labelled(std::move(img), std::to_string(100 + number).substr(1).c_str());
}

// Full-screen battle backgrounds. The game shifts their hue, so they carry several hues and a varying alpha. Built
// from per-row and per-column tables: a full-screen per-pixel colour conversion is slow in sanitised builds.
Image Backdrop(int number) {
    constexpr int w = 1920, h = 1080;
    Image img(w, h);
    std::vector<Rgba> hues(w + h);
    for (size_t i = 0; i < hues.size(); ++i)
        hues[i] = FromHsv(i * 360.0 / 900.0 + number * 40, 0.7, 0.9);
    std::vector<int> alphaX(w), alphaY(h);
    for (int x = 0; x < w; ++x)
        alphaX[x] = static_cast<int>(190 + 65 * std::sin(x * 0.01 * number / 7.0));
    for (int y = 0; y < h; ++y)
        alphaY[y] = static_cast<int>(255 - 120.0 * std::abs(y - h / 2) / (h / 2));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // 21: rainbow across, 23: diagonal bands, 25: rainbow down.
            const int hue = number == 21 ? x : (number == 23 ? (x + y) % (w + h) : y);
            img.Set(x, y, WithAlpha(hues[hue], alphaX[x] * alphaY[y] / 255));
        }
    }
    return Labelled(std::move(img), std::to_string(number).c_str());
}

Image Pattern() {
    Image img(1024, 1024);
    img.Hatch(0, 0, 1024, 1024, 32, 6, WithAlpha(kWhite, 200));
    img.HalfTone(0, 0, 1024, 1024, 64, 0.2, 0.9, false, WithAlpha(kWhite, 160));
    return Labelled(std::move(img), "24");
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
    for (int number : {21, 23, 25})
        out.WritePng(dir + std::to_string(number) + ".png", Backdrop(number));
    out.WritePng(dir + "24.png", Pattern());
}

} // namespace kit
