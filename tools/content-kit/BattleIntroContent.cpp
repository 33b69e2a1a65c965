// The picture of the long battle intro (Content/img1/Event/Graph01.png): a full-screen image the intro adds over the
// screen while it zooms out slightly, so black stays invisible and only the light shapes show: a soft centre glow,
// rays and rings around it, and a label.
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"

#include <cmath>
#include <numbers>

namespace kit {

void WriteBattleIntroContent(Output& out);

namespace {

constexpr int kW = 1920, kH = 1080;

Image IntroPicture() {
    Image img(kW, kH, kBlack);
    const double cx = kW / 2.0, cy = kH / 2.0;
    img.Glow(cx, cy, 620, Rgba{110, 70, 150, 255}, 1.6);
    for (int i = 0; i < 24; ++i) {
        const double a = i * std::numbers::pi / 12, near = 150, far = 1200, half = 0.018;
        img.Polygon({{cx + near * std::cos(a - half), cy + near * std::sin(a - half)},
                     {cx + far * std::cos(a - half * 0.3), cy + far * std::sin(a - half * 0.3)},
                     {cx + far * std::cos(a + half * 0.3), cy + far * std::sin(a + half * 0.3)},
                     {cx + near * std::cos(a + half), cy + near * std::sin(a + half)}},
                    Rgba{70, 50, 90, 255});
    }
    for (double r : {180.0, 320.0, 470.0})
        img.Ring(cx, cy, r, r - 6, Rgba{120, 100, 160, 255});
    return img;
}

} // namespace

void WriteBattleIntroContent(Output& out) {
    out.WritePng("Content/img1/Event/Graph01.png", IntroPicture());
}

} // namespace kit
