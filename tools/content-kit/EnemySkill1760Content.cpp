// The images and sounds of the boss enemy skills 1760 to 1785 and 1966: glows, balls, sparks, a ring, lines, fog,
// cards, an eye, a cat, a hex circle and an ice crystal in the shades the names end with, the second form of enemy
// 7015, and short tones.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>

namespace kit {

namespace enemyskill1760content {

using namespace shapes;

// Enemy 7015's second form: a dark crowned figure with glowing eyes. The boss stands on the screen's bottom edge
// behind the party bar, so the form is as large as the first one.
Image SecondForm() {
    constexpr int kW = 720, kH = 900;
    const auto at = [](double x, double y) { return Point{x * kW / 256, y * kH / 256}; };
    const Shade s = ShadeOf("PU");
    Image img(kW, kH);
    img.Polygon({at(128, 20), at(220, 254), at(36, 254)}, Colour(s, 230));
    for (double x : {92.0, 128.0, 164.0})
        img.Triangle(at(x - 14, 62), at(x, 20), at(x + 14, 62), Pale(s, 0.5));
    for (double x : {106.0, 150.0}) {
        const Point eye = at(x, 120);
        img.Disc(eye.x, eye.y, 28, Pale(ShadeOf("RE"), 0.2));
    }
    return img;
}

} // namespace enemyskill1760content

void WriteEnemySkill1760Content(Output& out) {
    using namespace enemyskill1760content;
    // Every image by shape, as "<stem>_<code>".
    constexpr const char* kGlows[] = {"Blur01_PU", "Blur01_OR", "Blur01_GR", "Blur01_BL", "Blur01_PI",
                                      "Blur01_RE", "Blur01_YE", "Blur01_PH", "Blur01_CY", "Blur01_OL"};
    constexpr const char* kBalls[] = {"Ball02_PU", "Ball02_OR", "Ball02_RE", "Ball02_PI", "Ball01_WH",
                                      "Ball01_PU", "Ball01_OR", "Ball01_CY", "Ball01_OL"};
    constexpr const char* kLines[] = {"CLine01_PI", "CLine01_OR", "CLine01_PH", "CLine02_PU", "CLine02_PH",
                                      "CLine01_PU", "CLine01_CY", "CLine01_BL", "CLine02_PI"};
    constexpr const char* kFogs[] = {"Fog01C_PU", "Fog01_YE", "Fog01_PU", "Fog01_OR", "Fog01_CY"};
    constexpr const char* kRings[] = {
        "Ring03_PI",
    };
    WriteSpellImages(out, kGlows, [](std::string_view, const Shade& s) { return Blur01(s); });
    WriteSpellImages(out, kBalls,
                     [](std::string_view stem, const Shade& s) { return stem == "Ball01" ? Ball01(s) : Ball02(s); });
    WriteSpellImages(out, kLines, [](std::string_view stem, const Shade& s) {
        if (auto stock = shapes::StockPicture(stem, s)) return *stock;
        return Beam(s, 256, 32);
    });
    WriteSpellImages(out, kFogs,
                     [](std::string_view stem, const Shade& s) { return stem == "Fog01C" ? Fog01C(s) : Fog01(s); });
    WriteSpellImages(out, kRings, [](std::string_view, const Shade& s) { return LightRing(s, 256, 0.12); });
    out.WritePng(SpellImageName("Card01", ShadeOf("PH")), Card01(ShadeOf("PH")));
    out.WritePng(SpellImageName("Card02", ShadeOf("BL")), Card02(ShadeOf("BL")));
    out.WritePng(SpellImageName("CLight01", ShadeOf("BL")), CLight01(ShadeOf("BL")));
    out.WritePng(SpellImageName("Hex01", ShadeOf("WH")), MagicCircle(ShadeOf("WH"), 6));
    out.WritePng(SpellImageName("IceC01", ShadeOf("CY")), Petal(ShadeOf("CY"), 64, 128));
    out.WritePng(SpellImageName("Cat01", ShadeOf("PU")), Cat01(ShadeOf("PU")));
    out.WritePng(SpellImageName("Eye02", ShadeOf("PI")), Eye(ShadeOf("PI"), 256, 128));
    out.WritePng("Content/img1/Enemy/07015_2.png", SecondForm());

    // Two spellings of the summoning sound are both loaded.
    for (const char* mp3 :
         {"sumonn002_1", "summon002_1",    "blast001_1", "charge002_1", "light006_3", "diffusion002", "zp_ene_005",
          "wind003",     "diffusion001_1", "flare001_3", "impact005",   "curse008",   "wind004_2",    "bomb001_2",
          "slash002_1",  "slash002",       "wind010",    "magic009_3",  "buff006",    "magic008_1",   "magic009_2",
          "impact003",   "bash004_1",      "wind004",    "ss001_3",     "charge002",  "curse001.mp3", "light003",
          "flare001",    "curse001",       "fire003",    "bash008_1",   "bash004",    "bash008",      "bash001",
          "wind006",     "light007_2"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
