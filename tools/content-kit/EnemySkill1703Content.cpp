// The images and sounds of the queued enemy skills 1703 to 1759 (glows, balls, sparks, lines, fog, a card, a walnut, an
// apple, bites, blood, petals and fragments), short tones, and the second-form battle images of enemies 110 and 204.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <cmath>
#include <string>
#include <string_view>

namespace kit {

namespace enemyskill1703content {

using namespace shapes;

constexpr const char* kImages[] = {
    "Apple01_RE", "Ball01_OR",  "Ball01_YE",  "Ball02_OL",     "Ball02_OR",   "Ball02_RE",   "Bite01_OR",
    "Blood01_RE", "Blur01_BL",  "Blur01_GR",  "Blur01_OL",     "Blur01_OR",   "Blur01_PH",   "Blur01_PI",
    "Blur01_PU",  "Blur01_RE",  "Blur01_WH",  "Blur01_YE",     "CLight01_RE", "CLine01_OR",  "CLine01_PH",
    "CLine01_RE", "CLine01_YE", "CLine02_OR", "CLine02_PH",    "CLine02_PU",  "CLine02_RE",  "CLine02_YE",
    "Card02_OR",  "Fog01_BL",   "Fog01_OR",   "Fragment01_RE", "Petal02_OL",  "Walnut01_BR",
};

// A walnut: a round-ended shell split by its seam, wrinkled on both halves, so its spin shows.
Image Walnut(const Shade& s) {
    Image img(96, 96);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            const double u = (x + 0.5 - 48) / 44, v = (y + 0.5 - 48) / 36;
            if (u * u + v * v > 1) continue;
            const double wrinkle = 0.5 + 0.5 * std::sin(u * 19 + std::cos(v * 7) * 2);
            img.Set(x, y, Lerp(Colour(s), Pale(s, 0.35), 0.6 * wrinkle));
        }
    img.FillRect(6, 46, 84, 4, Lerp(Colour(s), kBlack, 0.5));
    return img;
}

// An apple: a round fruit dimpled at the top, with a stalk and a leaf.
Image Apple(const Shade& s) {
    Image img(96, 96);
    img.Disc(36, 54, 30, Colour(s, 245));
    img.Disc(60, 54, 30, Colour(s, 245));
    img.Disc(48, 62, 30, Colour(s, 245));
    img.Disc(34, 44, 7, Pale(s, 0.7, 200));
    img.Polygon({{46, 28}, {50, 28}, {54, 10}, {51, 9}}, Rgba{110, 70, 40, 255});
    img.Polygon({{53, 18}, {64, 10}, {78, 12}, {66, 20}}, Rgba{80, 170, 70, 255});
    return img;
}

Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    if (stem == "Petal02") return Petal(s, 96, 96);
    if (stem == "Walnut01") return Walnut(s);
    if (stem == "Apple01") return Apple(s);
    return Glow(s, 64, 0);
}

// A second form: a darker, larger figure than the first in the enemy images' sizes (sprite, trapezoid, small).
void WriteSecondForm(Output& out, int id, double hue) {
    const std::string base = "Content/img1/Enemy/00" + std::to_string(id) + "_2";
    const Rgba body = FromHsv(hue, 0.7, 0.55), eye = FromHsv(hue + 180, 0.4, 1.0);
    Image sprite(360, 360);
    sprite.Glow(180, 200, 170, WithAlpha(body, 200));
    sprite.Disc(180, 200, 120, body);
    sprite.Disc(140, 170, 14, eye);
    sprite.Disc(220, 170, 14, eye);
    out.WritePng(base + ".png", sprite);
    Image trapez(450, 1080);
    trapez.Polygon({{289, 0}, {449, 0}, {160, 1080}, {0, 1080}}, WithAlpha(body, 230));
    trapez.Disc(225, 540, 100, body);
    out.WritePng(base + "T.png", trapez);
    Image small(150, 200);
    small.Disc(75, 115, 70, body);
    small.Disc(55, 100, 8, eye);
    small.Disc(95, 100, 8, eye);
    out.WritePng(base + "S.png", small);
}

} // namespace enemyskill1703content

void WriteEnemySkill1703Content(Output& out) {
    using namespace enemyskill1703content;
    WriteSpellImages(out, kImages, Make);
    WriteSecondForm(out, 110, 280);
    WriteSecondForm(out, 204, 10);

    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"poison001.ogg", {22050, 1, {Note{Wave::Triangle, 250, 200, 0.3, 0.3}}}},
    };
    int serial = 17030;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 : {"bomb001_1",    "bash007",    "summon002", "down001_1",   "loar001",    "bash004",
                            "diffusion002", "slash002_4", "water002",  "impact005",   "impact001",  "zp_ene_001",
                            "zp_ene_002",   "curse001",   "fire003",   "charge004_1", "slash002_1", "slash002_3",
                            "blast002",     "zp_ene_003", "bash001",   "zp_ene_004"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
