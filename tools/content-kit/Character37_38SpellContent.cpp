// The images and sounds of character 37's spells 741 to 750 and character 38's 761, 762 and 779: glows, balls, beams,
// fog, a drill, feathers and bubbles in the shades the file names end with, and a short tone under every sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character37content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    return Blur01(s);
}

constexpr const char* kImages[] = {
    "Ball01_CY",  "Ball02_BL",  "Ball02_CY",    "Ball02_PU",    "Blur01_BL",  "Blur01_CY",  "Blur01_OR",  "Blur01_PH",
    "Blur01_PI",  "Blur01_PU",  "Bubble02_SP1", "CLine01_BL",   "CLine01_CY", "CLine01_PH", "CLine01_PU", "CLine02_BL",
    "CLine02_PH", "CLine02_PU", "Drill01_BL",   "Feather01_YE", "Fog01C_BL",  "Fog01_CY",   "Fog02_PH",
};

} // namespace character37content

void WriteCharacter37_38SpellContent(Output& out) {
    using namespace character37content;
    WriteSpellImages(out, kImages, Make);
    // Crackles for the thunder, low thuds for the presses, a swish for the crescent.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00741.ogg", {22050, 1, {Note{Wave::Noise, 300, 300, 0.4, 0.3}}}},
        {"00742.ogg", {22050, 1, {Note{Wave::Saw, 330, 110, 0.35, 0.3}}}},
        {"00743.ogg", {22050, 1, {Note{Wave::Noise, 260, 260, 0.45, 0.3}}}},
        {"00744.ogg", {22050, 1, {Note{Wave::Noise, 200, 200, 0.55, 0.3}}}},
        {"00745.ogg", {22050, 1, {Note{Wave::Noise, 340, 340, 0.4, 0.3}}}},
        {"00746.ogg", {22050, 1, {Note{Wave::Sine, 440, 880, 0.35, 0.3}}}},
        {"00747.ogg", {22050, 1, {Note{Wave::Sine, 494, 988, 0.35, 0.3}}}},
        {"00748.ogg", {22050, 1, {Note{Wave::Triangle, 523, 262, 0.4, 0.3}}}},
        {"00749.ogg", {22050, 1, {Note{Wave::Triangle, 392, 784, 0.35, 0.3}}}},
        {"00750.ogg", {22050, 1, {Note{Wave::Sine, 659, 330, 0.35, 0.3}}}},
        {"00761.ogg", {22050, 1, {Note{Wave::Noise, 150, 150, 0.5, 0.3}}}},
        {"00762.ogg", {22050, 1, {Note{Wave::Saw, 220, 440, 0.35, 0.3}}}},
        {"00779.ogg", {22050, 1, {Note{Wave::Noise, 130, 130, 0.5, 0.3}}}},
    };
    int serial = 37100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
