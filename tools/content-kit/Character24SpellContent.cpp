// The images and sounds of character 24's spells 481 to 493 and 499: stock glows, balls, sparks, beams, fog, a card, a
// clock face, a bubble, an earth and the mandala in the shades their names end with, with short sounds (the kit's MP3
// tone; the .ogg names are the shared stock sounds).
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/SpellShapes.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

namespace kit {

namespace character24content {

using namespace shapes;

constexpr const char* kImages[] = {
    "Mandara_24Omberly_01_OR",
    "Mandara_24Omberly_01_CY",
    "Mandara_24Omberly_01_RE",
    "Blur01_PI",
    "Blur01_BL",
    "Blur01_PU",
    "Blur01_CY",
    "Blur01_YE",
    "Blur01_BR",
    "Ball01_RE",
    "Ball01_CY",
    "Ball01_PU",
    "Fog01_RE",
    "Fog01_BL",
    "Fog01_PU",
    "CLine01_PI",
    "CLine01_CY",
    "CLine01_PU",
    "CLine02_PU",
    "CLine02_BL",
    "Earth01_BL",
    "Bubble02_SP1",
    "CLight01_CY",
    "CLine01_RE",
    "Blur01_RE",
    "CLine02_RE",
    "CLine02_PI",
    "CLine02_PH",
    "Blur01_OR",
    "CLine01_BL",
    "Clockface01_PU",
    "Card02_PI",
    "Card02_PU",
};

// The mandala: a magic circle ringed with round petals.
Image Mandala(const Shade& s) {
    Image img = MagicCircle(s, 8);
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * std::numbers::pi * i / 12;
        img.Disc(128 + 90 * std::cos(a), 128 + 90 * std::sin(a), 12, Pale(s, 0.4, 180));
    }
    return img;
}

Image Make(std::string_view stem, const Shade& s) {
    if (stem.starts_with("Mandara")) return Mandala(s);
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    if (stem == "Clockface01") return MagicCircle(s, 12);
    return Bubble01(s); // Bubble02
}

} // namespace character24content

void WriteCharacter24SpellContent(Output& out) {
    using namespace character24content;
    WriteSpellImages(out, kImages, &Make);
    for (const char* mp3 :
         {"diffusion001_2.mp3", "diffusion001_3.mp3", "diffusion001_4.mp3", "charge002.mp3",  "blast002.mp3",
          "magic008_1.mp3",     "light002_1.mp3",     "bash004_1.mp3",      "impact005.mp3",  "light009_1w.mp3",
          "thunder003.mp3",     "rush003_1.mp3",      "rush003_2.mp3",      "zp_wix_001.mp3", "diffusion001_1.mp3",
          "light002.mp3",       "blast001.mp3",       "rush001_1.mp3",      "charge001.mp3",  "light006_1.mp3",
          "blast003_1.mp3",     "bash006.mp3",        "bash002.mp3",        "buff006.mp3",    "charge006.mp3",
          "light003.mp3",       "light001_3.mp3",     "water004_1.mp3",     "light005_1.mp3"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3);
}

} // namespace kit
