// The images and sounds of character 15's spells 301 to 312 and 319: glows, sparks, light lines, rings, balls,
// fog, waves, a card, a slash, magic and yin-yang circles, lightning and character 15's eight mandalas, in the
// shades the file names end with, and short tones under the sound names (Ogg Vorbis, and the kit's MP3 tone).
// Names other areas also write are written again the same way: harmless.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

namespace character15content {

constexpr double kPi = std::numbers::pi;

struct Shade {
    const char* code;
    double hue, saturation = 0.6, value = 1.0;
};
constexpr Shade kShades[] = {{"PH", 320},       {"PU", 275}, {"WH", 0, 0.0}, {"OL", 70, 0.55, 0.8},
                             {"PI", 340, 0.45}, {"OR", 28},  {"CY", 185},    {"BL", 220},
                             {"RE", 0},         {"YE", 55},  {"CH", 90},     {"NA", 230, 0.7, 0.45},
                             {"CPU", 275}};

Shade ShadeOf(std::string_view code) {
    for (const Shade& s : kShades)
        if (code == s.code) return s;
    return kShades[2];
}
Rgba Colour(const Shade& s, int alpha = 255) {
    return FromHsv(s.hue, s.saturation, s.value, static_cast<uint8_t>(alpha));
}
Rgba Pale(const Shade& s, double towardWhite, int alpha = 255) {
    return WithAlpha(Lerp(Colour(s), kWhite, towardWhite), alpha);
}

// A soft glow, with a bright core for the balls.
Image Glow(const Shade& s, int size, double core) {
    Image img(size, size);
    img.Glow(size / 2.0, size / 2.0, size / 2.0, Colour(s), 2.0);
    if (core > 0) img.Glow(size / 2.0, size / 2.0, size * core, Pale(s, 0.8), 1.5);
    return img;
}

// A four- or six-rayed spark.
Image Spark(const Shade& s, int rays) {
    Image img(64, 64);
    img.Glow(32, 32, 16, Colour(s, 220), 2.5);
    for (int i = 0; i < rays / 2; ++i) {
        const double a = 2 * kPi * i / rays, c = std::cos(a), d = std::sin(a);
        img.Polygon({{32 + 30 * c, 32 + 30 * d},
                     {32 - 2 * d, 32 + 2 * c},
                     {32 - 30 * c, 32 - 30 * d},
                     {32 + 2 * d, 32 - 2 * c}},
                    Pale(s, 0.6, 230));
    }
    return img;
}

// A line of light along x, brightest along its middle, fading to both ends.
Image Line(const Shade& s, int width, int height) {
    Image img(width, height);
    img.GradientV(0, 0, width, height / 2, Colour(s, 0), Pale(s, 0.7));
    img.GradientV(0, height / 2, width, height - height / 2, Pale(s, 0.7), Colour(s, 0));
    Image fade(width, height);
    fade.GradientH(0, 0, width / 2, height, WithAlpha(kWhite, 0), kWhite);
    fade.GradientH(width / 2, 0, width - width / 2, height, kWhite, WithAlpha(kWhite, 0));
    img.MaskAlpha(fade);
    return img;
}

// A ring of light; `thin` for the shock rings, else a broad soft band (waves).
Image Ring(const Shade& s, int size, double thickness) {
    Image img(size, size);
    const double r = size / 2.0;
    img.Ring(r, r, r - 2, r * (1 - thickness), Colour(s, 170));
    img.Ring(r, r, r * (1 - thickness / 3), r * (1 - 2 * thickness / 3), Pale(s, 0.6));
    return img;
}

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

// A playing card with a pink border and a star.
Image Card(const Shade& s) {
    Image img(64, 96, kClear);
    img.FillRect(2, 2, 60, 92, Pale(s, 0.85, 240));
    img.Frame(2, 2, 60, 92, 3, Colour(s));
    for (int k = 0; k < 2; ++k) {
        const double turn = kPi * k - kPi / 2;
        img.Triangle({32 + 18 * std::cos(turn), 48 + 18 * std::sin(turn)},
                     {32 + 18 * std::cos(turn + 2 * kPi / 3), 48 + 18 * std::sin(turn + 2 * kPi / 3)},
                     {32 + 18 * std::cos(turn + 4 * kPi / 3), 48 + 18 * std::sin(turn + 4 * kPi / 3)}, Colour(s));
    }
    return img;
}

// A slash: a thin crescent lying along x.
Image Slash(const Shade& s) {
    Image img(256, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x) {
            const double u = (x + 0.5 - 128) / 124, v = (y + 0.5 - 32) / 28;
            const double outer = u * u + v * v, cut = u * u + (v + 0.35) * (v + 0.35) / 0.7;
            if (outer > 1 || cut < 0.9) continue;
            img.Set(x, y, Pale(s, 0.5, static_cast<int>(230 * std::min(1.0, (1 - outer) * 4))));
        }
    return img;
}

// Concentric rings with a hexagram (magic circles), or a circle halved into light and dark (yin-yang).
Image Circle(const Shade& s, bool yinyang) {
    Image img(256, 256);
    const Rgba line = Pale(s, 0.3, 230);
    img.Ring(128, 128, 126, 120, line);
    if (yinyang) {
        img.Disc(128, 128, 112, Colour(s, 120));
        for (int y = 16; y < 240; ++y)
            for (int x = 128; x < 240; ++x)
                if ((x - 128) * (x - 128) + (y - 128) * (y - 128) < 112 * 112) img.Set(x, y, Pale(s, 0.7, 200));
        img.Disc(128, 72, 56, Pale(s, 0.7, 200));
        img.Disc(128, 184, 56, Colour(s, 120));
        img.Disc(128, 72, 14, Colour(s, 200));
        img.Disc(128, 184, 14, Pale(s, 0.8, 220));
        return img;
    }
    img.Ring(128, 128, 100, 96, line);
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 3; ++i) {
            const double a = kPi * k / 3 + 2 * kPi * i / 3 - kPi / 2, b = a + 2 * kPi / 3;
            const Point p{128 + 96 * std::cos(a), 128 + 96 * std::sin(a)},
                q{128 + 96 * std::cos(b), 128 + 96 * std::sin(b)};
            const double dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy), nx = -dy / len * 1.5,
                         ny = dx / len * 1.5;
            img.Polygon({{p.x + nx, p.y + ny}, {q.x + nx, q.y + ny}, {q.x - nx, q.y - ny}, {p.x - nx, p.y - ny}}, line);
        }
    return img;
}

// A jagged bolt down the image, thin and bright.
Image Lightning(const Shade& s, int seed) {
    Image img(64, 256);
    double x = 32;
    for (int y = 0; y < 256; y += 16) {
        const double nx = 32 + ((seed * 7 + y * 13) % 37 - 18);
        img.Polygon(
            {{x - 3, static_cast<double>(y)}, {x + 3, static_cast<double>(y)}, {nx + 3, y + 16.0}, {nx - 3, y + 16.0}},
            Pale(s, 0.7, 240));
        x = nx;
    }
    return img;
}

// Character 15's mandalas: rings of marks around a centre, each numbered, one hue per mark.
Image Mandala(int number) {
    const Shade s{"", 45.0 * number, 0.6};
    Image img(512, 512);
    const Rgba line = Pale(s, 0.4, 220);
    img.Ring(256, 256, 254, 248, line);
    img.Ring(256, 256, 196, 192, line);
    for (int i = 0; i < 7; ++i) {
        const double a = 2 * kPi * i / 7;
        img.Disc(256 + 224 * std::cos(a), 256 + 224 * std::sin(a), 18, Colour(s, 210));
    }
    for (int i = 0; i < 14; ++i) {
        const double a = 2 * kPi * i / 14, b = a + kPi / 14;
        img.Triangle({256 + 70 * std::cos(a), 256 + 70 * std::sin(a)},
                     {256 + 186 * std::cos(b), 256 + 186 * std::sin(b)},
                     {256 + 70 * std::cos(a + kPi / 7), 256 + 70 * std::sin(a + kPi / 7)}, Colour(s, 160));
    }
    img.Glow(256, 256, 64, Pale(s, 0.5), 1.5);
    img.Text(244, 246, std::to_string(number), 3, kWhite);
    return img;
}

// The picture for a file name "Stem_Code.png".
Image Picture(std::string_view stem, const Shade& s) {
    if (stem == "Blur01") return Glow(s, 128, 0);
    if (stem == "Ball01" || stem == "Ball02") return Glow(s, 128, stem == "Ball01" ? 0.2 : 0.3);
    if (stem == "Spark01") return Spark(s, 6);
    if (stem == "Spark02") return Spark(s, 4);
    if (stem == "CLine01" || stem == "LightningBlur01") return Line(s, 256, 32);
    if (stem == "CLine02") return Line(s, 256, 16);
    if (stem == "SRing01" || stem == "SRing01B" || stem == "SRing04" || stem == "Ring01") return Ring(s, 256, 0.08);
    if (stem == "SRing02" || stem == "SRing02Big") return Ring(s, stem == "SRing02Big" ? 512 : 256, 0.05);
    if (stem == "Wave01B" || stem == "Wave02") return Ring(s, 256, stem == "Wave02" ? 0.3 : 0.5);
    if (stem == "Fog01" || stem == "Fog01C") return Fog(s);
    if (stem == "Card01") return Card(s);
    if (stem == "Slash01") return Slash(s);
    if (stem == "MagicCircle02") return Circle(s, false);
    if (stem == "YinyangCircle01") return Circle(s, true);
    if (stem == "CLight01") return Spark(s, 8);
    if (stem.substr(0, 11) == "Lightning01") return Lightning(s, stem.back());
    return Glow(s, 64, 0);
}

// Every image the spells load by name (the mandalas come apart).
constexpr const char* kImages[] = {
    "Blur01_PH",          "Blur01_PU",        "Blur01_OL",          "Blur01_PI",        "Blur01_OR",
    "Blur01_CY",          "Blur01_BL",        "Blur01_RE",          "Blur01_YE",        "Spark01_PU",
    "Spark01_YE",         "Spark01_PI",       "Spark01_CY",         "Spark01_BL",       "Spark02_WH",
    "CLine01_PH",         "CLine01_PU",       "CLine02_PU",         "CLine02_PH",       "CLine02_PI",
    "CLine02_YE",         "Slash01_PH",       "SRing01_PH",         "SRing01_PU",       "SRing01_PI",
    "SRing01B_PU",        "SRing02_PU",       "SRing02Big_PH",      "SRing02Big_PU",    "SRing04_WH",
    "Ring01_CPU",         "Card01_PH",        "Fog01_PU",           "Fog01C_PU",        "MagicCircle02_PH",
    "MagicCircle02_OL",   "MagicCircle02_CH", "MagicCircle02_YE",   "MagicCircle02_CY", "MagicCircle02_PU",
    "MagicCircle02_RE",   "Ball01_WH",        "Ball01_PU",          "Ball01_NA",        "Ball02_PI",
    "Ball02_PU",          "Wave01B_PU",       "Wave02_PU",          "Wave02_YE",        "YinyangCircle01_PU",
    "YinyangCircle01_YE", "CLight01_PI",      "LightningBlur01_PU", "Lightning01A_YE",  "Lightning01B_YE",
    "Lightning01C_YE",    "Lightning01D_YE"};

} // namespace character15content

void WriteCharacter15SpellContent(Output& out) {
    using namespace character15content;
    for (const char* name : kImages) {
        const std::string_view full(name);
        const size_t cut = full.rfind('_');
        out.WritePng(std::string("Content/img1/Spell/") + name + ".png",
                     Picture(full.substr(0, cut), ShadeOf(full.substr(cut + 1))));
    }
    for (int n = 1; n <= 8; ++n)
        out.WritePng("Content/img1/Spell/Mandara_15Jadrine_0" + std::to_string(n) + ".png", Mandala(n));

    // Chimes for the marks, bursts and thunder for the strikes.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"ss001_1.ogg", {22050, 1, {Note{Wave::Noise, 900, 900, 0.12, 0.3}}}},
        {"buff004.ogg", {22050, 1, {Note{Wave::Sine, 523, 784, 0.2, 0.3}, Note{Wave::Sine, 1046, 1046, 0.2, 0.25}}}},
        {"hl002.ogg", {22050, 1, {Note{Wave::Sine, 1760, 2200, 0.25, 0.2}}}},
        {"magic007_1.ogg", {22050, 1, {Note{Wave::Triangle, 660, 1320, 0.3, 0.25}}}},
        {"bomb001_1.ogg", {22050, 1, {Note{Wave::Noise, 150, 150, 0.4, 0.4}}}},
        {"thunder001.ogg", {22050, 1, {Note{Wave::Noise, 300, 300, 0.2, 0.4}, Note{Wave::Saw, 90, 50, 0.3, 0.3}}}},
        {"thunder001_1.ogg", {22050, 1, {Note{Wave::Noise, 200, 200, 0.1, 0.4}, Note{Wave::Saw, 120, 60, 0.3, 0.3}}}},
        {"thunder002.ogg", {22050, 1, {Note{Wave::Saw, 140, 40, 0.4, 0.35}}}},
    };
    int serial = 4500;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 :
         {"slash002_1", "slash002",  "wind010",    "charge002",    "curse001.mp3", "light003",   "impact005",
          "flare001",   "debuff001", "magic009_2", "magic006",     "thunder008",   "shout002_1", "fire003",
          "light006_1", "water004",  "fire005",    "diffusion001", "ice002_3",     "thunder003"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
