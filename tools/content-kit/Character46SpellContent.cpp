// The images and sounds of character 45's spells 911 and 912 and character 46's spells: a crystal, glows, balls,
// sparks, fog and streaks in the shades the file names end with, and a short tone under every sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character46content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    if (stem == "Crystal01") return Petal(s, 48, 96);
    return Blur01(s);
}

constexpr const char* kImages[] = {
    "CLine01_RE",
    "Blur01_PI",
    "Ball01_PU",
    "Ball02_CY",
    "Ball02_PU",
    "Blur01_BL",
    "Blur01_CY",
    "Blur01_GR",
    "Blur01_PI",
    "Blur01_PU",
    "Blur01_RE",
    "Blur01_YE",
    "CLine01C_CY",
    "CLine01_PU",
    "Fog01C_BL",
    "Fog01C_CY",
    "Fog01C_GR",
    "Fog01C_PI",
    "Fog01C_PU",
    "Fog01C_RE",
    "Fog01C_YE",
    "Fog01_PU",
    // Spells 923..939.
    "Blur01_OL",
    "Blur01_OR",
    "Blur01_PH",
    "Blur01_RBL",
    "CLight01_PI",
    "CLine01_BL",
    "CLine01_CY",
    "CLine01_OR",
    "CLine01_PH",
    "CLine01_YE",
    "CLine02_BL",
    "CLine02_CY",
    "CLine02_OR",
    "CLine02_PI",
    "CLine02_RE",
    "Crystal01_SP1",
    "Fog01_BL",
    "Fog01_RE",
    "Fog01_YE",
};

} // namespace character46content

void WriteCharacter46SpellContent(Output& out) {
    using namespace character46content;
    WriteSpellImages(out, kImages, Make);
    // Low hums under the moon circles, rushes for the comets, the sweep and the strike, rising chimes for the rays, the
    // crystal and the bursts.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00911.ogg", {22050, 1, {Note{Wave::Sine, 220, 110, 0.5, 0.3}}}},
        {"00912.ogg", {22050, 1, {Note{Wave::Triangle, 262, 131, 0.5, 0.3}}}},
        {"00921.ogg", {22050, 1, {Note{Wave::Noise, 300, 300, 0.4, 0.3}}}},
        {"00922.ogg", {22050, 1, {Note{Wave::Triangle, 523, 1046, 0.4, 0.3}}}},
        {"00923.ogg", {22050, 1, {Note{Wave::Sine, 880, 1760, 0.4, 0.3}}}},
        {"00924.ogg", {22050, 1, {Note{Wave::Noise, 500, 500, 0.5, 0.3}}}},
        {"00925.ogg", {22050, 1, {Note{Wave::Square, 196, 392, 0.5, 0.25}}}},
        {"00926.ogg", {22050, 1, {Note{Wave::Saw, 330, 165, 0.5, 0.25}}}},
        {"00927.ogg", {22050, 1, {Note{Wave::Triangle, 392, 784, 0.4, 0.3}}}},
        {"00928.ogg", {22050, 1, {Note{Wave::Triangle, 440, 880, 0.4, 0.3}}}},
        {"00939.ogg", {22050, 1, {Note{Wave::Noise, 700, 350, 0.3, 0.3}}}},
    };
    int serial = 46100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
