// The images and sounds of character 23's spells 461 to 470: the stock glows, balls, sparks, beams and fog in the
// shades their names end with, and pictures of their own (a flower and an ice shard), with short sounds (the kit's MP3
// tone, also for the one name without an extension, which loads by its content; the .ogg names are the shared stock
// sounds).
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/SpellShapes.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>

namespace kit {

namespace character23content {

using namespace shapes;

constexpr double kPi = std::numbers::pi;

// A flower: rounded petals about a bright heart.
Image Flower(const Shade& s) {
    Image img(128, 128);
    for (int i = 0; i < 6; ++i) {
        const double a = 2 * kPi * i / 6;
        img.Disc(64 + 30 * std::cos(a), 64 + 30 * std::sin(a), 22, Pale(s, 0.3, 200));
    }
    img.Disc(64, 64, 14, Pale(s, 0.8));
    return img;
}

// An ice shard: a long thin diamond with a light facet.
Image IceShard(const Shade& s) {
    Image img(64, 64);
    img.Polygon({{32, 2}, {46, 32}, {32, 62}, {18, 32}}, Colour(s, 220));
    img.Triangle({32, 2}, {46, 32}, {32, 32}, Pale(s, 0.7, 230));
    return img;
}

void WriteEach(Output& out, const char* stem, std::initializer_list<const char*> codes, Image (*make)(const Shade&)) {
    for (const char* code : codes)
        out.WritePng(SpellImageName(stem, ShadeOf(code)), make(ShadeOf(code)));
}

} // namespace character23content

void WriteCharacter23SpellContent(Output& out) {
    using namespace character23content;
    WriteEach(out, "Blur01", {"PU", "RE", "BL", "PH", "GR", "WH", "PI", "CY"},
              [](const Shade& s) { return Blur01(s); });
    WriteEach(out, "Ball02", {"RE", "PU", "BL", "CY"}, [](const Shade& s) { return Ball02(s); });
    WriteEach(out, "CLight01", {"CY", "PU"}, [](const Shade& s) { return CLight01(s); });
    WriteEach(out, "CLine01", {"PH", "BL", "PU"}, [](const Shade& s) { return CLine01(s); });
    WriteEach(out, "CLine02", {"RE", "PU", "BL", "PI"}, [](const Shade& s) { return CLine02(s); });
    WriteEach(out, "Fog01C", {"PH", "BL"}, [](const Shade& s) { return Fog01C(s); });
    WriteEach(out, "Fog03", {"PH", "PI"}, [](const Shade& s) { return Fog01(s); });
    WriteEach(out, "Flower02", {"PI"}, &Flower);
    WriteEach(out, "IceC04", {"CY"}, &IceShard);

    for (const char* mp3 : {"light005_1.mp3", "light006_2.mp3", "bash006.mp3",    "fall001.mp3",    "fire005.mp3",
                            "impact005.mp3",  "light008_2.mp3", "light007_2.mp3", "blast001.mp3",   "water001.mp3",
                            "magic006.mp3",   "light001_1.mp3", "stab002_1.mp3",  "water005_1.mp3", "magic008_2s",
                            "zp_bel_002.mp3", "wind005.mp3",    "blast003.mp3",   "light008.mp3",   "curse008.mp3"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3);
}

} // namespace kit
