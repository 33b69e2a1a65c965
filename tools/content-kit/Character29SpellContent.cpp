// The images and sounds of character 29's spells 581 to 590 and 597 to 599: glows, balls, sparks, beams, fog, the wheel
// and blood, in the shades the file names end with, and a short tone under every sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character29content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    if (stem == "Wheel01") return Gear(s, 128);
    return Blur01(s);
}

// Every image the animations of spells 581 to 590 and 597 to 599 load.
constexpr const char* kImages[] = {
    "Ball01_PH",  "Ball02_OR",  "Ball02_PU",   "Blood01_RE", "Blur01_GR",  "Blur01_OR",  "Blur01_PH",
    "Blur01_PU",  "Blur01_RE",  "CLight01_OL", "CLine01_PH", "CLine01_PU", "CLine01_RE", "CLine02_OR",
    "CLine02_PH", "CLine02_PU", "CLine02_RE",  "Fog01_YE",   "Fog02_OR",   "Fog03_PU",   "Wheel01_RE",
};

} // namespace character29content

void WriteCharacter29SpellContent(Output& out) {
    using namespace character29content;
    WriteSpellImages(out, kImages, Make);
    // Low hums for the skull spells, a rising chime for the summons, a burst of noise for the summon's burst.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00581.ogg", {22050, 1, {Note{Wave::Saw, 220, 110, 0.3, 0.25}}}},
        {"00582.ogg", {22050, 1, {Note{Wave::Saw, 247, 123, 0.3, 0.25}}}},
        {"00583.ogg", {22050, 1, {Note{Wave::Noise, 800, 800, 0.2, 0.3}}}},
        {"00584.ogg", {22050, 1, {Note{Wave::Noise, 600, 600, 0.3, 0.3}}}},
        {"00585.ogg", {22050, 1, {Note{Wave::Square, 196, 98, 0.3, 0.2}}}},
        {"00586.ogg", {22050, 1, {Note{Wave::Triangle, 330, 165, 0.3, 0.3}}}},
        {"00587.ogg", {22050, 1, {Note{Wave::Triangle, 294, 147, 0.3, 0.3}}}},
        {"00588.ogg", {22050, 1, {Note{Wave::Saw, 262, 131, 0.3, 0.25}}}},
        {"00589.ogg", {22050, 1, {Note{Wave::Sine, 392, 196, 0.3, 0.3}}}},
        {"00590.ogg", {22050, 1, {Note{Wave::Sine, 523, 1046, 0.35, 0.3}}}},
        {"00599.ogg", {22050, 1, {Note{Wave::Noise, 300, 300, 0.35, 0.35}}}},
    };
    int serial = 29100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
