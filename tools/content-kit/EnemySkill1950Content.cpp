// The images of the enemy skills 1950 to 1967: glows, balls, lines and fog in the shades the names end with. These
// skills play no sound of their own.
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
    constexpr const char* kBalls[] = {
        "Ball02_RE",
    };
    constexpr const char* kLines[] = {
        "CLine01_OR", "CLine01_RE", "CLine01_PH", "CLine01_PI", "CLine02_PI",
        "CLine02_OR", "CLine02_RE", "CLine02_PH", "CLine02_PU", "CLine01_YE",
    };
    constexpr const char* kFogs[] = {"Fog01_OR", "Fog01_PU", "Fog03_PU", "Fog01C_PI"};
    WriteSpellImages(out, kGlows, [](std::string_view, const Shade& s) { return Blur01(s); });
    WriteSpellImages(out, kBalls, [](std::string_view, const Shade& s) { return Glow(s, 128, 0.3); });
    WriteSpellImages(out, kLines, [](std::string_view stem, const Shade& s) {
        if (auto stock = shapes::StockPicture(stem, s)) return *stock;
        return Beam(s, 256, 32);
    });
    WriteSpellImages(out, kFogs,
                     [](std::string_view stem, const Shade& s) { return stem == "Fog01C" ? Fog01C(s) : Fog01(s); });
    // The fliers' own picture.
}

} // namespace kit
