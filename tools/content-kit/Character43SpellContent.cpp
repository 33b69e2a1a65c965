// The images and sounds of character 43's spells 861 to 867: glows, balls, beams, fog, mandalas and a bouquet in the
// shades the file names end with, and a short tone under every sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character43content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    if (stem == "Mandara_43Brundle") return MagicCircle(s, 8);
    return Blur01(s);
}

constexpr const char* kImages[] = {
    "Ball01_OL",
    "Ball02_BL",
    "Ball02_GR",
    "Ball02_PI",
    "Blur01_GR",
    "Blur01_OL",
    "Blur01_OR",
    "Blur01_PI",
    "Blur01_PU",
    "Blur01_YE",
    "Bouquet01_RE",
    "CLine01_OL",
    "CLine01_PU",
    "Fog01C_BL",
    "Fog01_GR",
    "Fog03_PU",
    "Mandara_43Brundle_01",
    "Mandara_43Brundle_02",
    "Mandara_43Brundle_03",
    "Mandara_43Brundle_04",
    "Mandara_43Brundle_05",
};

} // namespace character43content

void WriteCharacter43SpellContent(Output& out) {
    using namespace character43content;
    WriteSpellImages(out, kImages, Make);
    // Bright swells for the elements and the buffs, a low hum for the hold and the link.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00861.ogg", {22050, 1, {Note{Wave::Saw, 392, 784, 0.45, 0.3}}}},
        {"00862.ogg", {22050, 1, {Note{Wave::Sine, 523, 1046, 0.45, 0.3}}}},
        {"00863.ogg", {22050, 1, {Note{Wave::Triangle, 262, 523, 0.6, 0.3}}}},
        {"00864.ogg", {22050, 1, {Note{Wave::Sine, 440, 660, 0.35, 0.3}}}},
        {"00865.ogg", {22050, 1, {Note{Wave::Sine, 392, 587, 0.35, 0.3}}}},
        {"00866.ogg", {22050, 1, {Note{Wave::Triangle, 196, 294, 0.4, 0.3}}}},
    };
    int serial = 43100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
