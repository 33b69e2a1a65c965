// The images and sounds of character 30's spells 601 to 612 and 614 to 619: glows, balls, beams, bites, blood,
// feathers, fog, a yin-yang sign and the character's mandala images, in the shades the file names end with, and a short
// tone under every sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character30content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    if (stem.starts_with("MagicCircle")) return MagicCircle(s, 8);
    if (stem.starts_with("Mandara")) return MagicCircle(s, 12);
    if (stem.starts_with("Yinyang")) return Yinyang(s, 128, true);
    return Blur01(s);
}

// Every image the animations of spells 601 to 612 and 614 to 619 load.
constexpr const char* kImages[] = {
    "Ball01_PU",
    "Ball02_GR",
    "Ball02_PH",
    "Ball02_PU",
    "Ball02_RE",
    "Bite01_OR",
    "Blood01_RE",
    "Blur01_BL",
    "Blur01_GR",
    "Blur01_OL",
    "Blur01_OR",
    "Blur01_PH",
    "Blur01_PU",
    "Blur01_RE",
    "CLine01_GR",
    "CLine01_PH",
    "CLine01_PU",
    "CLine01_RE",
    "CLine02_BL",
    "CLine02_GR",
    "CLine02_OL",
    "CLine02_OR",
    "CLine02_PH",
    "CLine02_PU",
    "CLine02_RE",
    "Feather01_OL",
    "Fog01C_GR",
    "Fog01C_PU",
    "Fog01_BL",
    "Mandara_30Dulva_01_YE",
    "Mandara_30Dulva_02_SP1",
    "Mandara_30Dulva_03_SP1",
    "Mandara_30Dulva_04_SP1",
    "Mandara_30Dulva_05_SP1",
    "Yinyang03_PU",
};

} // namespace character30content

void WriteCharacter30SpellContent(Output& out) {
    using namespace character30content;
    WriteSpellImages(out, kImages, Make);
    // One short tone per spell, rising with the id: the animations load them and stay silent.
    int serial = 30100;
    for (int id : {601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612, 614, 615, 616, 617, 618, 619}) {
        const double pitch = 220 + 20 * (id - 600);
        WriteSound(out, "Content/se1/Spell/00" + std::to_string(id) + ".ogg",
                   {22050, 1, {Note{Wave::Sine, pitch, pitch * 1.5, 0.2, 0.3}}}, serial++);
    }
}

} // namespace kit
