// Images of the dungeon's map panels: the backing of the heads-up corner (Content/img1/Dungeon/MiniMap.png, drawn at
// (1280, 8) half transparent, the minimap centred at (324, 154) of it) and the one cell of the minimap and the full
// map (MiniMapGrid.png): a white diamond of the 20 by 10 lattice, tinted by the drawing and scaled for the party's
// marker and pulse.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"

#include <cmath>

namespace kit {
namespace dungeon_panel_content {

constexpr int kPanelW = 640, kPanelH = 320;
constexpr double kCentreX = 324, kCentreY = 154;
// The minimap reaches 14 cells each way: 290 by 145 pixels from its centre at most.
constexpr double kReachX = 296, kReachY = 148;
constexpr int kCellW = 20, kCellH = 10;

// Distance of (x, y) from the centre in the diamond's own measure: 1 on its outline.
double DiamondRadius(double x, double y, double cx, double cy, double rx, double ry) {
    return std::abs(x - cx) / rx + std::abs(y - cy) / ry;
}

Image MiniMapPanel() {
    Image img(kPanelW, kPanelH);
    const Rgba shade{8, 12, 24, 255};
    img.GradientH(0, 0, kPanelW, kPanelH, WithAlpha(shade, 0), WithAlpha(shade, 210));
    for (int y = 0; y < kPanelH; ++y) {
        for (int x = 0; x < kPanelW; ++x) {
            const double d = DiamondRadius(x + 0.5, y + 0.5, kCentreX, kCentreY, kReachX, kReachY);
            if (d <= 1.0) img.Blend(x, y, WithAlpha(shade, 120), 1.0 - 0.5 * d);
            if (d > 0.99 && d < 1.01) img.Blend(x, y, WithAlpha(kWhite, 150));
        }
    }
    // The gauge's corner.
    img.FillRect(kPanelW - 300, 258, 292, 2, WithAlpha(kWhite, 120));
    return img;
}

Image MiniMapCell() {
    Image img(kCellW, kCellH);
    const double cx = kCellW / 2.0, cy = kCellH / 2.0;
    for (int y = 0; y < kCellH; ++y) {
        for (int x = 0; x < kCellW; ++x) {
            const double d = DiamondRadius(x + 0.5, y + 0.5, cx, cy, cx, cy);
            if (d > 1.0) continue;
            const int shade = d > 0.7 ? 170 : 255;
            img.Set(x, y,
                    Rgba{static_cast<uint8_t>(shade), static_cast<uint8_t>(shade), static_cast<uint8_t>(shade), 255});
        }
    }
    return img;
}

} // namespace dungeon_panel_content

void WriteDungeonPanelContent(Output& out) {
    out.WritePng("Content/img1/Dungeon/MiniMap.png", dungeon_panel_content::MiniMapPanel());
    out.WritePng("Content/img1/Dungeon/MiniMapGrid.png", dungeon_panel_content::MiniMapCell());
}

} // namespace kit
