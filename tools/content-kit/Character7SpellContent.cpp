// The images and sounds of character 7's spells 141 to 150: glows, balls, sparks, beams, feathers, flat waves, a
// slash, rings, fog, magic circles, two-tone discs and a speed icon, in the shades the file names end with (OR
// orange, YE yellow, CY cyan, BL blue, PH pink, PI rose, PU purple, WH white), and their short sounds (Ogg Vorbis,
// and the kit's MP3 tone for the MP3 names). Names other areas write too are written again with these shapes.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"

#include <cmath>
#include <numbers>
#include <string>

namespace kit {

namespace character7content {

struct Shade {
    const char* code;
    double hue, saturation = 0.6, value = 1.0;
};
constexpr Shade kOrange{"OR", 28}, kYellow{"YE", 55}, kCyan{"CY", 185}, kBlue{"BL", 220}, kPink{"PH", 320},
    kRose{"PI", 340, 0.45}, kPurple{"PU", 275}, kWhiteShade{"WH", 0, 0.0};
constexpr double kPi = std::numbers::pi;

Rgba Colour(const Shade& s, int alpha = 255) {
    return FromHsv(s.hue, s.saturation, s.value, static_cast<uint8_t>(alpha));
}
Rgba Pale(const Shade& s, double towardWhite, int alpha = 255) {
    return WithAlpha(Lerp(Colour(s), kWhite, towardWhite), alpha);
}
std::string Name(const char* stem, const Shade& s) {
    return std::string("Content/img1/Spell/") + stem + "_" + s.code + ".png";
}

// A soft glow (Blur01); with a bright core, a ball (Ball01, Ball02).
Image Glow(const Shade& s, int size, double core) {
    Image img(size, size);
    img.Glow(size / 2.0, size / 2.0, size / 2.0, Colour(s), 2.0);
    if (core > 0) img.Glow(size / 2.0, size / 2.0, size * core, Pale(s, 0.8), 1.5);
    return img;
}

// A four-rayed spark (Spark01, Spark02).
Image Spark(const Shade& s) {
    Image img(64, 64);
    img.Glow(32, 32, 14, Colour(s, 220), 2.5);
    img.Polygon({{32, 2}, {35, 32}, {32, 62}, {29, 32}}, Pale(s, 0.6, 230));
    img.Polygon({{2, 32}, {32, 29}, {62, 32}, {32, 35}}, Pale(s, 0.6, 230));
    return img;
}

// A beam lying along x, brightest along its middle and fading to both ends (CLine01, CLine02, Line01, Line02).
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

// A feather: a pointed vane along a quill (Feather01).
Image Feather(const Shade& s) {
    Image img(64, 64);
    img.Polygon({{6, 32}, {24, 22}, {58, 28}, {58, 36}, {24, 42}}, Colour(s, 200));
    img.Polygon({{8, 31}, {58, 31}, {58, 33}, {8, 33}}, Pale(s, 0.7, 240));
    return img;
}

// A flat wave ring: a bright band with a soft inside (Wave02; Wave01B fills the middle faintly).
Image WaveRing(const Shade& s, bool filled) {
    Image img(128, 128);
    if (filled) img.Glow(64, 64, 60, Colour(s, 90), 0.8);
    img.Ring(64, 64, 62, 52, Colour(s, 180));
    img.Ring(64, 64, 58, 55, Pale(s, 0.7));
    return img;
}

// A slash: a thin crescent stroke (Slash01).
Image Slash(const Shade& s) {
    Image img(128, 128);
    for (int i = 0; i < 24; ++i) {
        const double a = kPi * (0.15 + 0.7 * i / 24), b = kPi * (0.15 + 0.7 * (i + 1) / 24);
        const double w = 2 + 8 * std::sin(kPi * i / 24);
        img.Polygon({{64 + 56 * std::cos(a), 64 + 56 * std::sin(a)},
                     {64 + 56 * std::cos(b), 64 + 56 * std::sin(b)},
                     {64 + (56 - w) * std::cos(b), 64 + (56 - w) * std::sin(b)},
                     {64 + (56 - w) * std::cos(a), 64 + (56 - w) * std::sin(a)}},
                    Pale(s, 0.4, 230));
    }
    return img;
}

// A ring of light (SRing01 thin, SRing02Big wide).
Image LightRing(const Shade& s, int size, double width) {
    Image img(size, size);
    const double c = size / 2.0;
    img.Ring(c, c, c - 1, c - 1 - width, Colour(s, 170));
    img.Ring(c, c, c - 1 - width / 3, c - 1 - width * 2 / 3, Pale(s, 0.6));
    return img;
}

// Fog: faint puffs around a denser middle (Fog01).
Image Fog(const Shade& s) {
    Image img(96, 96);
    img.Glow(48, 48, 36, Colour(s, 110), 1.2);
    for (int i = 0; i < 6; ++i) {
        const double a = 2 * kPi * i / 6;
        img.Glow(48 + 20 * std::cos(a), 48 + 14 * std::sin(a), 14, Colour(s, 90), 1.4);
    }
    img.Blur(2, 2);
    return img;
}

// A magic circle: rings with a star of `points` spokes (MagicCircle02 to 04, Ze_MagicCircle01).
Image MagicCircle(const Shade& s, int points) {
    Image img(256, 256);
    const Rgba line = Pale(s, 0.3, 230);
    img.Ring(128, 128, 126, 121, line);
    img.Ring(128, 128, 100, 96, line);
    img.Ring(128, 128, 36, 33, line);
    for (int i = 0; i < points; ++i) {
        const double a = 2 * kPi * i / points, b = a + 2 * kPi * 2 / points;
        const Point p{128 + 96 * std::cos(a), 128 + 96 * std::sin(a)},
            q{128 + 96 * std::cos(b), 128 + 96 * std::sin(b)};
        const double dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy), nx = -dy / len * 1.5,
                     ny = dx / len * 1.5;
        img.Polygon({{p.x + nx, p.y + ny}, {q.x + nx, q.y + ny}, {q.x - nx, q.y - ny}, {p.x - nx, p.y - ny}}, line);
    }
    return img;
}

// A two-tone disc: halves in the shade and its pale, with a ring around it (Yinyang04, YinyangCircle01).
Image TwoTone(const Shade& s, bool circled) {
    Image img(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const double dx = x + 0.5 - 128, dy = y + 0.5 - 128, d = std::hypot(dx, dy);
            if (d > 100) continue;
            const bool upper = std::hypot(dx, dy + 50) < 50 || (dx < 0 && std::hypot(dx, dy - 50) >= 50);
            img.Set(x, y, upper ? Colour(s, 200) : Pale(s, 0.7, 200));
        }
    if (circled) img.Ring(128, 128, 126, 112, Pale(s, 0.4, 220));
    return img;
}

// The speed icon: a chevron (IconAgl01).
Image SpeedIcon(const Shade& s) {
    Image img(64, 64);
    img.Polygon({{12, 12}, {28, 12}, {48, 32}, {32, 32}}, Pale(s, 0.2));
    img.Polygon({{32, 32}, {48, 32}, {28, 52}, {12, 52}}, Pale(s, 0.2));
    return img;
}

} // namespace character7content

void WriteCharacter7SpellContent(Output& out) {
    using namespace character7content;
    for (const Shade& s : {kCyan, kOrange, kBlue, kPink, kYellow, kPurple, kRose})
        out.WritePng(Name("Blur01", s), Glow(s, 128, 0));
    for (const Shade& s : {kOrange, kPurple, kCyan, kYellow})
        out.WritePng(Name("Ball02", s), Glow(s, 128, 0.3));
    for (const Shade& s : {kYellow, kRose})
        out.WritePng(Name("Ball01", s), Glow(s, 128, 0.2));
    for (const Shade& s : {kYellow, kCyan, kRose})
        out.WritePng(Name("Spark01", s), Spark(s));
    out.WritePng(Name("Spark02", kWhiteShade), Spark(kWhiteShade));
    for (const Shade& s : {kBlue, kYellow})
        out.WritePng(Name("CLine02", s), Beam(s, 256, 24));
    for (const Shade& s : {kPink, kCyan, kPurple})
        out.WritePng(Name("CLine01", s), Beam(s, 256, 32));
    out.WritePng(Name("Line01", kCyan), Beam(kCyan, 256, 16));
    out.WritePng(Name("Line02", kYellow), Beam(kYellow, 256, 24));
    for (const Shade& s : {kYellow, kCyan})
        out.WritePng(Name("Feather01", s), Feather(s));
    out.WritePng(Name("Wave02", kCyan), WaveRing(kCyan, false));
    out.WritePng(Name("Wave01B", kCyan), WaveRing(kCyan, true));
    out.WritePng(Name("Slash01", kPink), Slash(kPink));
    out.WritePng(Name("SRing01", kPink), LightRing(kPink, 128, 6));
    for (const Shade& s : {kPink, kCyan})
        out.WritePng(Name("SRing02Big", s), LightRing(s, 256, 28));
    for (const Shade& s : {kBlue, kPink, kPurple})
        out.WritePng(Name("Fog01", s), Fog(s));
    out.WritePng(Name("MagicCircle02", kCyan), MagicCircle(kCyan, 5));
    out.WritePng(Name("MagicCircle03", kYellow), MagicCircle(kYellow, 6));
    out.WritePng(Name("MagicCircle03", kRose), MagicCircle(kRose, 6));
    out.WritePng(Name("MagicCircle04", kCyan), MagicCircle(kCyan, 8));
    out.WritePng("Content/img1/Spell/Ze_MagicCircle01_01.png", MagicCircle(kPurple, 7));
    out.WritePng(Name("Yinyang04", kPurple), TwoTone(kPurple, false));
    out.WritePng(Name("YinyangCircle01", kCyan), TwoTone(kCyan, true));
    out.WritePng(Name("IconAgl01", kWhiteShade), SpeedIcon(kWhiteShade));

    // Whooshes for the comets and blades, hits and impacts, a chime for the support spells, a low curse for 150.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"ss001_2.ogg", {22050, 1, {Note{Wave::Noise, 2000, 2000, 0.08, 0.3}}}},
        {"00026_1.ogg", {22050, 1, {Note{Wave::Saw, 90, 50, 0.35, 0.35}}}},
        {"wind002.ogg", {22050, 1, {Note{Wave::Noise, 800, 800, 0.4, 0.25}}}},
        {"buff004.ogg", {22050, 1, {Note{Wave::Sine, 523, 784, 0.2, 0.3}, Note{Wave::Sine, 1046, 1046, 0.2, 0.25}}}},
        {"wind010.ogg", {22050, 1, {Note{Wave::Noise, 500, 500, 0.45, 0.25}}}},
        {"00026_4.ogg", {22050, 1, {Note{Wave::Sine, 110, 80, 0.4, 0.35}}}},
    };
    int serial = 4700;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 : {"wind004", "bash004", "wind004_1", "hit001_1", "bash006", "impact005", "wind010",
                            "impact006", "hit001", "curse002", "light008_2"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
