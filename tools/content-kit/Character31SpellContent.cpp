// The images and sounds of character 31's spells 621 to 630: glows, balls, beams, fog, a drill, circles and drops, in
// the shades the file names end with, and a short tone under every sound name. 629 draws 603's row burst, whose images
// character 30's set writes.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character31content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    return Blur01(s);
}

// Every image the animations of spells 621 to 628 and 630 load.
constexpr const char* kImages[] = {
    "Ball01_PH",  "Ball01_PU",   "Ball02_PI",   "Blood01_RE", "Blur01_OR",  "Blur01_PH",  "Blur01_PI",
    "Blur01_PU",  "Blur01_RE",   "CLine01_PH",  "CLine01_PI", "CLine01_PU", "CLine02_PH", "CLine02_PI",
    "CLine02_PU", "Circle01_PH", "Circle01_PU", "Drill01_YE", "Fog01_PU",   "Fog01_RE",   "Fog03_RE",
};

} // namespace character31content

void WriteCharacter31SpellContent(Output& out) {
    using namespace character31content;
    WriteSpellImages(out, kImages, Make);
    // Low thuds for the plates and the drill, swishes for the cuts, chimes for the light, a rumble for the rocks.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00621.ogg", {22050, 1, {Note{Wave::Square, 120, 60, 0.3, 0.3}}}},
        {"00622.ogg", {22050, 1, {Note{Wave::Square, 110, 70, 0.35, 0.3}}}},
        {"00623.ogg", {22050, 1, {Note{Wave::Saw, 140, 60, 0.35, 0.3}}}},
        {"00624.ogg", {22050, 1, {Note{Wave::Square, 100, 50, 0.45, 0.3}}}},
        {"00625.ogg", {22050, 1, {Note{Wave::Saw, 300, 80, 0.4, 0.25}}}},
        {"00627.ogg", {22050, 1, {Note{Wave::Sine, 523, 1046, 0.35, 0.3}}}},
        {"00628.ogg", {22050, 1, {Note{Wave::Triangle, 587, 1174, 0.35, 0.3}}}},
        {"00629.ogg", {22050, 1, {Note{Wave::Triangle, 440, 220, 0.35, 0.3}}}},
        {"00630.ogg", {22050, 1, {Note{Wave::Noise, 200, 200, 0.5, 0.3}}}},
    };
    int serial = 31100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
