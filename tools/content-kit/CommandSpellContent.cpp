// The images and sounds of the common commands' animations that the spell area does not already write: the strikes of
// the attack commands (blade, ball, streaks, in a pale magenta "PH", a violet "PU" and a pink "PI" shade) and the
// sounds of attack, magic attack, charge and escape.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace kit {

namespace {

constexpr double kHuePh = 300, kHuePu = 270, kHuePi = 330;

Rgba Shade(double hue, int alpha = 255) {
    return FromHsv(hue, 0.35, 1.0, static_cast<uint8_t>(alpha));
}

// A streak lying along x, bright in the middle and tapering to both ends; `core` narrows it across.
Image Streak(int width, int height, double hue, double core) {
    Image img(width, height);
    const double half = height / 2.0;
    for (int x = 0; x < width; ++x) {
        const double along = std::sin(std::numbers::pi * x / (width - 1.0));
        for (int y = 0; y < height; ++y) {
            const double across = std::pow(std::max(0.0, 1.0 - std::abs(y + 0.5 - half) / half), core);
            const int a = static_cast<int>(255 * along * across);
            img.Set(x, y, WithAlpha(Lerp(Shade(hue), kWhite, across * across), a));
        }
    }
    return img;
}

Image SoftGlow(int size, double hue, double falloff) {
    Image img(size, size);
    img.Glow(size / 2.0, size / 2.0, size / 2.0, Shade(hue), falloff);
    return img;
}

Image Ball(double hue) {
    Image img(64, 64);
    img.Glow(32, 32, 32, Shade(hue, 210), 2.2);
    img.Disc(32, 32, 12, Lerp(Shade(hue), kWhite, 0.7));
    return img;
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

void WriteCommandSpellContent(Output& out) {
    const std::string dir = "Content/img1/Spell/";
    out.WritePng(dir + "CLine01_PU.png", Streak(256, 32, kHuePu, 1.5));
    out.WritePng(dir + "CLine01_PI.png", Streak(256, 32, kHuePi, 1.5));
    out.WritePng(dir + "CLine02_PH.png", Streak(1024, 48, kHuePh, 2.5));
    out.WritePng(dir + "CLine02_PU.png", Streak(1024, 48, kHuePu, 2.5));
    out.WritePng(dir + "CLine02_PI.png", Streak(1024, 48, kHuePi, 2.5));
    out.WritePng(dir + "Blur01_PU.png", SoftGlow(256, kHuePu, 2.0));
    out.WritePng(dir + "Ball01_PU.png", Ball(kHuePu));
    out.WritePng(dir + "Ball02_PI.png", Ball(kHuePi));

    // Attack: a falling swish, then a noisy hit. Magic attack: a rising hum, then the hit. Charge: a rising
    // sweep. Escape: a falling whoosh.
    SoundRecipe attack{22050, 1, {Tone(Wave::Saw, 900, 300, 0.12, 0.3), Tone(Wave::Noise, 200, 200, 0.18, 0.45)}};
    SoundRecipe magic{22050, 1, {Tone(Wave::Sine, 300, 900, 0.25, 0.35), Tone(Wave::Noise, 200, 200, 0.15, 0.4)}};
    SoundRecipe charge{22050, 1, {Tone(Wave::Triangle, 220, 880, 0.45, 0.35), Tone(Wave::Sine, 880, 880, 0.1, 0.25)}};
    SoundRecipe escape{22050, 1, {Tone(Wave::Noise, 300, 300, 0.1, 0.2), Tone(Wave::Triangle, 700, 150, 0.4, 0.3)}};
    WriteSound(out, "Content/se1/Spell/00010.ogg", attack, 1310);
    WriteSound(out, "Content/se1/Spell/00011.ogg", magic, 1311);
    WriteSound(out, "Content/se1/Spell/00012.ogg", charge, 1312);
    WriteSound(out, "Content/se1/Spell/00014.ogg", escape, 1314);
}

} // namespace kit
