/*
 * Lays out the dungeon's map pictures by number so that they can be compared on one screen. Load
 * only builds a world; Draw repaints everything on each call, from the background and floor
 * through the symbols and scene particles to the icon strip and caption. The two number tables
 * drive the loops, and each position follows from the index in its table. The frame argument
 * appears only in the caption and does not steer the pictures.
 */
#include "tools/gallery/DungeonGallery.h"

#include "app/World.h"
#include "dungeon/CDungeon.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "system/TextBuffer.h"
#include "tools/gallery/SampleBattle.h"

#include <cstdint>
#include <iterator>

namespace gallery {
namespace {

// Every number with a map picture, in rows of twelve cells.
constexpr int kSymbols[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                            17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 51, 52, 53, 54,
                            55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70};
// Every number with a map icon.
constexpr int kIcons[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                          23, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70};
// Twelve cells of 160 span 1920 pixels. The 48 symbols fill four rows, with the last centred at y
// = 240 + 3 * 205 = 855, so its cells end at 895, above the icon strip at 1002.
constexpr int kColumns = 12;
constexpr int kCellW = 160;
constexpr int kFirstRowY = 240;
constexpr int kRowPitch = 205;
constexpr int kIconY = 1002;
// With 43 icons the last one is centred at x = 34 + 42 * 44 = 1882. More icons need a smaller
// pitch to stay within the width of the symbol rows.
constexpr int kIconPitch = 44;
constexpr int kIconLeft = 34;
constexpr int kLabelColour = 0xFFFF80;

// The label drawn under a story marker.
constexpr int kStoryParam = 18;

// A floor cell: the diamond with corners 80 pixels left and right and 40 up and down of (x, y), in a checker shade.
void DrawFloorCell(CGameSystem& s, int x, int y, bool dark) {
    const int shade = dark ? 46 : 58;
    plat::SetDrawBlendMode(plat::kBlendNone, 0);
    // The white box takes its colour from the draw brightness: a dark cell becomes (46, 50, 62),
    // slightly blue.
    plat::SetDrawBright(shade, shade + 4, shade + 16);
    s.DrawQuadImage(x, y - 40, x + 80, y, x, y + 40, x - 80, y, s.systemImages[IMG_BOX_WHITE], 0, 0);
    // Brightness stays set until changed, so it goes back to full before the edges and whatever is
    // drawn next.
    plat::SetDrawBright(255, 255, 255);
    const uint32_t edge = plat::GetColour(90, 96, 120);
    plat::DrawLine(x - 80, y, x, y - 40, edge);
    plat::DrawLine(x, y - 40, x + 80, y, edge);
    plat::DrawLine(x + 80, y, x, y + 40, edge);
    plat::DrawLine(x, y + 40, x - 80, y, edge);
}

void DrawNumber(CGameSystem& s, int centreX, int top, int number) {
    TextBuffer<16> text;
    text.AppendInt(number);
    const int font = s.fonts[FONT_EDGE_14];
    // Half the text width is taken off to centre the number; the width must be measured in the
    // same font that draws it.
    plat::DrawString(centreX - plat::GetStringWidth(text.View(), font) / 2, top, text.View(), kLabelColour, font);
}

} // namespace

DungeonGallery::DungeonGallery() = default;
DungeonGallery::~DungeonGallery() = default;

void DungeonGallery::Load() {
    world_ = MakeWorld();
}

void DungeonGallery::Draw(int frame) {
    CGameSystem& s = *world_->system;
    CDungeon& dungeon = *world_->dungeon;
    BeginFrame(s);
    ResetDrawState();
    plat::DrawBox(0, 0, plat::kScreenWidth, plat::kScreenHeight, plat::GetColour(16, 18, 26), true);

    // The floor first, so that tall pictures of one row may overlap the cells of the row above.
    const int count = static_cast<int>(std::size(kSymbols));
    for (int i = 0; i < count; ++i) {
        const int x = kCellW / 2 + kCellW * (i % kColumns), y = kFirstRowY + kRowPitch * (i / kColumns);
        // The row number is added because twelve columns is an even count: with i alone, cells 0
        // and 12 would share a shade and form stripes. Here they give 0 and 13, so the shades
        // alternate downwards too.
        DrawFloorCell(s, x, y, (i + i / kColumns) % 2 == 0);
    }
    for (int i = 0; i < count; ++i) {
        const int x = kCellW / 2 + kCellW * (i % kColumns), y = kFirstRowY + kRowPitch * (i / kColumns);
        // Reset for each symbol, so that draw state left by one picture cannot tint or blend the
        // next.
        ResetDrawState();
        // Only symbol 2 gets the story parameter; the others are drawn with 0.
        dungeon.DrawMapSymbol(kSymbols[i], x, y, kSymbols[i] == 2 ? kStoryParam : 0, 1.0);
        DrawNumber(s, x - 56, y - 8, kSymbols[i]);
    }
    // Drawn once after the whole symbol loop, so particles lie over the pictures and their numbers
    // but under the icon strip.
    s.DrawSceneParticles(50, 50);

    for (int i = 0; i < static_cast<int>(std::size(kIcons)); ++i) {
        const int x = kIconLeft + kIconPitch * i;
        ResetDrawState();
        // The minimap cell goes down first, at the same centre, so that the icon lies on top of
        // it.
        s.DrawRotatedImage(x, kIconY, 1.0, 0.0, dungeon.miniMapGridImage, 1, 0, 1);
        dungeon.DrawMarkerIcon(kIcons[i], x, kIconY, 1.0);
        DrawNumber(s, x, kIconY + 16, kIcons[i]);
    }
    ResetDrawState();

    TextBuffer<200> label;
    label
        .Append(u"map symbols on 160x80 cells (0, 29-50, above 70 and negative draw nothing); map icons on minimap "
                u"cells below; story label param ")
        .AppendInt(kStoryParam)
        .Append(u"; frame ")
        .AppendInt(frame)
        .Append(u", P360 ")
        .AppendInt(s.AnimPhase(360));
    plat::DrawString(8, 4, label.View(), kLabelColour, s.fonts[FONT_EDGE_14]);
}

} // namespace gallery
