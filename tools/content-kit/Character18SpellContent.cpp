// The images and sounds of character 18's spells 361 to 369 and 379: glows, balls, sparks, light lines, fog, blood
// drops and the character's circle, in the shades the file names end with, and short tones under every sound name (the
// kit's MP3 tone; the Ogg names are the shared stock sounds). Files that other areas also write are written again under
// the same name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character18content {

using namespace shapes;

// The character's circle: a magic circle ringed by a second band.
Image CharacterCircle(const Shade& s) {
    Image img = MagicCircle(s, 7);
    const double c = img.Width() / 2.0;
    img.Ring(c, c, c - 2, c - 8, Pale(s, 0.4));
    return img;
}

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    return CharacterCircle(s);
}

// Every image the animations of spells 361 to 369 and 379 load.
constexpr const char* kImages[] = {
    "Ball01_YE",
    "Ball02_CY",
    "Ball02_RE",
    "Blood01_RE",
    "Blur01_BL",
    "Blur01_CY",
    "Blur01_GR",
    "Blur01_OL",
    "Blur01_PH",
    "Blur01_PI",
    "Blur01_RE",
    "Blur01_WH",
    "CLight01_GR",
    "CLight01_RE",
    "CLight01_YE",
    "CLine01_CY",
    "CLine01_PH",
    "CLine01_RE",
    "CLine02_CY",
    "CLine02_YE",
    "Fog01_BL",
    "Fog01_CY",
    "Mandara_18Holt_01_OR",
    "CLine02_PH",
    "CLine02_PU",
    "Blur01_YE",
    "Fog01C_YE",
    "Fog01C_PI",
    "Ball03_BL",
    "CLine02_BL",
};

} // namespace character18content

void WriteCharacter18SpellContent(Output& out) {
    using namespace character18content;
    WriteSpellImages(out, kImages, Make);
    for (const char* mp3 : {"blast001", "ice003", "light007", "wind003", "zp_hol_001", "zp_hol_001_1", "zp_hol_002",
                            "impact005", "light001_2", "bubble02", "water004", "water001_1", "charge002", "water002"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
