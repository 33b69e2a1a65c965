// The images and sounds of character 17's spells: glows, balls, sparks, light lines, fog, a circle, a yin-yang sign, a
// feather, a cat emblem and the character's emblem in the shades the file names end with, and their short sounds (the
// kit's one MP3 tone for the MP3 names; the Ogg names are the shared stock sounds). Files that other areas also write
// are written again under the same name.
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

namespace character17content {

struct Shade {
    const char* code;
    double hue, saturation = 0.65, value = 1.0;
};
// The stock pictures other areas load too are drawn in the shared shade of their code.
shapes::Shade Stock(const Shade& s) {
    return shapes::ShadeOf(s.code);
}
constexpr Shade kRed{"RE", 0}, kOrange{"OR", 28}, kYellow{"YE", 55}, kCyan{"CY", 185}, kSpecial{"SP1", 45, 0.3};
constexpr double kPi = std::numbers::pi;

Rgba Colour(const Shade& s, int alpha = 255) {
    return FromHsv(s.hue, s.saturation, s.value, static_cast<uint8_t>(alpha));
}
Rgba Pale(const Shade& s, double towardWhite, int alpha = 255) {
    return WithAlpha(Lerp(Colour(s), kWhite, towardWhite), alpha);
}
std::string Name(const char* stem, const Shade& s) {
    return std::string("Content/img1/Spell/") + stem + "_" + s.code + ".png";
}

Image Glow(const Shade& s, int size, double core) {
    Image img(size, size);
    img.Glow(size / 2.0, size / 2.0, size / 2.0, Colour(s), 2.0);
    if (core > 0) img.Glow(size / 2.0, size / 2.0, size * core, Pale(s, 0.8), 1.5);
    return img;
}

Image Ring(const Shade& s, int size) {
    Image img(size, size);
    img.Ring(size / 2.0, size / 2.0, size / 2.0 - 2, size / 2.0 - size / 16.0, Colour(s, 230));
    return img;
}

// A round emblem: two rings with eight spokes and a star.
Image Emblem(const Shade& s, int points) {
    Image img(256, 256);
    img.Ring(128, 128, 126, 118, Colour(s, 230));
    img.Ring(128, 128, 90, 84, Colour(s, 200));
    for (int i = 0; i < points; ++i) {
        const double a = 2 * kPi * i / points, c = std::cos(a), d = std::sin(a);
        img.Polygon({{128 + 118 * c, 128 + 118 * d},
                     {128 - 8 * d, 128 + 8 * c},
                     {128 + 30 * c, 128 + 30 * d},
                     {128 + 8 * d, 128 - 8 * c}},
                    Pale(s, 0.3, 210));
    }
    return img;
}

} // namespace character17content

void WriteCharacter17SpellContent(Output& out) {
    using namespace character17content;
    for (const Shade& s : {kRed, kOrange, kYellow, kCyan})
        out.WritePng(Name("Blur01", s), shapes::Blur01(Stock(s)));
    out.WritePng(Name("Ball01", kOrange), shapes::Ball01(Stock(kOrange)));
    for (const Shade& s : {kRed, kOrange, kYellow})
        out.WritePng(Name("Ball02", s), shapes::Ball02(Stock(s)));
    for (const Shade& s : {kYellow, kCyan})
        out.WritePng(Name("CLight01", s), shapes::CLight01(Stock(s)));
    out.WritePng(Name("Fog01", kOrange), shapes::Fog01(Stock(kOrange)));
    out.WritePng(Name("Circle01", kSpecial), Ring(kSpecial, 256));
    for (const Shade& s : {kRed, kOrange, kYellow, kCyan})
        out.WritePng(Name("CLine01", s), shapes::CLine01(Stock(s)));
    for (const Shade& s : {kRed, kOrange, kYellow})
        out.WritePng(Name("CLine02", s), shapes::CLine02(Stock(s)));
    out.WritePng(Name("Mandara_17Wixley_01", kOrange), Emblem(kOrange, 8));
    out.WritePng(Name("Yinyang03", kRed), Emblem(kRed, 2));
    out.WritePng(Name("Cat01", kYellow), shapes::Cat01(Stock(kYellow)));
    out.WritePng(Name("Feather01", kRed), shapes::Feather01(Stock(kRed)));

    for (const char* mp3 : {"zp_wix_001", "zp_wix_002", "bash004", "bash004_1", "bash006", "bash007", "bash008",
                            "wind004", "wind004_3", "wind005", "fire005", "fire006", "impact005", "ss001_3", "buff006"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
