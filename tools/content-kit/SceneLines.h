// Event text files written from runs of lines: each run gives its line range, its speaker keyword and the line's
// words in both languages, and every line names its scene and number so a test or screenshot shows which one it is.
#pragma once

#include "tools/content-kit/TextTable.h"

#include <cstddef>
#include <string>

namespace kit {

struct SceneLines {
    int first;
    int last;
    const char* keyword;
    const char* english;
    const char* japanese;
};

template <size_t N> TextTable SceneDialogue(const char* scene, const SceneLines (&lines)[N], Lang lang) {
    TextTable table;
    const bool en = lang == Lang::English;
    for (const SceneLines& run : lines)
        for (int n = run.first; n <= run.last; ++n) {
            const std::string text =
                en ? std::string("Event ") + scene + ", line " + std::to_string(n) + ": " + run.english
                   : std::string("イベント") + scene + "・" + std::to_string(n) + "行目：" + run.japanese;
            table.Add(text + "\t" + run.keyword + "\t");
        }
    return table;
}

} // namespace kit
