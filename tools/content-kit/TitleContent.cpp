// The title's pictures under Content/img1/Title/ (the logo per language, the background and its overlay, the three
// rings, the five pictures of the start sequence and the corner mark) and its lines of Title.tsv: the five menu
// entries (11..15) with their descriptions (21..25), the load list's hint (41) and the two help texts (100, 101).
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Png.h"
#include "tools/content-kit/TextTable.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace kit {
namespace {

constexpr Rgba kMagenta{255, 0, 255, 255};
constexpr double kPi = 3.14159265358979323846;

// The game's name, with a band of diamonds under it.
Image Logo() {
    Image img(720, 260);
    img.Glow(360, 130, 300, WithAlpha(kMagenta, 90), 1.5);
    // Subtracting half the measured width from the picture's middle, 360, keeps the name centred
    // even if its text changes; the scale of 12 must be the same in both calls.
    img.Text(360 - Image::TextWidth("MIREHOLD", 12) / 2, 60, "MIREHOLD", 12, kWhite, WithAlpha(kMagenta, 255));
    for (int k = -3; k <= 3; ++k) {
        const double x = 360 + k * 48;
        // The seven diamonds are centred at x 216 to 504, and their alpha falls from 230 in the
        // middle to 110 at both ends.
        img.Polygon({{x, 182}, {x + 14, 196}, {x, 210}, {x - 14, 196}}, WithAlpha(kWhite, 230 - 40 * std::abs(k)));
    }
    return img;
}

Image Background() {
    Image img(1920, 1080);
    img.GradientV(0, 0, 1920, 1080, Rgba{30, 10, 50, 255}, Rgba{8, 2, 20, 255});
    img.Hatch(0, 0, 1920, 1080, 48, 2, Rgba{90, 40, 140, 60});
    img.Glow(1400, 300, 600, Rgba{180, 80, 255, 70}, 2.0);
    return img;
}

Image Overlay() {
    Image img(1920, 1080);
    // The dots fill the bottom band: 760 + 320 reaches the picture's full height of 1080.
    img.HalfTone(0, 760, 1920, 320, 24, 0.1, 0.9, false, WithAlpha(kWhite, 110));
    // The black fades from alpha 160 at the top edge to nothing at row 120.
    img.GradientV(0, 0, 1920, 120, WithAlpha(kBlack, 160), WithAlpha(kBlack, 0));
    return img;
}

// A ring with `ticks` marks around it, so its turning shows.
Image Ring(int size, double width, int ticks) {
    Image img(size, size);
    // The outer radius stops 2 pixels short of the edge so that the ring isn't cut off.
    const double c = size / 2.0, outer = size / 2.0 - 2;
    img.Ring(c, c, outer, outer - width, WithAlpha(kWhite, 200));
    // With zero ticks the loop body never runs, so the division by ticks is never reached and a
    // plain ring results.
    for (int k = 0; k < ticks; ++k) {
        const double a = 2 * kPi * k / ticks;
        // The marks sit inside the band. For size 256 and width 6 the band spans radii 120 to 126,
        // and the discs, of radius 3.6 around 114, end at 117.6. At size 512 and width 10 they
        // just touch the band's inner edge at 244.
        const double r = outer - width - 6;
        img.Disc(c + std::cos(a) * r, c + std::sin(a) * r, width * 0.6, WithAlpha(kWhite, 230));
    }
    return img;
}

// Four diamonds share the centre (256, 256) and are painted from largest to smallest, with
// half-widths 240, 176, 106 and 66. Each later one covers the middle of the one before, so
// changing the order would hide the inner ones.
Image Emblem() {
    Image img(512, 512);
    img.Polygon({{256, 16}, {496, 256}, {256, 496}, {16, 256}}, WithAlpha(kMagenta, 200));
    img.Polygon({{256, 80}, {432, 256}, {256, 432}, {80, 256}}, Rgba{30, 0, 40, 230});
    img.Polygon({{256, 150}, {362, 256}, {256, 362}, {150, 256}}, WithAlpha(kWhite, 220));
    img.Polygon({{256, 190}, {322, 256}, {256, 322}, {190, 256}}, WithAlpha(kMagenta, 230));
    return img;
}

Image Shade() {
    Image img(512, 512, kWhite);
    // The radius of 256 equals half the picture's side, so the glow reaches the edges' midpoints
    // but not the corners, which keep the white base.
    img.Glow(256, 256, 256, Rgba{60, 0, 80, 255}, 1.2);
    return img;
}

Image Flare() {
    Image img(512, 512);
    img.Glow(256, 256, 256, Rgba{255, 160, 255, 255}, 2.5);
    return img;
}

Image Rays() {
    Image img(1024, 1024);
    for (int k = 0; k < 16; ++k) {
        // Rays start 22.5 degrees apart and each spans pi/48, or 3.75 degrees, leaving wide gaps
        // between them. Their length of 500 keeps the tips within the 512 pixels from centre to
        // edge.
        const double a = 2 * kPi * k / 16, b = a + kPi / 48;
        img.Triangle({512, 512}, {512 + std::cos(a) * 500, 512 + std::sin(a) * 500},
                     {512 + std::cos(b) * 500, 512 + std::sin(b) * 500}, WithAlpha(kWhite, 140));
    }
    return img;
}

Image Burst() {
    Image img(1600, 900, kWhite);
    img.Glow(800, 450, 700, Rgba{255, 200, 255, 255}, 1.0);
    return img;
}

Image CornerMark() {
    Image img(300, 120);
    img.Frame(0, 0, 300, 120, 4, WithAlpha(kMagenta, 220));
    img.Label("MIREHOLD", kWhite, kBlack, 4);
    return img;
}

} // namespace

// Lines are written by number through Set, so they replace whatever the table already holds there
// and leave its other lines alone. A table shorter than 101 lines is extended. Any language other
// than English gets the Japanese texts.
void AddTitleTexts(TextTable& table, Lang lang) {
    const bool en = lang == Lang::English;
    const char* const namesEn[5] = {"New game", "Load", "Options", "Help", "Quit"};
    const char* const namesJp[5] = {"はじめから", "つづきから", "設定", "ヘルプ", "終了"};
    const char* const descriptionsEn[5] = {"Start a new game from the beginning", "Continue a saved game",
                                           "Change the game's settings", "How to play", "Quit the game"};
    const char* const descriptionsJp[5] = {"新しくゲームを始めます", "セーブしたゲームを続けます",
                                           "ゲームの設定を変更します", "遊び方を見ます", "ゲームを終了します"};
    for (int k = 0; k < 5; ++k) {
        table.Set(11 + k, en ? namesEn[k] : namesJp[k]);
        table.Set(21 + k, en ? descriptionsEn[k] : descriptionsJp[k]);
    }
    table.Set(41, en ? "Up/Down: choose a slot  OK: load  Cancel: back"
                     : "上下：スロット選択　決定：ロード　キャンセル：戻る");
    // The two help pages, a few short lines each so that they fit the screen.
    table.Set(100, en ? "How to play@@Gather a party in the town and train it.@Go through the gate into the dungeons "
                        "and map their floors.@Battles are turn-based: every action is a spell.@Story scenes start "
                        "at the markers on the map.@Save at the archive; slot 6 is the autosave."
                      : "遊び方@@町で仲間を集めて鍛えよう。@ゲートから迷宮へ入り、階層の地図を埋めよう。@"
                        "戦闘はターン制。すべての行動はスペル。@物語は地図の印から始まる。@"
                        "セーブは書庫で。スロット6はオートセーブ。");
    table.Set(101, en ? "Controls@@Arrows / W A S D: move and choose@Z / Enter: OK@X / Esc: cancel@"
                        "C, V: extra buttons@The keys can be changed in the options."
                      : "操作@@矢印 / W A S D：移動・選択@Z / Enter：決定@X / Esc：キャンセル@"
                        "C、V：サブボタン@キーは設定で変更できる。");
}

void WriteTitleContent(Output& out) {
    const std::string dir = "Content/img1/Title/";
    // The logo is encoded once and the same bytes go to both language files, since its drawing
    // doesn't depend on the language.
    const std::vector<uint8_t> logo = EncodePng(Logo());
    out.Write(dir + "00.png", logo);
    out.Write(dir + "00_EN.png", logo);
    out.WritePng(dir + "01.png", Background());
    out.WritePng(dir + "03.png", Overlay());
    out.WritePng(dir + "04.png", Ring(256, 6, 12));
    // A thin ring without marks; the rings written before and after it carry 12 and 24.
    out.WritePng(dir + "05.png", Ring(256, 2, 0));
    out.WritePng(dir + "06.png", Ring(512, 10, 24));
    out.WritePng(dir + "07.png", Emblem());
    out.WritePng(dir + "08.png", Shade());
    out.WritePng(dir + "09.png", Flare());
    out.WritePng(dir + "10.png", Rays());
    out.WritePng(dir + "11.png", Burst());
    out.WritePng(dir + "12.png", CornerMark());
}

} // namespace kit
