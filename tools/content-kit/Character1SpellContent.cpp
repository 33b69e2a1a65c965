// The images and sounds of character 1's spells 21 to 28 and 39 that no earlier area writes: glows, balls, sparks,
// streaks, lights, rings, cards, lines, magic circles, gears, yin-yang signs and a fog puff in the shades the file
// names end with (RE red, OR orange, YE yellow, OL olive, GR green, CY cyan, BL blue, PI pink, AS ash), and their
// short sounds (all Ogg Vorbis).
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace kit {

namespace {

struct Shade {
    const char* code;
    double hue;
    double value = 1.0;
};
constexpr Shade kRed{"RE", 0}, kOrange{"OR", 28}, kYellow{"YE", 55}, kOlive{"OL", 70, 0.8}, kGreen{"GR", 125},
    kCyan{"CY", 185}, kBlue{"BL", 220}, kPink{"PI", 320}, kAsh{"AS", 210, 0.6};

Rgba Colour(const Shade& s, int alpha = 255) {
    return FromHsv(s.hue, 0.55, s.value, static_cast<uint8_t>(alpha));
}
Rgba Pale(const Shade& s, double towardWhite, int alpha = 255) {
    return WithAlpha(Lerp(Colour(s), kWhite, towardWhite), alpha);
}

Image SoftGlow(const Shade& s) {
    Image img(128, 128);
    img.Glow(64, 64, 64, Colour(s), 2.0);
    return img;
}

// A four-pointed star with a soft core.
Image Star(const Shade& s) {
    Image img(64, 64);
    img.Glow(32, 32, 18, Colour(s, 220), 2.5);
    img.Polygon({{32, 2}, {35, 32}, {32, 62}, {29, 32}}, Pale(s, 0.6, 235));
    img.Polygon({{2, 32}, {32, 29}, {62, 32}, {32, 35}}, Pale(s, 0.6, 235));
    return img;
}

// A cross of light: a long thin horizontal and vertical beam over a small glow.
Image CrossLight(const Shade& s) {
    Image img(64, 64);
    img.Glow(32, 32, 14, Colour(s, 230), 2.0);
    img.Polygon({{0, 32}, {32, 30}, {64, 32}, {32, 34}}, Pale(s, 0.5, 220));
    img.Polygon({{32, 0}, {34, 32}, {32, 64}, {30, 32}}, Pale(s, 0.5, 220));
    img.Disc(32, 32, 3, kWhite);
    return img;
}

// A streak lying along x, bright in the middle and tapering to both ends.
Image Streak(int width, int height, const Shade& s, double core) {
    Image img(width, height);
    const double half = height / 2.0;
    for (int x = 0; x < width; ++x) {
        const double along = std::sin(std::numbers::pi * x / (width - 1.0));
        for (int y = 0; y < height; ++y) {
            const double across = std::pow(std::max(0.0, 1.0 - std::abs(y + 0.5 - half) / half), core);
            img.Set(x, y, WithAlpha(Lerp(Colour(s), kWhite, across * across), static_cast<int>(255 * along * across)));
        }
    }
    return img;
}

// A thin line with a soft edge, even along its length and fading at both ends.
Image Line(const Shade& s) {
    Image img(256, 24);
    for (int x = 0; x < 256; ++x) {
        const double along = std::min(1.0, std::min(x, 255 - x) / 24.0);
        for (int y = 0; y < 24; ++y) {
            const double across = std::max(0.0, 1.0 - std::abs(y - 11.5) / 12.0);
            img.Set(x, y, WithAlpha(Lerp(Colour(s), kWhite, across), static_cast<int>(255 * along * across * across)));
        }
    }
    return img;
}

// A soft ring with a pale line in it; `band` widens the soft part inwards and `second` adds an inner ring.
Image SoftRing(const Shade& s, int size = 256, double band = 10, bool second = false) {
    Image img(size, size);
    const double c = size / 2.0, r = c - 2;
    img.Ring(c, c, r, r - band, Colour(s, 220));
    img.Ring(c, c, r - 3, r - 7, Pale(s, 0.5));
    if (second) img.Ring(c, c, r * 0.7, r * 0.7 - 6, Pale(s, 0.3, 200));
    return img;
}

// A glow with a bright core.
Image Ball(const Shade& s) {
    Image img(64, 64);
    img.Glow(32, 32, 30, Colour(s, 230), 2.0);
    img.Disc(32, 32, 10, Pale(s, 0.6));
    img.Glow(32, 32, 8, kWhite, 1.5);
    return img;
}

// A toothed wheel around a hub.
Image Gear(const Shade& s) {
    Image img(256, 256);
    const Rgba line = Pale(s, 0.3, 220);
    img.Ring(128, 128, 100, 84, line);
    img.Ring(128, 128, 36, 28, line);
    for (int i = 0; i < 12; ++i) {
        const double a = 2 * std::numbers::pi * i / 12, ca = std::cos(a), sa = std::sin(a), w = 0.12;
        img.Polygon({{128 + 98 * std::cos(a - w), 128 + 98 * std::sin(a - w)},
                     {128 + 124 * std::cos(a - w * 0.7), 128 + 124 * std::sin(a - w * 0.7)},
                     {128 + 124 * std::cos(a + w * 0.7), 128 + 124 * std::sin(a + w * 0.7)},
                     {128 + 98 * std::cos(a + w), 128 + 98 * std::sin(a + w)}},
                    line);
        img.Polygon({{128 + 30 * ca - 2 * sa, 128 + 30 * sa + 2 * ca},
                     {128 + 86 * ca - 2 * sa, 128 + 86 * sa + 2 * ca},
                     {128 + 86 * ca + 2 * sa, 128 + 86 * sa - 2 * ca},
                     {128 + 30 * ca + 2 * sa, 128 + 30 * sa - 2 * ca}},
                    Colour(s, 160));
    }
    return img;
}

// Regular polygon points around (c, c).
std::vector<Point> Polygon(double c, double radius, int corners, double turn) {
    std::vector<Point> p;
    for (int i = 0; i < corners; ++i) {
        const double a = turn + 2 * std::numbers::pi * i / corners;
        p.push_back({c + radius * std::cos(a), c + radius * std::sin(a)});
    }
    return p;
}

// Rings with a band of marks between them and a star inside (`points` points); 03 has more rings than 02.
Image MagicCircle(const Shade& s, int points, bool inner) {
    Image img(256, 256);
    const Rgba line = Pale(s, 0.3, 230);
    img.Ring(128, 128, 126, 122, line);
    img.Ring(128, 128, 108, 105, line);
    for (int i = 0; i < 24; ++i) {
        const double a = 2 * std::numbers::pi * i / 24;
        img.Disc(128 + 115 * std::cos(a), 128 + 115 * std::sin(a), 3, line);
    }
    const std::vector<Point> star = Polygon(128, 104, points, -std::numbers::pi / 2);
    for (int i = 0; i < points; ++i) {
        const Point a = star[i], b = star[(i + points / 2) % points];
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy), nx = -dy / len * 1.5,
                     ny = dx / len * 1.5;
        img.Polygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, line);
    }
    if (inner) {
        img.Ring(128, 128, 52, 49, line);
        img.Ring(128, 128, 30, 28, line);
    }
    return img;
}

// The two-part round sign: a disc split by an S curve into a bright and a dim half, each with a dot of the other.
Image Yinyang(const Shade& s, int size) {
    Image img(size, size);
    const double c = size / 2.0, r = size / 2.0 - 2;
    const Rgba bright = Pale(s, 0.4, 240), dim = Colour(s, 110);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - c, dy = y + 0.5 - c;
            if (dx * dx + dy * dy > r * r) continue;
            const double up = dx * dx + (dy + r / 2) * (dy + r / 2), down = dx * dx + (dy - r / 2) * (dy - r / 2);
            const bool left = up < r * r / 4 || (dx < 0 && down >= r * r / 4);
            img.Set(x, y, left ? bright : dim);
        }
    img.Disc(c, c - r / 2, r / 7, dim);
    img.Disc(c, c + r / 2, r / 7, bright);
    img.Ring(c, c, r + 1, r - 2, Pale(s, 0.6));
    return img;
}

// The sign inside a ring of dots.
Image YinyangCircle(const Shade& s) {
    Image img(256, 256);
    const Rgba line = Pale(s, 0.3, 220);
    img.Ring(128, 128, 126, 122, line);
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * std::numbers::pi * i / 8;
        img.Disc(128 + 110 * std::cos(a), 128 + 110 * std::sin(a), 8, line);
    }
    const Image sign = Yinyang(s, 160);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x) {
            const Rgba p = sign.Get(x, y);
            img.Blend(48 + x, 48 + y, p);
        }
    return img;
}

// A playing-card face: a pale body, a coloured frame and a diamond emblem.
Image Card(const Shade& s) {
    Image img(96, 144);
    img.FillRect(2, 2, 92, 140, Pale(s, 0.75));
    img.Frame(2, 2, 92, 140, 4, Colour(s));
    img.Frame(10, 10, 76, 124, 2, Colour(s, 200));
    img.Polygon({{48, 36}, {72, 72}, {48, 108}, {24, 72}}, Colour(s));
    img.Polygon({{48, 52}, {60, 72}, {48, 92}, {36, 72}}, Pale(s, 0.6));
    return img;
}

// Overlapping soft puffs, faint so that the stretched copies add up to a haze.
Image Fog(const Shade& s) {
    Image img(64, 64);
    const double puffs[][3] = {{32, 32, 24}, {22, 28, 15}, {43, 35, 17}, {30, 42, 14}, {39, 22, 13}};
    for (const auto& p : puffs)
        img.Glow(p[0], p[1], p[2], Colour(s, 110), 1.5);
    return img;
}

std::string Name(const char* stem, const Shade& s) {
    return std::string("Content/img1/Spell/") + stem + "_" + s.code + ".png";
}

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

} // namespace

void WriteCharacter1SpellContent(Output& out) {
    for (const Shade& s : {kRed, kOrange, kYellow, kBlue, kCyan, kGreen})
        out.WritePng(Name("Blur01", s), SoftGlow(s));
    for (const Shade& s : {kRed, kOrange, kYellow, kCyan, kOlive})
        out.WritePng(Name("Spark01", s), Star(s));
    for (const Shade& s : {kRed, kOrange, kYellow})
        out.WritePng(Name("CLine01", s), Streak(256, 32, s, 1.5));
    for (const Shade& s : {kRed, kOrange, kYellow})
        out.WritePng(Name("CLine02", s), Streak(1024, 48, s, 2.5));
    for (const Shade& s : {kRed, kGreen, kBlue})
        out.WritePng(Name("CLight01", s), CrossLight(s));
    for (const Shade& s : {kRed, kCyan, kBlue})
        out.WritePng(Name("Card02", s), Card(s));
    for (const Shade& s : {kRed, kGreen, kBlue})
        out.WritePng(Name("YinyangCircle01", s), YinyangCircle(s));
    for (const Shade& s : {kOrange, kCyan, kBlue}) {
        out.WritePng(Name("Line02", s), Line(s));
        out.WritePng(Name("Yinyang01", s), Yinyang(s, 256));
    }
    for (const Shade& s : {kOrange, kCyan})
        out.WritePng(Name("SRing02", s), SoftRing(s));
    out.WritePng(Name("Yinyang04", kRed), Yinyang(kRed, 256));
    out.WritePng(Name("MagicCircle02", kOrange), MagicCircle(kOrange, 5, false));
    out.WritePng(Name("MagicCircle03", kOrange), MagicCircle(kOrange, 6, true));
    out.WritePng(Name("Fog01C", kOrange), Fog(kOrange));

    // Spells 26 to 28 and 39.
    for (const Shade& s : {kRed, kOrange, kYellow, kOlive, kGreen, kBlue})
        out.WritePng(Name("Ball01", s), Ball(s));
    for (const Shade& s : {kGreen, kBlue, kCyan})
        out.WritePng(Name("Yinyang04", s), Yinyang(s, 256));
    for (const Shade& s : {kOrange, kOlive, kCyan})
        out.WritePng(Name("SRing02Big", s), SoftRing(s, 512, 20));
    out.WritePng(Name("Yinyang01", kRed), Yinyang(kRed, 256));
    out.WritePng(Name("Card02", kOrange), Card(kOrange));
    out.WritePng(Name("Card01", kBlue), Card(kBlue));
    out.WritePng(Name("CLight01", kYellow), CrossLight(kYellow));
    out.WritePng(Name("Blur01", kPink), SoftGlow(kPink));
    out.WritePng(Name("MagicCircle02", kPink), MagicCircle(kPink, 5, false));
    out.WritePng(Name("MagicCircle03", kCyan), MagicCircle(kCyan, 6, true));
    out.WritePng(Name("MagicCircle04", kAsh), MagicCircle(kAsh, 7, true));
    out.WritePng(Name("SRing01B", kPink), SoftRing(kPink, 256, 40));
    out.WritePng(Name("SRing04", kPink), SoftRing(kPink, 256, 6, true));
    out.WritePng(Name("Ring02", kCyan), SoftRing(kCyan, 256, 4));
    out.WritePng(Name("Gear01", kCyan), Gear(kCyan));

    // Short tones: zaps and hums for spell 21, chimes for the cards, sweeps for spell 25.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00021_0.ogg", {22050, 1, {Tone(Wave::Saw, 1200, 400, 0.12, 0.3)}}},
        {"00021_1.ogg", {22050, 1, {Tone(Wave::Sine, 330, 660, 0.3, 0.35)}}},
        {"00021_2.ogg", {22050, 1, {Tone(Wave::Noise, 300, 300, 0.2, 0.35), Tone(Wave::Sine, 220, 110, 0.2, 0.3)}}},
        {"00002.ogg", {22050, 1, {Tone(Wave::Square, 180, 90, 0.25, 0.25)}}},
        {"ss001.ogg", {22050, 1, {Tone(Wave::Noise, 500, 500, 0.3, 0.3)}}},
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
