// The images and sounds of the enemy skills 1561 to 1587: line streaks, glows, balls, fog, a bubble and a skull in the
// shades their names end with, and short tones.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace enemyskill1561content {

using namespace shapes;

constexpr const char* kImages[] = {
    "Ball01_CY",  "Ball01_PH",   "Ball01_PU",  "Ball01_YE",  "Ball02_CY",  "Ball02_PH",  "Ball02_PI",  "Ball02_PU",
    "Blur01_BL",  "Blur01_CY",   "Blur01_GR",  "Blur01_OR",  "Blur01_PH",  "Blur01_PI",  "Blur01_PU",  "Blur01_RE",
    "Blur01_YE",  "Bubble01_DA", "CLine01_BL", "CLine01_CY", "CLine01_GR", "CLine01_OL", "CLine01_OR", "CLine01_PH",
    "CLine01_PI", "CLine01_PU",  "CLine01_RE", "CLine01_YE", "CLine02_BL", "CLine02_CY", "CLine02_OR", "CLine02_PI",
    "CLine02_PU", "CLine02_RE",  "CLine02_YE", "Fog01C_BL",  "Fog01C_GR",  "Fog01C_OR",  "Fog01C_PH",  "Fog01C_PI",
    "Fog01C_PU",  "Fog01C_YE",   "Skull01_DA",
};

// A pale skull: a round head with two dark eyes.
Image Skull(const Shade& s) {
    Image img = Glow(s, 128, 0.6);
    img.Polygon({{36, 52}, {58, 52}, {58, 70}, {36, 70}}, Rgba{0, 0, 0, 255});
    img.Polygon({{70, 52}, {92, 52}, {92, 70}, {70, 70}}, Rgba{0, 0, 0, 255});
    return img;
}

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    return Skull(s);
}

} // namespace enemyskill1561content

void WriteEnemySkill1561Content(Output& out) {
    using namespace enemyskill1561content;
    WriteSpellImages(out, kImages, Make);

    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"bash005_1.ogg", {22050, 1, {Note{Wave::Noise, 320, 320, 0.15, 0.4}}}},
    };
    int serial = 5610;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 : {"bash008", "light005", "magic005"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
