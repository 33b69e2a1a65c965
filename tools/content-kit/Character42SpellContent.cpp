// The images and sounds of character 42's spells 841 to 859: glows, balls, sparks, beams, fog, a circle, mandalas, a
// feather and a face in the shades the file names end with, and a short tone under every sound name.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace character42content {

using namespace shapes;

// Tries the shared stock pictures first and its own stems only when StockPicture comes back empty,
// so a stem the stock set knows never reaches the lines below.
Image Make(std::string_view stem, const Shade& s) {
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    // The stem must arrive without its closing number: Mandara_42nalmi_01 to _05 match only once
    // the part after the last underscore is cut off, as a shade code would be.
    if (stem == "Mandara_42nalmi") return MagicCircle(s, 8);
    if (stem == "Circle01") return MagicCircle(s, 6);
    // An unknown or misspelled stem raises no error here; it is drawn as a plain blur.
    return Blur01(s);
}

// A name with a new stem also needs a branch in Make, unless StockPicture covers it or a blur will
// do.
constexpr const char* kImages[] = {
    "Ball01_OL",          "Ball01_YE",          "Ball02_CY",          "Ball02_YE",          "Blur01_BL",
    "Blur01_CY",          "Blur01_GR",          "Blur01_OR",          "Blur01_PH",          "Blur01_PU",
    "Blur01_RE",          "Blur01_YE",          "CLight01_CY",        "CLine01_BL",         "CLine01_CY",
    "CLine01_OR",         "CLine01_PH",         "CLine01_PU",         "CLine01_YE",         "CLine02_BL",
    "CLine02_CY",         "CLine02_OR",         "CLine02_PH",         "CLine02_PU",         "CLine02_RE",
    "CLine02_YE",         "Circle01_OR",        "Face01_PU",          "Feather01_CY",       "Fog01C_OR",
    "Fog01C_PU",          "Fog01_BL",           "Fog01_OR",           "Fog01_RE",           "Fog01_YE",
    "Fog03_BL",           "Fog03_CY",           "Fog03_PU",           "Fog03_YE",           "Mandara_42nalmi_01",
    "Mandara_42nalmi_02", "Mandara_42nalmi_03", "Mandara_42nalmi_04", "Mandara_42nalmi_05",
};

} // namespace character42content

void WriteCharacter42SpellContent(Output& out) {
    using namespace character42content;
    WriteSpellImages(out, kImages, Make);
    // Rising chimes for the stocks and the stance, dull thuds for the strikes.
    const struct {
        // Bare file name with its extension; the loop below puts the folder in front.
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00841.ogg", {22050, 1, {Note{Wave::Sine, 523, 784, 0.4, 0.3}}}},
        {"00842.ogg", {22050, 1, {Note{Wave::Triangle, 392, 196, 0.45, 0.3}}}},
        {"00843.ogg", {22050, 1, {Note{Wave::Saw, 660, 330, 0.3, 0.3}}}},
        {"00844.ogg", {22050, 1, {Note{Wave::Saw, 587, 294, 0.35, 0.3}}}},
        {"00845.ogg", {22050, 1, {Note{Wave::Triangle, 349, 174, 0.5, 0.3}}}},
        {"00846.ogg", {22050, 1, {Note{Wave::Noise, 200, 200, 0.45, 0.3}}}},
        {"00847.ogg", {22050, 1, {Note{Wave::Sine, 494, 988, 0.4, 0.3}}}},
        {"00848.ogg", {22050, 1, {Note{Wave::Square, 130, 65, 0.6, 0.3}}}},
        {"00849.ogg", {22050, 1, {Note{Wave::Sine, 440, 880, 0.35, 0.3}}}},
        {"00850.ogg", {22050, 1, {Note{Wave::Triangle, 294, 440, 0.35, 0.3}}}},
        {"00851.ogg", {22050, 1, {Note{Wave::Sine, 330, 494, 0.4, 0.3}}}},
        {"00853.ogg", {22050, 1, {Note{Wave::Saw, 698, 349, 0.3, 0.3}}}},
        {"00854.ogg", {22050, 1, {Note{Wave::Noise, 160, 160, 0.5, 0.3}}}},
        {"00859.ogg", {22050, 1, {Note{Wave::Noise, 220, 220, 0.35, 0.3}}}},
    };
    // Numbers follow row order, not the spell id: 00841 gets 42100, 00851 gets 42110, and 00853
    // gets 42111 because 852 has no row. A row put in the middle shifts the number of every later
    // sound, while one added at the end leaves them alone.
    int serial = 42100;
    // The folder is made a std::string first because two C strings cannot be joined with a plus.
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
}

} // namespace kit
