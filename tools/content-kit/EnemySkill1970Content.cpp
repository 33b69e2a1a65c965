// The images and sounds of the enemy skills 1970 to 1999: lines, glows, balls, ice shards, a fog and a bubble in the
// shades their names end with, and three short tones.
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
    "Ball01_BL",  "Ball01_PH",   "Ball01_RE",  "Ball02_CY",  "Ball02_OL",  "Ball02_OR",  "Blur01C_BL", "Blur01C_OL",
    "Blur01_BL",  "Blur01_CY",   "Blur01_GR",  "Blur01_OL",  "Blur01_OR",  "Blur01_PH",  "Blur01_PU",  "Blur01_RE",
    "Blur01_WH",  "Bubble01_BL", "CLine01_GR", "CLine01_OL", "CLine01_OR", "CLine01_PH", "CLine01_PI", "CLine01_PU",
    "CLine01_RE", "CLine02_GR",  "CLine02_OR", "CLine02_PH", "CLine02_PI", "CLine02_PU", "CLine02_RE", "CLine02_YE",
    "Fog01_OR",   "IceC01C_CY",  "IceC02C_CY", "IceC03C_CY",
};

// A stock shape for each stem; an unlisted stem gets a plain glow.
Image ShapeOf(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    if (stem == "IceC01C" || stem == "IceC02C" || stem == "IceC03C") return Petal(s, 64, 32);
    if (stem == "Blur01" || stem == "Blur01C") return Blur01(s);
    return Glow(s, 64, 0);
}

} // namespace enemyskill1970content

void WriteEnemySkill1970Content(Output& out) {
    using namespace enemyskill1970content;
    WriteSpellImages(out, kImages, ShapeOf);
    WriteSound(out, "Content/se1/Spell/01988.ogg", {22050, 1, {Note{Wave::Sine, 660, 990, 0.3, 0.3}}}, 19701);
    WriteSound(out, "Content/se1/Spell/01992.ogg", {22050, 1, {Note{Wave::Noise, 500, 500, 0.3, 0.3}}}, 19702);
}

} // namespace kit
