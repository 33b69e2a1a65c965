// The images and sounds of character 40's spells 801 to 813: butterflies, glows, balls, lines, fog and the mandara
// images in the shades the file names end with, and a short tone under every sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character40content {

using namespace shapes;

// Two pairs of wings spread along x either side of a thin body, so a spell's x scale beats them.
Image Butterfly(const Shade& s) {
    Image img(96, 64);
    const double cx = 48, cy = 32;
    for (const double side : {-1.0, 1.0}) {
        img.Disc(cx + side * 24, cy - 9, 21, Pale(s, 0.25, 210));
        img.Disc(cx + side * 17, cy + 15, 14, Pale(s, 0.25, 210));
        img.Disc(cx + side * 27, cy - 12, 8, Pale(s, 0.7, 230));
    }
    img.Polygon({{cx - 2.5, cy - 14}, {cx + 2.5, cy - 14}, {cx + 2, cy + 14}, {cx - 2, cy + 14}}, Colour(s, 255));
    return img;
}

Image Make(std::string_view stem, const Shade& s) {
    if (stem == "Butterfly01") return Butterfly(s);
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    if (stem.substr(0, 7) == "Mandara") return MagicCircle(s, 8);
    return Blur01(s);
}

constexpr const char* kImages[] = {
    "Ball02_BL",
    "Ball02_PI",
    "Ball02_PU",
    "Blur01_BL",
    "Blur01_PI",
    "Blur01_PU",
    "Butterfly01_BL",
    "Butterfly01_PI",
    "Butterfly01_PU",
    "CLine01_PI",
    "CLine01_PU",
    "CLine02_PI",
    "Fog01C_BL",
    "Fog01C_PI",
    "Fog01C_PU",
    "Mandara_40Pendrel_01_PU",
    "Mandara_40Pendrel_02_PU",
    "Mandara_40Pendrel_03_CH",
};

} // namespace character40content

void WriteCharacter40SpellContent(Output& out) {
    using namespace character40content;
    WriteSpellImages(out, kImages, Make);
    // Soft chimes rising through the chain; 807 plays under 806's name.
    int serial = 40100;
    for (int id : {801, 802, 803, 804, 805, 806, 808, 809, 810, 811, 812, 813}) {
        const double pitch = 330.0 + 20.0 * (id - 800);
        WriteSound(out, "Content/se1/Spell/00" + std::to_string(id) + ".ogg",
                   {22050, 1, {Note{Wave::Sine, pitch, pitch * 1.5, 0.35, 0.3}}}, serial++);
    }
}

} // namespace kit
