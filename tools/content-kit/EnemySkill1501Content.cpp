// The images and sounds of the special spell 1301 and the enemy skills 1501 to 1518 that no earlier area writes: balls,
// glows, sparks, ice shards, fog and lines in the shades the names end with, and short tones.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>

namespace kit {

namespace enemyskill1501content {

using namespace shapes;
constexpr const char* kCodes[] = {"OR", "RE", "CY", "BL", "PI", "PH", "YE", "OL", "GR", "PU", "WH", "SP1"};

Image Ice(const Shade& s) {
    Image img(64, 128);
    img.Polygon({{32, 0}, {60, 64}, {32, 127}, {4, 64}}, Colour(s, 220));
    return img;
}

} // namespace enemyskill1501content

void WriteEnemySkill1501Content(Output& out) {
    using namespace enemyskill1501content;
    for (const char* code : kCodes) {
        const Shade s = ShadeOf(code);
        out.WritePng(SpellImageName("Ball02", s), Ball02(s));
        out.WritePng(SpellImageName("Blur01", s), Blur01(s));
        out.WritePng(SpellImageName("Fog01", s), Fog01(s));
        out.WritePng(SpellImageName("Fog01C", s), Fog01C(s));
        out.WritePng(SpellImageName("CLine01", s), CLine01(s));
        out.WritePng(SpellImageName("CLine02", s), CLine02(s));
    }
    for (const char* ice : {"Ice01_CY", "Ice02_CY", "Ice03_CY"})
        out.WritePng(std::string("Content/img1/Spell/") + ice + ".png", Ice(ShadeOf("CY")));
    out.WritePng("Content/img1/Spell/CLight01_CY.png", CLight01(ShadeOf("CY")));

    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"SS001_1.ogg", {22050, 1, {Note{Wave::Triangle, 300, 900, 0.25, 0.3}}}},
        {"fire001.ogg", {22050, 1, {Note{Wave::Noise, 600, 600, 0.35, 0.3}}}},
        {"magic006_1.ogg", {22050, 1, {Note{Wave::Sine, 880, 440, 0.3, 0.3}}}},
        {"bash005.ogg", {22050, 1, {Note{Wave::Noise, 300, 300, 0.15, 0.4}}}},
        {"thunder001_2.ogg", {22050, 1, {Note{Wave::Noise, 200, 200, 0.1, 0.4}, Note{Wave::Saw, 100, 50, 0.3, 0.3}}}},
        {"bash002.ogg", {22050, 1, {Note{Wave::Noise, 400, 400, 0.12, 0.4}}}},
        {"magic009.ogg", {22050, 1, {Note{Wave::Sine, 660, 1320, 0.3, 0.3}}}},
        {"00026_2.ogg", {22050, 1, {Note{Wave::Sine, 150, 90, 0.3, 0.35}}}},
        {"ice004.ogg", {22050, 1, {Note{Wave::Square, 1800, 1200, 0.2, 0.2}}}},
        {"debuff002_1.ogg", {22050, 1, {Note{Wave::Saw, 400, 200, 0.3, 0.25}}}},
        {"light007_1.ogg", {22050, 1, {Note{Wave::Triangle, 990, 1980, 0.35, 0.25}}}},
        {"curse002_2.ogg", {22050, 1, {Note{Wave::Saw, 220, 110, 0.35, 0.25}}}},
        {"fire002.ogg", {22050, 1, {Note{Wave::Noise, 500, 500, 0.3, 0.3}}}},
    };
    int serial = 4500;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 : {"bash004", "bash006", "bash008", "fire002", "fire003", "ice001", "light005",
                            "diffusion001_1", "flare001_3", "magic005", "wind009", "impact005", "curse008"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
