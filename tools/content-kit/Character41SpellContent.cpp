// The images and sounds of character 41's spells 821 to 833: glows, balls, lines, lights, cards, fog, blood, fragments
// and character 41's mandala in the shades the file names end with, and a short tone under every sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character41content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    // Its cards are its own size, not the stock one.
    if (stem == "Card01") return Card(s, 96, 128);
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    if (stem.find("MagicCircle") != std::string_view::npos) return MagicCircle(s, 6);
    if (stem.substr(0, 7) == "Mandara") return MagicCircle(ShadeOf("RE"), 9);
    return Blur01(s);
}

constexpr const char* kImages[] = {
    "Fog01C_OR",
    "Blood01_RE",
    "Ball02_RE",
    "CLine01_YE",
    "CLine02_PI",
    "CLine02_PU",
    "Fog01C_PH",
    "Fog01C_RE",
    "Mandara_41Vistra_02",
    "Ball01_WH",
    "Ball02_GR",
    "Blur01_BL",
    "Blur01_GR",
    "CLine01C_GR",
    "CLine01_GR",
    "Ball01_CY",
    "Blur01_PH",
    "CLight01_BL",
    "Card01_RE",
    "Card02_BL",
    "Fragment01_BL",
    "Ball02_OR",
    "Blur01_OR",
    "Blur01_YE",
    "CLine01_OR",
    "Fog03_OR",
    "Fog03_RE",
    "Fog03_YE",
    "Blur01_OL",
    "Blur01_PI",
    "Blur01_RE",
    "Blur01_WH",
    "CLight01_PI",
    "CLight01_YE",
    "CLine01_RE",
    "CLine02_OR",
    "CLine02_RE",
    "Mandara_41Vistra_01",
};

} // namespace character41content

void WriteCharacter41SpellContent(Output& out) {
    using namespace character41content;
    WriteSpellImages(out, kImages, Make);
    // Low drums for the strikes, a bell for each switch.
    int serial = 41100;
    for (int id : {821, 822, 823, 824, 825, 826, 827, 828, 829, 830, 831, 832, 833}) {
        const double pitch = id >= 832 ? 520.0 + 40.0 * (id - 832) : 180.0 + 15.0 * (id - 820);
        WriteSound(out, "Content/se1/Spell/00" + std::to_string(id) + ".ogg",
                   {22050, 1, {Note{Wave::Sine, pitch, pitch * 0.75, 0.3, 0.3}}}, serial++);
    }
}

} // namespace kit
