// The images and sounds of character 26's spells 521 to 527: glows, balls, beams, fog, a feather and a splat, in the
// shades the file names end with, and a short tone under every sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character26content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    return Blur01(s);
}

// Every image the animations of spells 521 to 527 load.
constexpr const char* kImages[] = {
    "Ball01_WH",  "Ball02_CY",  "Ball02_PU",  "Ball02_YE",    "Ball03_BL", "Ball03_GR", "Ball03_RE",
    "Blood01_RE", "Blur01_BL",  "Blur01_CY",  "Blur01_GR",    "Blur01_OR", "Blur01_PU", "Blur01_RE",
    "CLine01_OR", "CLine02_BL", "CLine02_PU", "Feather01_PU", "Fog01C_YE",
};

} // namespace character26content

void WriteCharacter26SpellContent(Output& out) {
    using namespace character26content;
    WriteSpellImages(out, kImages, Make);
    // Bright swishes for the sweeps and the projectile, a low swell for the spirals, a chime for the orbs.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00521.ogg", {22050, 1, {Note{Wave::Noise, 1000, 1000, 0.2, 0.3}}}},
        {"00522.ogg", {22050, 1, {Note{Wave::Noise, 1200, 1200, 0.25, 0.3}}}},
        {"00523.ogg", {22050, 1, {Note{Wave::Saw, 880, 330, 0.2, 0.25}}}},
        {"00524.ogg", {22050, 1, {Note{Wave::Saw, 990, 330, 0.25, 0.25}}}},
        {"00525.ogg", {22050, 1, {Note{Wave::Square, 220, 110, 0.35, 0.2}}}},
        {"00526.ogg", {22050, 1, {Note{Wave::Square, 196, 98, 0.4, 0.2}}}},
        {"00527.ogg", {22050, 1, {Note{Wave::Sine, 659, 1318, 0.35, 0.3}}}},
    };
    int serial = 26100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
