// The full map and the minimap. Both place a cell (x, y) on a diamond lattice (10 pixels right and 5 down per step in
// x, 10 left and 5 down per step in y), draw the same small cell image for it, tint mapped cells that still border
// unexplored walkable ground, and show an icon for every armed marker of the floor.
#include "dungeon/CDungeon.h"
#include "dungeon/MapPanels.h"

#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"

#include <cstdint>

namespace dungeon_map_panels {

constexpr int kMiniMapCentreX = 1604;
constexpr int kMiniMapCentreY = 162;
constexpr int kMiniMapReach = 14;
constexpr int kFullMapOriginX = 960;
constexpr int kFullMapOriginY = -205;
constexpr int kFaintCellAlpha = 25;
constexpr int kBackdropAlpha = 220;
constexpr double kMarkerScale = 0.8;

// Screen point of a cell relative to the lattice origin (ox, oy); held to the int range for any scroll.
struct ScreenPoint {
    int x = 0, y = 0;
};
inline ScreenPoint CellPoint(int64_t ox, int64_t oy, int dx, int dy) {
    return {SaturateInt(ox + 10 * int64_t{dx - dy}), SaturateInt(oy + 5 * int64_t{dx + dy})};
}

// Blend and colour are set only when they change: the full map draws 22,500 cells a frame and the renderer keeps
// consecutive draws of one blend in one batch.
class CellPainter {
public:
    explicit CellPainter(CDungeon& dungeon) : d_(dungeon), s_(*dungeon.system), image_(dungeon.miniMapGridImage) {}

    // A mapped walkable cell, tinted when it borders unexplored walkable ground; true when it was one.
    bool DrawExplored(int x, int y, ScreenPoint p) {
        if (!d_.IsWalkableTile(d_.layerG[x][y]) || d_.automap[x][y] < AUTOMAP_MAPPED) return false;
        Blend(plat::kBlendNone, 255);
        if (d_.HasUnmappedWalkableNeighbour(x, y))
            Bright(255, 128, 128);
        else
            Bright(255, 255, 255);
        Cell(p, 1.0);
        return true;
    }
    void DrawFaint(ScreenPoint p) {
        Blend(plat::kBlendAlpha, kFaintCellAlpha);
        Bright(255, 255, 255);
        Cell(p, 1.0);
    }
    void DrawPartyMarker(ScreenPoint p) {
        Blend(plat::kBlendNone, 255);
        Bright(150, 0, 0);
        Cell(p, kMarkerScale);
        Bright(255, 255, 255);
    }

private:
    void Blend(int mode, int param) {
        if (mode == mode_ && param == param_) return;
        mode_ = mode;
        param_ = param;
        plat::SetDrawBlendMode(mode, param);
    }
    void Bright(int r, int g, int b) {
        const uint32_t c = plat::GetColour(r, g, b);
        if (c == bright_) return;
        bright_ = c;
        plat::SetDrawBright(r, g, b);
    }
    void Cell(ScreenPoint p, double scale) { s_.DrawRotatedImage(p.x, p.y, scale, 0.0, image_, 1, 0, 1); }

    CDungeon& d_;
    CGameSystem& s_;
    int image_;
    int mode_ = -1, param_ = -1;
    uint32_t bright_ = 0xFFFFFFFFu;
};

// The marker's event is armed: its flag is neither locked nor done.
inline bool IsArmed(const CEventManager& events, const CEvent& marker) {
    return marker.number >= 0 && marker.number < CEventManager::FLAG_COUNT &&
           events.flags[marker.number] == EVENT_FLAG_ARMED;
}

// Icons of the armed markers whose cell lies in [xlo, xhi] x [ylo, yhi], placed relative to the origin (ox, oy) and
// the cell (cx, cy).
void DrawIcons(CDungeon& d, int64_t ox, int64_t oy, int cx, int cy, int xlo, int xhi, int ylo, int yhi) {
    if (!d.eventManager) return;
    const CEventManager& events = *d.eventManager;
    for (const auto& slot : events.markers) {
        if (!slot || !IsArmed(events, *slot)) continue;
        const CEvent& m = *slot;
        if (m.x < xlo || m.x > xhi || m.y < ylo || m.y > yhi) continue;
        const ScreenPoint p = CellPoint(ox, oy, m.x - cx, m.y - cy);
        d.DrawMarkerIcon(m.symbol, p.x, p.y, 1.0);
    }
    uidraw::ResetDrawState();
}

// The party's cell: a ring that grows and fades once a second around a solid marker of `core` colour.
void DrawPulse(CDungeon& d, ScreenPoint p, int coreR, int coreG, int coreB) {
    CGameSystem& s = *d.system;
    const int phase = s.AnimPhase(60);
    const double ring = kMarkerScale + CGameSystem::TweenReal(2.0, 60, TWEEN_EASE_OUT, 3.0, phase);
    const int fade = 255 - 4 * phase;
    const int image = d.miniMapGridImage;
    plat::SetDrawBlendMode(plat::kBlendAdd, fade);
    plat::SetDrawBright(255, 128, 128);
    s.DrawRotatedImage(p.x, p.y, ring, 0.0, image, 1, 0, 1);
    plat::SetDrawBlendMode(plat::kBlendNone, 255);
    plat::SetDrawBright(coreR, coreG, coreB);
    s.DrawRotatedImage(p.x, p.y, kMarkerScale, 0.0, image, 1, 0, 1);
    plat::SetDrawBlendMode(plat::kBlendAlpha, fade);
    plat::SetDrawBright(255, 128, 128);
    s.DrawRotatedImage(p.x, p.y, ring, 0.0, image, 1, 0, 1);
    uidraw::ResetDrawState();
}

void DrawMiniMap(CDungeon& d) {
    const int xlo = CGameSystem::Max(d.x - kMiniMapReach, 0), xhi = CGameSystem::Min(d.x + kMiniMapReach, 149);
    const int ylo = CGameSystem::Max(d.y - kMiniMapReach, 0), yhi = CGameSystem::Min(d.y + kMiniMapReach, 149);
    {
        CellPainter painter(d);
        for (int cy = ylo; cy <= yhi; ++cy) {
            for (int cx = xlo; cx <= xhi; ++cx) {
                const ScreenPoint p = CellPoint(kMiniMapCentreX, kMiniMapCentreY, cx - d.x, cy - d.y);
                painter.DrawExplored(cx, cy, p);
                if (cx == d.x && cy == d.y) painter.DrawPartyMarker(p);
            }
        }
    }
    uidraw::ResetDrawState();
    DrawIcons(d, kMiniMapCentreX, kMiniMapCentreY, d.x, d.y, xlo, xhi, ylo, yhi);
    DrawPulse(d, {kMiniMapCentreX, kMiniMapCentreY}, 150, 0, 0);
}

} // namespace dungeon_map_panels

void CDungeon::DrawFullMap(int frame) {
    using namespace dungeon_map_panels;
    CGameSystem& s = *system;
    s.FillBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, plat::GetColour(0, 0, 0), plat::kBlendAlpha,
              uidraw::Ramp(10, frame, kBackdropAlpha));

    const int64_t ox = int64_t{mapScrollX} + kFullMapOriginX, oy = int64_t{mapScrollY} + kFullMapOriginY;
    {
        CellPainter painter(*this);
        for (int cy = 0; cy < DUNGEON_MAP_SIZE; ++cy) {
            for (int cx = 0; cx < DUNGEON_MAP_SIZE; ++cx) {
                const ScreenPoint p = CellPoint(ox, oy, cx, cy);
                if (!painter.DrawExplored(cx, cy, p)) painter.DrawFaint(p);
                if (cx == x && cy == y) painter.DrawPartyMarker(p);
            }
        }
    }
    uidraw::ResetDrawState();
    DrawIcons(*this, ox, oy, 0, 0, 0, DUNGEON_MAP_SIZE - 1, 0, DUNGEON_MAP_SIZE - 1);
    DrawPulse(*this, CellPoint(ox, oy, x, y), 255, 0, 0);
}
