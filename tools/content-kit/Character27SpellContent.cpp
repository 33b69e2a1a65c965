// The images and sounds of character 27's spells 541 to 546 and 559: glows, balls, lines, fog, an eye and blood, in the
// shades the file names end with, and a short tone under every sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character27content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    return Blur01(s);
}

// Every image the animations of spells 541 to 546 and 559 load.
constexpr const char* kImages[] = {
    "Ball01_PH",  "Ball02_CY",  "Ball02_PI",  "Ball02_PU",  "Blood01_RE", "Blur01_BL",  "Blur01_CY",
    "Blur01_GR",  "Blur01_PH",  "Blur01_PI",  "Blur01_PU",  "Blur01_RE",  "Blur01_YE",  "CLine01_BL",
    "CLine01_CY", "CLine01_GR", "CLine01_PH", "CLine01_PI", "CLine01_PU", "CLine01_RE", "CLine01_YE",
    "CLine02_BL", "CLine02_CY", "CLine02_GR", "CLine02_OL", "CLine02_OR", "CLine02_PH", "CLine02_PI",
    "CLine02_PU", "CLine02_RE", "CLine02_YE", "Eye02_RE",   "Fog01_PU",   "Fog02_PU",
};

} // namespace character27content

void WriteCharacter27SpellContent(Output& out) {
    using namespace character27content;
    WriteSpellImages(out, kImages, Make);
    // A shimmer for the circling strokes, falling noise for the rains, a swish for the strokes, a stab for the counter.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00541.ogg", {22050, 1, {Note{Wave::Triangle, 784, 1175, 0.3, 0.25}}}},
        {"00542.ogg", {22050, 1, {Note{Wave::Noise, 600, 600, 0.3, 0.3}}}},
        {"00543.ogg", {22050, 1, {Note{Wave::Noise, 800, 800, 0.3, 0.3}}}},
        {"00559.ogg", {22050, 1, {Note{Wave::Saw, 990, 330, 0.2, 0.25}}}},
    };
    int serial = 27100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
