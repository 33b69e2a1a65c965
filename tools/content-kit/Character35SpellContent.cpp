// The images and sounds of character 35's spells 701 to 710: glows, balls, sparks, lines, fog, gears, rings, a
// yin-yang, crescents, a bubble and waves in the shades the file names end with, and a short tone under every
// sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character35content {

using namespace shapes;

Image Make(std::string_view stem, const Shade& s) {
    if (stem == "Ball01" || stem == "Ball02") return Glow(s, 128, 0.3);
    if (stem == "Spark01") return Spark(s, 3);
    if (stem == "Spark02" || stem == "CLight01" || stem == "Shine01") return Spark(s, 2);
    if (stem == "CLine01" || stem == "Line02") return Beam(s, 256, 32);
    if (stem == "Fog01" || stem == "Fog01C") return Fog(s, 128, 64);
    if (stem == "Gear01") return Gear(s, 256);
    if (stem == "Ring02") return LightRing(s, 128, 0.3);
    if (stem == "SRing02") return LightRing(s, 128, 0.15);
    if (stem == "Yinyang04") return Yinyang(s, 256, true);
    if (stem == "SlashMoon01") return Crescent(s, 256, 128);
    if (stem == "Bubble02") return Bubble(s, 128);
    if (stem == "Wave02" || stem == "Wave01B") return Crescent(s, 256, 96);
    return Glow(s, 128, 0); // Blur01
}

constexpr const char* kImages[] = {
    "Ball01_BL",   "Ball01_NA",    "Ball01_PI",  "Ball01_PU",  "Ball01_YE",    "Ball02_PU",      "Blur01_BL",
    "Blur01_CY",   "Blur01_PI",    "Blur01_PU",  "Blur01_YE",  "Bubble02_SP1", "CLight01_CY",    "CLight01_PI",
    "CLight01_YE", "CLine01_CY",   "CLine01_PU", "Fog01C_BL",  "Fog01C_PU",    "Fog01_CY",       "Fog01_PI",
    "Fog01_PU",    "Gear01_CY",    "Gear01_PI",  "Gear01_PU",  "Line02_CY",    "Line02_PU",      "Ring02_BL",
    "Ring02_CY",   "Ring02_PI",    "Ring02_PU",  "SRing02_PI", "Shine01_PU",   "SlashMoon01_CY", "SlashMoon01_YE",
    "Spark01_BL",  "Spark01_CY",   "Spark01_PI", "Spark01_RE", "Spark01_YE",   "Spark02_WH",     "Wave01B_CY",
    "Wave02_CY",   "Yinyang04_PI",
};

} // namespace character35content

void WriteCharacter35SpellContent(Output& out) {
    using namespace character35content;
    WriteSpellImages(out, kImages, Make);
    // Low swells for the sigils and the sphere, rising chimes for the bursts, a drop for the bubble.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00701.ogg", {22050, 1, {Note{Wave::Triangle, 220, 330, 0.45, 0.3}}}},
        {"00702.ogg", {22050, 1, {Note{Wave::Triangle, 247, 370, 0.45, 0.3}}}},
        {"00703.ogg", {22050, 1, {Note{Wave::Saw, 165, 247, 0.45, 0.3}}}},
        {"00704.ogg", {22050, 1, {Note{Wave::Square, 82, 41, 0.6, 0.3}}}},
        {"00705.ogg", {22050, 1, {Note{Wave::Sine, 523, 1046, 0.3, 0.3}}}},
        {"00706.ogg", {22050, 1, {Note{Wave::Sine, 587, 1175, 0.3, 0.3}}}},
        {"00707.ogg", {22050, 1, {Note{Wave::Sine, 659, 988, 0.35, 0.3}}}},
        {"00708.ogg", {22050, 1, {Note{Wave::Triangle, 330, 659, 0.45, 0.3}}}},
        {"00709.ogg", {22050, 1, {Note{Wave::Sine, 880, 440, 0.35, 0.3}}}},
        {"00710.ogg", {22050, 1, {Note{Wave::Sine, 494, 988, 0.3, 0.3}}}},
    };
    int serial = 35100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
