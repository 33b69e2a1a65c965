// The images and sounds of the spells of characters 8 and 9 (161 to 163, 181 to 187, 199): glows, balls, sparks,
// beams, rings, magic circles, ice shards and crystals, fog, star flares, bubbles, waves, a slash and a shield icon in
// the shades the file names end with (BL blue, CY cyan, OR orange, PH pink, PU purple, RE red, YE yellow, WH white,
// SP1 a pale blue), and their short sounds (Ogg Vorbis, and the kit's one MP3 tone for every other name). Names
// other areas also write are written again with the same kind of picture.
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

namespace character8_9content {

struct Shade {
    const char* code;
    double hue, saturation = 0.6, value = 1.0;
};
constexpr Shade kBlue{"BL", 215}, kCyan{"CY", 188}, kOrange{"OR", 30}, kPink{"PH", 325}, kPurple{"PU", 275},
    kRed{"RE", 2}, kYellow{"YE", 55}, kWhiteShade{"WH", 0, 0.0}, kPaleBlue{"SP1", 200, 0.3};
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

// A soft glow (Blur01), or a ball with a bright core (Ball01, Ball02).
Image Glow(const Shade& s, double core) {
    Image img(128, 128);
    img.Glow(64, 64, 64, Colour(s), 2.0);
    if (core > 0) img.Glow(64, 64, 128 * core, Pale(s, 0.8), 1.5);
    return img;
}

// A spark: a glow crossed by three thin rays.
Image Spark(const Shade& s) {
    Image img(64, 64);
    img.Glow(32, 32, 14, Colour(s, 220), 2.5);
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

// A four-pointed star flare (Shine01).
Image Shine(const Shade& s) {
    Image img(128, 128);
    img.Glow(64, 64, 24, Colour(s, 200), 2.0);
    for (int i = 0; i < 4; ++i) {
        const double a = kPi * i / 2, c = std::cos(a), d = std::sin(a);
        img.Triangle({64 + 62 * c, 64 + 62 * d}, {64 - 5 * d, 64 + 5 * c}, {64 + 5 * d, 64 - 5 * c}, Pale(s, 0.7, 240));
    }
    return img;
}

// A beam lying along x, brightest along its middle and fading to both ends (Line02, CLine01, CLine02).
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

// A ring of light: thin (Ring02, SRing01) or broad and soft (SRing02Big).
Image Ring(const Shade& s, bool broad) {
    Image img(256, 256);
    img.Ring(128, 128, 126, broad ? 84 : 110, Colour(s, broad ? 120 : 160));
    img.Ring(128, 128, 120, 114, Pale(s, 0.6));
    if (broad) img.Blur(2, 1);
    return img;
}

// A magic circle: rings with spokes (MagicCircle02), a hexagram (MagicCircle03) or a yin-yang (YinyangCircle01).
Image Circle(const Shade& s, int kind) {
    Image img(256, 256);
    const Rgba line = Pale(s, 0.3, 230);
    img.Ring(128, 128, 126, 121, line);
    img.Ring(128, 128, 100, 96, line);
    if (kind == 0)
        for (int i = 0; i < 12; ++i) {
            const double a = 2 * kPi * i / 12, c = std::cos(a), d = std::sin(a);
            img.Polygon({{128 + 40 * c - d, 128 + 40 * d + c},
                         {128 + 96 * c - d, 128 + 96 * d + c},
                         {128 + 96 * c + d, 128 + 96 * d - c},
                         {128 + 40 * c + d, 128 + 40 * d - c}},
                        line);
        }
    if (kind == 1)
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 3; ++i) {
                const double a = kPi * k / 3 + 2 * kPi * i / 3 - kPi / 2, b = a + 2 * kPi / 3;
                img.Triangle({128 + 96 * std::cos(a), 128 + 96 * std::sin(a)},
                             {128 + 96 * std::cos(b), 128 + 96 * std::sin(b)}, {128, 128}, Colour(s, 70));
            }
    if (kind == 2) {
        img.Disc(128, 128, 60, Colour(s, 120));
        img.Disc(128, 98, 30, Pale(s, 0.7, 200));
        img.Disc(128, 158, 30, Colour(s, 60));
    }
    return img;
}

// An ice shard pointing along x (Ice04 to Ice07), or a faceted crystal (IceC04).
Image Ice(const Shade& s, int variant) {
    Image img(128, 64);
    const double thick = 10 + 4 * variant;
    img.Polygon({{4, 32}, {60, 32 - thick}, {124, 32}, {60, 32 + thick}}, Colour(s, 200));
    img.Polygon({{20, 32}, {62, 32 - thick / 2}, {116, 32}, {62, 32 + thick / 3}}, Pale(s, 0.7, 230));
    return img;
}
Image Crystal(const Shade& s) {
    Image img(64, 64);
    img.Polygon({{32, 2}, {56, 24}, {46, 62}, {18, 62}, {8, 24}}, Colour(s, 210));
    img.Triangle({32, 2}, {46, 62}, {18, 62}, Pale(s, 0.6, 200));
    return img;
}

// Fog: faint puffs around a denser middle, blurred (Fog01, Fog01C).
Image Fog(const Shade& s) {
    Image img(96, 96);
    img.Glow(48, 48, 36, Colour(s, 110), 1.2);
    for (int i = 0; i < 6; ++i) {
        const double a = 2 * kPi * i / 6 + 0.4 * (i % 2);
        img.Glow(48 + 18 * std::cos(a), 48 + 16 * std::sin(a), 14 + 2 * (i % 3), Colour(s, 90), 1.4);
    }
    img.Blur(2, 2);
    return img;
}

// A bubble: a clear disc with a bright rim and a highlight (Bubble02, Bubble03).
Image Bubble(const Shade& s, double rim) {
    Image img(64, 64);
    img.Disc(32, 32, 30, Colour(s, 40));
    img.Ring(32, 32, 30, 30 - rim, Pale(s, 0.5, 200));
    img.Disc(22, 20, 5, WithAlpha(kWhite, 220));
    return img;
}

// A wave: a thick arc that thins to both ends (Wave01B, Wave02).
Image WaveArc(const Shade& s, double bend) {
    Image img(256, 128);
    for (int x = 0; x < 256; ++x) {
        const double t = (x - 128) / 128.0, y = 64 + bend * t * t - bend / 2, half = 18 * (1 - t * t) + 1;
        img.FillRect(x, static_cast<int>(y - half), 1, static_cast<int>(2 * half), Colour(s, 170));
    }
    img.Blur(1, 1);
    return img;
}

// A slash (Slash01): a sharp crescent stroke.
Image Slash(const Shade& s) {
    Image img(256, 64);
    img.Polygon({{4, 40}, {128, 14}, {252, 40}, {128, 28}}, Pale(s, 0.4, 230));
    return img;
}

// The guard icon (IconDef01): a shield with a cross.
Image ShieldIcon(const Shade& s) {
    Image img(128, 128);
    img.Polygon({{20, 16}, {108, 16}, {104, 72}, {64, 120}, {24, 72}}, Colour(s, 220));
    img.Polygon({{32, 26}, {96, 26}, {93, 70}, {64, 106}, {35, 70}}, Pale(s, 0.6, 230));
    img.FillRect(58, 32, 12, 64, Colour(s, 230));
    img.FillRect(40, 52, 48, 12, Colour(s, 230));
    return img;
}

} // namespace character8_9content

void WriteCharacter8_9SpellContent(Output& out) {
    using namespace character8_9content;
    for (const Shade& s : {kBlue, kCyan, kOrange, kPink, kPurple, kRed, kWhiteShade})
        out.WritePng(Name("Blur01", s), Glow(s, 0));
    out.WritePng(Name("Ball01", kCyan), Glow(kCyan, 0.2));
    for (const Shade& s : {kCyan, kOrange, kYellow})
        out.WritePng(Name("Ball02", s), Glow(s, 0.3));
    for (const Shade& s : {kCyan, kOrange, kPink, kYellow})
        out.WritePng(Name("Spark01", s), Spark(s));
    out.WritePng(Name("Spark02", kWhiteShade), Spark(kWhiteShade));
    for (const Shade& s : {kCyan, kOrange})
        out.WritePng(Name("Shine01", s), Shine(s));
    out.WritePng(Name("Line02", kBlue), Beam(kBlue, 256, 24));
    for (const Shade& s : {kCyan, kPink})
        out.WritePng(Name("CLine01", s), Beam(s, 256, 32));
    for (const Shade& s : {kBlue, kCyan, kPink})
        out.WritePng(Name("CLine02", s), Beam(s, 256, 16));
    for (const Shade& s : {kCyan, kOrange})
        out.WritePng(Name("Ring02", s), Ring(s, false));
    out.WritePng(Name("SRing01", kPink), Ring(kPink, false));
    for (const Shade& s : {kBlue, kCyan, kOrange, kPink})
        out.WritePng(Name("SRing02Big", s), Ring(s, true));
    for (const Shade& s : {kCyan, kOrange}) {
        out.WritePng(Name("MagicCircle02", s), Circle(s, 0));
        out.WritePng(Name("MagicCircle03", s), Circle(s, 1));
    }
    out.WritePng(Name("YinyangCircle01", kCyan), Circle(kCyan, 2));
    out.WritePng(Name("Ice04", kBlue), Ice(kBlue, 0));
    out.WritePng(Name("Ice05", kBlue), Ice(kBlue, 1));
    out.WritePng(Name("Ice06", kBlue), Ice(kBlue, 2));
    out.WritePng(Name("Ice07", kBlue), Ice(kBlue, 3));
    out.WritePng(Name("IceC04", kCyan), Crystal(kCyan));
    for (const Shade& s : {kBlue, kCyan})
        out.WritePng(Name("Fog01", s), Fog(s));
    out.WritePng(Name("Fog01C", kBlue), Fog(kBlue));
    out.WritePng(Name("Bubble02", kPaleBlue), Bubble(kPaleBlue, 3));
    out.WritePng(Name("Bubble03", kPaleBlue), Bubble(kPaleBlue, 6));
    out.WritePng(Name("Wave01B", kOrange), WaveArc(kOrange, 30));
    out.WritePng(Name("Wave02", kPurple), WaveArc(kPurple, 50));
    out.WritePng(Name("Slash01", kPink), Slash(kPink));
    out.WritePng(Name("IconDef01", kPink), ShieldIcon(kPink));

    // A crack of ice and a burst of fire in Ogg Vorbis; every other name is the kit's MP3 tone (the wind sound with
    // the unusual extension included).
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"ice005.ogg", {22050, 1, {Note{Wave::Square, 1800, 1100, 0.2, 0.25}, Note{Wave::Noise, 900, 900, 0.15, 0.2}}}},
        {"fire001.ogg", {22050, 1, {Note{Wave::Noise, 600, 600, 0.35, 0.3}}}},
    };
    int serial = 4900;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 :
         {"zp_bel_001.mp3",   "zp_bel_001_1.mp3", "zp_bel_002.mp3", "zp_bel_002_1.mp3", "zp_bel_003.mp3",
          "zp_bel_003_1.mp3", "zp_sen_001.mp3",   "ice001.mp3",     "ice001_1.mp3",     "charge002.mp3",
          "light003.mp3",     "impact005.mp3",    "fire004_1.mp3",  "water001.mp3",     "water002.mp3",
          "water004.mp3",     "wind001_1.mp3",    "wind003.mp3",    "wind005.mp3",      "wind010.mp3",
          "wind010.mp33"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3);
}

} // namespace kit
