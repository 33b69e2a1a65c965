// The images and sounds of the never-queued enemy skills 1701 to 1747: glows, balls, bubbles, blood, fog, petals and
// lines in their colours, and the silent placeholder tone they load.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>
#include <string_view>

namespace kit {

namespace enemyskill1701content {

using namespace shapes;

// Writes one group of skills' pictures and sounds through the shared Output. Each entry below is a
// stem and a shade code joined by an underscore, and Make receives the two apart, so "Petal02_GR"
// arrives as stem "Petal02" with its shade. A new entry needs no other change if Make's fallback
// glow suits it.
constexpr const char* kImages[] = {
    "Ball01_GR",    "Ball01_PH",  "Ball01_PU",  "Ball01_RE",  "Ball02_BL",  "Ball02_CY",   "Blood01_RE",
    "Blur01C_OL",   "Blur01_BL",  "Blur01_CY",  "Blur01_GR",  "Blur01_OL",  "Blur01_OR",   "Blur01_PH",
    "Blur01_PI",    "Blur01_PU",  "Blur01_RE",  "Blur01_WH",  "Blur01_YE",  "Bubble01_DA", "Bubble02_SP1",
    "Bubble03_SP1", "CLine01_BL", "CLine01_GR", "CLine01_OL", "CLine01_OR", "CLine01_PH",  "CLine01_PI",
    "CLine01_PU",   "CLine01_RE", "CLine02_BL", "CLine02_CY", "CLine02_GR", "CLine02_OL",  "CLine02_OR",
    "CLine02_PH",   "CLine02_PI", "CLine02_PU", "CLine02_RE", "CLine02_YE", "Fog01C_BL",   "Fog01C_OR",
    "Fog01C_PU",    "Fog01_BL",   "Fog01_PU",   "Fog03_OR",   "Fog03_RE",   "Fog03_YE",    "Petal02_GR",
};

Image Make(std::string_view stem, const Shade& s) {
    // The stock picture wins when there is one, so the cases below count only for stems it does
    // not cover.
    if (auto stock = shapes::StockPicture(stem, s)) return *stock;
    // Matches by prefix, so Bubble02 and Bubble03 share one shape; a stem shorter than six
    // characters is compared whole and simply fails to match.
    if (stem.substr(0, 6) == "Bubble") return Bubble01(s);
    if (stem == "Petal02") return Petal(s, 96, 96);
    if (stem == "Blur01" || stem == "Blur01C") return Blur01(s);
    return Glow(s, 64, 0);
}

} // namespace enemyskill1701content

void WriteEnemySkill1701Content(Output& out) {
    using namespace enemyskill1701content;
    WriteSpellImages(out, kImages, Make);
    WriteSound(out, "Content/se1/Spell/01725.ogg", {22050, 1, {Note{Wave::Noise, 300, 300, 0.4, 0.3}}}, 17011);
    WriteSound(out, "Content/se1/Spell/01730.ogg", {22050, 1, {Note{Wave::Noise, 150, 150, 0.5, 0.3}}}, 17012);
    WriteSound(out, "Content/se1/Spell/01731.ogg", {22050, 1, {Note{Wave::Noise, 180, 180, 0.5, 0.3}}}, 17013);
    // The two frequencies are start and end: this tone falls an octave, from 220 to 110 Hz, in 0.4
    // seconds, while the next one rises from 200 to 400.
    WriteSound(out, "Content/se1/Spell/01745.ogg", {22050, 1, {Note{Wave::Sine, 220, 110, 0.4, 0.3}}}, 17014);
    WriteSound(out, "Content/se1/Spell/01746.ogg", {22050, 1, {Note{Wave::Saw, 200, 400, 0.4, 0.3}}}, 17015);
    WriteSound(out, "Content/se1/Spell/01747.ogg", {22050, 1, {Note{Wave::Triangle, 300, 150, 0.4, 0.3}}}, 17016);
    // Bare names: "blast002" becomes Content/se1/Spell/blast002.mp3.
    for (const char* mp3 : {"charge004_1", "slash002_1", "blast002", "rush001_1"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
