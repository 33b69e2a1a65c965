// The images and sounds of character 25's spells 501 to 509 and 519: glows, balls, beams, fog and petals, in the shades
// the file names end with, and a short tone under every sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character25content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    if (stem == "Petal04") return Petal(s, 64, 64);
    if (stem == "Petal05C") return Petal(s, 96, 48);
    return Blur01(s);
}

// Every image the animations of spells 501 to 509 and 519 load.
constexpr const char* kImages[] = {
    "Ball02_BL",  "Ball02_PH",  "Blur01_BL",  "Blur01_CY",  "Blur01_OR",  "Blur01_PH",  "Blur01_PI",  "Blur01_PU",
    "Blur01_RE",  "Blur01_YE",  "CLine01_BL", "CLine01_OR", "CLine01_PH", "CLine01_PI", "CLine02_BL", "CLine02_OR",
    "CLine02_PH", "CLine02_PI", "CLine02_RE", "Fog01_BL",   "Fog01_RE",   "Fog01C_PI",  "Petal04_PI", "Petal05C_PI",
};

} // namespace character25content

void WriteCharacter25SpellContent(Output& out) {
    using namespace character25content;
    WriteSpellImages(out, kImages, Make);
    // Quick swishes for the strokes, a rising chime for the summon and the guard, a deep thud for the spend.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00501.ogg", {22050, 1, {Note{Wave::Noise, 900, 900, 0.15, 0.3}}}},
        {"00502.ogg", {22050, 1, {Note{Wave::Noise, 1100, 1100, 0.15, 0.3}}}},
        {"00503.ogg", {22050, 1, {Note{Wave::Saw, 660, 220, 0.25, 0.25}}}},
        {"00504.ogg", {22050, 1, {Note{Wave::Saw, 880, 220, 0.3, 0.25}}}},
        {"00505.ogg", {22050, 1, {Note{Wave::Noise, 700, 700, 0.2, 0.3}}}},
        {"00506.ogg", {22050, 1, {Note{Wave::Square, 330, 660, 0.25, 0.2}}}},
        {"00508.ogg", {22050, 1, {Note{Wave::Sine, 523, 1046, 0.35, 0.3}}}},
        {"00519.ogg", {22050, 1, {Note{Wave::Triangle, 659, 988, 0.3, 0.3}}}},
    };
    int serial = 25100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
