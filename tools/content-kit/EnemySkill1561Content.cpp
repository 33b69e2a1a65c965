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
        {"00010.ogg", {22050, 1, {Note{Wave::Triangle, 500, 800, 0.2, 0.3}}}},
        {"00026_1.ogg", {22050, 1, {Note{Wave::Sine, 180, 90, 0.3, 0.35}}}},
        {"bash002.ogg", {22050, 1, {Note{Wave::Noise, 400, 400, 0.12, 0.4}}}},
        {"bash005.ogg", {22050, 1, {Note{Wave::Noise, 300, 300, 0.15, 0.4}}}},
        {"bash005_1.ogg", {22050, 1, {Note{Wave::Noise, 320, 320, 0.15, 0.4}}}},
        {"bash007.ogg", {22050, 1, {Note{Wave::Noise, 250, 250, 0.18, 0.4}}}},
        {"bomb001_1.ogg", {22050, 1, {Note{Wave::Noise, 120, 60, 0.35, 0.45}}}},
        {"curse002_2.ogg", {22050, 1, {Note{Wave::Saw, 220, 110, 0.35, 0.25}}}},
        {"debuff002.ogg", {22050, 1, {Note{Wave::Saw, 420, 210, 0.3, 0.25}}}},
        {"debuff002_1.ogg", {22050, 1, {Note{Wave::Saw, 400, 200, 0.3, 0.25}}}},
        {"fire001.ogg", {22050, 1, {Note{Wave::Noise, 600, 600, 0.35, 0.3}}}},
        {"fire001_1.ogg", {22050, 1, {Note{Wave::Noise, 650, 650, 0.3, 0.3}}}},
        {"fire002.ogg", {22050, 1, {Note{Wave::Noise, 500, 500, 0.3, 0.3}}}},
        {"fire004.ogg", {22050, 1, {Note{Wave::Noise, 450, 300, 0.35, 0.3}}}},
        {"ice002_2.ogg", {22050, 1, {Note{Wave::Square, 1600, 1100, 0.2, 0.2}}}},
        {"ice004.ogg", {22050, 1, {Note{Wave::Square, 1800, 1200, 0.2, 0.2}}}},
        {"light007_1.ogg", {22050, 1, {Note{Wave::Triangle, 990, 1980, 0.35, 0.25}}}},
        {"magic002.ogg", {22050, 1, {Note{Wave::Sine, 520, 1040, 0.3, 0.3}}}},
        {"magic006_1.ogg", {22050, 1, {Note{Wave::Sine, 880, 440, 0.3, 0.3}}}},
        {"magic009.ogg", {22050, 1, {Note{Wave::Sine, 660, 1320, 0.3, 0.3}}}},
        {"magic009_1.ogg", {22050, 1, {Note{Wave::Sine, 700, 1400, 0.3, 0.3}}}},
        {"magic012.ogg", {22050, 1, {Note{Wave::Triangle, 440, 880, 0.3, 0.3}}}},
        {"poison002.ogg", {22050, 1, {Note{Wave::Square, 300, 200, 0.25, 0.25}}}},
        {"poison003.ogg", {22050, 1, {Note{Wave::Square, 260, 160, 0.25, 0.25}}}},
        {"ss001.ogg", {22050, 1, {Note{Wave::Triangle, 300, 900, 0.25, 0.3}}}},
        {"ss001_2.ogg", {22050, 1, {Note{Wave::Triangle, 350, 950, 0.25, 0.3}}}},
        {"thunder001.ogg", {22050, 1, {Note{Wave::Noise, 180, 180, 0.1, 0.4}, Note{Wave::Saw, 90, 45, 0.3, 0.3}}}},
        {"thunder001_1.ogg", {22050, 1, {Note{Wave::Noise, 190, 190, 0.1, 0.4}, Note{Wave::Saw, 95, 50, 0.3, 0.3}}}},
        {"thunder001_2.ogg", {22050, 1, {Note{Wave::Noise, 200, 200, 0.1, 0.4}, Note{Wave::Saw, 100, 50, 0.3, 0.3}}}},
        {"thunder007.ogg", {22050, 1, {Note{Wave::Noise, 220, 220, 0.1, 0.4}, Note{Wave::Saw, 110, 55, 0.3, 0.3}}}},
        {"wind010.ogg", {22050, 1, {Note{Wave::Noise, 800, 400, 0.4, 0.2}}}},
    };
    int serial = 5610;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 : {"bash008", "light005", "magic005"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
