// The images and sounds of character 2's spells 41 to 49 that no earlier area writes: crescents, balls, fragments,
// fog, lines, glows and sparks in the shades the file names end with (RE red, YE yellow, OL olive, GL gold,
// GR green, CY cyan, BL blue, PH pink, PU purple, WH white), a magic circle, a petal, a gear, a ring, character 2's
// mandala, and their short sounds (Ogg Vorbis, and the kit's one MP3 tone for the MP3 names).
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace kit {

namespace character2content {

struct Shade {
    const char* code;
    double hue, saturation = 0.55, value = 1.0;
};
constexpr Shade kRed{"RE", 0}, kYellow{"YE", 55}, kOlive{"OL", 70, 0.55, 0.8}, kGold{"GL", 45, 0.7, 0.9},
    kGreen{"GR", 125}, kCyan{"CY", 185}, kBlue{"BL", 220}, kPink{"PH", 320}, kPurple{"PU", 275},
    kWhiteShade{"WH", 0, 0.0};

Rgba Colour(const Shade& s, int alpha = 255) {
    return FromHsv(s.hue, s.saturation, s.value, static_cast<uint8_t>(alpha));
}
Rgba Pale(const Shade& s, double towardWhite, int alpha = 255) {
    return WithAlpha(Lerp(Colour(s), kWhite, towardWhite), alpha);
}
std::string Name(const char* stem, const Shade& s) {
    return std::string("Content/img1/Spell/") + stem + "_" + s.code + ".png";
}
constexpr double kPi = std::numbers::pi;

// A crescent: a bright disc with an offset disc cut out of it.
Image Crescent(const Shade& s) {
    Image img(256, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 256; ++x) {
            const double ox = (x + 0.5 - 128) / 120, oy = (y + 0.5 - 64) / 60;
            const double cx = (x + 0.5 - 128) / 110, cy = (y + 0.5 - 40) / 55;
            const double outer = ox * ox + oy * oy, cut = cx * cx + cy * cy;
            if (outer > 1 || cut < 1) continue;
            const double edge = std::min(1.0, (1 - outer) * 6) * std::min(1.0, (cut - 1) * 6);
            img.Set(x, y, WithAlpha(Lerp(Colour(s), kWhite, edge * 0.6), static_cast<int>(255 * edge)));
        }
    return img;
}

// A soft glow (Blur01) and a ball: a glow with a bright core (Ball01, Ball02).
Image Glow(const Shade& s, int size, double core) {
    Image img(size, size);
    img.Glow(size / 2.0, size / 2.0, size / 2.0, Colour(s), 2.0);
    if (core > 0) img.Glow(size / 2.0, size / 2.0, size * core, Pale(s, 0.8), 1.5);
    return img;
}

// A six-rayed spark.
Image Spark(const Shade& s) {
    Image img(64, 64);
    img.Glow(32, 32, 16, Colour(s, 220), 2.5);
    for (int i = 0; i < 3; ++i) {
        const double a = kPi * i / 3, c = std::cos(a), d = std::sin(a);
        img.Polygon({{32 + 30 * c, 32 + 30 * d},
                     {32 - 2 * d, 32 + 2 * c},
                     {32 - 30 * c, 32 - 30 * d},
                     {32 + 2 * d, 32 - 2 * c}},
                    Pale(s, 0.6, 230));
    }
    return img;
}

// A light beam lying along x (Line02, CLine01): brightest along its middle line, fading to both ends.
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

// A shard: an irregular thin triangle.
Image Fragment(const Shade& s) {
    Image img(64, 64);
    img.Triangle({8, 52}, {56, 40}, {30, 6}, Colour(s, 230));
    img.Triangle({20, 44}, {44, 38}, {31, 16}, Pale(s, 0.6, 240));
    return img;
}

// Fog: faint puffs around a denser middle, blurred (Fog01, Fog01C).
Image Fog(const Shade& s) {
    Image img(96, 96);
    img.Glow(48, 48, 36, Colour(s, 110), 1.2);
    for (int i = 0; i < 6; ++i) {
        const double a = 2 * kPi * i / 6 + 0.4 * (i % 2);
        img.Glow(48 + (18 + 4 * (i % 3)) * std::cos(a), 48 + 16 * std::sin(a), 14 + 2 * (i % 3), Colour(s, 90), 1.4);
    }
    img.Blur(2, 2);
    return img;
}

// Concentric rings with spokes and a hexagram (MagicCircle03), or teeth around a hub (Gear01).
Image Circle(const Shade& s, bool gear) {
    Image img(256, 256);
    const Rgba line = Pale(s, 0.3, 230);
    if (gear) {
        for (int i = 0; i < 16; ++i) {
            const double a = 2 * kPi * i / 16, b = a + 2 * kPi / 40;
            img.Polygon({{128 + 100 * std::cos(a), 128 + 100 * std::sin(a)},
                         {128 + 124 * std::cos(a), 128 + 124 * std::sin(a)},
                         {128 + 124 * std::cos(b), 128 + 124 * std::sin(b)},
                         {128 + 100 * std::cos(b), 128 + 100 * std::sin(b)}},
                        line);
        }
        img.Ring(128, 128, 104, 80, line);
        img.Ring(128, 128, 30, 18, line);
        return img;
    }
    img.Ring(128, 128, 126, 121, line);
    img.Ring(128, 128, 96, 92, line);
    img.Ring(128, 128, 40, 37, line);
    for (int k = 0; k < 2; ++k) {
        const double turn = kPi * k / 3 - kPi / 2;
        std::vector<Point> tri;
        for (int i = 0; i < 3; ++i)
            tri.push_back({128 + 92 * std::cos(turn + 2 * kPi * i / 3), 128 + 92 * std::sin(turn + 2 * kPi * i / 3)});
        for (int i = 0; i < 3; ++i) {
            const Point a = tri[i], b = tri[(i + 1) % 3];
            const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy), nx = -dy / len * 1.5,
                         ny = dx / len * 1.5;
            img.Polygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, line);
        }
    }
    return img;
}

// A thin ring of light (Ring02).
Image Ring(const Shade& s) {
    Image img(256, 256);
    img.Ring(128, 128, 126, 110, Colour(s, 160));
    img.Ring(128, 128, 120, 116, Pale(s, 0.6));
    return img;
}

// A petal: a pointed oval.
Image Petal(const Shade& s) {
    Image img(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const double u = (x + 0.5 - 32) / 30, v = (y + 0.5 - 32) / 14;
            const double d = u * u + v * v / (1 - u * u + 1e-9);
            if (std::abs(u) < 1 && d < 1) img.Set(x, y, Pale(s, 0.3, static_cast<int>(230 * (1 - d * 0.5))));
        }
    return img;
}

// Character 2's mandala: rings of petals around a star, labelled with the character's number.
Image Mandala() {
    Image img(512, 512);
    const Rgba line = Pale(kPurple, 0.4, 220);
    img.Ring(256, 256, 254, 248, line);
    img.Ring(256, 256, 200, 196, line);
    for (int i = 0; i < 24; ++i) {
        const double a = 2 * kPi * i / 24;
        img.Disc(256 + 224 * std::cos(a), 256 + 224 * std::sin(a), 14, Colour(kPurple, 200));
    }
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * kPi * i / 12, b = a + kPi / 12;
        img.Triangle({256 + 60 * std::cos(a), 256 + 60 * std::sin(a)},
                     {256 + 190 * std::cos(b), 256 + 190 * std::sin(b)},
                     {256 + 60 * std::cos(a + kPi / 6), 256 + 60 * std::sin(a + kPi / 6)}, Colour(kBlue, 170));
    }
    img.Glow(256, 256, 60, Pale(kPurple, 0.5), 1.5);
    img.Text(244, 246, "2", 3, kWhite);
    return img;
}

} // namespace character2content

void WriteCharacter2SpellContent(Output& out) {
    using namespace character2content;
    for (const Shade& s : {kCyan, kBlue, kGreen, kOlive})
        out.WritePng(Name("SlashMoon01", s), Crescent(s));
    out.WritePng(Name("Ball01", kCyan), Glow(kCyan, 128, 0.2));
    for (const Shade& s : {kBlue, kRed, kYellow, kGreen, kPink})
        out.WritePng(Name("Ball02", s), Glow(s, 128, 0.3));
    for (const Shade& s : {kGold, kOlive, kWhiteShade})
        out.WritePng(Name("Blur01", s), Glow(s, 128, 0));
    for (const Shade& s : {kPurple, kWhiteShade})
        out.WritePng(Name("Spark01", s), Spark(s));
    for (const Shade& s : {kGreen, kRed, kYellow, kPink})
        out.WritePng(Name("Line02", s), Beam(s, 256, 24));
    out.WritePng(Name("CLine01", kCyan), Beam(kCyan, 256, 32));
    out.WritePng(Name("CLight01", kOlive), Spark(kOlive));
    for (const Shade& s : {kBlue, kRed, kYellow, kGreen, kWhiteShade})
        out.WritePng(Name("Fragment01", s), Fragment(s));
    for (const Shade& s : {kCyan, kRed, kYellow, kGreen})
        out.WritePng(Name("Fog01", s), Fog(s));
    out.WritePng(Name("Fog01", Shade{"OR", 28}), Fog(Shade{"OR", 28}));
    out.WritePng(Name("Fog01C", kPurple), Fog(kPurple));
    out.WritePng(Name("MagicCircle03", kPink), Circle(kPink, false));
    out.WritePng(Name("Gear01", kPurple), Circle(kPurple, true));
    out.WritePng(Name("Ring02", kBlue), Ring(kBlue));
    out.WritePng(Name("Petal05", kWhiteShade), Petal(kWhiteShade));
    out.WritePng("Content/img1/Spell/Mandara_02Osmi_01.png", Mandala());

    // Chimes for the support spells, wind and elements for the column, a low hum for the mandala.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"buff002.ogg", {22050, 1, {Note{Wave::Sine, 660, 990, 0.25, 0.3}}}},
        {"buff003.ogg", {22050, 1, {Note{Wave::Triangle, 880, 1320, 0.3, 0.3}}}},
        {"buff004.ogg", {22050, 1, {Note{Wave::Sine, 523, 784, 0.2, 0.3}, Note{Wave::Sine, 1046, 1046, 0.2, 0.25}}}},
        {"buff004a.ogg", {22050, 1, {Note{Wave::Sine, 587, 880, 0.2, 0.3}, Note{Wave::Sine, 1174, 1174, 0.2, 0.25}}}},
        {"hl001.ogg", {22050, 1, {Note{Wave::Triangle, 1320, 1760, 0.3, 0.25}}}},
        {"hl002.ogg", {22050, 1, {Note{Wave::Sine, 1760, 2200, 0.25, 0.2}}}},
        {"fire001.ogg", {22050, 1, {Note{Wave::Noise, 600, 600, 0.35, 0.3}}}},
        {"thunder001_1.ogg", {22050, 1, {Note{Wave::Noise, 200, 200, 0.1, 0.4}, Note{Wave::Saw, 120, 60, 0.3, 0.3}}}},
        {"light007_1.ogg", {22050, 1, {Note{Wave::Triangle, 990, 1980, 0.35, 0.25}}}},
        {"ice002_1.ogg", {22050, 1, {Note{Wave::Square, 1500, 900, 0.2, 0.2}}}},
        {"00026_4.ogg", {22050, 1, {Note{Wave::Sine, 110, 80, 0.4, 0.35}}}},
    };
    int serial = 4100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 : {"wind006", "wind009", "ice003", "buff003", "buff004", "buff005"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
