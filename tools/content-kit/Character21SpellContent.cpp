// The images and sounds of character 21's spells 421 to 433: glows, sparks, light lines, a flare, chains, a bat, blood,
// balls and fog, in the shades the file names end with, and short sounds under the names the spells play (the kit's MP3
// tone; the Ogg names are the shared stock sounds). Names other areas also write are written again the same way:
// harmless.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/SpellShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

namespace kit {

namespace character21content {

using namespace shapes;
constexpr double kPi = std::numbers::pi;

// A chain link: an oval ring lying along x.
Image Chain(const Shade& s, bool turned) {
    Image img(64, 32);
    if (turned) {
        img.FillRect(6, 13, 52, 6, Colour(s, 230));
        img.Disc(6, 16, 3, Colour(s, 230));
        img.Disc(58, 16, 3, Colour(s, 230));
    } else {
        // As long as the link seen edge on, so the two alternate along the way the knife flew.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                const double u = (x + 0.5 - 32) / 29, v = (y + 0.5 - 16) / 12;
                const double iu = (x + 0.5 - 32) / 21, iv = (y + 0.5 - 16) / 5;
                if (u * u + v * v < 1 && iu * iu + iv * iv >= 1) img.Set(x, y, Colour(s, 230));
            }
    }
    img.Glow(32, 16, 14, Pale(s, 0.6, 120), 2.0);
    return img;
}

// A bat: two pointed wings about a small body.
Image Bat(const Shade& s) {
    Image img(64, 32);
    const Rgba dark = WithAlpha(Lerp(Colour(s), kBlack, 0.7), 240);
    img.Triangle({32, 12}, {2, 4}, {14, 26}, dark);
    img.Triangle({32, 12}, {62, 4}, {50, 26}, dark);
    img.Disc(32, 16, 6, dark);
    return img;
}

// Rays from the centre: a flare.
Image Flare(const Shade& s, int rays) {
    Image img(256, 256);
    img.Glow(128, 128, 60, Colour(s, 220), 2.0);
    for (int i = 0; i < rays; ++i) {
        const double a = 2 * kPi * i / rays;
        img.Triangle({128 + 4 * std::sin(a), 128 - 4 * std::cos(a)}, {128 + 126 * std::cos(a), 128 + 126 * std::sin(a)},
                     {128 - 4 * std::sin(a), 128 + 4 * std::cos(a)}, Pale(s, 0.6, 180));
    }
    return img;
}

// The picture for a file name "Stem_Code.png".
Image Picture(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    if (stem == "Koukasen02") return Flare(s, 24);
    if (stem == "Chain01" || stem == "Chain02") return Chain(s, stem == "Chain02");
    if (stem == "Bat01") return Bat(ShadeOf("PU"));
    return Glow(s, 64, 0);
}

constexpr const char* kImages[] = {
    "Blur01_RE",  "Blur01_PU",   "Blur01_WH",  "Blur01_BL",  "Blur01_OR",  "Blur01_PI",      "CLine01_PI",
    "CLine01_RE", "CLine01_PU",  "CLine02_PI", "CLine02_RE", "CLine02_PU", "Koukasen02_SP1", "Bat01_00",
    "Blood01_RE", "CLight01_PU", "Chain01_RE", "Chain02_RE", "Ball01_WH",  "Ball01_RE",      "Fog01_PI",
};

} // namespace character21content

void WriteCharacter21SpellContent(Output& out) {
    using namespace character21content;
    WriteSpellImages(out, kImages, Picture);

    for (const char* mp3 : {"impact008_1", "impact008_2", "impact008_3", "impact008", "impact008_4", "impact008_5",
                            "zp_van_001",  "charge004_1", "impact001",   "wind003_1", "impact005",   "charge001",
                            "curse003",    "shout003",    "wing001_1",   "wind004_1", "blast003_1",  "blast002",
                            "slash002_1",  "curse008",    "charge002",   "buff006"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
