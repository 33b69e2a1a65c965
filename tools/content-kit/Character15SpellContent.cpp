// The images and sounds of character 15's spells 301 to 312 and 319: glows, sparks, light lines, balls, fog, a card and
// character 15's eight mandalas, in the shades the file names end with, and short tones under the sound names (Ogg
// Vorbis, and the kit's MP3 tone). Names other areas also write are written again the same way: harmless.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

namespace kit {

namespace character15content {

using namespace shapes;
constexpr double kPi = std::numbers::pi;

// Character 15's mandalas: rings of marks around a centre, one hue per mandala.
Image Mandala(int number) {
    const Shade s{"", 45.0 * number, 0.6};
    Image img(512, 512);
    const Rgba line = Pale(s, 0.4, 220);
    img.Ring(256, 256, 254, 248, line);
    img.Ring(256, 256, 196, 192, line);
    for (int i = 0; i < 7; ++i) {
        const double a = 2 * kPi * i / 7;
        img.Disc(256 + 224 * std::cos(a), 256 + 224 * std::sin(a), 18, Colour(s, 210));
    }
    for (int i = 0; i < 14; ++i) {
        const double a = 2 * kPi * i / 14, b = a + kPi / 14;
        img.Triangle({256 + 70 * std::cos(a), 256 + 70 * std::sin(a)},
                     {256 + 186 * std::cos(b), 256 + 186 * std::sin(b)},
                     {256 + 70 * std::cos(a + kPi / 7), 256 + 70 * std::sin(a + kPi / 7)}, Colour(s, 160));
    }
    img.Glow(256, 256, 64, Pale(s, 0.5), 1.5);
    return img;
}

// The picture for a file name "Stem_Code.png".
Image Picture(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    return Glow(s, 64, 0);
}

// Every image the spells load by name (the mandalas come apart).
constexpr const char* kImages[] = {"Blur01_PH",  "Blur01_PU",  "Blur01_OL",  "Blur01_PI",  "Blur01_OR",  "Blur01_CY",
                                   "Blur01_BL",  "Blur01_RE",  "Blur01_YE",  "CLine01_PH", "CLine01_PU", "CLine02_PU",
                                   "CLine02_PH", "CLine02_PI", "CLine02_YE", "Card01_PH",  "Fog01_PU",   "Fog01C_PU",
                                   "Ball01_WH",  "Ball01_PU",  "Ball01_NA",  "Ball02_PI",  "Ball02_PU",  "CLight01_PI"};

} // namespace character15content

void WriteCharacter15SpellContent(Output& out) {
    using namespace character15content;
    WriteSpellImages(out, kImages, Picture);
    for (int n = 1; n <= 8; ++n)
        out.WritePng("Content/img1/Spell/Mandara_15Jadrine_0" + std::to_string(n) + ".png", Mandala(n));

    // A falling rumble for the thunder strike.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"thunder002.ogg", {22050, 1, {Note{Wave::Saw, 140, 40, 0.4, 0.35}}}},
    };
    int serial = 4500;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 :
         {"slash002_1", "slash002",  "wind010",    "charge002",    "curse001.mp3", "light003",   "impact005",
          "flare001",   "debuff001", "magic009_2", "magic006",     "thunder008",   "shout002_1", "fire003",
          "light006_1", "water004",  "fire005",    "diffusion001", "ice002_3",     "thunder003"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
