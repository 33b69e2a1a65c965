// What the stairs, chests, sealed chests and gathering points read: their event text files in both languages (the
// lines they show, fillers where they skip lines), the obtained-item notice's two sounds, and their lines of the
// party's and the dungeon's text tables.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/Sound.h"
#include "tools/content-kit/TextTable.h"

#include <cstdio>
#include <string>
#include <vector>

namespace kit {
namespace marker_content {

struct MarkerLine {
    int line;
    const char* english;
    const char* japanese;
};

struct MarkerText {
    int number;
    std::vector<MarkerLine> lines;
};

// Lines not named here, up to the last named one, are fillers: the readers count records, so each line number
// must land on its own record.
const MarkerText kMarkerTexts[] = {
    {1, {{1, "Stairs lead down.@Go down to the next floor?", "下り階段がある。@下の階へ降りますか？"}}},
    {2,
     {{1, "Stairs lead up.@Go up to the floor above?", "上り階段がある。@上の階へ上りますか？"},
      {2, "The way out is ahead.@Leave the dungeon and return to town?",
       "出口が見える。@ダンジョンを出て町へ戻りますか？"}}},
    {3, {{1, "A treasure chest.", "宝箱だ。"}}},
    {5,
     {{1, "A sealed chest. It takes a key to open.", "封印された宝箱だ。開けるには鍵が要る。"},
      {10, "Look at the contents", "中身を見る"},
      {11, "Open it with a key", "鍵で開ける"},
      {12, "Take it home", "持ち帰る"},
      {13, "Leave it", "そのままにする"}}},
    {10, {{1, "Something useful lies here.", "何か役に立ちそうな物が落ちている。"}}},
};

std::string Padded(int number) {
    char text[16];
    std::snprintf(text, sizeof text, "%05d", number);
    return text;
}

TextTable MarkerFile(const MarkerText& marker, Lang lang) {
    const bool en = lang == Lang::English;
    int last = 0;
    for (const MarkerLine& l : marker.lines)
        last = l.line > last ? l.line : last;
    TextTable table;
    for (int n = 1; n <= last; ++n)
        table.Add(std::string(en ? "-" : "－") + "\t0\t");
    for (const MarkerLine& l : marker.lines)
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

} // namespace marker_content

void AddMarkerTexts(TextTable& table, std::string_view file, Lang lang) {
    const bool en = lang == Lang::English;
    if (file == "Party.tsv") {
        // The two answers of the stairs' question.
        table.Set(100, en ? "Yes" : "はい");
        table.Set(101, en ? "No" : "いいえ");
    } else if (file == "Dungeon.tsv") {
        // The announcements of a hidden passage and of a light.
        table.Set(120, en ? "A hidden passage opens in the wall." : "壁に隠し通路が開いた。");
        table.Set(121,
                  en ? "The light flares up.@The way back here is marked." : "灯火がともった。@ここへの道が記された。");
    }
}

void WriteMarkerContent(Output& out) {
    using namespace marker_content;
    for (const MarkerText& marker : kMarkerTexts)
        for (Lang lang : kLangs)
            out.Write(std::string("Content/txt1/") + LangFolder(lang) + "/Event/" + Padded(marker.number) + ".tsv",
                      MarkerFile(marker, lang).Encode());
    // The obtained-item notice: a lid opening, then the chime.
    WriteSound(out, "Content/se1/Event/00026.ogg",
               SoundRecipe{22050, 1, {Tone(Wave::Noise, 0, 0, 0.12), Tone(Wave::Triangle, 330, 440, 0.15)}}, 3026);
    WriteSound(out, "Content/se1/Event/00015.ogg",
               SoundRecipe{22050, 1, {Tone(Wave::Sine, 1047, 1047, 0.1), Tone(Wave::Sine, 1568, 1568, 0.2)}}, 3015);
}

} // namespace kit
