// The images and sounds of character 34's spells 681 to 686 and 699, and character 33's 667, 668 and 679: glows, balls,
// sparks, beams, a bubble, blood, a screen and a feather in the shades the file names end with, and a short tone under
// every sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character34content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    return Glow(s, 128, 0); // Screen01
}

constexpr const char* kImages[] = {
    "Ball01_PH",  "Ball01_PU",  "Ball02_CY",    "Ball02_GR",   "Ball02_OL",   "Ball02_PH",  "Ball02_PU",
    "Blood01_RE", "Blur01_CY",  "Blur01_GR",    "Blur01_OL",   "Blur01_OR",   "Blur01_PH",  "Blur01_PI",
    "Blur01_PU",  "Blur01_YE",  "Bubble01_DA",  "CLight01_CY", "CLight01_OL", "CLine01_CY", "CLine01_PH",
    "CLine01_PU", "CLine01_WH", "CLine01_YE",   "CLine02_OR",  "CLine02_PH",  "CLine02_PI", "CLine02_PU",
    "CLine02_RE", "CLine02_YE", "Feather01_OR", "Screen01_BL",
};

} // namespace character34content

void WriteCharacter34SpellContent(Output& out) {
    using namespace character34content;
    WriteSpellImages(out, kImages, Make);
    // Chimes for the strikes and a low hum for the last stand.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00667.ogg", {22050, 1, {Note{Wave::Sine, 698, 1046, 0.45, 0.3}}}},
        {"00668.ogg", {22050, 1, {Note{Wave::Triangle, 262, 523, 0.35, 0.3}}}},
        {"00679.ogg", {22050, 1, {Note{Wave::Saw, 330, 165, 0.3, 0.3}}}},
        {"00681.ogg", {22050, 1, {Note{Wave::Sine, 880, 440, 0.3, 0.3}}}},
        {"00682.ogg", {22050, 1, {Note{Wave::Square, 392, 392, 0.35, 0.25}}}},
        {"00683.ogg", {22050, 1, {Note{Wave::Triangle, 440, 660, 0.4, 0.3}}}},
        {"00684.ogg", {22050, 1, {Note{Wave::Sine, 494, 740, 0.45, 0.3}}}},
        {"00685.ogg", {22050, 1, {Note{Wave::Sine, 587, 587, 0.35, 0.3}}}},
        {"00699.ogg", {22050, 1, {Note{Wave::Saw, 110, 220, 0.45, 0.3}}}},
    };
    int serial = 34100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
