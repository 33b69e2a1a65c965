// The images and sounds of the enemy skills 1521 to 1558: lines, blurs, balls, fog, sparks and shards in the shades the
// names end with, and short tones. Names other areas also write are written again alike.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>

namespace kit {

void WriteEnemySkill1521Content(Output& out) {
    using namespace shapes;
    for (const char* code : {"OR", "RE", "CY", "BL", "YE", "OL", "GR", "PI", "PU", "PH", "WH"}) {
        const Shade s = ShadeOf(code);
        out.WritePng(SpellImageName("CLine01", s), CLine01(s));
        out.WritePng(SpellImageName("CLine02", s), CLine02(s));
        out.WritePng(SpellImageName("Blur01", s), Blur01(s));
        out.WritePng(SpellImageName("Ball01", s), Ball01(s));
        out.WritePng(SpellImageName("Ball02", s), Ball02(s));
        out.WritePng(SpellImageName("Fog01", s), Fog01(s));
        out.WritePng(SpellImageName("Fog02", s), Fog01C(s));
        out.WritePng(SpellImageName("Fragment01", s), Fragment01(s));
    }
    const Shade cyan = ShadeOf("CY");
    out.WritePng(SpellImageName("CLight01", cyan), CLight01(cyan));

    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00000.ogg", {22050, 1, {Note{Wave::Sine, 440, 440, 0.2, 0.3}}}},
        {"SS001_1.ogg", {22050, 1, {Note{Wave::Triangle, 300, 900, 0.25, 0.3}}}},
        {"magic011_1.ogg", {22050, 1, {Note{Wave::Sine, 520, 1040, 0.3, 0.3}}}},
        {"fire001.ogg", {22050, 1, {Note{Wave::Noise, 600, 600, 0.35, 0.3}}}},
        {"fire001_1.ogg", {22050, 1, {Note{Wave::Noise, 650, 650, 0.3, 0.3}}}},
        {"fire002.ogg", {22050, 1, {Note{Wave::Noise, 500, 500, 0.3, 0.3}}}},
        {"fire003_1.ogg", {22050, 1, {Note{Wave::Noise, 450, 450, 0.3, 0.3}}}},
        {"fire004.ogg", {22050, 1, {Note{Wave::Noise, 350, 350, 0.3, 0.3}}}},
        {"ice004.ogg", {22050, 1, {Note{Wave::Square, 1800, 1200, 0.2, 0.2}}}},
        {"ice005.ogg", {22050, 1, {Note{Wave::Square, 1600, 1100, 0.2, 0.2}}}},
        {"thunder001_2.ogg", {22050, 1, {Note{Wave::Noise, 200, 200, 0.1, 0.4}, Note{Wave::Saw, 100, 50, 0.3, 0.3}}}},
        {"thunder007.ogg", {22050, 1, {Note{Wave::Noise, 250, 250, 0.1, 0.4}, Note{Wave::Saw, 120, 60, 0.3, 0.3}}}},
        {"bash002.ogg", {22050, 1, {Note{Wave::Noise, 400, 400, 0.12, 0.4}}}},
        {"bash005.ogg", {22050, 1, {Note{Wave::Noise, 300, 300, 0.15, 0.4}}}},
        {"bash007.ogg", {22050, 1, {Note{Wave::Noise, 350, 350, 0.15, 0.4}}}},
        {"debuff002.ogg", {22050, 1, {Note{Wave::Saw, 420, 210, 0.3, 0.25}}}},
        {"debuff002_1.ogg", {22050, 1, {Note{Wave::Saw, 400, 200, 0.3, 0.25}}}},
        {"magic006_1.ogg", {22050, 1, {Note{Wave::Sine, 880, 440, 0.3, 0.3}}}},
        {"magic009.ogg", {22050, 1, {Note{Wave::Sine, 660, 1320, 0.3, 0.3}}}},
        {"magic009_1.ogg", {22050, 1, {Note{Wave::Sine, 700, 1400, 0.3, 0.3}}}},
        {"light007_1.ogg", {22050, 1, {Note{Wave::Triangle, 990, 1980, 0.35, 0.25}}}},
        {"curse002_2.ogg", {22050, 1, {Note{Wave::Saw, 220, 110, 0.35, 0.25}}}},
    };
    int serial = 15210;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 : {"bash005", "bash006", "bash008", "fire002", "fire003", "ice001", "light005", "magic005",
                            "magic006", "wind009", "water002_1"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
