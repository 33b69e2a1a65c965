// The enemies' images under Content/img1/Enemy/ and the battle's own images under Content/img1/Battle/.
//
// Every enemy id a battle set-up, an encounter or a summon can place gets its three images: the battle sprite
// (%05d.png; ordinary enemies small, elites larger, bosses tall since they stand on the bottom edge), the slanted
// portrait (%05dT.png, the party's trapez layout) and the small image (%05dS.png). Each is a plain creature in the
// id's own hue, labelled with the id.
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"

#include <cstdio>
#include <string>

namespace kit {
namespace {

// The 45 ids with a class of their own, the ids the event battles and deeper encounters build with the fallback
// class, and nothing else.
constexpr int kEnemyIds[] = {101,  102,  103,  104,  105,  106,  107,  108,  109,  110,  111,  112,  113,
                             201,  202,  203,  204,  205,  206,  301,  302,  5011, 5012, 5013, 5014, 5021,
                             5997, 5998, 5999, 6011, 6012, 6013, 6021, 6022, 7001, 7003, 7005, 7006, 7008,
                             7009, 7015, 9996, 9997, 9998, 9999, 601,  701,  718,  726,  731,  7021};

enum class Build { Ordinary, Elite, Boss, Placeholder };

Build BuildOf(int id) {
    if (id >= 9950) return Build::Placeholder;
    if (id >= 6011 && id <= 6022) return Build::Elite;
    if (id == 7001 || id == 7003 || id == 7005 || id == 7008 || id == 7015 || id == 7021) return Build::Boss;
    return Build::Ordinary;
}

Rgba Hue(int id, double value = 0.85) {
    return FromHsv(id * 47.0, 0.7, value);
}

std::string IdText(int id) {
    char text[16];
    std::snprintf(text, sizeof text, "%05d", id);
    return text;
}

// A creature: a body, two eyes and a few spikes, filling the image; placeholders are a plain crystal.
void Creature(Image& img, int id, Rgba body) {
    const double w = img.Width(), h = img.Height();
    if (BuildOf(id) == Build::Placeholder) {
        img.Polygon({{w / 2, 4}, {w - 8, h / 2}, {w / 2, h - 4}, {8, h / 2}}, body);
        img.Polygon({{w / 2, h * 0.2}, {w * 0.7, h / 2}, {w / 2, h * 0.8}, {w * 0.3, h / 2}}, Lerp(body, kWhite, 0.5));
        return;
    }
    const int spikes = 3 + id % 4;
    for (int i = 0; i < spikes; ++i) {
        const double x = w * (0.2 + 0.6 * i / (spikes - 1));
        img.Triangle({x - w * 0.06, h * 0.4}, {x + w * 0.06, h * 0.4}, {x, h * 0.05}, Lerp(body, kBlack, 0.3));
    }
    img.Disc(w / 2, h * 0.6, w * 0.4, body);
    img.Disc(w * 0.38, h * 0.52, w * 0.07, kWhite);
    img.Disc(w * 0.62, h * 0.52, w * 0.07, kWhite);
    img.Disc(w * 0.38, h * 0.53, w * 0.03, kBlack);
    img.Disc(w * 0.62, h * 0.53, w * 0.03, kBlack);
}

Image Sprite(int id, bool secondForm = false) {
    int w = 360, h = 360;
    switch (BuildOf(id)) {
    case Build::Elite:
        w = h = 480;
        break;
    case Build::Boss:
        w = 720;
        h = 900;
        break;
    case Build::Placeholder:
        w = h = 240;
        break;
    case Build::Ordinary:
        break;
    }
    Image img(w, h);
    Creature(img, id, secondForm ? Hue(id + 90) : Hue(id));
    img.Text(8, 8, IdText(id) + (secondForm ? "_2" : ""), w >= 480 ? 6 : 4, kWhite, kBlack);
    return img;
}

// The party's trapez layout: a band 160 wide slanting over 1080 rows, the figure in its upper part.
Image Trapez(int id) {
    constexpr int kWidth = 450, kHeight = 1080, kBand = 160, kSlant = 289;
    Image img(kWidth, kHeight);
    img.Polygon({{kSlant, 0}, {kSlant + kBand, 0}, {kBand, kHeight}, {0, kHeight}}, WithAlpha(Hue(id, 0.45), 230));
    Image face(220, 220);
    Creature(face, id, Hue(id));
    for (int y = 0; y < face.Height(); ++y)
        for (int x = 0; x < face.Width(); ++x)
            img.Blend(180 + x, 80 + y, face.Get(x, y));
    img.Text(kSlant + 8, 8, IdText(id), 4, kWhite, kBlack);
    return img;
}

Image Small(int id) {
    Image img(150, 200);
    Image face(150, 150);
    Creature(face, id, Hue(id));
    for (int y = 0; y < face.Height(); ++y)
        for (int x = 0; x < face.Width(); ++x)
            img.Blend(x, 40 + y, face.Get(x, y));
    img.Text(4, 4, IdText(id), 3, kWhite, kBlack);
    return img;
}

// ---- Content/img1/Battle/

// Seven 300-pixel command icons side by side.
Image CommandIcons() {
    const char* const labels[7] = {"ATK", "SPL", "DEF", "CHG", "SWP", "ESC", "ETC"};
    Image img(7 * 300, 300);
    for (int i = 0; i < 7; ++i) {
        const double cx = i * 300 + 150;
        img.Ring(cx, 150, 140, 122, kWhite);
        img.Disc(cx, 150, 100, WithAlpha(kWhite, 90));
        img.Text(static_cast<int>(cx) - Image::TextWidth(labels[i], 8) / 2, 122, labels[i], 8, kWhite, kBlack);
    }
    return img;
}

// Seven 48-pixel arrows (up or down) for ATK, DEF, MAG, MND, SPD, ACC, EVA.
Image StatusIcons(bool up) {
    const Rgba colour = up ? Rgba{255, 150, 60, 255} : Rgba{80, 150, 255, 255};
    Image img(7 * 48, 48);
    for (int i = 0; i < 7; ++i) {
        const double x = i * 48;
        if (up)
            img.Triangle({x + 24, 4}, {x + 44, 26}, {x + 4, 26}, colour);
        else
            img.Triangle({x + 24, 44}, {x + 44, 22}, {x + 4, 22}, colour);
        img.FillRect(static_cast<int>(x) + 16, up ? 24 : 6, 16, 18, colour);
        img.Text(static_cast<int>(x) + 20, up ? 32 : 8, std::to_string(i), 1, kWhite, kBlack);
    }
    return img;
}

Image CommandBar() {
    Image img(480, 24);
    img.GradientH(0, 0, 480, 24, WithAlpha(kWhite, 255), WithAlpha(kWhite, 0));
    return img;
}

Image GameOverBand() {
    Image img(1920, 360);
    img.GradientV(0, 0, 1920, 180, WithAlpha(kBlack, 0), WithAlpha(kBlack, 220));
    img.GradientV(0, 180, 1920, 180, WithAlpha(kBlack, 220), WithAlpha(kBlack, 0));
    return img;
}

Image GameOverTitle() {
    Image img(1200, 240);
    img.Label("GAME OVER", Rgba{230, 40, 40, 255}, kBlack, 20);
    return img;
}

Image GameOverFlash() {
    Image img(1920, 1080);
    img.Glow(960, 540, 900, WithAlpha(kWhite, 255), 1.5);
    return img;
}

} // namespace

// Not yet in Areas.h: the lead adds the declaration and the call in Kit.cpp.
void WriteEnemyContent(Output& out) {
    for (int id : kEnemyIds) {
        const std::string base = "Content/img1/Enemy/" + IdText(id);
        out.WritePng(base + ".png", Sprite(id));
        out.WritePng(base + "T.png", Trapez(id));
        out.WritePng(base + "S.png", Small(id));
    }
    // Enemy 206's third form shows a sprite of its own.
    out.WritePng("Content/img1/Enemy/00206_2.png", Sprite(206, true));

    const std::string battle = "Content/img1/Battle/";
    out.WritePng(battle + "CommandIcon300.png", CommandIcons());
    out.WritePng(battle + "StatusUpIcon48.png", StatusIcons(true));
    out.WritePng(battle + "StatusDownIcon48.png", StatusIcons(false));
    out.WritePng(battle + "CommandBar.png", CommandBar());
    out.WritePng(battle + "GameOver00.png", GameOverBand());
    out.WritePng(battle + "GameOver01.png", GameOverTitle());
    out.WritePng(battle + "GameOver02.png", GameOverFlash());
}

} // namespace kit
