// The images and sounds of character 32's spells 641 to 647 and character 33's 661 to 666: glows, balls, beams, fog,
// circles and bubbles in the shades the file names end with, and a short tone under every sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character32content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    if (stem == "Circle01") return MagicCircle(s, 6);
    return Blur01(s);
}

constexpr const char* kImages[] = {
    "Ball01_BL",   "Ball01_GR",   "Ball01_PU",  "Ball02_BL",  "Ball02_GR",  "Ball02_OL",  "Ball02_PI",  "Ball02_PU",
    "Blur01_BL",   "Blur01_CY",   "Blur01_GR",  "Blur01_OL",  "Blur01_OR",  "Blur01_PI",  "Blur01_PU",  "Blur01_WH",
    "Bubble01_DA", "CLine01_CY",  "CLine01_PU", "CLine02_BL", "CLine02_CY", "CLine02_GR", "CLine02_OL", "CLine02_PI",
    "CLine02_PU",  "Circle01_CY", "Fog01C_PU",  "Fog01_PU",   "Fog03_PU",
};

} // namespace character32content

void WriteCharacter32_33SpellContent(Output& out) {
    using namespace character32content;
    WriteSpellImages(out, kImages, Make);
    // Thuds for the presses and the rock, bubbling tones for the poisons, chimes for the marks.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00641.ogg", {22050, 1, {Note{Wave::Noise, 180, 180, 0.45, 0.3}}}},
        {"00642.ogg", {22050, 1, {Note{Wave::Saw, 220, 110, 0.35, 0.3}}}},
        {"00643.ogg", {22050, 1, {Note{Wave::Noise, 150, 150, 0.5, 0.3}}}},
        {"00644.ogg", {22050, 1, {Note{Wave::Triangle, 330, 165, 0.4, 0.3}}}},
        {"00645.ogg", {22050, 1, {Note{Wave::Sine, 440, 880, 0.35, 0.3}}}},
        {"00646.ogg", {22050, 1, {Note{Wave::Square, 110, 55, 0.45, 0.3}}}},
        {"00647.ogg", {22050, 1, {Note{Wave::Noise, 120, 120, 0.55, 0.3}}}},
        {"00661.ogg", {22050, 1, {Note{Wave::Triangle, 392, 196, 0.35, 0.3}}}},
        {"00662.ogg", {22050, 1, {Note{Wave::Triangle, 349, 174, 0.35, 0.3}}}},
        {"00663.ogg", {22050, 1, {Note{Wave::Triangle, 294, 147, 0.45, 0.3}}}},
        {"00664.ogg", {22050, 1, {Note{Wave::Sine, 523, 784, 0.35, 0.3}}}},
        {"00665.ogg", {22050, 1, {Note{Wave::Sine, 587, 880, 0.35, 0.3}}}},
        {"00666.ogg", {22050, 1, {Note{Wave::Sine, 659, 988, 0.4, 0.3}}}},
    };
    int serial = 32100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
