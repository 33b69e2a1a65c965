// The images and sounds of the spells of character 14 that no earlier area writes: ghosts, hearts, a bouquet, red fog,
// blood drops, character 14's three cut-in pictures, and short MP3 tones for its curse, debuff, shout and fall sounds.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/SpellShapes.h"

#include <cmath>
#include <numbers>
#include <string>

namespace kit {

namespace character14content {

constexpr double kPi = std::numbers::pi;
constexpr shapes::Shade kRedShade{"RE", 355, 0.8, 0.9};
const shapes::Shade kPurpleShade = shapes::ShadeOf("PU"), kYellowShade = shapes::ShadeOf("YE");
const Rgba kRed = shapes::Colour(kRedShade), kPurple = shapes::Colour(kPurpleShade), kDark = FromHsv(260, 0.35, 0.35),
           kPink = FromHsv(330, 0.45, 1.0);

std::string Spell(const char* name) {
    return std::string("Content/img1/Spell/") + name + ".png";
}

// A heart: two discs over a downward triangle.
void Heart(Image& img, double cx, double cy, double r, Rgba c) {
    img.Disc(cx - r * 0.5, cy - r * 0.2, r * 0.55, c);
    img.Disc(cx + r * 0.5, cy - r * 0.2, r * 0.55, c);
    img.Triangle({cx - r * 1.02, cy}, {cx + r * 1.02, cy}, {cx, cy + r * 1.05}, c);
}

// A ghost: a round head over a body that ends in three tails, two hollow eyes; `core` brightens the middle.
Image Ghost(bool core) {
    Image img(128, 160);
    const Rgba body = WithAlpha(Lerp(kDark, kWhite, core ? 0.35 : 0.15), 220);
    img.Disc(64, 56, 44, body);
    img.FillRect(20, 56, 89, 70, body);
    for (int i = 0; i < 3; ++i)
        img.Triangle({20.0 + 30 * i, 125}, {49.0 + 30 * i, 125}, {34.5 + 30 * i, 156}, body);
    if (core) img.Glow(64, 70, 40, WithAlpha(kWhite, 160), 1.5);
    img.Disc(48, 52, 8, kBlack);
    img.Disc(80, 52, 8, kBlack);
    img.Blur(1, 1);
    return img;
}

Image SmallHeart(Rgba c) {
    Image img(64, 64);
    img.Glow(32, 32, 30, WithAlpha(c, 120), 2.0);
    Heart(img, 32, 30, 20, c);
    return img;
}

// One of character 14's cut-in pictures: a pale card with a figure and hearts turned by the picture's number; the first
// two are drawn multiplied, so they are light with dark marks.
Image CutIn(int n) {
    Image img(384, 512, WithAlpha(Lerp(kPink, kWhite, 0.7), 230));
    const Rgba ink = n == 3 ? kPink : kDark;
    img.Ring(192, 200, 170, 162, ink);
    img.Disc(192, 150, 56, ink);
    img.Polygon({{110, 440}, {274, 440}, {236, 230}, {148, 230}}, ink);
    for (int i = 0; i < 6; ++i) {
        const double a = 2 * kPi * i / 6 + 0.2 * n;
        Heart(img, 192 + 150 * std::cos(a), 200 + 150 * std::sin(a), 14, n == 3 ? kWhite : kRed);
    }
    return img;
}

} // namespace character14content

void WriteCharacter14SpellContent(Output& out) {
    using namespace character14content;
    out.WritePng(Spell("Ghost01C_DA"), Ghost(true));
    out.WritePng(Spell("Ghost01_DA"), Ghost(false));
    out.WritePng(Spell("Heart01_PU_Small"), SmallHeart(kPurple));
    out.WritePng(Spell("Bouquet01_RE"), shapes::Bouquet01(shapes::ShadeOf("RE")));
    out.WritePng(Spell("Fog02_RE"), shapes::Fog01C(shapes::ShadeOf("RE")));
    out.WritePng(Spell("Blood01_RE"), shapes::Blood01(shapes::ShadeOf("RE")));
    for (int n = 1; n <= 3; ++n)
        out.WritePng(Spell(("Mandara_14Ferna_0" + std::to_string(n)).c_str()), CutIn(n));
    for (const char* mp3 : {"curse001", "debuff001_2", "down001", "shout001_1"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
