// The images and sounds of character 1's spells 21 to 28 and 39 that no earlier area writes: glows, balls, streaks,
// lights, cards, lines, a magic circle and a fog puff in the shades the file names end with (RE red, OR orange, YE
// yellow, OL olive, GR green, CY cyan, BL blue, PI pink, AS ash), and their short sounds (all Ogg Vorbis).
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>

namespace kit {

namespace character1content {

using namespace shapes;
const Shade kRed = ShadeOf("RE"), kOrange = ShadeOf("OR"), kYellow = ShadeOf("YE"), kOlive = ShadeOf("OL"),
            kGreen = ShadeOf("GR"), kCyan = ShadeOf("CY"), kBlue = ShadeOf("BL"), kPink = ShadeOf("PI");
constexpr Shade kAsh{"AS", 210, 0.55, 0.6};

Note Tone(Wave wave, double from, double to, double seconds, double volume) {
    Note n;
    n.wave = wave;
    n.startHz = from;
    n.endHz = to;
    n.seconds = seconds;
    n.volume = volume;
    n.release = seconds / 3;
    return n;
}

} // namespace character1content

void WriteCharacter1SpellContent(Output& out) {
    using namespace character1content;
    for (const Shade& s : {kRed, kOrange, kYellow, kBlue, kCyan, kGreen})
        out.WritePng(SpellImageName("Blur01", s), Blur01(s));
    for (const Shade& s : {kRed, kOrange, kYellow})
        out.WritePng(SpellImageName("CLine01", s), CLine01(s));
    for (const Shade& s : {kRed, kOrange, kYellow})
        out.WritePng(SpellImageName("CLine02", s), CLine02(s));
    for (const Shade& s : {kRed, kGreen, kBlue})
        out.WritePng(SpellImageName("CLight01", s), CLight01(s));
    for (const Shade& s : {kRed, kCyan, kBlue})
        out.WritePng(SpellImageName("Card02", s), Card02(s));
    out.WritePng(SpellImageName("Fog01C", kOrange), Fog01C(kOrange));

    // Spells 26 to 28 and 39.
    for (const Shade& s : {kRed, kOrange, kYellow, kOlive, kGreen, kBlue})
        out.WritePng(SpellImageName("Ball01", s), Ball01(s));
    out.WritePng(SpellImageName("Card02", kOrange), Card02(kOrange));
    out.WritePng(SpellImageName("Card01", kBlue), Card(kBlue, 96, 144));
    out.WritePng(SpellImageName("CLight01", kYellow), CLight01(kYellow));
    out.WritePng(SpellImageName("Blur01", kPink), Blur01(kPink));
    out.WritePng(SpellImageName("MagicCircle04", kAsh), MagicCircle(kAsh, 7));

    // Short tones: zaps and hums for spell 21, chimes for the cards, sweeps for spell 25.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00021_0.ogg", {22050, 1, {Tone(Wave::Saw, 1200, 400, 0.12, 0.3)}}},
        {"00021_1.ogg", {22050, 1, {Tone(Wave::Sine, 330, 660, 0.3, 0.35)}}},
        {"00021_2.ogg", {22050, 1, {Tone(Wave::Noise, 300, 300, 0.2, 0.35), Tone(Wave::Sine, 220, 110, 0.2, 0.3)}}},
        {"00002.ogg", {22050, 1, {Tone(Wave::Square, 180, 90, 0.25, 0.25)}}},
        {"ss002.ogg", {22050, 1, {Tone(Wave::Triangle, 440, 880, 0.35, 0.3)}}},
        {"00022.ogg", {22050, 1, {Tone(Wave::Sine, 880, 880, 0.1, 0.3), Tone(Wave::Sine, 1320, 1320, 0.15, 0.3)}}},
        {"00023.ogg", {22050, 1, {Tone(Wave::Sine, 990, 990, 0.1, 0.3), Tone(Wave::Triangle, 1480, 1480, 0.15, 0.3)}}},
        {"00023_1.ogg", {22050, 1, {Tone(Wave::Triangle, 1760, 880, 0.25, 0.3)}}},
        {"00025.ogg", {22050, 1, {Tone(Wave::Saw, 200, 1200, 0.3, 0.3), Tone(Wave::Noise, 400, 400, 0.15, 0.3)}}},
        // Fireworks of spell 26: a whistle, a launch, two bangs and a crackle; a bell for spell 27.
        {"00026.ogg", {22050, 1, {Tone(Wave::Sine, 600, 1800, 0.4, 0.3)}}},
        {"00026_1.ogg", {22050, 1, {Tone(Wave::Noise, 800, 800, 0.25, 0.3), Tone(Wave::Saw, 150, 600, 0.25, 0.25)}}},
        {"00026_2.ogg", {22050, 1, {Tone(Wave::Noise, 200, 200, 0.4, 0.4), Tone(Wave::Sine, 80, 40, 0.4, 0.35)}}},
        {"00026_3.ogg", {22050, 1, {Tone(Wave::Noise, 2000, 2000, 0.35, 0.25)}}},
        {"00027.ogg", {22050, 1, {Tone(Wave::Sine, 1320, 1320, 0.2, 0.3), Tone(Wave::Triangle, 660, 660, 0.3, 0.3)}}},
    };
    int serial = 2100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
