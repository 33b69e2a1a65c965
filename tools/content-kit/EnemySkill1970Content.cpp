// The images and sounds of the enemy skills 1970 to 1999: lines, glows, sparks, rings, stars, lances, waves, spikes,
// ice shards, a fog, a bubble and a slash in the shades their names end with, and three short tones.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace enemyskill1970content {

using namespace shapes;

// Every image the skills load, as "<stem>_<code>".
constexpr const char* kImages[] = {
    "Ball01_BL",   "Ball01_PH",   "Ball01_RE",   "Ball02_CY",      "Ball02_OL",   "Ball02_OR",   "Blur01C_BL",
    "Blur01C_OL",  "Blur01_BL",   "Blur01_CY",   "Blur01_GR",      "Blur01_OL",   "Blur01_OR",   "Blur01_PH",
    "Blur01_PU",   "Blur01_RE",   "Blur01_WH",   "Bubble01_BL",    "CLine01_GR",  "CLine01_OL",  "CLine01_OR",
    "CLine01_PH",  "CLine01_PI",  "CLine01_PU",  "CLine01_RE",     "CLine02_GR",  "CLine02_OR",  "CLine02_PH",
    "CLine02_PI",  "CLine02_PU",  "CLine02_RE",  "CLine02_YE",     "Fog01_OR",    "HLight01_GR", "HLight01_OR",
    "IceC01C_CY",  "IceC02C_CY",  "IceC03C_CY",  "Koukasen02_SP1", "Line02_BL",   "Ring01_GR",   "SRing01B_CY",
    "SRing01B_OR", "SRing01B_PH", "SRing01B_PI", "SRing01B_RE",    "SRing01B_YE", "SRing01_CY",  "SRing01_GR",
    "SRing01_OL",  "SRing01_OR",  "SRing01_PH",  "SRing01_PI",     "SRing01_RE",  "SRing01_YE",  "SRing02_GR",
    "SRing02_PH",  "SRing02_RE",  "Shine01_OR",  "Slash01_YE",     "Spark01_CY",  "Spark01_GR",  "Spark01_OL",
    "Spark01_OR",  "Spark01_PH",  "Spark01_PI",  "Spark01_RE",     "Spark01_YE",  "Spark02_OR",  "Spark02_WH",
    "Spear01_RE",  "Spike01C_GR", "Star01_GR",   "Star01_OR",      "Star01_RE",   "Wave01B_CY",  "Wave01B_OL",
    "Wave02_CY",   "Wave02_OL"};

// A stock shape for each stem; an unlisted stem gets a plain glow.
Image ShapeOf(std::string_view stem, const Shade& s) {
    if (stem == "CLine01" || stem == "Line02") return Beam(s, 128, 16);
    if (stem == "CLine02" || stem == "Spear01" || stem == "HLight01") return Beam(s, 128, 24);
    if (stem == "Wave02" || stem == "Wave01B" || stem == "Spike01C") return Beam(s, 96, 48);
    if (stem == "SRing01" || stem == "Ring01") return LightRing(s, 128, 0.12);
    if (stem == "SRing01B" || stem == "SRing02") return LightRing(s, 128, 0.25);
    if (stem == "Spark01" || stem == "Star01") return Spark(s, 2);
    if (stem == "Spark02" || stem == "Shine01" || stem == "Koukasen02") return Spark(s, 3);
    if (stem == "Ball01" || stem == "Ball02") return Glow(s, 64, 0.4);
    if (stem == "IceC01C" || stem == "IceC02C" || stem == "IceC03C") return Petal(s, 64, 32);
    if (stem == "Fog01") return Fog(s);
    if (stem == "Bubble01") return Bubble(s, 64);
    if (stem == "Slash01") return Crescent(s, 128, 64);
    return Glow(s, 64, 0);
}

} // namespace enemyskill1970content

void WriteEnemySkill1970Content(Output& out) {
    using namespace enemyskill1970content;
    WriteSpellImages(out, kImages, ShapeOf);
    WriteSound(out, "Content/se1/Spell/00000.ogg", {22050, 1, {Note{Wave::Sine, 440, 440, 0.1, 0.2}}}, 19700);
    WriteSound(out, "Content/se1/Spell/01988.ogg", {22050, 1, {Note{Wave::Sine, 660, 990, 0.3, 0.3}}}, 19701);
    WriteSound(out, "Content/se1/Spell/01992.ogg", {22050, 1, {Note{Wave::Noise, 500, 500, 0.3, 0.3}}}, 19702);
}

} // namespace kit
