// The dungeon floors (Content/data1/Dungeon/<dd><ff>_B/_G/_M/_H.txt) and the tile pictures and icon of each dungeon
// (Content/img1/Dungeon/D<nn>/Grid<nn>.png, DungeonIcon.png).
//
// A floor is one open hall around every cell the game's tables name for it (markers, warp destinations, gate entries,
// stairs arrivals), ringed by wall, with isolated pillars and short wall segments that never touch those cells and can
// never cut the hall apart (the first floor alone has a wall row keeping the new game's opening apart). Dungeons with
// rafts get a pond with a raft on its shore; dungeons with ice get a short ice run that ends at a wall. Each hidden
// passage crosses a wall one cell thick; in the sliding dungeon each movable object has a hole beside it. The ids come
// from the game's tile tables; the cells from its marker and entry tables.
#include "tools/content-kit/DungeonFloorContent.h"

#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Png.h"

#include "dungeon/TileTables.h"
#include "events/FloorMarkerLists.h"
#include "town/EntryPositions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <string>

namespace kit {
namespace dungeon_floors {

constexpr KitFloor kFloors[] = {
    {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {3, 1},  {4, 1},  {4, 2},  {4, 3},  {5, 1},
    {5, 2}, {5, 3}, {6, 1}, {6, 2}, {6, 3}, {7, 1},  {7, 2},  {7, 3},  {8, 1},  {8, 2},
    {8, 3}, {9, 1}, {9, 2}, {9, 3}, {9, 4}, {10, 1}, {10, 2}, {10, 3}, {10, 4},
};

constexpr int kDungeons = 10;
// Tile ids 94..100 of dungeons 1..7 are the full-screen effect pictures, written elsewhere.
constexpr int kLastEffectFreeDungeon = 7;
constexpr int kFirstEffectTile = 94;
constexpr int kLastTile = 100;

// Ids shared by every dungeon; none is walkable, ice, raft or water in any tile table, and each has a picture on the
// renumbered floor too.
constexpr int kFloorTile = 1;
constexpr int kRingWall = 20;
constexpr int kPillarWall = 22;
constexpr int kGround = 9;
constexpr int kDecor = 11;
// Ground under the pond where the water itself is tile 0.
constexpr int kPondGround = 40;
// The dungeon whose objects slide over its floor and drop into holes; its hole id (not walkable there).
constexpr int kSlideDungeon = 5;
constexpr int kHole = 10;
// A second walkable id per dungeon for patches of floor (dungeons 9 and 10 have none; the first dungeon keeps its
// second id for the opening's floor).
constexpr int kFloorPatch[kDungeons] = {1, 2, 3, 3, 2, 2, 18, 2, 1, 1};
// While the party walks the opening below the divider, the game draws every tile at a fifth of its brightness. The
// opening's floor and ground use ids of their own whose pictures are near white, so that dimmed they still read;
// neither id appears anywhere else in the first dungeon.
constexpr int kOpeningFloor = 6;
constexpr int kOpeningGround = 8;

constexpr int kMargin = 3;
constexpr int kMinSpan = 30;

int Index(int x, int y) {
    return y * kFloorSize + x;
}

// Deterministic, so that two runs write the same bytes.
class Lcg {
public:
    explicit Lcg(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    int Next(int lo, int hi) {
        state_ = state_ * 1664525u + 1013904223u;
        return lo + static_cast<int>((state_ >> 8) % static_cast<uint32_t>(hi - lo + 1));
    }

private:
    uint32_t state_;
};

struct Hall {
    int x0, y0, x1, y1;
};

class Planner {
public:
    Planner(int dungeon, int floor) : dungeon_(dungeon), floor_(floor), rng_(dungeon * 10 + floor) {
        near_.assign(kFloorSize * kFloorSize, false);
        required_ = RequiredCells(dungeon, floor);
        for (const Cell& c : required_)
            Reserve(c.x, c.y, 2);
        hall_ = HallAround(required_);
    }

    FloorLayers Build() {
        const tiles::DungeonTiles* t = tiles::TilesOf(dungeon_);
        const bool walkByTile = t && t->walkable[0] != 0;
        const int patch = kFloorPatch[dungeon_ - 1];
        layers_.b.assign(kFloorSize * kFloorSize, -1);
        layers_.g.assign(kFloorSize * kFloorSize, 0);
        layers_.m.assign(kFloorSize * kFloorSize, -1);
        layers_.h.assign(kFloorSize * kFloorSize, 0);
        for (int y = hall_.y0 - 1; y <= hall_.y1 + 1; ++y) {
            for (int x = hall_.x0 - 1; x <= hall_.x1 + 1; ++x) {
                const int i = Index(x, y);
                if (x < hall_.x0 || x > hall_.x1 || y < hall_.y0 || y > hall_.y1) {
                    layers_.g[i] = kRingWall;
                    continue;
                }
                layers_.g[i] = (x / 7 + y / 5) % 4 == 0 ? patch : kFloorTile;
                layers_.b[i] = kGround;
                layers_.h[i] = walkByTile ? 0 : 1;
            }
        }
        PlacePassageWalls();
        const bool prologue = dungeon_ == kPrologueFloor.dungeon && floor_ == kPrologueFloor.floor;
        if (prologue) PlaceDivider(kPrologueDividerY);
        if (dungeon_ == kSlideDungeon) PlaceHoles();
        if (t && t->raft) PlacePond(t->raft, t->water);
        if (t && t->ice) PlaceIceRun(t->ice);
        const int area = (hall_.x1 - hall_.x0 + 1) * (hall_.y1 - hall_.y0 + 1);
        for (int k = 0; k < area / 900 + 1; ++k)
            PlaceSegment();
        for (int k = 0; k < area / 90; ++k)
            PlacePillar(k % 2 == 0);
        if (prologue) LightOpening(kPrologueDividerY);
        return std::move(layers_);
    }

private:
    static Hall HallAround(const std::vector<Cell>& cells) {
        Hall h{kFloorSize / 2 - 15, kFloorSize / 2 - 15, kFloorSize / 2 + 15, kFloorSize / 2 + 15};
        if (!cells.empty()) {
            h = {cells[0].x, cells[0].y, cells[0].x, cells[0].y};
            for (const Cell& c : cells) {
                h.x0 = std::min(h.x0, c.x);
                h.y0 = std::min(h.y0, c.y);
                h.x1 = std::max(h.x1, c.x);
                h.y1 = std::max(h.y1, c.y);
            }
        }
        // The ring must stay on the map: the hall keeps within 2..147.
        const auto span = [](int& lo, int& hi) {
            lo -= kMargin;
            hi += kMargin;
            if (hi - lo < kMinSpan) {
                const int grow = (kMinSpan - (hi - lo) + 1) / 2;
                lo -= grow;
                hi += grow;
            }
            lo = std::max(lo, 2);
            hi = std::min(hi, kFloorSize - 3);
        };
        span(h.x0, h.x1);
        span(h.y0, h.y1);
        return h;
    }

    bool Required(int x, int y) const {
        return std::find(required_.begin(), required_.end(), Cell{x, y}) != required_.end();
    }

    bool Interior(int x, int y) const { return x > hall_.x0 && x < hall_.x1 && y > hall_.y0 && y < hall_.y1; }

    void Wall(int x, int y) {
        layers_.g[Index(x, y)] = kPillarWall;
        layers_.h[Index(x, y)] = 0;
        Reserve(x, y, 2);
    }

    // A passage carries the party through the wall between its cell and its landing: a wall one cell thick and
    // three long across the way, leaving any cell the game needs open.
    void PlacePassageWalls() {
        for (const markers::FloorMarkerEntry& e : markers::FloorMarkerList(dungeon_, floor_)) {
            if (e.number != markers::MARKER_HIDDEN_PASSAGE) continue;
            const Cell land = PassageLanding(dungeon_, floor_, e);
            if (land.x < 0) continue;
            const int mx = (e.x + land.x) / 2, my = (e.y + land.y) / 2;
            const bool alongX = land.x != e.x;
            for (int k = -1; k <= 1; ++k) {
                const int cx = alongX ? mx : mx + k, cy = alongX ? my + k : my;
                if (Interior(cx, cy) && !Required(cx, cy)) Wall(cx, cy);
            }
        }
    }

    // Each object gets a hole on one side, with open floor on the other for the party to push from; its other
    // sides stay floor, which the objects slide over. The floor's first object gets a wall instead of the hole, so
    // that a push there is refused.
    void PlaceHoles() {
        constexpr int kDirs[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        bool first = true;
        for (const markers::FloorMarkerEntry& e : markers::FloorMarkerList(dungeon_, floor_)) {
            if (e.number != markers::MARKER_MOVABLE_OBJECT) continue;
            for (const auto& d : kDirs) {
                const int hx = e.x + d[0], hy = e.y + d[1], px = e.x - d[0], py = e.y - d[1];
                if (!Interior(hx, hy) || !Interior(px, py) || Required(hx, hy)) continue;
                if (layers_.g[Index(hx, hy)] == kPillarWall || layers_.g[Index(px, py)] == kPillarWall) continue;
                if (layers_.g[Index(hx, hy)] == kHole || layers_.g[Index(px, py)] == kHole) continue;
                layers_.g[Index(hx, hy)] = first ? kPillarWall : kHole;
                Reserve(hx, hy, 2);
                break;
            }
            first = false;
        }
    }

    void Reserve(int x, int y, int radius) {
        for (int yy = y - radius; yy <= y + radius; ++yy)
            for (int xx = x - radius; xx <= x + radius; ++xx)
                if (xx >= 0 && yy >= 0 && xx < kFloorSize && yy < kFloorSize) near_[Index(xx, yy)] = true;
    }

    // Free for a feature: two cells inside the ring and clear of required cells and of other features.
    bool Free(int x, int y) const {
        return x >= hall_.x0 + 2 && x <= hall_.x1 - 2 && y >= hall_.y0 + 2 && y <= hall_.y1 - 2 && !near_[Index(x, y)];
    }

    bool FreeRect(int x, int y, int w, int h) const {
        for (int yy = y; yy < y + h; ++yy)
            for (int xx = x; xx < x + w; ++xx)
                if (!Free(xx, yy)) return false;
        return true;
    }

    // Scans from the hall's centre outward for a free w x h rectangle; false when none fits.
    bool FindRect(int w, int h, int* outX, int* outY) const {
        const int cx = (hall_.x0 + hall_.x1) / 2 - w / 2, cy = (hall_.y0 + hall_.y1) / 2 - h / 2;
        for (int r = 0; r < kFloorSize; ++r) {
            for (int dy = -r; dy <= r; ++dy) {
                for (int dx = -r; dx <= r; ++dx) {
                    if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                    if (FreeRect(cx + dx, cy + dy, w, h)) {
                        *outX = cx + dx;
                        *outY = cy + dy;
                        return true;
                    }
                }
            }
        }
        return false;
    }

    // A raft on the west shore of a pond four cells wide and two deep, land east of it: walking round the pond
    // reaches the same far shore.
    void PlacePond(int raft, int water) {
        int x = 0, y = 0;
        if (!FindRect(6, 2, &x, &y)) return;
        for (int yy = y; yy < y + 2; ++yy) {
            for (int xx = x + 1; xx <= x + 4; ++xx) {
                layers_.g[Index(xx, yy)] = water;
                layers_.b[Index(xx, yy)] = water == 0 ? kPondGround : -1;
            }
        }
        layers_.g[Index(x, y)] = raft;
        for (int yy = y; yy < y + 2; ++yy)
            for (int xx = x; xx < x + 6; ++xx)
                Reserve(xx, yy, 2);
    }

    // Three ice cells running east into a wall.
    void PlaceIceRun(int ice) {
        int x = 0, y = 0;
        if (!FindRectAway(4, 1, &x, &y)) return;
        for (int xx = x; xx < x + 3; ++xx)
            layers_.g[Index(xx, y)] = ice;
        layers_.g[Index(x + 3, y)] = kPillarWall;
        for (int xx = x; xx < x + 4; ++xx)
            Reserve(xx, y, 2);
    }

    // Like FindRect, but from the hall's corner: the ice stays out of the way.
    bool FindRectAway(int w, int h, int* outX, int* outY) const {
        for (int y = hall_.y1 - h; y >= hall_.y0; --y) {
            for (int x = hall_.x0; x + w <= hall_.x1; ++x) {
                if (FreeRect(x, y, w, h)) {
                    *outX = x;
                    *outY = y;
                    return true;
                }
            }
        }
        return false;
    }

    // A wall row across the whole hall; nothing else is placed within two cells of it.
    void PlaceDivider(int y) {
        for (int x = hall_.x0; x <= hall_.x1; ++x) {
            const int i = Index(x, y);
            layers_.g[i] = kRingWall;
            layers_.b[i] = -1;
            layers_.h[i] = 0;
            Reserve(x, y, 2);
        }
    }

    void LightOpening(int divider) {
        for (int y = divider + 1; y <= hall_.y1; ++y)
            for (int x = hall_.x0; x <= hall_.x1; ++x) {
                const int i = Index(x, y);
                if (layers_.g[i] == kFloorTile) layers_.g[i] = kOpeningFloor;
                if (layers_.b[i] == kGround) layers_.b[i] = kOpeningGround;
            }
    }

    void PlaceSegment() {
        for (int attempt = 0; attempt < 40; ++attempt) {
            const bool across = rng_.Next(0, 1) == 0;
            const int len = rng_.Next(3, 5);
            const int x = rng_.Next(hall_.x0, hall_.x1), y = rng_.Next(hall_.y0, hall_.y1);
            const int w = across ? len : 1, h = across ? 1 : len;
            if (!FreeRect(x, y, w, h)) continue;
            for (int yy = y; yy < y + h; ++yy) {
                for (int xx = x; xx < x + w; ++xx) {
                    layers_.g[Index(xx, yy)] = kPillarWall;
                    layers_.h[Index(xx, yy)] = 0;
                    Reserve(xx, yy, 2);
                }
            }
            return;
        }
    }

    void PlacePillar(bool decorated) {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const int x = rng_.Next(hall_.x0, hall_.x1), y = rng_.Next(hall_.y0, hall_.y1);
            if (!Free(x, y)) continue;
            layers_.g[Index(x, y)] = kPillarWall;
            layers_.h[Index(x, y)] = 0;
            if (decorated) layers_.m[Index(x, y)] = kDecor;
            Reserve(x, y, 2);
            return;
        }
    }

    int dungeon_;
    int floor_;
    Lcg rng_;
    std::vector<Cell> required_;
    std::vector<bool> near_;
    Hall hall_{};
    FloorLayers layers_;
};

// ---------------------------------------------------------------------------------------------------------------
// Tile pictures.

enum class Look { Floor, Lit, Wall, Decor, Water, Raft, Ice, Hole };

Look LookOf(int dungeon, int file) {
    const tiles::DungeonTiles& t = tiles::kDungeonTiles[dungeon - 1];
    if (file == kRingWall || file == kPillarWall || (dungeon == tiles::kRenumberedDungeon && file == 23))
        return Look::Wall;
    if (file == kDecor || (dungeon == tiles::kRenumberedDungeon && file == 12)) return Look::Decor;
    if (dungeon == kPrologueFloor.dungeon && (file == kOpeningFloor || file == kOpeningGround)) return Look::Lit;
    if (dungeon == kSlideDungeon && file == kHole) return Look::Hole;
    if (t.raft && file == t.raft) return Look::Raft;
    if (t.raft && (file == t.water || (t.water == 0 && file == kPondGround))) return Look::Water;
    if (t.ice && file == t.ice) return Look::Ice;
    return Look::Floor;
}

Rgba Hue(int dungeon, double saturation, double value) {
    return FromHsv(dungeon * 36.0 + 20.0, saturation, value);
}

constexpr int kTileW = 160, kTileH = 80, kWallH = 200;

void Diamond(Image& img, int top, Rgba edge, Rgba fill) {
    const double w = kTileW, h = kTileH;
    img.Polygon({{w / 2, top + 0.0}, {w, top + h / 2}, {w / 2, top + h}, {0, top + h / 2}}, edge);
    img.Polygon({{w / 2, top + 4.0}, {w - 8, top + h / 2}, {w / 2, top + h - 4}, {8, top + h / 2}}, fill);
}

Image TilePicture(int dungeon, Look look) {
    Image img(kTileW, look == Look::Wall ? kWallH : look == Look::Decor ? 120 : kTileH);
    const Rgba edge = Hue(dungeon, 0.5, 0.3);
    switch (look) {
    case Look::Floor:
        Diamond(img, 0, edge, Hue(dungeon, 0.35, 0.6));
        break;
    case Look::Lit:
        Diamond(img, 0, Hue(dungeon, 0.3, 0.55), Hue(dungeon, 0.08, 1.0));
        break;
    case Look::Water:
        Diamond(img, 0, FromHsv(210, 0.7, 0.35), FromHsv(205, 0.6, 0.7, 230));
        for (int k = 0; k < 3; ++k)
            img.FillRect(50 + k * 12, 30 + k * 8, 40, 2, WithAlpha(kWhite, 120));
        break;
    case Look::Ice:
        Diamond(img, 0, FromHsv(190, 0.3, 0.6), FromHsv(185, 0.15, 0.95));
        img.Hatch(40, 20, 80, 40, 14, 2, WithAlpha(kWhite, 160));
        break;
    case Look::Raft:
        Diamond(img, 0, FromHsv(210, 0.7, 0.35), FromHsv(205, 0.6, 0.7, 230));
        for (int k = 0; k < 4; ++k)
            img.FillRect(44, 22 + k * 10, 72, 7, FromHsv(30, 0.6, 0.55));
        break;
    case Look::Hole:
        Diamond(img, 0, edge, Hue(dungeon, 0.5, 0.08));
        break;
    case Look::Wall: {
        const double w = kTileW, h = kTileH, H = kWallH;
        img.Polygon({{0, h / 2}, {w / 2, h}, {w / 2, H}, {0, H - h / 2}}, Hue(dungeon, 0.45, 0.35));
        img.Polygon({{w / 2, h}, {w, h / 2}, {w, H - h / 2}, {w / 2, H}}, Hue(dungeon, 0.45, 0.25));
        Diamond(img, 0, edge, Hue(dungeon, 0.3, 0.75));
        break;
    }
    case Look::Decor:
        img.Polygon({{80, 10}, {100, 70}, {80, 110}, {60, 70}}, Hue(dungeon + 5, 0.6, 0.9));
        img.Glow(80, 70, 50, WithAlpha(Hue(dungeon + 5, 0.4, 1.0), 120));
        break;
    }
    return img;
}

Image DungeonIcon(int dungeon) {
    Image img(240, 240);
    img.Disc(120, 120, 110, Hue(dungeon, 0.6, 0.45));
    img.Ring(120, 120, 110, 100, Hue(dungeon, 0.3, 0.9));
    // The dungeon's own mark: as many points on its star as the dungeon's number (at least three).
    const int points = std::max(3, dungeon + 2);
    std::vector<Point> inner;
    for (int k = 0; k < points; ++k) {
        const double a = -std::numbers::pi / 2 + (k + 0.5) * 2 * std::numbers::pi / points;
        inner.push_back({120 + 30 * std::cos(a), 120 + 30 * std::sin(a)});
    }
    img.Polygon(inner, kWhite);
    for (int k = 0; k < points; ++k) {
        const double a = -std::numbers::pi / 2 + k * 2 * std::numbers::pi / points;
        img.Triangle(inner[(k + points - 1) % points], {120 + 80 * std::cos(a), 120 + 80 * std::sin(a)}, inner[k],
                     kWhite);
    }
    return img;
}

void WriteTilePictures(Output& out, int dungeon) {
    std::map<Look, std::vector<uint8_t>> shared;
    char path[64];
    for (int file = 1; file <= kLastTile; ++file) {
        if (dungeon <= kLastEffectFreeDungeon && file >= kFirstEffectTile) break;
        if (file == kLastTile)
            std::snprintf(path, sizeof path, "Content/img1/Dungeon/D%02d/Grid100.png", dungeon);
        else
            std::snprintf(path, sizeof path, "Content/img1/Dungeon/D%02d/Grid%02d.png", dungeon, file);
        const Look look = LookOf(dungeon, file);
        auto it = shared.find(look);
        if (it == shared.end()) it = shared.emplace(look, EncodePng(TilePicture(dungeon, look))).first;
        out.Write(path, it->second);
    }
    std::snprintf(path, sizeof path, "Content/img1/Dungeon/D%02d/DungeonIcon.png", dungeon);
    out.WritePng(path, DungeonIcon(dungeon));
}

} // namespace dungeon_floors

std::span<const KitFloor> KitFloors() {
    return dungeon_floors::kFloors;
}

std::vector<Cell> RequiredCells(int dungeon, int floor) {
    std::vector<Cell> cells;
    const auto add = [&cells](int x, int y) {
        if (std::find(cells.begin(), cells.end(), Cell{x, y}) == cells.end()) cells.push_back({x, y});
    };
    for (const markers::FloorMarkerEntry& e : markers::FloorMarkerList(dungeon, floor)) {
        add(e.x, e.y);
        if (e.number == markers::MARKER_WARP || e.number == markers::MARKER_HIDDEN_WARP)
            add(e.param / 1000, e.param % 1000);
    }
    for (const markers::FloorMarkerEntry& e : markers::ExtraMarkerList(dungeon, floor))
        add(e.x, e.y);
    for (const gate::EntryPosition& p : gate::kEntryPositions)
        if (p.dungeon == dungeon && p.floor == floor) add(p.x, p.y);
    // The new game's first position.
    if (dungeon == 1 && floor == 1) add(57, 123);
    for (const markers::FloorMarkerEntry& e : markers::FloorMarkerList(dungeon, floor - 1)) {
        if (e.number != markers::MARKER_STAIRS_DOWN) continue;
        const markers::StairsDestination s = markers::DecodeStairs(e.param);
        add(s.x, s.y);
    }
    for (const markers::FloorMarkerEntry& e : markers::FloorMarkerList(dungeon, floor + 1)) {
        if (e.number != markers::MARKER_STAIRS_UP) continue;
        const markers::StairsDestination s = markers::DecodeStairs(e.param);
        add(s.x, s.y);
    }
    return cells;
}

Cell PassageLanding(int dungeon, int floor, const markers::FloorMarkerEntry& passage) {
    for (const markers::FloorMarkerEntry& e : markers::FloorMarkerList(dungeon, floor)) {
        if (e.number != markers::MARKER_PUSH || e.guardFlag != passage.param) continue;
        const int dx = std::abs(e.x - passage.x), dy = std::abs(e.y - passage.y);
        if ((dx == 2 && dy == 0) || (dx == 0 && dy == 2)) return {e.x, e.y};
    }
    return {-1, -1};
}

FloorLayers LayOutFloor(int dungeon, int floor) {
    return dungeon_floors::Planner(dungeon, floor).Build();
}

std::vector<uint8_t> EncodeLayer(const std::vector<int>& layer) {
    std::vector<uint8_t> bytes;
    bytes.reserve(layer.size() * 4);
    char number[16];
    for (int y = 0; y < kFloorSize; ++y) {
        for (int x = 0; x < kFloorSize; ++x) {
            const int n = std::snprintf(number, sizeof number, x == 0 ? "%d" : ",%d",
                                        layer[static_cast<size_t>(dungeon_floors::Index(x, y))]);
            bytes.insert(bytes.end(), number, number + n);
        }
        bytes.push_back('\r');
        bytes.push_back('\n');
    }
    return bytes;
}

void WriteDungeonFloorContent(Output& out) {
    char path[64];
    for (const KitFloor& f : dungeon_floors::kFloors) {
        const FloorLayers layers = LayOutFloor(f.dungeon, f.floor);
        const std::pair<const char*, const std::vector<int>*> files[] = {
            {"B", &layers.b}, {"G", &layers.g}, {"M", &layers.m}, {"H", &layers.h}};
        for (const auto& [suffix, layer] : files) {
            std::snprintf(path, sizeof path, "Content/data1/Dungeon/%02d%02d_%s.txt", f.dungeon, f.floor, suffix);
            out.Write(path, EncodeLayer(*layer));
        }
    }
    for (int d = 1; d <= dungeon_floors::kDungeons; ++d)
        dungeon_floors::WriteTilePictures(out, d);
}

} // namespace kit
