// The images and sounds of character 22's spells 441 to 450: glows, balls, lines and fog in the shades the file names
// end with, a knife, a blood blot, a clock face and the twelve numerals of the clock, and their short sounds (the kit's
// MP3 tone for the MP3 names; the Ogg names are the shared stock sounds).
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/SpellShapes.h"

#include <cmath>
#include <numbers>
#include <string>

namespace kit {

namespace character22content {

using namespace shapes;

// A knife lying along x, its point to the right.
Image Knife(const Shade& s) {
    Image img(128, 32);
    img.FillRect(4, 12, 30, 8, Colour(s, 230));
    img.Polygon({{34, 9}, {110, 13}, {126, 16}, {110, 19}, {34, 23}}, Pale(s, 0.7));
    return img;
}

// A dial with hour marks and two hands.
Image Clockface(const Shade& s) {
    Image img(256, 256);
    img.Ring(128, 128, 126, 116, Colour(s, 230));
    img.Ring(128, 128, 100, 96, Pale(s, 0.4, 200));
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * std::numbers::pi * i / 12;
        img.Disc(128 + 108 * std::cos(a), 128 + 108 * std::sin(a), i % 3 == 0 ? 7 : 4, Pale(s, 0.6));
    }
    img.Polygon({{124, 128}, {128, 50}, {132, 128}}, Pale(s, 0.7));
    img.Polygon({{128, 124}, {190, 128}, {128, 132}}, Pale(s, 0.7));
    return img;
}

Image Numeral(const Shade& s, int n) {
    Image img(64, 64);
    img.Label(std::to_string(n), Pale(s, 0.3));
    return img;
}

} // namespace character22content

void WriteCharacter22SpellContent(Output& out) {
    using namespace character22content;
    static constexpr const char* kGlows[] = {"Blur01_BL", "Blur01_CY", "Blur01_OR",
                                             "Blur01_PH", "Blur01_PI", "Blur01_RE"};
    WriteSpellImages(out, kGlows, [](std::string_view, const Shade& s) { return Blur01(s); });
    static constexpr const char* kBalls[] = {"Ball01_CY", "Ball01_WH", "Ball02_BL", "Ball03_WH"};
    WriteSpellImages(out, kBalls,
                     [](std::string_view stem, const Shade& s) { return stem == "Ball01" ? Ball01(s) : Ball02(s); });
    static constexpr const char* kLines[] = {"CLine01_BL", "CLine01_CY", "CLine01_PH", "CLine01_RE", "CLine02_BL",
                                             "CLine02_CY", "CLine02_PH", "CLine02_PI", "CLine02_RE"};
    WriteSpellImages(out, kLines,
                     [](std::string_view stem, const Shade& s) { return stem == "CLine01" ? CLine01(s) : CLine02(s); });
    static constexpr const char* kFogs[] = {"Fog01_BL", "Fog01_CY", "Fog01_PI"};
    WriteSpellImages(out, kFogs, [](std::string_view, const Shade& s) { return Fog(s); });
    static constexpr const char* kOthers[] = {"Knife01C_BL", "Knife01C_RE", "Blood01_RE", "Clockface01_BL"};
    WriteSpellImages(out, kOthers, [](std::string_view stem, const Shade& s) {
        if (stem == "Knife01C") return Knife(s);
        if (stem == "Blood01") return Blood01(s);
        return Clockface(s);
    });
    const Shade yellow = ShadeOf("YE");
    for (int n = 1; n <= 12; ++n)
        out.WritePng(SpellImageName("Clock" + std::string(n < 10 ? "0" : "") + std::to_string(n), yellow),
                     Numeral(yellow, n));

    for (const char* mp3 :
         {"buff004_1", "buff006", "charge001", "charge002", "charge006", "curse008", "impact005", "slash002",
          "slash002_2", "slash002_3", "slash003", "zp_pel_001", "zp_pel_001_1", "zp_pel_001_2"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
