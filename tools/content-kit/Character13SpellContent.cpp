// The images and sounds of character 13's spells: glows, balls, sparks, beams, fog, an earth, blood, explosions and the
// character's mandala in the shades the file names end with (GR green, CY cyan, PI rose, PU purple, BL blue, YE yellow,
// PH pink, RE red, OR orange, BR brown), the kit's MP3 tone under the spells' MP3 sound names. Names
// other areas write too are written again with the same stock shapes.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/SpellShapes.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace kit {

namespace character13content {

struct Shade {
    const char* code;
    double hue, saturation = 0.6, value = 1.0;
};
constexpr Shade kGreen{"GR", 130}, kCyan{"CY", 185}, kRose{"PI", 340, 0.45}, kPurple{"PU", 275}, kBlue{"BL", 220},
    kYellow{"YE", 55}, kPink{"PH", 320}, kRed{"RE", 0, 0.75}, kOrange{"OR", 28}, kBrown{"BR", 25, 0.7, 0.55},
    kOlive{"OL", 70, 0.6, 0.75};
constexpr double kPi = std::numbers::pi;

// The stock pictures other areas load too are drawn in the shared shade of their code.
shapes::Shade Stock(const Shade& s) {
    return shapes::ShadeOf(s.code);
}

Rgba Colour(const Shade& s, int alpha = 255) {
    return FromHsv(s.hue, s.saturation, s.value, static_cast<uint8_t>(alpha));
}
Rgba Pale(const Shade& s, double towardWhite, int alpha = 255) {
    return WithAlpha(Lerp(Colour(s), kWhite, towardWhite), alpha);
}
std::string Name(const char* stem, const Shade& s) {
    return std::string("Content/img1/Spell/") + stem + "_" + s.code + ".png";
}

// Rings with a polygon of `points` chords between them (the mandala).
Image Circle(const Shade& s, int points, int size) {
    Image img(size, size);
    const double c = size / 2.0;
    const Rgba line = Pale(s, 0.3, 230);
    img.Ring(c, c, c - 2, c - 6, line);
    img.Ring(c, c, c * 0.78, c * 0.78 - 3, line);
    for (int i = 0; i < points; ++i) {
        const double a = 2 * kPi * i / points, b = 2 * kPi * (i + 2) / points, r = c * 0.75;
        img.Polygon({{c + r * std::cos(a), c + r * std::sin(a)},
                     {c + r * std::cos(b), c + r * std::sin(b)},
                     {c + (r - 3) * std::cos(b), c + (r - 3) * std::sin(b)},
                     {c + (r - 3) * std::cos(a), c + (r - 3) * std::sin(a)}},
                    line);
    }
    return img;
}

} // namespace character13content

void WriteCharacter13SpellContent(Output& out) {
    using namespace character13content;
    for (const Shade& s : {kGreen, kCyan, kRose, kPurple, kBlue, kPink, kYellow, kBrown, kRed})
        out.WritePng(Name("Blur01", s), shapes::Blur01(Stock(s)));
    out.WritePng(Name("Ball02", kPurple), shapes::Ball02(Stock(kPurple)));
    for (const Shade& s : {kGreen, kPink, kRose, kOrange})
        out.WritePng(Name("CLine01", s), shapes::CLine01(Stock(s)));
    for (const Shade& s : {kCyan, kGreen, kRose, kPurple, kYellow, kRed, kOrange})
        out.WritePng(Name("CLine02", s), shapes::CLine02(Stock(s)));
    out.WritePng(Name("Fog01", kBlue), shapes::Fog01(Stock(kBlue)));
    out.WritePng(Name("Fog01C", kOrange), shapes::Fog01C(Stock(kOrange)));
    out.WritePng(Name("Earth01", kBlue), shapes::Earth01(Stock(kBlue)));
    out.WritePng(Name("Exp01", kRed), shapes::Exp01(Stock(kRed)));
    out.WritePng(Name("Exp02", kRose), shapes::Exp02(Stock(kRose)));
    out.WritePng(Name("Ball02", kOrange), shapes::Ball02(Stock(kOrange)));
    out.WritePng(Name("CLine01", kPurple), shapes::CLine01(Stock(kPurple)));
    out.WritePng(Name("CLight01", kRose), shapes::CLight01(Stock(kRose)));
    out.WritePng(Name("Fog01", kRose), shapes::Fog01(Stock(kRose)));
    out.WritePng(Name("Blood01", kRed), shapes::Blood01(Stock(kRed)));
    out.WritePng(Name("Fog01C", kPurple), shapes::Fog01C(Stock(kPurple)));
    out.WritePng(Name("Ball01", kPurple), shapes::Ball01(Stock(kPurple)));
    out.WritePng(Name("CLine01", kCyan), shapes::CLine01(Stock(kCyan)));
    out.WritePng(Name("Blur01", kOlive), shapes::Blur01(Stock(kOlive)));
    out.WritePng(Name("Blur01", kOrange), shapes::Blur01(Stock(kOrange)));
    out.WritePng(Name("Ball02", kOlive), shapes::Ball02(Stock(kOlive)));
    out.WritePng(Name("Ball05", kYellow), shapes::Ball05(Stock(kYellow)));
    for (const Shade& s : {kYellow, kRed, kBlue})
        out.WritePng(Name("CLine01", s), shapes::CLine01(Stock(s)));
    for (const Shade& s : {kRed, kOrange, kYellow, kGreen, kCyan, kBlue, kPurple})
        out.WritePng(Name("Fog01C", s), shapes::Fog01C(Stock(s)));
    out.WritePng("Content/img1/Spell/Mandara_13Quill_01.png", Circle(kYellow, 13, 256));
    // Its Ogg sounds are the stock ones every spell shares; the rest are the kit's MP3 tone.
    for (const char* mp3 :
         {"zp_qui_001", "zp_qui_001_1", "zp_qui_002",   "zp_ask_001",   "light009_1w", "wind010",    "impact005",
          "bomb001_2",  "bash004",      "bash008",      "bash001",      "wind006",     "light007_2", "bash006",
          "bomb001_1",  "curse004",     "zp_qui_002_1", "zp_ask_001_1", "laser002_2",  "ice003",     "charge001",
          "thunder006", "laser001",     "wind003",      "thunder009",   "light006_1",  "light006_3"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
