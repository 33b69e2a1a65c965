// The images and sounds of the special spell 1301 and the enemy skills 1501 to 1518 that no earlier area writes: balls,
// glows, sparks, ice shards, fog and lines in the shades the names end with, and short tones.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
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

    for (const char* mp3 : {"bash004", "bash006", "bash008", "fire002", "fire003", "ice001", "light005",
                            "diffusion001_1", "flare001_3", "magic005", "wind009", "impact005", "curse008"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
