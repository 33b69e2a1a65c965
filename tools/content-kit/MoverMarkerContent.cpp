// What the barriers, levers, inspection points, lights and movable objects read: their event text files in both
// languages (fillers where lines are skipped) and their sounds.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/TextTable.h"

#include <cstdio>
#include <string>
#include <vector>

namespace kit {
namespace mover_marker_content {

struct MoverLine {
    int line;
    const char* english;
    const char* japanese;
};

struct MoverText {
    int number;
    std::vector<MoverLine> lines;
};

// The barrier's line n describes its condition n.
const MoverText kMoverTexts[] = {
    {15,
     {{1, "A barrier bars the way.@It will lift once the guardian of the upper hall falls.",
       "結界が道を塞いでいる。@上の広間の番人を倒せば消えるだろう。"},
      {2, "A barrier bars the way.@It answers only to a band of ten companions.",
       "結界が道を塞いでいる。@十人の仲間が揃えば応えるようだ。"},
      {3, "A barrier bars the way.@It will lift once what waits deeper is settled.",
       "結界が道を塞いでいる。@奥で待つものに決着がつけば消えるだろう。"},
      {4, "A barrier bars the way.@Something sealed nearby holds it in place.",
       "結界が道を塞いでいる。@近くに封じられた何かが支えているようだ。"},
      {5, "A barrier bars the way.@It wants four opened treasure chests of this depth.",
       "結界が道を塞いでいる。@この階層の宝箱を四つ開ければ消えるようだ。"},
      {6, "A barrier bars the way.@It wants eight opened treasure chests of this depth.",
       "結界が道を塞いでいる。@この階層の宝箱を八つ開ければ消えるようだ。"},
      {7, "A barrier bars the way.@It wants twelve opened treasure chests of this depth.",
       "結界が道を塞いでいる。@この階層の宝箱を十二開ければ消えるようだ。"},
      {8, "A barrier bars the way.@It wants twenty-four opened treasure chests of this depth.",
       "結界が道を塞いでいる。@この階層の宝箱を二十四開ければ消えるようだ。"},
      {11, "A barrier bars the way.@Word from the town may open it.",
       "結界が道を塞いでいる。@町での知らせが鍵のようだ。"}}},
    // The lever's banner waits for the pull, so it tells what is there, not what happened.
    {21,
     {{1, "A lever stands here.@Pulling it may shift something far off.",
       "レバーがある。@引けば遠くで何かが動きそうだ。"}}},
    {921, {{1, "The seal glowed and faded. Something has stirred.", "封印が光り、消えた。何かが目覚めたようだ。"}}},
};

std::string Padded(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%05d", number);
    return text;
}

TextTable MoverFile(const MoverText& marker, Lang lang) {
    const bool en = lang == Lang::English;
    int last = 0;
    for (const MoverLine& l : marker.lines)
        last = l.line > last ? l.line : last;
    TextTable table;
    for (int n = 1; n <= last; ++n)
        table.Add(std::string(en ? "-" : "－") + "\t0\t");
    for (const MoverLine& l : marker.lines)
        table.Set(l.line, std::string(en ? l.english : l.japanese) + "\t0\t");
    return table;
}

Note Tone(Wave wave, double startHz, double endHz, double seconds) {
    Note n;
    n.wave = wave;
    n.startHz = startHz;
    n.endHz = endHz;
    n.seconds = seconds;
    n.volume = 0.35;
    return n;
}

} // namespace mover_marker_content

void WriteMoverMarkerContent(Output& out) {
    using namespace mover_marker_content;
    for (const MoverText& marker : kMoverTexts)
        for (Lang lang : kLangs)
            out.Write(std::string("Content/txt1/") + LangFolder(lang) + "/Event/" + Padded(marker.number) + ".tsv",
                      MoverFile(marker, lang).Encode());
    // The barrier's opening and the seal's flash. The flash sound starts a white-out that brightens for half a second
    // here and for up to a second in the story's flashes and light bursts, so it swells up for as long and eases off.
    // The light's glow is the first dungeon story's swell.
    WriteSound(out, "Content/se1/Event/00025.ogg",
               SoundRecipe{22050, 1, {Tone(Wave::Triangle, 220, 880, 0.35), Tone(Wave::Noise, 0, 0, 0.1)}}, 3025);
    WriteSound(out, "Content/se1/Event/00010.ogg",
               SoundRecipe{22050, 1, {Tone(Wave::Sine, 880, 1760, 0.6), Tone(Wave::Triangle, 1760, 1320, 0.4)}}, 3010);
}

} // namespace kit
