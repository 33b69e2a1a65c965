// The images and sounds of character 2's spells 41 to 49 that no earlier area writes: balls, fragments, fog, lines,
// glows and sparks in the shades the file names end with (RE red, YE yellow, OL olive, GL gold, GR green, CY cyan, BL
// blue, PH pink, PU purple, WH white), character 2's mandala, and their short sounds (Ogg Vorbis, and the kit's one MP3
// tone for the MP3 names).
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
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

    // Chimes for the support spells, wind and elements for the column, a low hum for the mandala.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"buff002.ogg", {22050, 1, {Note{Wave::Sine, 660, 990, 0.25, 0.3}}}},
        {"buff003.ogg", {22050, 1, {Note{Wave::Triangle, 880, 1320, 0.3, 0.3}}}},
        {"buff004.ogg", {22050, 1, {Note{Wave::Sine, 523, 784, 0.2, 0.3}, Note{Wave::Sine, 1046, 1046, 0.2, 0.25}}}},
        {"buff004a.ogg", {22050, 1, {Note{Wave::Sine, 587, 880, 0.2, 0.3}, Note{Wave::Sine, 1174, 1174, 0.2, 0.25}}}},
        {"hl001.ogg", {22050, 1, {Note{Wave::Triangle, 1320, 1760, 0.3, 0.25}}}},
        {"hl002.ogg", {22050, 1, {Note{Wave::Sine, 1760, 2200, 0.25, 0.2}}}},
        {"fire001.ogg", {22050, 1, {Note{Wave::Noise, 600, 600, 0.35, 0.3}}}},
        {"thunder001_1.ogg", {22050, 1, {Note{Wave::Noise, 200, 200, 0.1, 0.4}, Note{Wave::Saw, 120, 60, 0.3, 0.3}}}},
        {"light007_1.ogg", {22050, 1, {Note{Wave::Triangle, 990, 1980, 0.35, 0.25}}}},
        {"ice002_1.ogg", {22050, 1, {Note{Wave::Square, 1500, 900, 0.2, 0.2}}}},
        {"00026_4.ogg", {22050, 1, {Note{Wave::Sine, 110, 80, 0.4, 0.35}}}},
    };
    int serial = 4100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 : {"wind006", "wind009", "ice003", "buff003", "buff004", "buff005"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
