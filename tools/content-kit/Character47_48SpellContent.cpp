// The images and sounds of character 47's spells 941 to 959: mandalas, feathers, glows, balls, fog and streaks in the
// shades the file names end with, and a short tone under every sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character47content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    return Blur01(s);
}

constexpr const char* kImages[] = {
    "Ball01_OR",  "Ball02_PI",  "Blur01_BL",    "Blur01_CY",    "Blur01_OR",  "Blur01_PI",  "Blur01_PU",
    "Blur01_RE",  "CLine01_CY", "CLine01_OR",   "CLine01_PI",   "CLine01_PU", "CLine02_PI", "CLine02_PU",
    "CLine02_RE", "CLine02_YE", "Feather01_PU", "Feather01_YE", "Fog01C_PU",  "Fog01_OR",
};

} // namespace character47content

void WriteCharacter47_48SpellContent(Output& out) {
    using namespace character47content;
    WriteSpellImages(out, kImages, Make);
    // The mandalas carry no shade code in their names.
    out.WritePng("Content/img1/Spell/Mandara_47Orrin_02.png", MagicCircle(ShadeOf("YE"), 12));
    out.WritePng("Content/img1/Spell/Mandara_47Orrin_03.png", MagicCircle(ShadeOf("PU"), 12));
    // A low hum for the marks and strikes, a chime for the stat spells, a rush for the mandalas.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00941.ogg", {22050, 1, {Note{Wave::Sine, 330, 165, 0.4, 0.3}}}},
        {"00942.ogg", {22050, 1, {Note{Wave::Sine, 294, 147, 0.4, 0.3}}}},
        {"00943.ogg", {22050, 1, {Note{Wave::Triangle, 440, 220, 0.5, 0.3}}}},
        {"00944.ogg", {22050, 1, {Note{Wave::Triangle, 392, 784, 0.4, 0.3}}}},
        {"00945.ogg", {22050, 1, {Note{Wave::Triangle, 349, 698, 0.4, 0.3}}}},
        {"00946.ogg", {22050, 1, {Note{Wave::Sine, 262, 131, 0.5, 0.3}}}},
        {"00947.ogg", {22050, 1, {Note{Wave::Sine, 247, 494, 0.5, 0.3}}}},
        {"00948.ogg", {22050, 1, {Note{Wave::Triangle, 196, 392, 0.4, 0.3}}}},
        {"00949.ogg", {22050, 1, {Note{Wave::Triangle, 523, 1046, 0.4, 0.3}}}},
        {"00950.ogg", {22050, 1, {Note{Wave::Triangle, 587, 1175, 0.4, 0.3}}}},
        {"00951.ogg", {22050, 1, {Note{Wave::Noise, 300, 300, 0.4, 0.3}}}},
        {"00952.ogg", {22050, 1, {Note{Wave::Noise, 260, 260, 0.5, 0.3}}}},
        {"00958.ogg", {22050, 1, {Note{Wave::Sine, 220, 110, 0.5, 0.3}}}},
        {"00959.ogg", {22050, 1, {Note{Wave::Sine, 196, 98, 0.5, 0.3}}}},
    };
    int serial = 47100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
