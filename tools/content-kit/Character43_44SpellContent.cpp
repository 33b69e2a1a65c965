// The images and sounds of character 44's spells 881 to 891: glows, balls, sparks, lines, fog and the character's
// mandalas in the shades the file names end with, and a short tone under every sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character44content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    if (stem == "Mandara_44Kelpa_01" || stem == "Mandara_44Kelpa_02") return MagicCircle(s, 8);
    return Blur01(s);
}

constexpr const char* kImages[] = {
    "Ball01_OR",
    "Ball02_CY",
    "Ball02_OR",
    "Ball02_RE",
    "Blur01_BL",
    "Blur01_CY",
    "Blur01_OR",
    "Blur01_PI",
    "Blur01_RE",
    "CLight01_OR",
    "CLine01_OR",
    "CLine01_PI",
    "CLine01_RE",
    "CLine02_OR",
    "CLine02_PU",
    "CLine02_RE",
    "Fog01C_OR",
    "Mandara_44Kelpa_01_YE",
    "Mandara_44Kelpa_02_YE",
};

} // namespace character44content

void WriteCharacter43_44SpellContent(Output& out) {
    using namespace character44content;
    WriteSpellImages(out, kImages, Make);
    // Rising chimes for the stacks, a falling one for the sacrifice.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00881.ogg", {22050, 1, {Note{Wave::Sine, 523, 659, 0.3, 0.3}}}},
        {"00882.ogg", {22050, 1, {Note{Wave::Sine, 587, 784, 0.35, 0.3}}}},
        {"00883.ogg", {22050, 1, {Note{Wave::Triangle, 440, 880, 0.4, 0.3}}}},
        {"00885.ogg", {22050, 1, {Note{Wave::Saw, 392, 784, 0.45, 0.3}}}},
        {"00886.ogg", {22050, 1, {Note{Wave::Triangle, 330, 660, 0.4, 0.3}}}},
        {"00887.ogg", {22050, 1, {Note{Wave::Sine, 349, 698, 0.45, 0.3}}}},
        {"00889.ogg", {22050, 1, {Note{Wave::Square, 262, 131, 0.6, 0.3}}}},
        {"00890.ogg", {22050, 1, {Note{Wave::Sine, 494, 740, 0.35, 0.3}}}},
        {"00891.ogg", {22050, 1, {Note{Wave::Triangle, 523, 1046, 0.35, 0.3}}}},
    };
    int serial = 44100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
