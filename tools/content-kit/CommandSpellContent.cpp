// The images and sounds of the common commands' animations that the spell area does not already write: the strikes of
// the attack commands (blade, ball, streaks, in a pale magenta "PH", a violet "PU" and a pink "PI" shade) and the
// sounds of attack, magic attack, charge and escape.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>

namespace kit {

namespace {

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
    // The strikes' lines, glows and balls are the stock ones every other spell loads under these names.
    const shapes::Shade pu = shapes::ShadeOf("PU"), pi = shapes::ShadeOf("PI"), ph = shapes::ShadeOf("PH");
    out.WritePng(dir + "CLine01_PU.png", shapes::CLine01(pu));
    out.WritePng(dir + "CLine01_PI.png", shapes::CLine01(pi));
    out.WritePng(dir + "CLine02_PH.png", shapes::CLine02(ph));
    out.WritePng(dir + "CLine02_PU.png", shapes::CLine02(pu));
    out.WritePng(dir + "CLine02_PI.png", shapes::CLine02(pi));
    out.WritePng(dir + "Blur01_PU.png", shapes::Blur01(pu));
    out.WritePng(dir + "Ball01_PU.png", shapes::Ball01(pu));
    out.WritePng(dir + "Ball02_PI.png", shapes::Ball02(pi));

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
