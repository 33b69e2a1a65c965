// The images of the enemy skills 1950 to 1967: glows, sparks, lines, fog, rings and slashes in the shades the names
// end with. These skills play no sound of their own.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>

namespace kit {

void WriteEnemySkill1950Content(Output& out) {
    using namespace shapes;
    // Every image by shape, as "<stem>_<code>".
    constexpr const char* kGlows[] = {"Blur01_OR", "Blur01_RE", "Blur01_YE", "Blur01_PU", "Blur01_PH", "Blur01_BL",
                                      "Blur01_CY", "Blur01_GR", "Blur01_WH", "Blur01_PI", "Blur01C_OL"};
    constexpr const char* kBalls[] = {"Ball02_RE", "Skull02_DA"};
    constexpr const char* kSparks[] = {"Spark01_RE", "Spark01_OR", "Spark01_PH", "Spark01_YE", "Spark01_PI",
                                       "Spark01_CY", "Spark01_PU", "Spark01_WH", "Spark02_WH"};
    constexpr const char* kBolts[] = {"Paralys01_YE", "Paralys02_YE"};
    constexpr const char* kLines[] = {"CLine01_OR", "CLine01_RE", "CLine01_PH", "CLine01_PI",
                                      "CLine02_PI", "CLine02_OR", "CLine02_RE", "CLine02_PH",
                                      "CLine02_PU", "Line02_BL",  "CLine01_YE", "Scroll01_WH"};
    constexpr const char* kFogs[] = {"Fog01_OR", "Fog01_PU", "Fog03_PU", "Fog01C_PI"};
    constexpr const char* kRings[] = {"SRing01_OR", "SRing01_PH", "SRing01B_PH", "SRing01_RE", "SRing01B_RE"};
    constexpr const char* kBigRings[] = {"SRing02Big_OR", "SRing02Big_PH", "SRing02Big_CY"};
    constexpr const char* kSplashes[] = {"Splash01_RE", "Splash02_RE"};
    constexpr const char* kIce[] = {"IceC04_CY"};
    constexpr const char* kSpikes[] = {"Spike01C_OL"};
    constexpr const char* kCrescents[] = {"Slash01_OR", "Slash01_PH"};
    WriteSpellImages(out, kGlows, [](std::string_view, const Shade& s) { return Glow(s, 128, 0); });
    WriteSpellImages(out, kBalls, [](std::string_view, const Shade& s) { return Glow(s, 128, 0.3); });
    WriteSpellImages(out, kSparks, [](std::string_view, const Shade& s) { return Spark(s, 2); });
    WriteSpellImages(out, kBolts, [](std::string_view, const Shade& s) { return Spark(s, 3); });
    WriteSpellImages(out, kLines, [](std::string_view, const Shade& s) { return Beam(s, 256, 32); });
    WriteSpellImages(out, kFogs, [](std::string_view, const Shade& s) { return Fog(s, 256, 128); });
    WriteSpellImages(out, kRings, [](std::string_view, const Shade& s) { return LightRing(s, 256, 0.12); });
    WriteSpellImages(out, kBigRings, [](std::string_view, const Shade& s) { return LightRing(s, 512, 0.12); });
    WriteSpellImages(out, kIce, [](std::string_view, const Shade& s) { return Petal(s, 96, 48); });
    WriteSpellImages(out, kSpikes, [](std::string_view, const Shade& s) { return Petal(s, 32, 128); });
    WriteSpellImages(out, kSplashes, [](std::string_view, const Shade& s) { return Fog(s, 128, 128); });
    WriteSpellImages(out, kCrescents, [](std::string_view, const Shade& s) { return Crescent(s, 256, 128); });
    // The fliers' own picture.
    out.WritePng("Content/img1/Spell/Mandara_41Vistra_01.png", MagicCircle(ShadeOf("PI"), 8));
}

} // namespace kit
