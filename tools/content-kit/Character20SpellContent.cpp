// The images and sounds of character 20's spells that no earlier area writes: glows, balls, sparks, fog and light lines
// in the shades the file names end with (GR green, OL olive, BL blue, CY cyan, WH white), a flat circle, an eye, a
// face, and their short sounds (Ogg Vorbis, and the kit's MP3 tone for the MP3 names).
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>

namespace kit {

namespace character20content {

struct Shade {
    const char* code;
    double hue, saturation = 0.55, value = 1.0;
};
// The stock pictures other areas load too are drawn in the shared shade of their code.
shapes::Shade Stock(const Shade& s) {
    return shapes::ShadeOf(s.code);
}
constexpr Shade kRed{"RE", 0}, kPurple{"PU", 275}, kPink{"PI", 330}, kPinkH{"PH", 320}, kGreen{"GR", 125},
    kOlive{"OL", 70, 0.55, 0.8}, kBlue{"BL", 220}, kCyan{"CY", 185}, kWhiteShade{"WH", 0, 0.0};

Rgba Colour(const Shade& s, int alpha = 255) {
    return FromHsv(s.hue, s.saturation, s.value, static_cast<uint8_t>(alpha));
}
Rgba Pale(const Shade& s, double towardWhite, int alpha = 255) {
    return WithAlpha(Lerp(Colour(s), kWhite, towardWhite), alpha);
}
std::string Name(const std::string& stem, const Shade& s) {
    return "Content/img1/Spell/" + stem + "_" + s.code + ".png";
}

// A soft glow; with a core it is a ball.
Image Glow(const Shade& s, int size, double core) {
    Image img(size, size);
    img.Glow(size / 2.0, size / 2.0, size / 2.0, Colour(s), 2.0);
    if (core > 0) img.Glow(size / 2.0, size / 2.0, size * core, Pale(s, 0.8), 1.5);
    return img;
}

// A circle outline; with marks it is an emblem circle that shows its turning.
Image Circle(const Shade& s, bool marks) {
    Image img(256, 256);
    img.Ring(128, 128, 124, 116, Colour(s, 230));
    img.Ring(128, 128, 96, 92, Pale(s, 0.4, 200));
    if (marks) {
        img.Disc(128, 60, 18, Pale(s, 0.5, 220));
        img.Disc(128, 196, 18, Colour(s, 160));
    }
    return img;
}

// An eye: a pale almond with a dark pupil.
Image Eye(const Shade& s) {
    Image img(256, 128);
    img.Polygon({{8, 64}, {128, 16}, {248, 64}, {128, 112}}, Colour(s, 230));
    img.Disc(128, 64, 30, Pale(s, 0.6));
    img.Disc(128, 64, 14, Rgba{20, 0, 0, 255});
    return img;
}

} // namespace character20content

void WriteCharacter20SpellContent(Output& out) {
    using namespace character20content;
    for (const Shade& s : {kGreen, kOlive, kBlue, kWhiteShade, kRed, kPurple})
        out.WritePng(Name("Blur01", s), shapes::Blur01(Stock(s)));
    out.WritePng(Name("Blur01C", kOlive), shapes::Blur01(Stock(kOlive)));
    for (const Shade& s : {kOlive, kBlue, kGreen})
        out.WritePng(Name("Ball01", s), shapes::Ball01(Stock(s)));
    for (const Shade& s : {kOlive, kBlue, kGreen, kRed})
        out.WritePng(Name("Fog01", s), shapes::Fog01(Stock(s)));
    for (const Shade& s : {kOlive, kBlue, kRed})
        out.WritePng(Name("CLine01", s), shapes::CLine01(Stock(s)));
    for (const Shade& s : {kBlue, kCyan, kGreen, kOlive, kRed})
        out.WritePng(Name("CLine02", s), shapes::CLine02(Stock(s)));
    out.WritePng(Name("Circle01", kBlue), Circle(kBlue, false));
    out.WritePng(Name("Eye03", kRed), Eye(kRed));
    out.WritePng(Name("Face01", kPurple), shapes::Face01(Stock(kPurple)));
    out.WritePng(Name("Blur01", kPink), shapes::Blur01(Stock(kPink)));
    out.WritePng(Name("CLight01", kOlive), shapes::CLight01(Stock(kOlive)));
    out.WritePng(Name("Fog03", kCyan), shapes::Fog01(Stock(kCyan)));
    out.WritePng(Name("Blur01", kPinkH), shapes::Blur01(Stock(kPinkH)));

    // Short tones: an ice chime and a hum.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"ice001_1.ogg", {22050, 1, {Note{Wave::Triangle, 1800, 1200, 0.25, 0.2}}}},
        {"00405.ogg", {22050, 1, {Note{Wave::Sine, 330, 220, 0.3, 0.25}}}},
    };
    int serial = 4700;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 :
         {"buff006",  "wind004",    "charge005",  "impact005", "impact003", "slash002_1", "bomb001_1",
          "curse005", "slash002",   "impact007",  "wind006",   "charge002", "slash002_2", "down001",
          "water002", "water004_1", "light001_2", "koto001",   "magic008",  "light008_2", "diffusion002",
          "water006", "wind010",    "water005_1", "light009_1"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
