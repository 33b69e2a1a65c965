// The images and sounds of character 36's spells 721 to 731: glows, balls, scrolls (cards), shines, beams, eyes, a
// bolt, fog and the sigil, in the shades the file names end with, and a short tone under every sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character36content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    if (stem.starts_with("Scroll")) return Card(s, 96, 48);
    if (stem == "Shine02") return Spark(s, 2);
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    if (stem == "Thunder01") return Beam(s, 256, 32);
    if (stem == "Mandara_36galvessa_01") return MagicCircle(s, 12);
    return Blur01(s);
}

constexpr const char* kImages[] = {
    "Ball01_PH",   "Ball02_CY",   "Ball02_PI",   "Ball02_YE",    "Blur01_CY",
    "Blur01_OL",   "Blur01_OR",   "Blur01_PH",   "Blur01_PU",    "Blur01_RE",
    "Blur01_WH",   "Blur01_YE",   "CLine01_OR",  "CLine01_PH",   "CLine01_PU",
    "CLine02_PH",  "Eye02_CY",    "Eye02_RA",    "Fog01C_OR",    "Mandara_36galvessa_01_GL",
    "Scroll02_WH", "Scroll03_WH", "Scroll04_WH", "Scroll05_WH",  "Scroll06_WH",
    "Scroll07_WH", "Scroll08_WH", "Shine02_OR",  "Thunder01_YE",
};

} // namespace character36content

void WriteCharacter36SpellContent(Output& out) {
    using namespace character36content;
    WriteSpellImages(out, kImages, Make);
    // Bright strikes for the vajra and the lightning, sweeping chimes for the comets, a low hum for the sigil.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00721.ogg", {22050, 1, {Note{Wave::Square, 330, 110, 0.35, 0.3}}}},
        {"00722.ogg", {22050, 1, {Note{Wave::Square, 294, 98, 0.45, 0.3}}}},
        {"00723.ogg", {22050, 1, {Note{Wave::Sine, 440, 880, 0.35, 0.3}}}},
        {"00724.ogg", {22050, 1, {Note{Wave::Sine, 494, 988, 0.45, 0.3}}}},
        {"00725.ogg", {22050, 1, {Note{Wave::Triangle, 392, 784, 0.4, 0.3}}}},
        {"00726.ogg", {22050, 1, {Note{Wave::Triangle, 349, 698, 0.5, 0.3}}}},
        {"00727.ogg", {22050, 1, {Note{Wave::Saw, 220, 55, 0.5, 0.3}}}},
        {"00728.ogg", {22050, 1, {Note{Wave::Saw, 196, 49, 0.6, 0.3}}}},
        {"00729.ogg", {22050, 1, {Note{Wave::Triangle, 165, 330, 0.45, 0.3}}}},
        {"00731.ogg", {22050, 1, {Note{Wave::Triangle, 185, 370, 0.45, 0.3}}}},
    };
    int serial = 36100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
