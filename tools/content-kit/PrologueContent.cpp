// What the prologue (event 01025) and the first floor's battle scenes (01026, 01028) read: their dialogue files with
// a speaker for every line they show, the party's sprite sheet of the prologue (CharaDot01.png, 8 x 4 cells of
// 108 x 144) and the portraits of their speakers without a picture of their own.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Pictogram.h"
#include "tools/content-kit/SceneLines.h"
#include "tools/content-kit/TextTable.h"

#include <string>

namespace kit {
namespace prologue_content {

constexpr int kCellW = 108, kCellH = 144;
constexpr int kSheetCols = 8, kSheetRows = 4;

// Lines first..last spoken by `keyword` (a name of the keyword table, a speaker number, or 0 for narration).
using Lines = SceneLines;

constexpr Lines kPrologue[] = {
    {1, 3, "Tjadrine", "Where am I? The stone is cold.", "ここはどこ？石が冷たい。"},
    {4, 4, "202", "A voice answers from the dark.", "闇の中から声が答える。"},
    {5, 7, "jadrine", "Something moves between the pillars.", "柱の間で何かが動く。"},
    {8, 11, "monster1", "The shadow turns toward the light.", "影が光の方へ向き直る。"},
    {12, 14, "0", "(a line the scene skips)", "（使われない行）"},
    {15, 17, "Tjadrine", "It is not over yet.", "まだ終わっていない。"},
};

constexpr Lines kFirstBattle[] = {
    {1, 1, "Tjadrine", "Footsteps, somewhere ahead.", "どこか先で足音がする。"},
    {2, 3, "monster1", "Two shadows block the corridor.", "二つの影が通路を塞ぐ。"},
    {4, 4, "Tjadrine", "Then I go through them.", "なら、押し通る。"},
    {5, 6, "0", "(a line the scene skips)", "（使われない行）"},
    {7, 9, "Tjadrine", "The way is open again.", "道がまた開いた。"},
};

constexpr Lines kAloneBattle[] = {
    {1, 2, "tavel", "Alone on the first floor. Something stirs.", "一層目に一人。何かが蠢く。"},
    {3, 5, "0", "(a line the scene skips)", "（使われない行）"},
    {6, 6, "tavel", "That was close. On, then.", "危なかった。先へ進もう。"},
};

// A cloaked figure in violet per cell, with pips so that every cell is told apart and an arrow for its facing.
Image PrologueSheet() {
    Image sheet(kCellW * kSheetCols, kCellH * kSheetRows);
    for (int row = 0; row < kSheetRows; ++row)
        for (int col = 0; col < kSheetCols; ++col) {
            const int left = col * kCellW, top = row * kCellH;
            const double cx = left + kCellW / 2.0;
            const bool front = row % 2 == 0;
            const double sway = row >= 2 ? (col % 4 - 1.5) * 5.0 : 0.0;
            sheet.Polygon({{cx - 24, top + 56.0},
                           {cx + 24, top + 56.0},
                           {cx + 30 + sway, top + 136.0},
                           {cx - 30 + sway, top + 136.0}},
                          front ? FromHsv(275, 0.6, 0.7) : FromHsv(275, 0.6, 0.5));
            sheet.Disc(cx, top + 40, 19, front ? Rgba{240, 210, 190, 255} : Rgba{60, 30, 80, 255});
            // The facing, as on the party's own sheet: toward the lower left in front, the upper right from behind.
            const double ax = front ? cx - 40 : cx + 34, ay = front ? top + 122.0 : top + 24.0, d = front ? 18 : -18;
            sheet.Triangle({ax, ay}, {ax + d, ay}, {ax, ay - d}, Rgba{255, 220, 60, 255});
            DrawPips(sheet, col + 1, cx, top + 8, 11, 4, FromHsv(row * 90.0, 0.6, 1.0));
        }
    return sheet;
}

Image Stand(double hue) {
    Image img(300, 720);
    const Rgba body = FromHsv(hue, 0.4, 0.7);
    img.Polygon({{40, 170}, {260, 170}, {200, 720}, {100, 720}}, body);
    img.Disc(150, 90, 60, Lerp(body, kWhite, 0.4));
    return img;
}

Image Rect(double hue) {
    Image img(100, 480, FromHsv(hue, 0.4, 0.4));
    img.Disc(50, 110, 38, FromHsv(hue, 0.2, 0.9));
    img.Frame(0, 0, 100, 480, 2, kWhite);
    return img;
}

} // namespace prologue_content

void WritePrologueContent(Output& out) {
    using namespace prologue_content;
    for (Lang lang : kLangs) {
        const std::string folder = std::string("Content/txt1/") + LangFolder(lang) + "/Event/";
        out.Write(folder + "01025.tsv", SceneDialogue("01025", kPrologue, lang).Encode());
        out.Write(folder + "01026.tsv", SceneDialogue("01026", kFirstBattle, lang).Encode());
        out.Write(folder + "01028.tsv", SceneDialogue("01028", kAloneBattle, lang).Encode());
    }
    out.WritePng("Content/img1/Dungeon/CharaDot01.png", PrologueSheet());
    // The shadow the heroine meets; she herself speaks as a playable character and shows that character's pictures.
    out.WritePng("Content/img1/Chara/StandL_227.png", Stand(20));
    out.WritePng("Content/img1/Chara/RectL_227.png", Rect(20));
}

} // namespace kit
