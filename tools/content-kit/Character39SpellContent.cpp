// The images and sounds of character 38's spells 763 to 767 and character 39's 781 to 799: glows, balls, rock pillars,
// spears, a bite, blood, an earth, lines and fog in the shades the file names end with, and a short tone under every
// sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character39content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    if (stem == "RockPiller01") return Beam(s, 256, 64);
    if (stem == "SpearL01") return Petal(s, 256, 32);
    return Blur01(s);
}

constexpr const char* kImages[] = {
    "Blur01_CY",  "Ball02_GR",  "Blur01_GR",  "CLine01_GR", "CLine01_OL",      "Earth01_BL",  "Ball01_PU",
    "Blur01_PU",  "CLine02_PH", "CLine02_PU", "Fog01_PH",   "Ball05_YE",       "CLine01_YE",  "Fog01C_OR",
    "Bite01_OR",  "Blood01_RE", "Blur01_BL",  "Fog01_BL",   "Blur01_RE",       "CLine01_OR",  "CLine02_RE",
    "Ball01_PH",  "Blur01_PH",  "CLine01_PH", "Blur01_BR",  "Blur01_OL",       "Blur01_OR",   "CLine02_OL",
    "CLine02_OR", "CLine02_YE", "Fog01_OR",   "Fog03_GR",   "RockPiller01_BR", "SpearL01_OL",
};

} // namespace character39content

void WriteCharacter39SpellContent(Output& out) {
    using namespace character39content;
    WriteSpellImages(out, kImages, Make);
    // Low thuds for the pillars, a rising tone for the reserve and the countdown, a crash for the released strike.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00763.ogg", {22050, 1, {Note{Wave::Saw, 196, 98, 0.3, 0.3}}}},
        {"00764.ogg", {22050, 1, {Note{Wave::Sine, 523, 1047, 0.35, 0.3}}}},
        {"00766.ogg", {22050, 1, {Note{Wave::Sine, 392, 523, 0.35, 0.3}}}},
        {"00767.ogg", {22050, 1, {Note{Wave::Sine, 349, 523, 0.4, 0.3}}}},
        {"00781.ogg", {22050, 1, {Note{Wave::Noise, 120, 120, 0.5, 0.3}}}},
        {"00782.ogg", {22050, 1, {Note{Wave::Triangle, 262, 523, 0.4, 0.3}}}},
        {"00783.ogg", {22050, 1, {Note{Wave::Saw, 440, 220, 0.3, 0.3}}}},
        {"00784.ogg", {22050, 1, {Note{Wave::Triangle, 294, 587, 0.4, 0.3}}}},
        {"00785.ogg", {22050, 1, {Note{Wave::Noise, 160, 160, 0.5, 0.3}}}},
        {"00786.ogg", {22050, 1, {Note{Wave::Sine, 587, 294, 0.35, 0.3}}}},
        {"00787.ogg", {22050, 1, {Note{Wave::Triangle, 330, 660, 0.4, 0.3}}}},
        {"00489.ogg", {22050, 1, {Note{Wave::Sine, 698, 349, 0.35, 0.3}}}},
        {"00798.ogg", {22050, 1, {Note{Wave::Noise, 140, 140, 0.55, 0.3}}}},
        {"00799.ogg", {22050, 1, {Note{Wave::Noise, 180, 180, 0.55, 0.3}}}},
    };
    int serial = 39100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
