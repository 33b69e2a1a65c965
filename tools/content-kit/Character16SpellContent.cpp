// The images and sounds of character 16's spells 321 to 335: glows, balls, sparks, light lines, fog, cards, mantras, a
// petal, a heart and a pillar in the shades the file names end with, and their short sounds (Ogg Vorbis, and the kit's
// one MP3 tone for the MP3 names). Files that other areas also write are written again under the same name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>

namespace kit {

namespace character16content {

using namespace shapes;
const Shade kRed = ShadeOf("RE"), kOrange = ShadeOf("OR"), kYellow = ShadeOf("YE"), kCyan = ShadeOf("CY"),
            kBlue = ShadeOf("BL"), kPurple = ShadeOf("PU"), kPink = ShadeOf("PH"), kPeach = ShadeOf("PI"),
            kWhiteShade = ShadeOf("WH");

// A column of five glyphs (Mantra01), each a diamond over a bar with a dot at its side: marks, no letters.
Image Mantra(const Shade& s) {
    Image img(64, 256);
    const Rgba ink = Pale(s, 0.5), dot = Colour(s, 220);
    for (int i = 0; i < 5; ++i) {
        const double cx = 32, cy = 20 + 48 * i;
        img.Polygon({{cx, cy - 12}, {cx + 10, cy}, {cx, cy + 12}, {cx - 10, cy}}, ink);
        img.FillRect(14, static_cast<int>(cy) + 17, 36, 5, ink);
        img.Disc(i % 2 ? 52 : 12, cy, 3.5, dot);
    }
    return img;
}

// A heart: two discs over a triangle (Heart01).
Image Heart(const Shade& s) {
    Image img(64, 64);
    img.Disc(21, 24, 15, Colour(s));
    img.Disc(43, 24, 15, Colour(s));
    img.Triangle({7, 30}, {57, 30}, {32, 58}, Colour(s));
    return img;
}

} // namespace character16content

void WriteCharacter16SpellContent(Output& out) {
    using namespace character16content;
    for (const Shade& s : {kBlue, kRed, kOrange, kCyan, kPink, kPurple, kPeach})
        out.WritePng(SpellImageName("Blur01", s), Blur01(s));
    for (const Shade& s : {kCyan, kOrange})
        out.WritePng(SpellImageName("Ball01", s), Ball01(s));
    for (const Shade& s : {kBlue, kRed, kCyan, kOrange, kPink, kPurple})
        out.WritePng(SpellImageName("Ball02", s), Ball02(s));
    for (const Shade& s : {kRed, kBlue})
        out.WritePng(SpellImageName("CLight01", s), CLight01(s));
    for (const Shade& s : {kPeach, kYellow, kCyan, kOrange, kPurple, kRed})
        out.WritePng(SpellImageName("CLine01", s), CLine01(s));
    for (const Shade& s : {kRed, kYellow, kBlue, kCyan})
        out.WritePng(SpellImageName("CLine02", s), CLine02(s));
    out.WritePng(SpellImageName("Pillar01", kBlue), Beam(kBlue, 256, 64));
    for (const Shade& s : {kBlue, kRed})
        out.WritePng(SpellImageName("Fog01C", s), Fog01C(s));
    for (const Shade& s : {kOrange, kCyan})
        out.WritePng(SpellImageName("Fog01", s), Fog01(s));
    for (const Shade& s : {kOrange, kBlue})
        out.WritePng(SpellImageName("Card02", s), Card02(s));
    for (const Shade& s : {kBlue, kCyan, kRed, kOrange, kPurple})
        out.WritePng(SpellImageName("Mantra01", s), Mantra(s));
    out.WritePng(SpellImageName("Petal03", kPeach), Petal(kPeach));
    out.WritePng(SpellImageName("Heart01", kPeach), Heart(kPeach));

    // A falling buzz and a rising chime.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00324.ogg", {22050, 1, {Note{Wave::Saw, 220, 110, 0.3, 0.3}}}},
        {"light006_1.ogg", {22050, 1, {Note{Wave::Sine, 1320, 1760, 0.3, 0.25}}}},
    };
    int serial = 5160;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 :
         {"zp_oke_001", "zp_oke_002", "zp_oke_003", "zp_oke_004", "diffusion002", "charge001",  "charge002",
          "impact001",  "impact005",  "bash006",    "light003",   "light008",     "light006_1", "light006_3",
          "fire003",    "ice001",     "magic002_1", "buff004_1",  "buff006",      "summon001",  "cat001"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
