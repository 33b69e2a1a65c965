// The images and sounds of the spells of characters 3 to 5, by the names their animations load: glows, balls, beams,
// sparks, fog, a ring, a yin-yang sign, an eye, fragments, dolls and blood blots, in the shades the names end with (RE
// red, OR orange, YE yellow, OL olive, GL gold, GR green, CY cyan, BL blue, PU purple, PI pink, PH pale pink, BR brown,
// SP1 pale rainbow, WH white); short tones for the sounds (Ogg Vorbis, and the kit's one MP3 tone for the MP3 names).
// Files another area also writes are written again alike.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

namespace character3_5content {

constexpr double kPi = std::numbers::pi;

struct Shade {
    const char* code;
    double hue, saturation, value;
};
// The stock pictures other areas load too are drawn in the shared shade of their code.
shapes::Shade Stock(const Shade& s) {
    return shapes::ShadeOf(s.code);
}
constexpr Shade kShades[] = {{"RE", 0, 0.6, 1.0},    {"OR", 28, 0.65, 1.0}, {"YE", 55, 0.6, 1.0},
                             {"OL", 70, 0.55, 0.8},  {"GL", 45, 0.7, 0.9},  {"GR", 125, 0.55, 1.0},
                             {"CY", 185, 0.55, 1.0}, {"BL", 220, 0.6, 1.0}, {"PU", 275, 0.55, 1.0},
                             {"PI", 330, 0.5, 1.0},  {"PH", 320, 0.3, 1.0}, {"BR", 25, 0.6, 0.6},
                             {"SP1", 200, 0.2, 1.0}, {"WH", 0, 0.0, 1.0}};

Shade ShadeOf(std::string_view code) {
    for (const Shade& s : kShades)
        if (code == s.code) return s;
    return kShades[std::size(kShades) - 1];
}
Rgba Colour(const Shade& s, int alpha = 255) {
    return FromHsv(s.hue, s.saturation, s.value, static_cast<uint8_t>(alpha));
}
Rgba Pale(const Shade& s, double towardWhite, int alpha = 255) {
    return WithAlpha(Lerp(Colour(s), kWhite, towardWhite), alpha);
}

Image Glow(const Shade& s, int size, double core) {
    Image img(size, size);
    img.Glow(size / 2.0, size / 2.0, size / 2.0, Colour(s), 2.0);
    if (core > 0) img.Glow(size / 2.0, size / 2.0, size * core, Pale(s, 0.8), 1.5);
    return img;
}

// A beam lying along x, brightest along its middle line and fading to both ends.
Image Beam(const Shade& s, int width, int height) {
    Image img(width, height);
    img.GradientV(0, 0, width, height / 2, Colour(s, 0), Pale(s, 0.7));
    img.GradientV(0, height / 2, width, height - height / 2, Pale(s, 0.7), Colour(s, 0));
    Image fade(width, height);
    fade.GradientH(0, 0, width / 2, height, WithAlpha(kWhite, 0), kWhite);
    fade.GradientH(width / 2, 0, width - width / 2, height, kWhite, WithAlpha(kWhite, 0));
    img.MaskAlpha(fade);
    return img;
}

Image Ring(const Shade& s, int size, double thickness) {
    Image img(size, size);
    const double r = size / 2.0;
    img.Ring(r, r, r - 1, r * (1 - thickness), Colour(s, 170));
    img.Ring(r, r, r * (1 - thickness / 3), r * (1 - 2 * thickness / 3), Pale(s, 0.6));
    return img;
}

// A yin-yang disc: two halves with their dots, inside a rim (a circle of them when `ring`).
Image Yinyang(const Shade& s, bool ring) {
    Image img(256, 256);
    img.Disc(128, 128, 100, Pale(s, 0.7, 220));
    for (int y = 28; y < 228; ++y)
        for (int x = 128; x < 228; ++x) {
            const double dx = x + 0.5 - 128, dy = y + 0.5 - 128;
            if (dx * dx + dy * dy < 100 * 100) img.Set(x, y, Colour(s, 220));
        }
    img.Disc(128, 78, 50, Colour(s, 220));
    img.Disc(128, 178, 50, Pale(s, 0.7, 220));
    img.Disc(128, 78, 14, Pale(s, 0.7, 230));
    img.Disc(128, 178, 14, Colour(s, 230));
    img.Ring(128, 128, 104, 100, Pale(s, 0.4));
    if (ring) {
        img.Ring(128, 128, 126, 120, Pale(s, 0.3, 230));
        for (int i = 0; i < 12; ++i) {
            const double a = 2 * kPi * i / 12;
            img.Disc(128 + 113 * std::cos(a), 128 + 113 * std::sin(a), 4, Pale(s, 0.5));
        }
    }
    return img;
}

// A small round icon marked with an arrow (an evasion sign).
Image Icon(const Shade& s) {
    Image img(64, 64);
    img.Disc(32, 32, 28, Colour(s, 200));
    img.Ring(32, 32, 30, 27, Pale(s, 0.2));
    img.Triangle({18, 40}, {46, 22}, {40, 44}, Rgba{60, 60, 90, 255});
    return img;
}

// A doll: a round head with hair, a dress and two arms, on a soft glow.
Image Doll(const Shade& s) {
    Image img(128, 128);
    img.Glow(64, 64, 60, Colour(s, 70), 2.0);
    img.Triangle({64, 50}, {36, 116}, {92, 116}, Colour(s, 230));
    img.Triangle({60, 60}, {30, 80}, {34, 86}, Pale(s, 0.5, 230));
    img.Triangle({68, 60}, {98, 80}, {94, 86}, Pale(s, 0.5, 230));
    img.Disc(64, 36, 20, Rgba{250, 225, 205, 255});
    img.Disc(64, 26, 16, Rgba{240, 220, 120, 255});
    img.Disc(57, 38, 2, Rgba{40, 40, 80, 255});
    img.Disc(71, 38, 2, Rgba{40, 40, 80, 255});
    return img;
}

Image Make(std::string_view stem, const Shade& s) {
    if (stem == "Blur01") return shapes::Blur01(Stock(s));
    if (stem == "Ball01") return shapes::Ball01(Stock(s));
    if (stem == "Ball02") return shapes::Ball02(Stock(s));
    if (stem == "CLine01") return shapes::CLine01(Stock(s));
    if (stem == "CLine02") return shapes::CLine02(Stock(s));
    if (stem == "CLight01") return shapes::CLight01(Stock(s));
    if (stem == "Fog01") return shapes::Fog01(Stock(s));
    if (stem == "Fog01C") return shapes::Fog01C(Stock(s));
    if (stem == "SRing01Big") return Ring(s, 256, 0.08);
    if (stem == "Yinyang02") return Yinyang(s, false);
    if (stem == "Eye02") return shapes::Eye02(Stock(s));
    if (stem == "Fragment01") return shapes::Fragment01(Stock(s));
    if (stem == "Doll01" || stem == "Doll02") return Doll(s);
    if (stem == "CLine01C") return shapes::CLine01(Stock(s));
    if (stem == "LINE04") return Beam(s, 256, 64);
    if (stem == "Blood01") return shapes::Blood01(Stock(s));
    return Icon(s);
}

// Every image the animations of spells 61 to 68, 81 to 90 and 101 to 110 load.
constexpr const char* kImages[] = {
    "Ball01_BL",     "Ball01_CY",     "Ball01_PH",     "Ball01_PU",     "Ball01_RE",     "Ball01_WH",
    "Ball02_CY",     "Ball02_GR",     "Ball02_OR",     "Ball02_PU",     "Ball02_RE",     "Blood01_RE",
    "Blur01_BL",     "Blur01_CY",     "Blur01_GR",     "Blur01_OL",     "Blur01_OR",     "Blur01_PH",
    "Blur01_PI",     "Blur01_PU",     "Blur01_RE",     "Blur01_WH",     "Blur01_YE",     "CLight01_BL",
    "CLight01_CY",   "CLight01_GR",   "CLight01_OL",   "CLight01_OR",   "CLight01_PI",   "CLight01_PU",
    "CLight01_RE",   "CLight01_YE",   "CLine01C_CY",   "CLine01_BL",    "CLine01_CY",    "CLine01_GR",
    "CLine01_OL",    "CLine01_OR",    "CLine01_PH",    "CLine01_PI",    "CLine01_PU",    "CLine01_RE",
    "CLine01_YE",    "CLine02_BL",    "CLine02_PH",    "Doll01_CY",     "Doll02_CY",     "Eye02_PU",
    "Fog01C_BL",     "Fog01C_PH",     "Fog01C_PU",     "Fog01_BL",      "Fog01_CY",      "Fog01_OL",
    "Fog01_OR",      "Fog01_PH",      "Fog01_PU",      "Fog01_YE",      "Fragment01_BL", "Fragment01_CY",
    "Fragment01_GR", "Fragment01_OL", "Fragment01_OR", "Fragment01_PI", "Fragment01_PU", "Fragment01_RE",
    "Fragment01_YE", "LINE04_SP1",    "SRing01Big_CY", "Yinyang02_GL",
};

} // namespace character3_5content

void WriteCharacter3_5SpellContent(Output& out) {
    using namespace character3_5content;
    for (const char* name : kImages) {
        const std::string_view n(name);
        const size_t cut = n.rfind('_');
        out.WritePng(std::string("Content/img1/Spell/") + name + ".png",
                     Make(n.substr(0, cut), ShadeOf(n.substr(cut + 1))));
    }

    // Bubbles, a chime for the light and a dark hum.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"bubble001_1.ogg",
         {22050, 1, {Note{Wave::Sine, 400, 900, 0.08, 0.3}, Note{Wave::Sine, 500, 1100, 0.08, 0.3}}}},
        {"light001.ogg", {22050, 1, {Note{Wave::Sine, 1320, 1760, 0.3, 0.25}}}},
        {"00003.ogg", {22050, 1, {Note{Wave::Sine, 180, 120, 0.3, 0.35}}}},
    };
    int serial = 4300;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 : {"magic012",  "magic012_1", "magic012_2", "magic003_1", "magic005",   "dark001",
                            "dark002",   "debuff001",  "bash002",    "bash004",    "bash006",    "bash008_1",
                            "bomb001_1", "impact006",  "light001",   "light001_2", "light006_2", "wind004_1",
                            "wind004_2", "bash007",    "impact003",  "impact005",  "light002_1", "light006_3",
                            "charge001", "charge002",  "charge004",  "bomb001_2",  "laser002_2", "laser002_3",
                            "curse007",  "string001",  "light005",   "wind005",    "wind006",    "wind010"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
