// The images and sounds of the enemy skills 1591 to 1629: glows, lines, sparks and balls in every shade the skills'
// names end with, and short tones.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>

namespace kit {

namespace enemyskill1591content {

using namespace shapes;
constexpr const char* kCodes[] = {"OR", "RE", "CY", "BL", "PI", "PU", "YE", "OL", "GR", "WH"};

} // namespace enemyskill1591content

void WriteEnemySkill1591Content(Output& out) {
    using namespace enemyskill1591content;
    for (const char* code : kCodes) {
        const Shade s = ShadeOf(code);
        out.WritePng(SpellImageName("Blur01", s), Blur01(s));
        out.WritePng(SpellImageName("Ball01", s), Ball01(s));
        out.WritePng(SpellImageName("Ball02", s), Ball02(s));
        out.WritePng(SpellImageName("CLine01", s), CLine01(s));
        out.WritePng(SpellImageName("CLine02", s), CLine02(s));
        out.WritePng(SpellImageName("CLight01", s), CLight01(s));
    }
    // Two codes without a shade of their own: an orange-pink crescent and a cyan-blue flare.
    out.WritePng("Content/img1/Spell/CLight01_CU.png", Spark(ShadeOf("BL"), 4));

    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"magic011_1.ogg", {22050, 1, {Note{Wave::Sine, 440, 880, 0.3, 0.3}}}},
        {"SS001_1.ogg", {22050, 1, {Note{Wave::Triangle, 300, 900, 0.25, 0.3}}}},
        {"fire003_1.ogg", {22050, 1, {Note{Wave::Noise, 700, 700, 0.3, 0.3}}}},
        {"fire001.ogg", {22050, 1, {Note{Wave::Noise, 600, 600, 0.35, 0.3}}}},
        {"fire004.ogg", {22050, 1, {Note{Wave::Noise, 450, 450, 0.3, 0.3}}}},
        {"magic006_1.ogg", {22050, 1, {Note{Wave::Sine, 880, 440, 0.3, 0.3}}}},
        {"magic007_1.ogg", {22050, 1, {Note{Wave::Sine, 523, 1046, 0.35, 0.3}}}},
        {"magic009.ogg", {22050, 1, {Note{Wave::Sine, 660, 1320, 0.3, 0.3}}}},
        {"magic009_1.ogg", {22050, 1, {Note{Wave::Sine, 330, 990, 0.35, 0.3}}}},
        {"bash002.ogg", {22050, 1, {Note{Wave::Noise, 400, 400, 0.12, 0.4}}}},
        {"bash005.ogg", {22050, 1, {Note{Wave::Noise, 300, 300, 0.15, 0.4}}}},
        {"thunder001_2.ogg", {22050, 1, {Note{Wave::Noise, 200, 200, 0.1, 0.4}, Note{Wave::Saw, 100, 50, 0.3, 0.3}}}},
        {"curse002_2.ogg", {22050, 1, {Note{Wave::Saw, 220, 110, 0.35, 0.25}}}},
        {"ice002_1.ogg", {22050, 1, {Note{Wave::Square, 1600, 1100, 0.2, 0.2}}}},
        {"buff004.ogg", {22050, 1, {Note{Wave::Triangle, 392, 784, 0.35, 0.3}}}},
        {"buff004a.ogg", {22050, 1, {Note{Wave::Triangle, 440, 880, 0.35, 0.3}}}},
    };
    int serial = 15910;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 : {"debuff001", "ice001", "light005"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
