// The images and sounds of the spells of characters 10 and 11: glows, balls, sparks, beams, fog, a circle, a magic
// circle, bubbles, an eye and the three emblems (a spear, a curved bead, a mirror), in the shades the file names end
// with, and short tones under every sound name (the kit's MP3 tone; the Ogg names are the shared stock sounds).
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/SpellShapes.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

namespace character10_11content {

using namespace shapes;

// The emblems: a long spear lying along x, a curved bead, a round mirror.
Image Spear(const Shade& s) {
    Image img(256, 48);
    img.FillRect(20, 21, 176, 6, Pale(s, 0.3));
    img.Triangle({196, 6}, {252, 24}, {196, 42}, Pale(s, 0.6));
    img.Disc(20, 24, 8, Colour(s));
    return img;
}
Image Bead(const Shade& s) {
    Image img(96, 96);
    img.Disc(40, 40, 30, Colour(s));
    img.Triangle({20, 56}, {70, 56}, {66, 92}, Colour(s));
    img.Disc(40, 36, 9, Pale(s, 0.8));
    return img;
}
Image Mirror(const Shade& s) {
    Image img(128, 128);
    img.Disc(64, 64, 60, Colour(s));
    img.Disc(64, 64, 48, Pale(s, 0.85));
    img.Ring(64, 64, 56, 52, Pale(s, 0.3));
    return img;
}

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    if (stem == "Circle02") return LightRing(s, 128, 0.35);
    if (stem == "MagicCircle05") return MagicCircle(s, 5);
    if (stem == "SpearL01") return Spear(s);
    if (stem == "Magatama01") return Bead(s);
    return Mirror(s);
}

// Every image the animations of spells 201 to 212 and 221 to 228 load.
constexpr const char* kImages[] = {
    "Ball01_CY",  "Ball01_PU",  "Ball01_WH",     "Ball02_BL",        "Ball02_PU",        "Ball02_RE",    "Blur01_BL",
    "Blur01_CY",  "Blur01_GR",  "Blur01_OL",     "Blur01_OR",        "Blur01_PH",        "Blur01_PI",    "Blur01_PU",
    "Blur01_RE",  "Blur01_YE",  "Bubble01_BL",   "Bubble01_RE",      "Bubble02_SP1",     "Bubble03_SP1", "CLight01_GR",
    "CLine01_BL", "CLine01_GR", "CLine01_OR",    "CLine01_PH",       "CLine01_PU",       "CLine01_RE",   "CLine02_BL",
    "CLine02_CY", "CLine02_GR", "CLine02_OL",    "CLine02_OR",       "CLine02_PH",       "CLine02_PI",   "CLine02_PU",
    "CLine02_RE", "CLine02_YE", "Circle02_PU",   "Eye02_PU",         "Fog01C_BL",        "Fog01C_OR",    "Fog01C_PI",
    "Fog01C_PU",  "Fog02_PH",   "Magatama01_DA", "MagicCircle05_BL", "MagicCircle05_PU", "Mirrir01_PH",  "SpearL01_YE",
};

} // namespace character10_11content

void WriteCharacter10_11SpellContent(Output& out) {
    using namespace character10_11content;
    WriteSpellImages(out, kImages, Make);
    for (const char* mp3 :
         {"00025_3",     "bash004",    "bubble02_2", "charge004",  "curse001", "curse008",   "dark002",
          "debuff001_1", "hit001",     "impact005",  "light002_1", "light003", "light005_1", "light006_3",
          "light009_1",  "magic002_1", "magic002_2", "pan001",     "water001", "water002",   "water004",
          "wind004_3",   "zp_ask_001", "zp_tor_001", "zp_tor_002"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
