// The images and sounds of character 6's spells 121 to 130: glows, balls, sparks, beams, fog, circles, a gear,
// rings, lock-on brackets, a seal, explosions, flat waves, a drill, a crescent, a bubble, a jewel and an icon, in the
// shades the file names end with (RE red, OR orange, YE yellow, OL olive, GR green, CY cyan, BL blue, PH pink,
// PU purple, WH white, SP1 a prism), and their short sounds (Ogg Vorbis, and the kit's MP3 tone for MP3 names).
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

namespace character6content {

struct Shade {
    const char* code;
    double hue, saturation = 0.6, value = 1.0;
};
constexpr Shade kRed{"RE", 0}, kOrange{"OR", 28}, kYellow{"YE", 55}, kOlive{"OL", 70, 0.55, 0.8}, kGreen{"GR", 125},
    kCyan{"CY", 185}, kBlue{"BL", 220}, kPink{"PH", 320}, kPurple{"PU", 275}, kWhiteShade{"WH", 0, 0.0},
    kPrism{"SP1", 200, 0.3};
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
std::vector<Point> Regular(double cx, double cy, double radius, int corners, double turn) {
    std::vector<Point> points;
    for (int i = 0; i < corners; ++i) {
        const double a = turn + 2 * kPi * i / corners;
        points.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
    }
    return points;
}

// A soft glow; with a core, a ball.
Image Glow(const Shade& s, int size, double core) {
    Image img(size, size);
    img.Glow(size / 2.0, size / 2.0, size / 2.0, Colour(s), 2.0);
    if (core > 0) img.Glow(size / 2.0, size / 2.0, size * core, Pale(s, 0.8), 1.5);
    return img;
}

// A four-rayed spark.
Image Spark(const Shade& s) {
    Image img(64, 64);
    img.Glow(32, 32, 14, Colour(s, 220), 2.5);
    img.Polygon({{32, 2}, {35, 32}, {32, 62}, {29, 32}}, Pale(s, 0.6, 230));
    img.Polygon({{2, 32}, {32, 29}, {62, 32}, {32, 35}}, Pale(s, 0.6, 230));
    return img;
}

// A beam lying along x, brightest along its middle line.
Image Beam(const Shade& s, int width, int height) {
    Image img(width, height);
    img.GradientV(0, 0, width, height / 2, Colour(s, 0), Pale(s, 0.7));
    img.GradientV(0, height / 2, width, height - height / 2, Pale(s, 0.7), Colour(s, 0));
    return img;
}

Image Fog(const Shade& s) {
    Image img(96, 96);
    img.Glow(48, 48, 36, Colour(s, 110), 1.2);
    for (int i = 0; i < 5; ++i) {
        const double a = 2 * kPi * i / 5;
        img.Glow(48 + 20 * std::cos(a), 48 + 14 * std::sin(a), 14, Colour(s, 90), 1.4);
    }
    return img;
}

// A magic circle: rings with a star between them; the second kind adds a square.
Image Circle(const Shade& s, bool square) {
    Image img(256, 256);
    const Rgba line = Pale(s, 0.3, 230);
    img.Ring(128, 128, 126, 121, line);
    img.Ring(128, 128, 96, 92, line);
    img.Ring(128, 128, 40, 36, line);
    for (const Point& p : Regular(128, 128, 108, square ? 4 : 6, 0))
        img.Disc(p.x, p.y, 8, Colour(s, 220));
    return img;
}

Image Gear(const Shade& s) {
    Image img(256, 256);
    const Rgba line = Pale(s, 0.3, 230);
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * kPi * i / 12, b = a + 2 * kPi / 30;
        img.Polygon({{128 + 96 * std::cos(a), 128 + 96 * std::sin(a)},
                     {128 + 124 * std::cos(a), 128 + 124 * std::sin(a)},
                     {128 + 124 * std::cos(b), 128 + 124 * std::sin(b)},
                     {128 + 96 * std::cos(b), 128 + 96 * std::sin(b)}},
                    line);
    }
    img.Ring(128, 128, 100, 70, line);
    img.Ring(128, 128, 28, 16, line);
    return img;
}

Image RingImage(const Shade& s, int size, double width) {
    Image img(size, size);
    const double r = size / 2.0 - 2;
    img.Ring(size / 2.0, size / 2.0, r, r * (1 - width), Colour(s, 170));
    img.Ring(size / 2.0, size / 2.0, r - 4, r - 8, Pale(s, 0.6));
    return img;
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

Image Seal(const Shade& s) {
    Image img(256, 256);
    const Rgba line = Pale(s, 0.3, 220);
    img.Ring(128, 128, 124, 118, line);
    const std::vector<Point> star = Regular(128, 128, 112, 5, -kPi / 2);
    for (int i = 0; i < 5; ++i)
        img.Triangle({128, 128}, star[i], star[(i + 2) % 5], Colour(s, 120));
    return img;
}

Image Explosion(const Shade& s) {
    Image img(256, 256);
    img.Glow(128, 128, 120, Colour(s, 200), 1.2);
    for (int i = 0; i < 7; ++i) {
        const double a = 2 * kPi * i / 7;
        img.Glow(128 + 60 * std::cos(a), 128 + 60 * std::sin(a), 50, Pale(s, 0.3, 180), 1.5);
    }
    img.Glow(128, 128, 50, Pale(s, 0.9), 1.5);
    return img;
}

Image Drill(const Shade& s) {
    Image img(256, 96);
    img.Triangle({8, 48}, {248, 8}, {248, 88}, Colour(s, 230));
    for (int i = 0; i < 5; ++i)
        img.FillRect(60 + 38 * i, 48 - 4 * (i + 2), 6, 8 * (i + 2), Pale(s, 0.6, 230));
    return img;
}

Image Crescent(const Shade& s) {
    Image img(256, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 256; ++x) {
            const double ox = (x + 0.5 - 128) / 120, oy = (y + 0.5 - 64) / 60;
            const double cx = (x + 0.5 - 128) / 110, cy = (y + 0.5 - 40) / 55;
            if (ox * ox + oy * oy <= 1 && cx * cx + cy * cy >= 1) img.Set(x, y, Pale(s, 0.4, 230));
        }
    return img;
}

Image Bubble(const Shade& s) {
    Image img(128, 128);
    img.Glow(64, 64, 60, Colour(s, 60), 0.8);
    img.Ring(64, 64, 62, 56, Pale(s, 0.5, 220));
    img.Disc(44, 42, 10, WithAlpha(kWhite, 200));
    return img;
}

Image Jewel() {
    Image img(128, 192);
    img.Polygon({{64, 4}, {124, 64}, {64, 188}, {4, 64}}, Colour(kPrism, 200));
    img.Polygon({{64, 20}, {100, 64}, {64, 150}, {28, 64}}, Pale(kCyan, 0.5, 220));
    img.Triangle({64, 4}, {124, 64}, {64, 64}, Pale(kPink, 0.6, 200));
    return img;
}

Image EvasionIcon() {
    Image img(64, 64);
    img.Polygon({{8, 56}, {32, 8}, {40, 24}, {24, 56}}, WithAlpha(kWhite, 230));
    img.Polygon({{30, 56}, {46, 24}, {56, 40}, {44, 56}}, WithAlpha(kWhite, 180));
    return img;
}

} // namespace character6content

void WriteCharacter6SpellContent(Output& out) {
    using namespace character6content;
    for (const Shade& s : {kBlue, kRed, kCyan, kYellow, kOrange, kGreen, kOlive, kPink})
        out.WritePng(Name("Blur01", s), Glow(s, 128, 0));
    out.WritePng(Name("Ball01", kRed), Glow(kRed, 128, 0.2));
    for (const Shade& s : {kBlue, kGreen, kPink, kOlive})
        out.WritePng(Name("Ball02", s), Glow(s, 128, 0.3));
    out.WritePng(Name("Ball04", kWhiteShade), Glow(kWhiteShade, 128, 0.4));
    for (const Shade& s : {kCyan, kYellow, kGreen, kOrange})
        out.WritePng(Name("Spark01", s), Spark(s));
    out.WritePng(Name("Spark02", kWhiteShade), Spark(kWhiteShade));
    out.WritePng(Name("Line01", kRed), Beam(kRed, 256, 16));
    out.WritePng(Name("Line02", kWhiteShade), Beam(kWhiteShade, 256, 24));
    for (const Shade& s : {kGreen, kOrange, kCyan, kOlive})
        out.WritePng(Name("CLine01", s), Beam(s, 256, 32));
    for (const Shade& s : {kRed, kOrange})
        out.WritePng(Name("CLine02", s), Beam(s, 256, 48));
    out.WritePng(Name("CLight01", kCyan), Spark(kCyan));
    out.WritePng(Name("Fog01C", kPurple), Fog(kPurple));
    out.WritePng(Name("Fog01C", kGreen), Fog(kGreen));
    out.WritePng(Name("Fog01", kOrange), Fog(kOrange));
    for (const Shade& s : {kOrange, kRed, kYellow})
        out.WritePng(Name("Fog03", s), Fog(s));
    for (const Shade& s : {kOrange, kGreen})
        out.WritePng(Name("MagicCircle02", s), Circle(s, true));
    for (const Shade& s : {kPink, kCyan, kOlive})
        out.WritePng(Name("MagicCircle03", s), Circle(s, false));
    out.WritePng(Name("Gear01", kGreen), Gear(kGreen));
    out.WritePng(Name("Ring02", kPink), RingImage(kPink, 256, 0.1));
    out.WritePng(Name("SRing01", kYellow), RingImage(kYellow, 128, 0.15));
    out.WritePng(Name("SRing01B", kYellow), RingImage(kYellow, 128, 0.3));
    out.WritePng(Name("SRing02Big", kOrange), RingImage(kOrange, 256, 0.2));
    out.WritePng(Name("Wave02", kOrange), RingImage(kOrange, 256, 0.35));
    out.WritePng(Name("Wave01B", kOrange), RingImage(kOrange, 256, 0.5));
    for (int kind = 1; kind <= 4; ++kind)
        out.WritePng("Content/img1/Spell/Lockon0" + std::to_string(kind) + "_WH.png", Lockon(kind));
    out.WritePng(Name("Seal01", kPink), Seal(kPink));
    out.WritePng(Name("Exp01", kRed), Explosion(kRed));
    out.WritePng(Name("Exp02", kOrange), Explosion(kOrange));
    out.WritePng(Name("Drill01", kBlue), Drill(kBlue));
    out.WritePng(Name("SlashMoon01", kCyan), Crescent(kCyan));
    out.WritePng(Name("Bubble01", kCyan), Bubble(kCyan));
    out.WritePng(Name("Jewel01", kPrism), Jewel());
    out.WritePng(Name("IconEva01", kWhiteShade), EvasionIcon());

    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"fire001.ogg", {22050, 1, {Note{Wave::Noise, 600, 600, 0.35, 0.3}}}},
        {"fire002.ogg", {22050, 1, {Note{Wave::Noise, 500, 500, 0.4, 0.3}}}},
        {"fire004.ogg", {22050, 1, {Note{Wave::Noise, 400, 400, 0.5, 0.3}}}},
        {"00004.ogg", {22050, 1, {Note{Wave::Saw, 220, 110, 0.3, 0.3}}}},
        {"00026_2.ogg", {22050, 1, {Note{Wave::Sine, 130, 90, 0.35, 0.35}}}},
        {"buff004.ogg", {22050, 1, {Note{Wave::Sine, 523, 784, 0.2, 0.3}, Note{Wave::Sine, 1046, 1046, 0.2, 0.25}}}},
        {"light009.ogg", {22050, 1, {Note{Wave::Triangle, 1320, 1980, 0.3, 0.25}}}},
    };
    int serial = 4600;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 : {"water001", "zp_ves_001", "zp_ves_002", "zp_ves_003", "zp_ves_004", "zp_ves_004_1",
                            "impact005", "charge001", "charge004_1", "bash006", "bash008", "00025_4", "ice003"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
