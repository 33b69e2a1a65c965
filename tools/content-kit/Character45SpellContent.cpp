// The images and sounds of character 45's spells 901 to 910 and 913: bullets, glows, balls, sparks, beams, fog and the
// character's mandala in the shades the file names end with, and a short tone under every sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character45content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    if (stem == "Bullet01C") return Beam(s, 256, 24);
    if (stem == "Mandara_45Morvain_01") return MagicCircle(s, 9);
    return Blur01(s);
}

constexpr const char* kImages[] = {
    "Ball02_BL",    "Ball02_CY",
    "Ball02_GR",    "Ball02_PI",
    "Ball02_RE",    "Ball02_YE",
    "Blur01_BL",    "Blur01_CY",
    "Blur01_GR",    "Blur01_OL",
    "Blur01_OR",    "Blur01_PI",
    "Blur01_PU",    "Blur01_RE",
    "Blur01_YE",    "Bullet01C_BL",
    "Bullet01C_CY", "Bullet01C_PI",
    "Bullet01C_RE", "Bullet01C_YE",
    "CLight01_CY",  "CLight01_YE",
    "CLine01C_GR",  "CLine01C_PI",
    "CLine01_BL",   "CLine01_CY",
    "CLine01_GR",   "CLine01_OR",
    "CLine01_PH",   "CLine01_PI",
    "CLine01_PU",   "CLine01_RE",
    "CLine01_YE",   "CLine02_BL",
    "CLine02_CY",   "CLine02_OL",
    "CLine02_OR",   "CLine02_PI",
    "CLine02_PU",   "CLine02_RE",
    "CLine02_YE",   "Fog01C_CY",
    "Fog03_OR",     "Fog03_RE",
    "Fog03_YE",     "Mandara_45Morvain_01_SP1",
};

} // namespace character45content

void WriteCharacter45SpellContent(Output& out) {
    using namespace character45content;
    WriteSpellImages(out, kImages, Make);
    // Chimes for the jewels, a rush for the beams, deep hums for the orbs and the moon.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00901.ogg", {22050, 1, {Note{Wave::Triangle, 523, 784, 0.35, 0.3}}}},
        {"00902.ogg", {22050, 1, {Note{Wave::Noise, 200, 200, 0.35, 0.3}}}},
        {"00903.ogg", {22050, 1, {Note{Wave::Sine, 660, 330, 0.4, 0.3}}}},
        {"00904.ogg", {22050, 1, {Note{Wave::Saw, 196, 392, 0.4, 0.3}}}},
        {"00905.ogg", {22050, 1, {Note{Wave::Triangle, 440, 880, 0.5, 0.3}}}},
        {"00906.ogg", {22050, 1, {Note{Wave::Triangle, 587, 880, 0.45, 0.3}}}},
        {"00907.ogg", {22050, 1, {Note{Wave::Noise, 160, 160, 0.45, 0.3}}}},
        {"00908.ogg", {22050, 1, {Note{Wave::Sine, 740, 370, 0.5, 0.3}}}},
        {"00909.ogg", {22050, 1, {Note{Wave::Saw, 147, 294, 0.5, 0.3}}}},
        {"00910.ogg", {22050, 1, {Note{Wave::Triangle, 392, 988, 0.55, 0.3}}}},
        {"00913.ogg", {22050, 1, {Note{Wave::Square, 98, 49, 0.6, 0.3}}}},
    };
    int serial = 45100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
