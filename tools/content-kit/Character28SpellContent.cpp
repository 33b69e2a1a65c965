// The images and sounds of character 28's spells 561 to 571: glows, balls, sparks, lines, a ring, explosions, fog, an
// eye, a card and fragments, in the shades the file names end with, and a short tone under each sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character28content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    if (stem == "Exp02") return Exp02(s);
    if (stem == "Ring03") return LightRing(s, 128, 0.1);
    if (stem == "Eye01") return Eye(s, 128, 64);
    if (stem == "Card01") return Card(s, 64, 96);
    return Blur01(s);
}

// Every image the animations of spells 561 to 571 load.
constexpr const char* kImages[] = {
    "Ball01_OL", "Ball01_PI", "Ball02_GR",   "Ball02_RE",  "Ball03_RE",  "Ball03_WH",     "Blur01_GR",  "Blur01_OL",
    "Blur01_PI", "Blur01_RE", "CLight01_OL", "CLine01_OL", "CLine01_PI", "CLine01_RE",    "CLine02_PI", "CLine02_RE",
    "Card01_PI", "Exp01_OL",  "Exp02_GR",    "Eye01_RE",   "Fog01C_PI",  "Fragment01_RE", "Ring03_RE",
};

} // namespace character28content

void WriteCharacter28SpellContent(Output& out) {
    using namespace character28content;
    WriteSpellImages(out, kImages, Make);
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00570.ogg", {22050, 1, {Note{Wave::Triangle, 523, 784, 0.3, 0.3}}}},
    };
    int serial = 28100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
