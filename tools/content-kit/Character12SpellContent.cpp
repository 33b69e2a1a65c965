// The images and sounds of character 12's spells 241 to 247: glows, balls, sparks, light lines, fog, a card, an eye and
// a foxtail emblem in the shades the file names end with (OR orange, YE yellow, PU purple, PI pink, PH magenta, BL
// blue, CY cyan, WH white), and short sounds (Ogg Vorbis, and the kit's one MP3 tone for the MP3 names). Flat shapes
// and small sizes: the spells only need them to exist and to read as what they are.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <cmath>
#include <numbers>
#include <string>

namespace kit {

namespace character12content {

using namespace shapes;
const Shade kOrange = ShadeOf("OR"), kYellow = ShadeOf("YE"), kPurple = ShadeOf("PU"), kPink = ShadeOf("PI"),
            kMagenta = ShadeOf("PH"), kBlue = ShadeOf("BL"), kCyan = ShadeOf("CY"), kWhiteShade = ShadeOf("WH");
constexpr double kPi = std::numbers::pi;

// The foxtail emblem: five curved tails fanned around a centre.
Image Foxtail(const Shade& s) {
    Image img(256, 256);
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * kPi * i / 5;
        for (int k = 0; k < 12; ++k) {
            const double t = k / 11.0, r = 20 + 90 * t, b = a + 0.6 * t;
            img.Disc(128 + r * std::cos(b), 128 + r * std::sin(b), 22 * (1 - 0.7 * t), Colour(s, 200));
        }
    }
    img.Disc(128, 128, 18, Pale(s, 0.8));
    return img;
}

} // namespace character12content

void WriteCharacter12SpellContent(Output& out) {
    using namespace character12content;
    for (const Shade& s : {kOrange, kPurple, kPink, kMagenta, kBlue, kCyan, kYellow})
        out.WritePng(SpellImageName("Blur01", s), Blur01(s));
    for (const Shade& s : {kYellow, kPurple})
        out.WritePng(SpellImageName("Ball02", s), Ball02(s));
    out.WritePng(SpellImageName("Ball01", kPink), Ball01(kPink));
    for (const Shade& s : {kPurple, kYellow})
        out.WritePng(SpellImageName("CLight01", s), CLight01(s));
    for (const Shade& s : {kMagenta, kCyan, kPurple})
        out.WritePng(SpellImageName("CLine01", s), CLine01(s));
    for (const Shade& s : {kBlue, kCyan})
        out.WritePng(SpellImageName("CLine02", s), CLine02(s));
    out.WritePng(SpellImageName("Card02", kPurple), Card02(kPurple));
    for (const Shade& s : {kPurple, kCyan})
        out.WritePng(SpellImageName("Eye02", s), Eye02(s));
    for (const Shade& s : {kYellow, kPurple})
        out.WritePng(SpellImageName("Fog01C", s), Fog01C(s));
    out.WritePng(SpellImageName("Fog01", kPurple), Fog01(kPurple));
    for (const Shade& s : {kPurple, kCyan, kYellow})
        out.WritePng(SpellImageName("Fog03", s), Fog01(s));
    out.WritePng(SpellImageName("_Foxtail01", kYellow), Foxtail(kYellow));

    // A falling tone.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00025_2.ogg", {22050, 1, {Note{Wave::Sine, 330, 220, 0.3, 0.3}}}},
    };
    int serial = 4400;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 : {"magic003_1", "light005", "impact007", "debuff001", "bash002", "00025_3", "impact006",
                            "impact005", "light008", "light001", "light004", "light007", "curse002", "magic008"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
