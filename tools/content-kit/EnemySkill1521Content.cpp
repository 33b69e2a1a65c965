// The images and sounds of the enemy skills 1521 to 1558: lines, blurs, balls, fog, sparks and shards in the shades the
// names end with, and short tones. Names other areas also write are written again alike.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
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

    for (const char* mp3 : {"bash005", "bash006", "bash008", "fire002", "fire003", "ice001", "light005", "magic005",
                            "magic006", "wind009", "water002_1"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
