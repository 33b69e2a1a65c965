// The images and sounds of the spells of characters 8 and 9 (161 to 171 and 173, 181 to 187, 199): glows, balls, beams,
// a magic circle, ice shards, fog and bubbles in the shades the file names end with (BL blue, CY cyan, GR green, OL
// olive, OR orange, PH pink, PI rose, PU purple, RE red, YE yellow, WH white, SP1 a pale blue), and their short sounds
// (Ogg Vorbis, and the kit's one MP3 tone for every other name). Names other areas also write are written again with
// the same kind of picture.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <cmath>
#include <string>

namespace kit {

namespace character8_9content {

using namespace shapes;
const Shade kBlue = ShadeOf("BL"), kCyan = ShadeOf("CY"), kOrange = ShadeOf("OR"), kPink = ShadeOf("PH"),
            kPurple = ShadeOf("PU"), kRed = ShadeOf("RE"), kYellow = ShadeOf("YE"), kWhiteShade = ShadeOf("WH"),
            kPaleBlue = ShadeOf("SP1"), kGreen = ShadeOf("GR"), kOlive = ShadeOf("OL"), kRose = ShadeOf("PI");

// An ice shard pointing along x (Ice04 to Ice07).
Image Ice(const Shade& s, int variant) {
    Image img(128, 64);
    const double thick = 10 + 4 * variant;
    img.Polygon({{4, 32}, {60, 32 - thick}, {124, 32}, {60, 32 + thick}}, Colour(s, 200));
    img.Polygon({{20, 32}, {62, 32 - thick / 2}, {116, 32}, {62, 32 + thick / 3}}, Pale(s, 0.7, 230));
    return img;
}

} // namespace character8_9content

void WriteCharacter8_9SpellContent(Output& out) {
    using namespace character8_9content;
    for (const Shade& s : {kBlue, kCyan, kOrange, kPink, kPurple, kRed, kWhiteShade})
        out.WritePng(SpellImageName("Blur01", s), Blur01(s));
    out.WritePng(SpellImageName("Ball01", kCyan), Ball01(kCyan));
    for (const Shade& s : {kCyan, kOrange, kYellow})
        out.WritePng(SpellImageName("Ball02", s), Ball02(s));
    for (const Shade& s : {kCyan, kPink})
        out.WritePng(SpellImageName("CLine01", s), CLine01(s));
    for (const Shade& s : {kBlue, kCyan, kPink})
        out.WritePng(SpellImageName("CLine02", s), CLine02(s));
    out.WritePng(SpellImageName("Ice04", kBlue), Ice(kBlue, 0));
    out.WritePng(SpellImageName("Ice05", kBlue), Ice(kBlue, 1));
    out.WritePng(SpellImageName("Ice06", kBlue), Ice(kBlue, 2));
    out.WritePng(SpellImageName("Ice07", kBlue), Ice(kBlue, 3));
    for (const Shade& s : {kBlue, kCyan})
        out.WritePng(SpellImageName("Fog01", s), Fog01(s));
    out.WritePng(SpellImageName("Fog01C", kBlue), Fog01C(kBlue));
    out.WritePng(SpellImageName("Bubble02", kPaleBlue), Bubble01(kPaleBlue));
    out.WritePng(SpellImageName("Bubble03", kPaleBlue), Bubble01(kPaleBlue));
    // 164 (olive with green and rose) and 165 (pink with purple).
    for (const Shade& s : {kGreen, kOlive, kRose})
        out.WritePng(SpellImageName("Blur01", s), Blur01(s));
    for (const Shade& s : {kOlive, kPink}) {
        out.WritePng(SpellImageName("Ball02", s), Ball02(s));
    }
    out.WritePng(SpellImageName("Fog01C", kPink), Fog01C(kPink));
    // 166 to 170: the sigil and the further shades of the pair spells.
    out.WritePng(SpellImageName("MagicCircle06", kPaleBlue), MagicCircle(kPaleBlue, 6));
    out.WritePng(SpellImageName("Fog01", kRed), Fog01(kRed));
    out.WritePng(SpellImageName("Ball02", kPurple), Ball02(kPurple));
    // An olive glow with a red heart.
    Image oliveRed = Glow(kOlive, 128, 0);
    oliveRed.Glow(64, 64, 32, Colour(kRed), 1.5);
    out.WritePng("Content/img1/Spell/Blur01_OLRE.png", oliveRed);
    // 171: a moon, cyan fog, gear and waves, and a deeper red star flare.
    out.WritePng(SpellImageName("Fog01C", kCyan), Fog01C(kCyan));
    // 173: star flares in nine colours, a purple circle, a yellow glow and an orange beam.
    out.WritePng(SpellImageName("Blur01", kYellow), Blur01(kYellow));
    out.WritePng(SpellImageName("CLine01", kOrange), CLine01(kOrange));

    // A hiss of poison, a sweep and a shimmer in Ogg Vorbis; every other name is the kit's MP3 tone (the wind sound
    // with the unusual extension included).
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"poison001_1.ogg", {22050, 1, {Note{Wave::Saw, 220, 160, 0.3, 0.2}}}},
        {"magic007.ogg", {22050, 1, {Note{Wave::Triangle, 900, 1500, 0.4, 0.25}}}},
        {"light009_1.ogg", {22050, 1, {Note{Wave::Sine, 1200, 1800, 0.3, 0.2}}}},
    };
    int serial = 4900;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 :
         {"zp_bel_001.mp3",   "zp_bel_001_1.mp3", "zp_bel_002.mp3", "zp_bel_002_1.mp3", "zp_bel_003.mp3",
          "zp_bel_003_1.mp3", "zp_sen_001.mp3",   "ice001.mp3",     "ice001_1.mp3",     "charge002.mp3",
          "light003.mp3",     "impact005.mp3",    "fire004_1.mp3",  "water001.mp3",     "water002.mp3",
          "water004.mp3",     "wind001_1.mp3",    "wind003.mp3",    "wind005.mp3",      "wind010.mp3",
          "wind010.mp33",     "magic008_1.mp3",   "magic008_2.mp3", "charge002_1.mp3",  "thunder003.mp3",
          "light004.mp3",     "light007.mp3",     "zp_sen_002.mp3"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3);
}

} // namespace kit
