// The images and sounds of character 19's spells 381 to 389: the stock glows, balls, sparks and beams in the shades
// their file names end with, and character 19's mandala, with their short sounds (Ogg Vorbis, and the kit's one MP3
// tone for the MP3 names). Files other areas also write are written again with the same kind of content: harmless.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

namespace kit {

namespace character19content {

using namespace shapes;

constexpr double kPi = std::numbers::pi;

// Character 19's mandala: petals about a bright centre (the C form has twice as many).
Image Mandala(const Shade& s, int petals) {
    Image img(256, 256);
    img.Glow(128, 128, 128, Colour(s, 160), 1.5);
    for (int i = 0; i < petals; ++i) {
        const double a = 2 * kPi * i / petals, c = std::cos(a), d = std::sin(a);
        img.Polygon({{128 + 20 * c, 128 + 20 * d},
                     {128 + 70 * c - 14 * d, 128 + 70 * d + 14 * c},
                     {128 + 120 * c, 128 + 120 * d},
                     {128 + 70 * c + 14 * d, 128 + 70 * d - 14 * c}},
                    Pale(s, 0.5, 200));
    }
    img.Ring(128, 128, 60, 54, Pale(s, 0.8));
    img.Disc(128, 128, 18, kWhite);
    return img;
}

void WriteEach(Output& out, const char* stem, std::initializer_list<const char*> codes, Image (*make)(const Shade&)) {
    for (const char* code : codes)
        out.WritePng(SpellImageName(stem, ShadeOf(code)), make(ShadeOf(code)));
}

} // namespace character19content

void WriteCharacter19SpellContent(Output& out) {
    using namespace character19content;
    const Shade brown = ShadeOf("BR");
    out.WritePng("Content/img1/Spell/Mandara_19Irvel_01C_BR.png", Mandala(brown, 16));
    out.WritePng("Content/img1/Spell/Mandara_19Irvel_01_BR.png", Mandala(brown, 8));
    WriteEach(out, "Blur01", {"BR", "RE", "CY", "BL", "PI", "PH", "OR"}, [](const Shade& s) { return Blur01(s); });
    WriteEach(out, "Ball02", {"CY", "PI", "RE"}, [](const Shade& s) { return Ball02(s); });
    WriteEach(out, "Ball01", {"BL"}, [](const Shade& s) { return Ball01(s); });
    WriteEach(out, "CLight01", {"CY", "RE"}, [](const Shade& s) { return CLight01(s); });
    WriteEach(out, "CLine02", {"RE", "OR", "BL", "CY", "YE"}, [](const Shade& s) { return CLine02(s); });
    WriteEach(out, "CLine01", {"BL", "CY", "OR", "RE"}, [](const Shade& s) { return CLine01(s); });

    // A soft rising tone.
    const struct {
        const char* file;
        SoundRecipe recipe;
    } sounds[] = {
        {"00381.ogg", {22050, 1, {Note{Wave::Sine, 220, 330, 0.3, 0.3}}}},
    };
    int serial = 19100;
    for (const auto& s : sounds)
        WriteSound(out, std::string("Content/se1/Spell/") + s.file, s.recipe, serial++);
    for (const char* mp3 : {"wind003", "impact005", "light001_2", "light006_1", "charge001", "impact001", "buff006",
                            "water002", "water004_1", "water004", "light008_2", "diffusion002", "bash001",
                            "diffusion001", "ice002_3", "wind001_1", "zp_hol_001_2"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
