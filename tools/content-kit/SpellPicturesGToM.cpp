// The stock spell pictures from Gear01 to Moon01 that many characters' and enemies' spells share: gears, flares,
// jewels, the stat icons, bolts, beams, magic circles and the moon. Each is drawn here once, so every spell that
// loads one sees the same picture at the same size.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Pictogram.h"
#include "tools/content-kit/SpellShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

namespace kit {

namespace spellpicturesgtom {

using namespace shapes;

constexpr double kPi = std::numbers::pi;

constexpr const char* kImages[] = {
    "Gear01_BL",        "Gear01_CY",        "Gear01_GR",          "Gear01_PH",          "Gear01_PI",
    "Gear01_PU",        "Gear01_RE",        "HLight01_CY",        "HLight01_GR",        "HLight01_OR",
    "HLight01_RE",      "IconAgl01_WH",     "IconAtk01_WH",       "IconDef01_PH",       "IconDef01_WH",
    "IconEva01_WH",     "IconHit01_WH",     "IconMag01_WH",       "IconWil01_WH",       "Jewel01_BL",
    "Jewel01_CY",       "Jewel01_GR",       "Jewel01_OR",         "Jewel01_PU",         "Jewel01_RE",
    "Jewel01_SP1",      "Jewel01_YE",       "LINE03_BL",          "LINE03_CH",          "LINE03_CY",
    "LINE03_GR",        "LINE03_OL",        "LINE03_OR",          "LINE03_PH",          "LINE03_PI",
    "LINE03_PU",        "LINE03_RE",        "LINE03_WH",          "LINE03_YE",          "Lightning01A_BL",
    "Lightning01A_YE",  "Lightning01B_BL",  "Lightning01B_YE",    "Lightning01C_BL",    "Lightning01C_YE",
    "Lightning01D_BL",  "Lightning01D_YE",  "LightningBlur01_CY", "LightningBlur01_PU", "Line01_BL",
    "Line01_CY",        "Line01_GR",        "Line01_OR",          "Line01_PI",          "Line01_PU",
    "Line01_RE",        "Line02_BL",        "Line02_CY",          "Line02_GR",          "Line02_OL",
    "Line02_OR",        "Line02_PH",        "Line02_PI",          "Line02_PU",          "Line02_RE",
    "Line02_SP1",       "Line02_WH",        "Line02_YE",          "MagicCircle01_BL",   "MagicCircle01_PI",
    "MagicCircle01_PU", "MagicCircle01_RE", "MagicCircle02_BL",   "MagicCircle02_CH",   "MagicCircle02_CY",
    "MagicCircle02_GR", "MagicCircle02_OL", "MagicCircle02_OR",   "MagicCircle02_PH",   "MagicCircle02_PI",
    "MagicCircle02_PU", "MagicCircle02_RE", "MagicCircle02_SP1",  "MagicCircle02_WH",   "MagicCircle02_YE",
    "MagicCircle03_BL", "MagicCircle03_CY", "MagicCircle03_GR",   "MagicCircle03_OL",   "MagicCircle03_OR",
    "MagicCircle03_PH", "MagicCircle03_PI", "MagicCircle03_PU",   "MagicCircle03_RE",   "MagicCircle03_WH",
    "MagicCircle03_YE", "MagicCircle04_BL", "MagicCircle04_CY",   "MagicCircle04_GR",   "MagicCircle04_RE",
    "Moon01_GR",        "Moon01_OR",        "Moon01_RE",
};

// A cut jewel: a hexagon with a lighter facet and a glint.
Image Jewel(const Shade& s) {
    Image img(64, 64);
    std::vector<Point> hex;
    for (int i = 0; i < 6; ++i)
        hex.push_back({32 + 28 * std::cos(kPi * i / 3), 32 + 28 * std::sin(kPi * i / 3)});
    img.Polygon(hex, Colour(s));
    img.Triangle({32, 32}, hex[4], hex[5], Pale(s, 0.6));
    img.Disc(26, 22, 4, kWhite);
    return img;
}

// A forked bolt lying along x: the bolts are drawn turned by their fall angle, so their length runs along x.
// `variant` (0..3) picks one of four zigzags.
Image Bolt(const Shade& s, int variant) {
    Image img(256, 32);
    double x = 0, y = 16;
    for (int k = 0; x < 256; ++k) {
        // Uneven steps that alternate above and below the middle line, 3 to 10 pixels off it, ending on it.
        const double tx = std::min(256.0, x + 10 + (variant * 3 + k * 5) % 11);
        const double ty = tx >= 256 ? 16 : 16 + (k % 2 ? 1 : -1) * (3 + (variant * 5 + k * 3) % 8);
        img.Polygon({{x, y - 3}, {tx, ty - 3}, {tx, ty + 3}, {x, y + 3}}, Colour(s, 200));
        img.Polygon({{x, y - 1}, {tx, ty - 1}, {tx, ty + 1}, {x, y + 1}}, Pale(s, 0.8, 250));
        x = tx;
        y = ty;
    }
    return img;
}

// A flare: a soft glow crossed by eight thin rays. The spells draw it unturned over a target or turning as an ember.
Image Flare(const Shade& s) {
    Image img(128, 128);
    img.Glow(64, 64, 30, Colour(s, 220), 2.0);
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * kPi * i / 8, c = std::cos(a), d = std::sin(a);
        img.Triangle({64 + 3 * d, 64 - 3 * c}, {64 + 62 * c, 64 + 62 * d}, {64 - 3 * d, 64 + 3 * c}, Pale(s, 0.6, 200));
    }
    return img;
}

// A round badge with the stat's pictogram, so the icons tell apart without letters.
Image StatIcon(std::string_view stem, const Shade& s) {
    const struct {
        std::string_view stem;
        Pictogram mark;
    } marks[] = {{"IconAtk01", Pictogram::Sword}, {"IconDef01", Pictogram::Shield},   {"IconMag01", Pictogram::Star},
                 {"IconWil01", Pictogram::Heart}, {"IconAgl01", Pictogram::Chevrons}, {"IconHit01", Pictogram::Target},
                 {"IconEva01", Pictogram::Dash}};
    Image img(64, 64);
    img.Disc(32, 32, 29, Colour(s, 220));
    img.Ring(32, 32, 31, 28, Pale(s, 0.2));
    for (const auto& m : marks)
        if (m.stem == stem) DrawPictogram(img, m.mark, 32, 32, 38, Rgba{50, 50, 80, 255});
    return img;
}

Image Make(std::string_view stem, const Shade& s) {
    if (stem == "Gear01") return Gear(s, 128);
    if (stem == "HLight01") return Flare(s);
    if (stem == "Jewel01") return Jewel(s);
    if (stem.starts_with("Lightning01")) return Bolt(s, stem.back() - 'A');
    if (stem == "LightningBlur01") return Beam(s, 256, 64);
    if (stem.starts_with("Icon")) return StatIcon(stem, s);
    if (stem == "LINE03") return Beam(s, 256, 32);
    if (stem == "Line01") return Beam(s, 256, 16);
    if (stem == "Line02") return Beam(s, 256, 24);
    if (stem == "MagicCircle01") return MagicCircle(s, 5);
    if (stem == "MagicCircle02") return MagicCircle(s, 6);
    if (stem == "MagicCircle03") return MagicCircle(s, 8);
    if (stem == "MagicCircle04") return MagicCircle(s, 12);
    return Crescent(s, 128, 128); // Moon01
}

} // namespace spellpicturesgtom

void WriteSpellPicturesGToM(Output& out) {
    using namespace spellpicturesgtom;
    WriteSpellImages(out, kImages, Make);
}

} // namespace kit
