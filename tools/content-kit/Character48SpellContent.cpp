// The images and sounds of character 48's spells 961 to 974: glows, balls, sparks, beams, fog, blood, a circle, swords,
// feathers and the character's mandala in the shades the file names end with, and a short tone under every sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character48content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    if (stem == "Mandara_48daffel") return MagicCircle(s, 8);
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    if (stem == "Sword01C") return Petal(s, 128, 32);
    return Blur01(s); // Blur01, Blur01C
}

constexpr const char* kImages[] = {
    // Glows and sparks.
    "Blur01_BL",
    "Blur01_CY",
    "Blur01_GR",
    "Blur01_OL",
    "Blur01_OR",
    "Blur01_PH",
    "Blur01_PI",
    "Blur01_PU",
    "Blur01_RE",
    "Blur01_WH",
    "Blur01_YE",
    "Blur01C_PU",
    "CLight01_CY",
    "CLight01_PU",
    "Ball01_BL",
    "Ball01_CY",
    "Ball02_CY",
    "Ball02_OR",
    // Fog and blood.
    "Fog01_BL",
    "Fog01_CY",
    "Fog01_PI",
    "Fog01_PU",
    "Fog01_RE",
    "Fog01C_OR",
    "Fog01C_YE",
    "Blood01_BL",
    "Blood01_RE",
    // Lines.
    "CLine01_BL",
    "CLine01_CY",
    "CLine01_PH",
    "CLine01_PI",
    "CLine01_PU",
    "CLine01C_PU",
    "CLine01C_YE",
    "CLine02_PH",
    "CLine02_PU",
    "CLine02_RE",
    "CLine02_YE",
    // Blades, crescents, swords and feathers.
    "Sword01C_PU",
    "Feather01_PU",
    // Rings and circles.
    "Circle01_PU",
    "Mandara_48daffel_01",
};

} // namespace character48content

void WriteCharacter48SpellContent(Output& out) {
    using namespace character48content;
    WriteSpellImages(out, kImages, Make);
    // A falling whoosh, bright chimes for the blades and stances, low hums for the circles.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00961.ogg", {22050, 1, {Note{Wave::Noise, 600, 200, 0.4, 0.3}}}},
        {"00962.ogg", {22050, 1, {Note{Wave::Triangle, 392, 784, 0.3, 0.3}}}},
        {"00963.ogg", {22050, 1, {Note{Wave::Noise, 800, 400, 0.3, 0.3}}}},
        {"00964.ogg", {22050, 1, {Note{Wave::Noise, 700, 300, 0.5, 0.3}}}},
        {"00965.ogg", {22050, 1, {Note{Wave::Sine, 523, 659, 0.4, 0.3}}}},
        {"00966.ogg", {22050, 1, {Note{Wave::Triangle, 880, 440, 0.3, 0.3}}}},
        {"00967.ogg", {22050, 1, {Note{Wave::Sine, 220, 330, 0.5, 0.3}}}},
        {"00968.ogg", {22050, 1, {Note{Wave::Sine, 196, 392, 0.6, 0.3}}}},
        {"00969.ogg", {22050, 1, {Note{Wave::Sine, 330, 440, 0.4, 0.3}}}},
        {"00970.ogg", {22050, 1, {Note{Wave::Triangle, 988, 494, 0.3, 0.3}}}},
        {"00971.ogg", {22050, 1, {Note{Wave::Triangle, 740, 370, 0.3, 0.3}}}},
        {"00972.ogg", {22050, 1, {Note{Wave::Triangle, 659, 1318, 0.3, 0.3}}}},
        {"00974.ogg", {22050, 1, {Note{Wave::Sine, 262, 524, 0.4, 0.3}}}},
    };
    int serial = 48100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
