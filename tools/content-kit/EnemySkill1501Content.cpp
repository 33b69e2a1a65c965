// The images and sounds of the special spell 1301 and the enemy skills 1501 to 1518 that no earlier area writes:
// balls, glows, rings, seals, fog, lines, crescents and sparks in the shades the names end with, and short tones.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"

#include <cmath>
#include <numbers>
#include <string>

namespace kit {

namespace enemyskill1501content {

struct Shade {
    const char* code;
    double hue, saturation = 0.6, value = 1.0;
};
constexpr Shade kShades[] = {{"OR", 28},  {"RE", 0},   {"CY", 185},    {"BL", 220},
                             {"PI", 340}, {"PH", 320}, {"YE", 55},     {"OL", 70, 0.55, 0.8},
                             {"GR", 125}, {"PU", 275}, {"WH", 0, 0.0}, {"SP1", 10, 0.7}};

Rgba Colour(const Shade& s, int alpha = 255) {
    return FromHsv(s.hue, s.saturation, s.value, static_cast<uint8_t>(alpha));
}
std::string Name(const char* stem, const Shade& s) {
    return std::string("Content/img1/Spell/") + stem + "_" + s.code + ".png";
}

Image Glow(const Shade& s, double core) {
    Image img(128, 128);
    img.Glow(64, 64, 64, Colour(s), 2.0);
    if (core > 0) img.Glow(64, 64, 128 * core, Lerp(Colour(s), kWhite, 0.8), 1.5);
    return img;
}
Image Ring(const Shade& s, int size) {
    Image img(size, size);
    img.Ring(size / 2.0, size / 2.0, size / 2.0 - 1, size / 2.0 - size / 16.0, Colour(s, 220));
    return img;
}
// A seal: two rings around a yin-yang-like pair of discs.
Image Seal(const Shade& s) {
    Image img(256, 256);
    img.Ring(128, 128, 126, 118, Colour(s, 230));
    img.Ring(128, 128, 96, 92, Colour(s, 200));
    img.Disc(128, 96, 28, Colour(s, 200));
    img.Disc(128, 160, 28, WithAlpha(Lerp(Colour(s), kWhite, 0.7), 200));
    return img;
}
Image Beam(const Shade& s, int w, int h) {
    Image img(w, h);
    img.GradientV(0, 0, w, h / 2, WithAlpha(Colour(s), 0), Colour(s));
    img.GradientV(0, h / 2, w, h - h / 2, Colour(s), WithAlpha(Colour(s), 0));
    return img;
}
Image Crescent(const Shade& s) {
    Image img(256, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 256; ++x) {
            const double ox = (x + 0.5 - 128) / 120, oy = (y + 0.5 - 64) / 60;
            const double cx = (x + 0.5 - 128) / 110, cy = (y + 0.5 - 40) / 55;
            if (ox * ox + oy * oy <= 1 && cx * cx + cy * cy >= 1)
                img.Set(x, y, Colour(s, 230));
            else
                img.Set(x, y, kClear);
        }
    return img;
}
Image Spark(const Shade& s) {
    Image img(64, 64);
    img.Glow(32, 32, 32, Colour(s), 3.0);
    img.FillRect(30, 4, 4, 56, Lerp(Colour(s), kWhite, 0.6));
    img.FillRect(4, 30, 56, 4, Lerp(Colour(s), kWhite, 0.6));
    return img;
}
Image Fog(const Shade& s) {
    Image img(256, 128);
    img.Glow(128, 64, 100, Colour(s, 120), 1.2);
    img.Glow(80, 70, 50, Colour(s, 90), 1.2);
    img.Glow(176, 58, 50, Colour(s, 90), 1.2);
    return img;
}
Image Ice(const Shade& s) {
    Image img(64, 128);
    img.Polygon({{32, 0}, {60, 64}, {32, 127}, {4, 64}}, Colour(s, 220));
    return img;
}

} // namespace enemyskill1501content

void WriteEnemySkill1501Content(Output& out) {
    using namespace enemyskill1501content;
    for (const Shade& s : kShades) {
        out.WritePng(Name("Ball02", s), Glow(s, 0.3));
        out.WritePng(Name("Blur01", s), Glow(s, 0));
        out.WritePng(Name("SRing02Big", s), Ring(s, 512));
        out.WritePng(Name("SRing01B", s), Ring(s, 256));
        out.WritePng(Name("SRing04", s), Ring(s, 256));
        out.WritePng(Name("YinyangCircle01", s), Seal(s));
        out.WritePng(Name("Fog01", s), Fog(s));
        out.WritePng(Name("Fog01C", s), Fog(s));
        out.WritePng(Name("Line02", s), Beam(s, 256, 24));
        out.WritePng(Name("CLine01", s), Beam(s, 256, 32));
        out.WritePng(Name("CLine02", s), Beam(s, 256, 32));
        out.WritePng(Name("SlashMoon02", s), Crescent(s));
        out.WritePng(Name("Spark01", s), Spark(s));
        out.WritePng(Name("Spark02", s), Spark(s));
    }
    for (const char* ice : {"Ice01_CY", "Ice02_CY", "Ice03_CY"})
        out.WritePng(std::string("Content/img1/Spell/") + ice + ".png", Ice(kShades[2]));
    out.WritePng("Content/img1/Spell/Petal01_GR.png", Ice(kShades[8]));
    out.WritePng("Content/img1/Spell/MagicCircle03_PI.png", Seal(kShades[4]));
    out.WritePng("Content/img1/Spell/CLight01_CY.png", Spark(kShades[2]));
    out.WritePng("Content/img1/Spell/Koukasen02_SP1.png", Ring(kShades[11], 256));

    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"SS001_1.ogg", {22050, 1, {Note{Wave::Triangle, 300, 900, 0.25, 0.3}}}},
        {"fire001.ogg", {22050, 1, {Note{Wave::Noise, 600, 600, 0.35, 0.3}}}},
        {"magic006_1.ogg", {22050, 1, {Note{Wave::Sine, 880, 440, 0.3, 0.3}}}},
        {"bash005.ogg", {22050, 1, {Note{Wave::Noise, 300, 300, 0.15, 0.4}}}},
        {"thunder001_2.ogg", {22050, 1, {Note{Wave::Noise, 200, 200, 0.1, 0.4}, Note{Wave::Saw, 100, 50, 0.3, 0.3}}}},
        {"bash002.ogg", {22050, 1, {Note{Wave::Noise, 400, 400, 0.12, 0.4}}}},
        {"magic009.ogg", {22050, 1, {Note{Wave::Sine, 660, 1320, 0.3, 0.3}}}},
        {"00026_2.ogg", {22050, 1, {Note{Wave::Sine, 150, 90, 0.3, 0.35}}}},
        {"ice004.ogg", {22050, 1, {Note{Wave::Square, 1800, 1200, 0.2, 0.2}}}},
        {"debuff002_1.ogg", {22050, 1, {Note{Wave::Saw, 400, 200, 0.3, 0.25}}}},
        {"light007_1.ogg", {22050, 1, {Note{Wave::Triangle, 990, 1980, 0.35, 0.25}}}},
        {"curse002_2.ogg", {22050, 1, {Note{Wave::Saw, 220, 110, 0.35, 0.25}}}},
        {"fire002.ogg", {22050, 1, {Note{Wave::Noise, 500, 500, 0.3, 0.3}}}},
    };
    int serial = 4500;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 : {"bash004", "bash006", "bash008", "fire002", "fire003", "ice001", "light005",
                            "diffusion001_1", "flare001_3", "magic005", "wind009", "impact005", "curse008"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
