// The images and sounds of character 6's spells 121 to 130: glows, balls, sparks, beams, fog, lock-on brackets,
// explosions, a drill and a bubble, in the shades the file names end with (RE red, OR orange, YE yellow, OL olive, GR
// green, CY cyan, BL blue, PH pink, PU purple, WH white, SP1 a prism), and their short sounds (Ogg Vorbis, and the
// kit's MP3 tone for MP3 names).
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace kit {

namespace character6content {

using namespace shapes;
const Shade kRed = ShadeOf("RE"), kOrange = ShadeOf("OR"), kYellow = ShadeOf("YE"), kOlive = ShadeOf("OL"),
            kGreen = ShadeOf("GR"), kCyan = ShadeOf("CY"), kBlue = ShadeOf("BL"), kPink = ShadeOf("PH"),
            kPurple = ShadeOf("PU"), kWhiteShade = ShadeOf("WH"), kPrism = ShadeOf("SP1");
constexpr double kPi = std::numbers::pi;

std::vector<Point> Regular(double cx, double cy, double radius, int corners, double turn) {
    std::vector<Point> points;
    for (int i = 0; i < corners; ++i) {
        const double a = turn + 2 * kPi * i / corners;
        points.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
    }
    return points;
}

// Lock-on marks: 1 a bracket, 2 a turning sight, 3 and 4 arrow heads.
Image Lockon(int kind) {
    Image img(128, 128);
    const Rgba line = WithAlpha(kWhite, 230);
    if (kind == 1) {
        img.FillRect(16, 100, 96, 6, line);
        img.FillRect(16, 80, 6, 26, line);
        img.FillRect(106, 80, 6, 26, line);
    } else if (kind == 2) {
        img.Ring(64, 64, 60, 55, line);
        for (int i = 0; i < 4; ++i)
            img.Polygon(Regular(64 + 44 * std::cos(kPi / 2 * i), 64 + 44 * std::sin(kPi / 2 * i), 10, 3, kPi / 2 * i),
                        line);
    } else {
        img.Polygon({{100, 64}, {40, kind == 3 ? 24.0 : 34.0}, {56, 64}, {40, kind == 3 ? 104.0 : 94.0}}, line);
    }
    return img;
}

} // namespace character6content

void WriteCharacter6SpellContent(Output& out) {
    using namespace character6content;
    for (const Shade& s : {kBlue, kRed, kCyan, kYellow, kOrange, kGreen, kOlive, kPink})
        out.WritePng(SpellImageName("Blur01", s), Blur01(s));
    out.WritePng(SpellImageName("Ball01", kRed), Ball01(kRed));
    for (const Shade& s : {kBlue, kGreen, kPink, kOlive})
        out.WritePng(SpellImageName("Ball02", s), Ball02(s));
    out.WritePng(SpellImageName("Ball04", kWhiteShade), Glow(kWhiteShade, 128, 0.4));
    for (const Shade& s : {kGreen, kOrange, kCyan, kOlive})
        out.WritePng(SpellImageName("CLine01", s), CLine01(s));
    for (const Shade& s : {kRed, kOrange})
        out.WritePng(SpellImageName("CLine02", s), CLine02(s));
    out.WritePng(SpellImageName("CLight01", kCyan), CLight01(kCyan));
    out.WritePng(SpellImageName("Fog01C", kPurple), Fog01C(kPurple));
    out.WritePng(SpellImageName("Fog01C", kGreen), Fog01C(kGreen));
    out.WritePng(SpellImageName("Fog01", kOrange), Fog01(kOrange));
    for (const Shade& s : {kOrange, kRed, kYellow})
        out.WritePng(SpellImageName("Fog03", s), Fog01(s));
    for (int kind = 1; kind <= 4; ++kind)
        out.WritePng("Content/img1/Spell/Lockon0" + std::to_string(kind) + "_WH.png", Lockon(kind));
    out.WritePng(SpellImageName("Exp01", kRed), Exp01(kRed));
    out.WritePng(SpellImageName("Exp02", kOrange), Exp02(kOrange));
    out.WritePng(SpellImageName("Drill01", kBlue), Drill01(kBlue));
    out.WritePng(SpellImageName("Bubble01", kCyan), Bubble(kCyan, 128));

    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00004.ogg", {22050, 1, {Note{Wave::Saw, 220, 110, 0.3, 0.3}}}},
    };
    int serial = 4600;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 : {"water001", "zp_ves_001", "zp_ves_002", "zp_ves_003", "zp_ves_004", "zp_ves_004_1",
                            "impact005", "charge001", "charge004_1", "bash006", "bash008", "00025_4", "ice003"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
