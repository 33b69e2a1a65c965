// The images and sounds of character 35's spells 701 to 710: glows, balls, sparks, lines, fog and a bubble in the
// shades the file names end with, and a short tone under every sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character35content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    return Blur01(s);
}

constexpr const char* kImages[] = {
    "Ball01_BL",  "Ball01_NA", "Ball01_PI", "Ball01_PU",    "Ball01_YE",   "Ball02_PU",   "Blur01_BL",   "Blur01_CY",
    "Blur01_PI",  "Blur01_PU", "Blur01_YE", "Bubble02_SP1", "CLight01_CY", "CLight01_PI", "CLight01_YE", "CLine01_CY",
    "CLine01_PU", "Fog01C_BL", "Fog01C_PU", "Fog01_CY",     "Fog01_PI",    "Fog01_PU",
};

} // namespace character35content

void WriteCharacter35SpellContent(Output& out) {
    using namespace character35content;
    WriteSpellImages(out, kImages, Make);
    // Low swells for the sigils and the sphere, rising chimes for the bursts, a drop for the bubble.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00701.ogg", {22050, 1, {Note{Wave::Triangle, 220, 330, 0.45, 0.3}}}},
        {"00702.ogg", {22050, 1, {Note{Wave::Triangle, 247, 370, 0.45, 0.3}}}},
        {"00703.ogg", {22050, 1, {Note{Wave::Saw, 165, 247, 0.45, 0.3}}}},
        {"00704.ogg", {22050, 1, {Note{Wave::Square, 82, 41, 0.6, 0.3}}}},
        {"00705.ogg", {22050, 1, {Note{Wave::Sine, 523, 1046, 0.3, 0.3}}}},
        {"00706.ogg", {22050, 1, {Note{Wave::Sine, 587, 1175, 0.3, 0.3}}}},
        {"00707.ogg", {22050, 1, {Note{Wave::Sine, 659, 988, 0.35, 0.3}}}},
        {"00708.ogg", {22050, 1, {Note{Wave::Triangle, 330, 659, 0.45, 0.3}}}},
        {"00709.ogg", {22050, 1, {Note{Wave::Sine, 880, 440, 0.35, 0.3}}}},
        {"00710.ogg", {22050, 1, {Note{Wave::Sine, 494, 988, 0.3, 0.3}}}},
    };
    int serial = 35100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
