// The images and sounds of character 2's spells 41 to 49 that no earlier area writes: balls, fragments, fog, lines,
// glows and sparks in the shades the file names end with (RE red, YE yellow, OL olive, GL gold, GR green, CY cyan, BL
// blue, PH pink, PU purple, WH white), character 2's mandala, and their short sounds (the kit's one MP3 tone for the
// MP3 names; the Ogg names are the shared stock sounds).
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/SpellShapes.h"

#include <cmath>
#include <numbers>
#include <string>

namespace kit {

namespace character2content {

using namespace shapes;
const Shade kRed = ShadeOf("RE"), kYellow = ShadeOf("YE"), kOlive = ShadeOf("OL"), kGold = ShadeOf("GL"),
            kGreen = ShadeOf("GR"), kCyan = ShadeOf("CY"), kBlue = ShadeOf("BL"), kPink = ShadeOf("PH"),
            kPurple = ShadeOf("PU"), kWhiteShade = ShadeOf("WH");
constexpr double kPi = std::numbers::pi;

// Character 2's mandala: rings of petals around a star, labelled with the character's number.
Image Mandala() {
    Image img(512, 512);
    const Rgba line = Pale(kPurple, 0.4, 220);
    img.Ring(256, 256, 254, 248, line);
    img.Ring(256, 256, 200, 196, line);
    for (int i = 0; i < 24; ++i) {
        const double a = 2 * kPi * i / 24;
        img.Disc(256 + 224 * std::cos(a), 256 + 224 * std::sin(a), 14, Colour(kPurple, 200));
    }
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * kPi * i / 12, b = a + kPi / 12;
        img.Triangle({256 + 60 * std::cos(a), 256 + 60 * std::sin(a)},
                     {256 + 190 * std::cos(b), 256 + 190 * std::sin(b)},
                     {256 + 60 * std::cos(a + kPi / 6), 256 + 60 * std::sin(a + kPi / 6)}, Colour(kBlue, 170));
    }
    img.Glow(256, 256, 60, Pale(kPurple, 0.5), 1.5);
    return img;
}

} // namespace character2content

void WriteCharacter2SpellContent(Output& out) {
    using namespace character2content;
    out.WritePng(SpellImageName("Ball01", kCyan), Ball01(kCyan));
    for (const Shade& s : {kBlue, kRed, kYellow, kGreen, kPink})
        out.WritePng(SpellImageName("Ball02", s), Ball02(s));
    for (const Shade& s : {kGold, kOlive, kWhiteShade})
        out.WritePng(SpellImageName("Blur01", s), Blur01(s));
    out.WritePng(SpellImageName("CLine01", kCyan), CLine01(kCyan));
    out.WritePng(SpellImageName("CLight01", kOlive), CLight01(kOlive));
    for (const Shade& s : {kBlue, kRed, kYellow, kGreen, kWhiteShade})
        out.WritePng(SpellImageName("Fragment01", s), Fragment01(s));
    for (const Shade& s : {kCyan, kRed, kYellow, kGreen})
        out.WritePng(SpellImageName("Fog01", s), Fog01(s));
    out.WritePng(SpellImageName("Fog01", ShadeOf("OR")), Fog01(ShadeOf("OR")));
    out.WritePng(SpellImageName("Fog01C", kPurple), Fog01C(kPurple));
    out.WritePng("Content/img1/Spell/Mandara_02Osmi_01.png", Mandala());

    for (const char* mp3 : {"wind006", "wind009", "ice003", "buff003", "buff004", "buff005"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
