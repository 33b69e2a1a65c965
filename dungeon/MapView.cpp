// The isometric map view, the party sprite and the place line.
#include "dungeon/CDungeon.h"

#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/DrawHelpers.h"
#include "system/SafeMath.h"
#include "system/TextBuffer.h"

#include <climits>
#include <cmath>

namespace dungeon_map_view {

// The party's cell and the sprite's feet on the screen.
constexpr int kPartyCellX = 960;
constexpr int kPartyCellY = 460;
constexpr int kSpriteX = 960;
constexpr int kSpriteY = 398;
// Cells of the window on either side of the party.
constexpr int kReach = 15;
// The party's own column or row plus 15 on either side, 31 in all.
constexpr int kWindow = 2 * kReach + 1;
// One cell toward greater x lies 80 right and 40 down on the screen, one cell toward greater y 80
// left and 40 down.
constexpr int kCellHalfWidth = 80;
constexpr int kCellHalfHeight = 40;

constexpr int kGroundFadeMax = 10;
constexpr int kTileFadeMax = 20;
constexpr int kGroundFadeStep = 30;
constexpr int kTileFadeStep = 15;

// The dark stretch at the bottom of the first floor of the first dungeon.
constexpr int kDarkDungeon = 1;
constexpr int kDarkFloor = 1;
constexpr int kDarkRow = 120;
constexpr int kDarkBright = 50;
// Floors without a ground layer.
constexpr int kGroundlessDungeon = 1;
constexpr int kGroundlessFloor = 3;

constexpr int kFlagCompanionGone = 1027;
constexpr int kFlagFirstDungeonNamed = 132;
constexpr int kFlagArmed = 1;

// The same line that 4 * dungeon + 10 gives for dungeon 0.
constexpr int kLineHiddenFirstDungeon = 10;
constexpr int kLineFloorWord = 100;
constexpr int kLineFloorUnit = 101;

constexpr double kDegree = 0.01745329;

// The result is never negative for a positive m, so phases and sheet indices stay in range for a
// negative counter too: -1 with m = 60 gives 59.
inline int PositiveMod(int c, int m) {
    const int r = c % m;
    return r < 0 ? r + m : r;
}

// An automap value packs two numbers: 120 is knowledge 1 in the hundreds and fade 20 in the last
// two digits.
inline int Knowledge(int cell) {
    return cell / 100;
}
inline int FadeOf(int cell) {
    return cell % 100;
}
// Raises the fade counter kept in the last two digits of an automap value, up to `cap`.
inline int RaiseFade(int& cell, int cap) {
    // The cap bounds the raising, not the result: a counter that another pass has taken to 20
    // comes back as 20 for a cap of 10. Caps must stay below 100, or the increment would carry
    // into the hundreds and change the cell's knowledge.
    if (FadeOf(cell) < cap) ++cell;
    return FadeOf(cell);
}

// A layer value that names a tile of the table; anything else leaves the cell empty in that layer.
inline bool IsTile(int tile) {
    // Guards the indexing of tileImages and tileOffsets, which drawTile does without a check.
    return tile >= 0 && tile < TILE_ID_COUNT;
}

// The step offset: the map slides against the step while the sprite stays put.
inline void StepOffset(int facing, int stepFrame, int* ox, int* oy) {
    *ox = *oy = 0;
    if (stepFrame < 0 || facing < 0) return;
    // Twelve frames cover one whole cell, 80 by 40 pixels. Fractions are cut, so frame 5 gives 33
    // and 16.
    const int kx = static_cast<int>(stepFrame * 6.666666666666667);
    const int ky = static_cast<int>(stepFrame * 3.3333333333333335);
    // The shift is the reverse of the way to the target cell: up leads to y - 1, which lies 80
    // right and 40 above, so the map moves left and down.
    switch (facing) {
    case FACING_UP:
        *ox = -kx;
        *oy = ky;
        break;
    case FACING_RIGHT:
        *ox = -kx;
        *oy = -ky;
        break;
    case FACING_DOWN:
        *ox = kx;
        *oy = -ky;
        break;
    case FACING_LEFT:
        *ox = kx;
        *oy = ky;
        break;
    default:
        break;
    }
}

// The bob of the highlights over an 80-frame cycle: the point `lift` pixels above the cell rising by `rise` and back.
inline int BobY(int sy, int lift, int rise, int p) {
    if (p < 40) return sy - lift - CGameSystem::Tween(rise, 40, TWEEN_EASE_OUT, 2.0, p);
    return sy - lift - rise + CGameSystem::Tween(rise, 40, TWEEN_EASE_IN, 2.0, p - 40);
}

// The armed markers inside the window, chained per cell in ascending slot order.
struct MarkerIndex {
    // First slot of a cell's chain, -1 for none. The row stride stays kWindow even where the map
    // edge clips the window.
    int head[kWindow * kWindow];
    // Written just for the slots that Build chains, so an entry has a meaning only when reached
    // through head.
    int next[CEventManager::MARKER_COUNT];

    void Build(const CEventManager* events, int x0, int y0, int x1, int y1) {
        for (int& h : head)
            h = -1;
        // With no manager every chain stays empty, so the draw loop does not get to dereference
        // it.
        if (!events) return;
        // Pushed from the last slot down, so each chain comes out ascending.
        for (int slot = CEventManager::MARKER_COUNT - 1; slot >= 0; --slot) {
            const CEvent* e = events->markers[slot].get();
            // The window test also bounds the index into head below.
            if (!e || e->x < x0 || e->x > x1 || e->y < y0 || e->y > y1) continue;
            if (e->number < 0 || e->number >= CEventManager::FLAG_COUNT) continue;
            if (events->flags[e->number] != kFlagArmed) continue;
            // Pushing at the front: slot 7 and then slot 3 of one cell leave head = 3, next[3] = 7
            // and next[7] = -1.
            int& h = head[(e->y - y0) * kWindow + (e->x - x0)];
            next[slot] = h;
            h = slot;
        }
    }
};

} // namespace dungeon_map_view

// The ground gets a pass of its own, so no cell's ground can cover a neighbour's main tile. The
// second pass stacks main tile, overlay, highlights, markers and party cell by cell. Drawing also
// changes state: it raises the fade counters in automap and advances spriteCounter, so a second
// call in one frame would speed up both.
void CDungeon::DrawMapView(int facing_, int stepFrame) {
    using namespace dungeon_map_view;
    if (!system) return;
    CGameSystem& s = *system;
    const int X = x, Y = y;
    // The window is clipped to cells 0 to 149: a party at x = 5 sees columns 0 to 20.
    const int x0 = X - kReach < 0 ? 0 : X - kReach, x1 = X + kReach > 149 ? 149 : X + kReach;
    const int y0 = Y - kReach < 0 ? 0 : Y - kReach, y1 = Y + kReach > 149 ? 149 : Y + kReach;
    int ox = 0, oy = 0;
    StepOffset(facing_, stepFrame, &ox, &oy);
    const auto cellX = [&](int cx, int cy) { return kPartyCellX + kCellHalfWidth * ((cx - X) - (cy - Y)) + ox; };
    const auto cellY = [&](int cx, int cy) { return kPartyCellY + kCellHalfHeight * ((cx - X) + (cy - Y)) + oy; };

    // Judged by the party's row, not the tile's, so all tiles of the view dim together when the
    // party reaches row 120.
    const bool dark = dungeonNo == kDarkDungeon && floorNo == kDarkFloor && Y >= kDarkRow;
    // What the view draws, at the screen position it lands on (shaken), for the overlays drawn over it alone.
    const auto drawShaken = [&](int px, int py, double scale, int image) {
        NoteImageAround(AddSaturate(px, s.shakeX), AddSaturate(py, s.shakeY), scale, image);
        s.DrawRotatedImage(px, py, scale, 0.0, image, 1, 0, 1);
    };
    const auto drawTile = [&](int tile, int sx, int sy) {
        if (dark) plat::SetDrawBright(kDarkBright, kDarkBright, kDarkBright);
        drawShaken(sx + tileOffsets[tile][0], sy + tileOffsets[tile][1], 1.0, tileImages[tile]);
        plat::SetDrawBright(255, 255, 255);
    };

    if (dungeonNo != kGroundlessDungeon && floorNo != kGroundlessFloor) {
        for (int cy = y0; cy <= y1; ++cy) {
            for (int cx = x0; cx <= x1; ++cx) {
                const int tile = layerB[cx][cy];
                // A reference, because RaiseFade writes the counter back into the automap.
                int& cell = automap[cx][cy];
                if (!IsTile(tile) || cell < AUTOMAP_SEEN) continue;
                const int fade = RaiseFade(cell, kGroundFadeMax);
                plat::SetDrawBlendMode(plat::kBlendAlpha, kGroundFadeStep * fade);
                drawTile(tile, cellX(cx, cy), cellY(cx, cy));
            }
        }
    }

    const int r = themeColor[0], g = themeColor[1], b = themeColor[2];
    const int p = s.AnimPhase(80);
    // The grid over a mapped walkable cell: a pulsing outline, a white one and a shade in the theme, at the blend
    // amounts of the pass.
    const auto drawGrid = [&](int sx, int sy, int pulse, int white, int shade) {
        const int b4 = BobY(sy, 8, 4, p);
        plat::SetDrawBlendMode(plat::kBlendAdd, pulse);
        drawShaken(sx, b4, 0.9, gridImage);
        plat::SetDrawBright(255, 255, 255);
        plat::SetDrawBlendMode(plat::kBlendAlpha, white);
        drawShaken(sx, b4, 0.94, gridImage);
        plat::SetDrawBright(r / 2, g / 2, b / 2);
        plat::SetDrawBlendMode(plat::kBlendAlpha, shade);
        // With the same rise and phase but a lift of 12 instead of 8, the shade stays 4 pixels
        // above the outlines.
        drawShaken(sx, BobY(sy, 12, 4, p), 0.98, gridImage2);
        plat::SetDrawBright(255, 255, 255);
    };
    // -1 stands for every other state and keeps DrawPartySprite from walking on a held button.
    const int motion = state == DUNGEON_IDLE ? 0 : state == DUNGEON_STEPPING ? 1 : -1;
    MarkerIndex markerIndex;
    markerIndex.Build(eventManager, x0, y0, x1, y1);

    uidraw::ResetDrawState();
    // A cell comes after its neighbours at cx - 1 and cy - 1, the two just above it on the screen,
    // so nearer tiles overlap farther ones.
    for (int cy = y0; cy <= y1; ++cy) {
        for (int cx = x0; cx <= x1; ++cx) {
            const int sx = cellX(cx, cy), sy = cellY(cx, cy);
            int& cell = automap[cx][cy];
            const int main = layerG[cx][cy];
            const bool hasMain = IsTile(main);
            const bool walkable = hasMain && IsWalkableTile(main) == 1;
            const bool mapped = cell >= AUTOMAP_MAPPED;

            // Unwalkable tiles show once seen; walkable ones wait until the cell is mapped.
            if (hasMain && ((mapped && walkable) || (cell >= AUTOMAP_SEEN && !walkable))) {
                const int fade = RaiseFade(cell, kTileFadeMax);
                plat::SetDrawBlendMode(plat::kBlendAlpha, kTileFadeStep * fade);
                drawTile(main, sx, sy);
            }
            const int over = layerM[cx][cy];
            if (IsTile(over) && cell >= AUTOMAP_SEEN) {
                // The counter is shared by the layers, so a cell with several of them fades in by
                // more than one step per call.
                const int fade = RaiseFade(cell, kTileFadeMax);
                // At knowledge 1 the overlay is drawn with amount 0 while its counter still rises.
                plat::SetDrawBlendMode(plat::kBlendAlpha, Knowledge(cell) == 1 ? 0 : kTileFadeStep * fade);
                drawTile(over, sx, sy);
            }
            if (gridOverlay >= 1 && hasMain && mapped && walkable)
                drawGrid(sx, sy, p < 40 ? 50 + 2 * p : 210 - 2 * p, 170, 255);
            // Marks the edge of the explored area in the inverse of the theme colour. The counter
            // is read without raising it: fade 5 gives amounts 75 and 120.
            if (hasMain && mapped && HasUnmappedWalkableNeighbour(cx, cy) == 1) {
                const int fade = FadeOf(cell);
                const int b6 = BobY(sy, 8, 6, p);
                plat::SetDrawBright(255 - r, 255 - g, 255 - b);
                plat::SetDrawBlendMode(plat::kBlendAlpha, CGameSystem::Min(kTileFadeStep * fade, 150));
                drawShaken(sx, b6, 0.9, gridImage);
                plat::SetDrawBlendMode(plat::kBlendAdd, CGameSystem::Min(24 * fade, 255));
                drawShaken(sx, b6, 0.9, gridImage);
                plat::SetDrawBright(255, 255, 255);
            }
            plat::SetDrawBright(255, 255, 255);
            for (int slot = markerIndex.head[(cy - y0) * kWindow + (cx - x0)]; slot >= 0;
                 slot = markerIndex.next[slot]) {
                // Build chained only slots that hold an event, so the pointer is not null here.
                const CEvent& e = *eventManager->markers[slot];
                DrawMapSymbol(e.symbol, sx, sy, e.param, 1.0);
            }
            // Drawn in the turn of its own cell, so that tiles of later cells can cover the party.
            if (cx == X && cy == Y) {
                plat::SetDrawBlendMode(plat::kBlendNone, 255);
                DrawPartySprite(kSpriteX, kSpriteY, facing_, motion, 0);
                // DrawPartySprite reads this counter but does not move it; wrapping to 0 avoids
                // signed overflow.
                spriteCounter = spriteCounter == INT_MAX ? 0 : spriteCounter + 1;
            }
        }
    }

    // A second, fainter grid over the finished map, so it also shows where tiles, markers or the
    // party cover the first one.
    if (gridOverlay >= 1) {
        uidraw::ResetDrawState();
        for (int cy = y0; cy <= y1; ++cy) {
            for (int cx = x0; cx <= x1; ++cx) {
                const int main = layerG[cx][cy];
                if (!IsTile(main) || automap[cx][cy] < AUTOMAP_MAPPED || IsWalkableTile(main) != 1) continue;
                drawGrid(cellX(cx, cy), cellY(cx, cy), p < 40 ? p + 10 : 80 - p, 70, 100);
            }
        }
        plat::SetDrawBlendMode(plat::kBlendNone, 255);
    }

    DrawAmbientEffects(dungeonNo);
}

void CDungeon::DrawPartySprite(int x_, int y_, int facing_, int motion, int withShadow) {
    using namespace dungeon_map_view;
    if (!system) return;
    CGameSystem& s = *system;
    const int c = spriteCounter;
    const auto drawShaken = [&](int px, int py, double scale, double angle, int image, int turn) {
        NoteImageAround(AddSaturate(px, s.shakeX), AddSaturate(py, s.shakeY), scale, image);
        s.DrawRotatedImage(px, py, scale, angle, image, 1, turn, 1);
    };

    // While a crossing lasts, the image goes to a fixed screen position, whatever x_ and y_ are.
    if (raftSteps > 0) {
        if (dungeonNo == 6) drawShaken(960, 480, 1.0, 0.0, tileImages[26], 0);
        if (dungeonNo == 8) drawShaken(960, 516, 1.0, 0.0, tileImages[42], 0);
    }

    // Without an event manager the companion counts as present.
    const bool companion = !eventManager || eventManager->flags[kFlagCompanionGone] < 2;
    const int orbit = PositiveMod(c, 60);
    const auto drawCompanion = [&] {
        // 60 counts of 6 degrees make one turn. The path is an ellipse reaching 80 pixels sideways
        // and 26 up or down.
        const double a = orbit * 6 * kDegree;
        drawShaken(x_ + static_cast<int>(80 * std::cos(a)), y_ + static_cast<int>(80 * std::sin(a) / 3), 1.0, 0.0,
                   companionImage[0], 0);
    };
    // In the second half of the turn the sine is negative and the companion is higher on the
    // screen, so it is drawn before the party and passes behind it.
    if (companion && orbit >= 30) drawCompanion();

    if (withShadow != 0) drawShaken(x_ + 20, y_ + 48, 1.0, 0.0, shadowImage, 0);

    const bool walking = motion == 1 || (IsDirectionHeld(facing_) >= 1 && motion != -1);
    // These defaults serve left and any unknown facing; up uses the same rows unmirrored.
    int walkRow = 3, standRow = 1;
    bool mirrored = true;
    if (facing_ == FACING_UP) {
        mirrored = false;
    } else if (facing_ == FACING_RIGHT || facing_ == FACING_DOWN) {
        walkRow = 2;
        standRow = 0;
        mirrored = facing_ == FACING_RIGHT;
    }
    // The sheet has 8 cells to a row; walking uses 5 of them and standing all 8, 8 counts each.
    // Walking up at count 17 gives 3 * 8 + 2 = 26.
    const int cell = walking ? walkRow * 8 + PositiveMod(c, 40) / 8 : standRow * 8 + PositiveMod(c, 64) / 8;
    drawShaken(x_, y_, 1.0, 0.0, partySprite[cell], mirrored ? 1 : 0);

    if (companion && orbit < 30) drawCompanion();
}

void CDungeon::DrawPlaceLine(int x_, int y_, int dungeon, int floor, int red, int green, int blue, int font) {
    using namespace dungeon_map_view;
    const bool hidden = dungeon == 1 && (!eventManager || eventManager->flags[kFlagFirstDungeonNamed] < 2);
    // Lines past the table read as empty; a dungeon far out of range does too.
    const int nameLine = hidden ? kLineHiddenFirstDungeon : dungeon >= 0 && dungeon <= 10000 ? 4 * dungeon + 10 : -1;
    TextBuffer<512> line;
    line.Append(uidraw::Line(text, nameLine))
        .Append(u"  ")
        .Append(uidraw::Line(text, kLineFloorWord))
        .Append(u" ")
        .Append(uidraw::Line(text, kLineFloorUnit))
        .Append(u"  ")
        .AppendInt(floor);
    plat::DrawString(x_, y_, line.View(), plat::GetColour(red, green, blue), font);
}
