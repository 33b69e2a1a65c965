// The images and sounds of character 7's spells 141 to 150: glows, balls, beams, feathers and fog, in the shades the
// file names end with (OR orange, YE yellow, CY cyan, BL blue, PH pink, PI rose, PU purple, WH white), and their short
// sounds (the kit's MP3 tone for the MP3 names; the Ogg names are the shared stock sounds). Names other areas write too
// are written again with the same stock shapes.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Image.h"
#include "tools/content-kit/Mp3Tone.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/SpellShapes.h"

#include <string>

namespace kit {

namespace character7content {

using namespace shapes;
const Shade kOrange = ShadeOf("OR"), kYellow = ShadeOf("YE"), kCyan = ShadeOf("CY"), kBlue = ShadeOf("BL"),
            kPink = ShadeOf("PH"), kRose = ShadeOf("PI"), kPurple = ShadeOf("PU"), kWhiteShade = ShadeOf("WH");

} // namespace character7content

void WriteCharacter7SpellContent(Output& out) {
    using namespace character7content;
    for (const Shade& s : {kCyan, kOrange, kBlue, kPink, kYellow, kPurple, kRose})
        out.WritePng(SpellImageName("Blur01", s), Blur01(s));
    for (const Shade& s : {kOrange, kPurple, kCyan, kYellow})
        out.WritePng(SpellImageName("Ball02", s), Ball02(s));
    for (const Shade& s : {kYellow, kRose})
        out.WritePng(SpellImageName("Ball01", s), Ball01(s));
    for (const Shade& s : {kBlue, kYellow})
        out.WritePng(SpellImageName("CLine02", s), CLine02(s));
    for (const Shade& s : {kPink, kCyan, kPurple})
        out.WritePng(SpellImageName("CLine01", s), CLine01(s));
    for (const Shade& s : {kYellow, kCyan})
        out.WritePng(SpellImageName("Feather01", s), Feather01(s));
    for (const Shade& s : {kBlue, kPink, kPurple})
        out.WritePng(SpellImageName("Fog01", s), Fog01(s));

    for (const char* mp3 : {"wind004", "bash004", "wind004_1", "hit001_1", "bash006", "impact005", "wind010",
                            "impact006", "hit001", "curse002", "light008_2"})
        WriteMp3Tone(out, std::string("Content/se1/Spell/") + mp3 + ".mp3");
}

} // namespace kit
