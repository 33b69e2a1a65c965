// The stock spell pictures many spells share (rings, sparks, slashes, crescents, shines, waves, yin-yang discs),
// each drawn here once in every shade a spell loads it in, so all the spells that load a name see one picture. The
// sizes suit the scales the spells draw them at: the small rings swell to scale 12 on a 1920 screen, the big one to
// about 5, so they are 128 and 256 pixels across.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/SpellShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

namespace spellpicturesntoz {

using namespace shapes;
constexpr double kPi = std::numbers::pi;

// A shade code with a trailing "2" is a deeper take on the same colour; "OP" is the pale pink of the one spell
// that loads it; a number is no shade (white).
Shade ShadeOfCode(std::string_view code) {
    if (code == "OP") return ShadeOf("PI");
    if (code == "CY.png") return ShadeOf("CY");
    if (code.size() > 1 && code.back() == '2') {
        Shade s = ShadeOf(code.substr(0, code.size() - 1));
        s.value = 0.8;
        return s;
    }
    return ShadeOf(code);
}

// A thin ring over a faint disc.
Image FilledRing(const Shade& s) {
    Image img(128, 128);
    img.Disc(64, 64, 60, Colour(s, 60));
    img.Ring(64, 64, 63, 63 * 0.88, Pale(s, 0.3, 200));
    return img;
}

// Four long points from a glow, the ends sharp.
Image Shine(const Shade& s) {
    Image img(128, 128);
    img.Glow(64, 64, 24, Colour(s, 200), 2.0);
    for (int i = 0; i < 4; ++i) {
        const double a = kPi * i / 2, c = std::cos(a), d = std::sin(a);
        img.Triangle({64 + 62 * c, 64 + 62 * d}, {64 - 5 * d, 64 + 5 * c}, {64 + 5 * d, 64 - 5 * c}, Pale(s, 0.7, 240));
    }
    return img;
}

// A wave: a ring whose edge ripples round it (Wave02), or a disc rippling out from its middle (Wave01B).
Image WaveRing(const Shade& s, bool filled) {
    Image img(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            const double dx = x + 0.5 - 128, dy = y + 0.5 - 128, d = std::sqrt(dx * dx + dy * dy) / 126;
            if (d > 1) continue;
            const double edge = 0.85 + 0.08 * std::sin(6 * std::atan2(dy, dx));
            const double v =
                filled ? (1 - d) * (0.5 + 0.5 * std::sin(d * 18)) : std::exp(-std::pow((d - edge) * 12, 2));
            if (v <= 0.02) continue;
            img.Set(x, y, WithAlpha(Lerp(Colour(s), kWhite, v * 0.5), static_cast<int>(255 * std::min(1.0, v))));
        }
    return img;
}

// A jagged bolt across the square, a glow about it; the second form runs the other way.
Image Bolt(const Shade& s, bool mirrored) {
    Image img(64, 64);
    img.Glow(32, 32, 30, Colour(s, 80), 2.0);
    const Point corners[] = {{8, 6}, {36, 26}, {24, 36}, {56, 58}};
    for (int i = 0; i + 1 < 4; ++i) {
        const Point a{mirrored ? 64 - corners[i].x : corners[i].x, corners[i].y};
        const Point b{mirrored ? 64 - corners[i + 1].x : corners[i + 1].x, corners[i + 1].y};
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy), nx = -dy / len * 3, ny = dx / len * 3;
        img.Polygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}},
                    Pale(s, 0.5, 240));
        img.Disc(b.x, b.y, 3, Pale(s, 0.5, 240));
    }
    return img;
}

// A rough stone with a lit face; each variant its own outline.
Image Rock(const Shade& s, int variant) {
    Image img(96, 96);
    std::vector<Point> outline;
    for (int i = 0; i < 9; ++i) {
        const double a = 2 * kPi * i / 9 + variant * 0.4, r = 30 + ((i * 7 + variant * 3) % 5) * 3;
        outline.push_back({48 + r * std::cos(a), 48 + r * std::sin(a)});
    }
    img.Polygon(outline, Colour(s));
    img.Triangle(outline[0], outline[1], {48, 48}, Pale(s, 0.4));
    return img;
}

// A paper figure: a round head, a robe and two arms held out.
Image Figure(const Shade& s) {
    Image img(96, 128);
    const Rgba paper = Pale(s, 1.0, 235);
    img.Disc(48, 22, 16, paper);
    img.Polygon({{30, 40}, {66, 40}, {80, 120}, {16, 120}}, paper);
    img.Polygon({{30, 44}, {4, 80}, {14, 86}, {36, 60}}, paper);
    img.Polygon({{66, 44}, {92, 80}, {82, 86}, {60, 60}}, paper);
    return img;
}

// A spear lying along x, its head at the right end, the way the spells turn it as it flies.
Image Spear(const Shade& s) {
    Image img(256, 32);
    img.FillRect(0, 13, 170, 6, Colour(s, 230));
    img.Triangle({141, 0}, {256, 16}, {141, 32}, Pale(s, 0.5, 240));
    img.Glow(205, 16, 19, Pale(s, 0.8, 200), 2.0);
    return img;
}

// A spike pointing right; the spells turn it upward out of the ground.
Image Spike(const Shade& s) {
    Image img(128, 32);
    img.Triangle({0, 4}, {128, 16}, {0, 28}, Colour(s, 240));
    img.Triangle({0, 12}, {108, 16}, {0, 20}, Pale(s, 0.7));
    return img;
}

// A spatter: a blot with drops thrown round it.
Image Splat(const Shade& s, int seed) {
    Image img(96, 96);
    img.Disc(48, 48, 18, Colour(s, 230));
    for (int i = 0; i < 9; ++i) {
        const double a = 2 * kPi * (i + 0.37 * seed) / 9, r = 24 + (i * 7 + seed * 5) % 18;
        img.Disc(48 + r * std::cos(a), 48 + r * std::sin(a), 4 + (i + seed) % 4, Colour(s, 220));
    }
    return img;
}

// A five-pointed star in a glow.
Image Star(const Shade& s) {
    Image img(64, 64);
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        const double a = -kPi / 2 + i * kPi / 5, r = i % 2 == 0 ? 30 : 12;
        points.push_back({32 + r * std::cos(a), 32 + r * std::sin(a)});
    }
    img.Glow(32, 32, 20, Colour(s, 150), 2.0);
    img.Polygon(points, Pale(s, 0.5, 240));
    return img;
}

// A small rough stone.
Image Pebble(const Shade& s) {
    Image img(64, 64);
    img.Polygon({{10, 30}, {22, 8}, {44, 6}, {58, 26}, {52, 52}, {26, 58}, {8, 46}}, Colour(s));
    img.Polygon({{22, 12}, {42, 10}, {50, 24}, {30, 28}}, Pale(s, 0.3));
    return img;
}

struct Kind {
    const char* stem;
    const char* codes; // space-separated
    Image (*make)(const Shade& s);
};

const Kind kKinds[] = {
    {"SRing01", "BL CY GR OL OR PH PI PU RE WH YE", [](const Shade& s) { return LightRing(s, 128, 0.12); }},
    {"SRing01B", "BL CY GR OL OR PH PI PU RE SP1 WH YE", &FilledRing},
    {"SRing02", "BL CY GR OR PH PI PU RE YE", [](const Shade& s) { return LightRing(s, 128, 0.2); }},
    {"SRing02Big", "BL CY GR OL OR PH PI PU RE SP1 WH YE", [](const Shade& s) { return LightRing(s, 256, 0.1); }},
    {"SRing03", "BL CY GR OR PI PU RE", [](const Shade& s) { return LightRing(s, 128, 0.06); }},
    {"SRing04", "BL CY GR OL OR PH PI PU RE SP1 WH YE", [](const Shade& s) { return LightRing(s, 128, 0.3); }},
    {"Ring01", "BL CPU CY GR OR PH PU RE", [](const Shade& s) { return LightRing(s, 128, 0.15); }},
    {"Ring02", "BL CY GR OL OR PH PI PU RE YE", [](const Shade& s) { return LightRing(s, 256, 0.06); }},
    {"Spark01", "BL BR CY GR OL OR PH PI PU RBL RE SP1 WH YE", [](const Shade& s) { return Spark(s, 3); }},
    {"Spark02", "BL CY GR NA OL OR PH PI PU RE SP1 WH YE", [](const Shade& s) { return Spark(s, 2); }},
    // Slashes and crescents lie along x, the way the spells turn them.
    {"Slash01", "BL BL2 CY OL OR OR2 PH PU PU2 RE RE2 YE", [](const Shade& s) { return Crescent(s, 256, 64); }},
    {"SlashMoon01", "BL CY GR OL OP OR PI PU RE WH YE", [](const Shade& s) { return Crescent(s, 256, 128); }},
    {"SlashMoon02", "BL CY GR OL OR PH PI PU RE SP1 WH YE", [](const Shade& s) { return Crescent(s, 256, 128); }},
    {"Shine01", "BL CY GR OL OR PH PI PU RE RE2 YE", &Shine},
    {"Wave01B", "BL CY OL OR PH PU RE YE", [](const Shade& s) { return WaveRing(s, true); }},
    {"Wave02", "BL CY GR OL OR PH PU RE YE", [](const Shade& s) { return WaveRing(s, false); }},
    {"Yinyang01", "BL CY OR PU RE YE", [](const Shade& s) { return Yinyang(s, 256, false); }},
    {"Yinyang04", "BL BL2 CY DA GR OL2 PI PU RE RE2", [](const Shade& s) { return Yinyang(s, 256, false); }},
    {"YinyangCircle01", "BL CY GR OL OR PH PI PU RE SP1 WH YE", [](const Shade& s) { return Yinyang(s, 256, true); }},
    {"Paralys01", "OR PU YE", [](const Shade& s) { return Bolt(s, false); }},
    {"Paralys02", "OR YE", [](const Shade& s) { return Bolt(s, true); }},
    {"Petal01", "GR", [](const Shade& s) { return Petal(s); }},
    {"Petal05", "OL PI WH", [](const Shade& s) { return Petal(s); }},
    {"Press01", "GR OR PH PU RE", [](const Shade& s) { return Glow(s, 128, 0.55); }},
    {"RhythmW01", "OL", [](const Shade& s) { return Spark(s, 4); }},
    {"RhythmW02", "OL", [](const Shade& s) { return Spark(s, 4); }},
    {"RhythmW03", "OL", [](const Shade& s) { return Spark(s, 4); }},
    {"RhythmW04", "OL PU", [](const Shade& s) { return Spark(s, 4); }},
    {"Rock01", "BR", [](const Shade& s) { return Rock(s, 0); }},
    {"Rock02", "BR", [](const Shade& s) { return Rock(s, 1); }},
    {"Rock03", "BR", [](const Shade& s) { return Rock(s, 2); }},
    {"Rock04", "BR", &Pebble},
    {"Scroll01", "WH", [](const Shade& s) { return Card(s, 96, 48); }},
    {"Seal01", "OL PH PU RE", [](const Shade& s) { return MagicCircle(s, 5); }},
    {"Shikigami01", "WH", &Figure},
    {"Skull02", "DA", [](const Shade& s) { return Glow(s, 128, 0.55); }},
    {"Spear01", "DA RE", &Spear},
    {"Spike01C", "GR OL", &Spike},
    {"Splash01", "RE", [](const Shade& s) { return Splat(s, 1); }},
    {"Splash02", "RE", [](const Shade& s) { return Splat(s, 2); }},
    {"Star01", "GR OR PU RE", &Star},
    // The vajra falls turned the way it travels.
    {"Vajra01", "YE", [](const Shade& s) { return Beam(s, 256, 32); }},
    // Circles without a shade in their names, and one whose name a spell loads with its extension doubled.
    {"Ze_MagicCircle01", "01 02 CY.png", [](const Shade& s) { return MagicCircle(s, 7); }},
};

} // namespace spellpicturesntoz

void WriteSpellPicturesNToZ(Output& out) {
    using namespace spellpicturesntoz;
    for (const Kind& kind : kKinds) {
        const std::string_view codes(kind.codes);
        for (size_t at = 0; at < codes.size();) {
            const size_t end = std::min(codes.find(' ', at), codes.size());
            const std::string_view code = codes.substr(at, end - at);
            out.WritePng(std::string("Content/img1/Spell/").append(kind.stem).append("_").append(code).append(".png"),
                         kind.make(ShadeOfCode(code)));
            at = end + 1;
        }
    }
}

} // namespace kit
