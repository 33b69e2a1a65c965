// The images and sounds of the enemy skills 1591 to 1629: glows, lines, sparks and balls in every shade the skills'
// names end with, and short tones.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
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

    for (const char* mp3 : {"debuff001", "ice001", "light005"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
