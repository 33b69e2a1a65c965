// Text tables under Content/txt1/JP/ and Content/txt1/EN/.
#include "tools/content-kit/Areas.h"
#include "tools/content-kit/Output.h"
#include "tools/content-kit/TextTable.h"

#include <string>

namespace kit {
namespace {

// Plain line tables: the readers take fixed line ranges, so the line counts are what matters.
const LineTableSpec kLineTables[] = {
    {"Title.tsv", "Title", "タイトル", 1, 200},
    {"Party.tsv", "Party", "パーティ", 1, 9999},
    {"Battle.tsv", "Battle", "バトル", 1, 999},
    {"Dungeon.tsv", "Dungeon", "ダンジョン", 1, 999},
    {"Town.tsv", "Town", "タウン", 1, 9999},
    {"OnePointTitle.tsv", "Tip", "ヒント", 0, 99},
    {"OnePointText.tsv", "Tip text", "ヒント本文", 0, 99},
    {"Enemy.tsv", "Enemy", "エネミー", 100, 9999},
    {"EnemyDesc.tsv", "Enemy about", "エネミー説明", 100, 9999},
    {"FullName.tsv", "Full name", "フルネーム", 9, 9 + 1000},
    {"CharaName.tsv", "Name", "キャラ名", 9, 9 + 100},
    {"ClassName.tsv", "Class", "クラス名", 9, 9 + 100},
    {"Commentary.tsv", "Commentary", "解説", 9, 9 + 100},
    {"Buff.tsv", "Buff", "バフ", 2, 999, true, true},
};

// Lines 190..289 name the keyboard keys (line 189 stands for any key without a name).
const char* const kKeyNames[] = {
    "Backspace", "Tab",       "Enter", "L Shift", "R Shift",   "L Ctrl", "R Ctrl",      "Esc",    "Space",  "Page Up",
    "Page Down", "End",       "Home",  "Left",    "Up",        "Right",  "Down",        "Insert", "Delete", "-",
    "Yen",       "^",         ".",     "/",       "L Alt",     "R Alt",  "Scroll Lock", ";",      ":",      "[",
    "]",         "@",         "\\",    ",",       "Caps Lock", "Pause",  "Num 0",       "Num 1",  "Num 2",  "Num 3",
    "Num 4",     "Num 5",     "Num 6", "Num 7",   "Num 8",     "Num 9",  "Num *",       "Num +",  "Num -",  "Num .",
    "Num /",     "Num Enter", "F1",    "F2",      "F3",        "F4",     "F5",          "F6",     "F7",     "F8",
    "F9",        "F10",       "F11",   "F12",     "A",         "B",      "C",           "D",      "E",      "F",
    "G",         "H",         "I",     "J",       "K",         "L",      "M",           "N",      "O",      "P",
    "Q",         "R",         "S",     "T",       "U",         "V",      "W",           "X",      "Y",      "Z",
    "0",         "1",         "2",     "3",       "4",         "5",      "6",           "7",      "8",      "9"};
constexpr int kFirstKeyLine = 190;
constexpr int kUnnamedKeyLine = 189;
static_assert(kFirstKeyLine + std::size(kKeyNames) - 1 == 289);

// Lines 300..303 are the pad directions, 304.. its buttons.
constexpr int kPadDirectionLine = 300;
constexpr int kPadButtonLine = 304;
constexpr int kPadButtons = 28;

TextTable MakeMenuTable(Lang lang) {
    TextTable table = MakeLineTable({"Menu.tsv", "Menu", "メニュー", 1, 400}, lang);
    table.Set(kUnnamedKeyLine, "---");
    for (size_t i = 0; i < std::size(kKeyNames); ++i)
        table.Set(kFirstKeyLine + static_cast<int>(i), kKeyNames[i]);
    const bool english = lang == Lang::English;
    const char* const directions[] = {english ? "Up" : "上", english ? "Down" : "下", english ? "Right" : "右",
                                      english ? "Left" : "左"};
    for (int i = 0; i < 4; ++i)
        table.Set(kPadDirectionLine + i, directions[i]);
    for (int b = 1; b <= kPadButtons; ++b)
        table.Set(kPadButtonLine + b - 1, (english ? "Button " : "ボタン") + std::to_string(b));
    return table;
}

void WriteTable(Output& out, Lang lang, const char* file, const TextTable& table) {
    out.Write(std::string("Content/txt1/") + LangFolder(lang) + "/" + file, table.Encode());
}

} // namespace

void WriteTextTables(Output& out) {
    for (Lang lang : kLangs) {
        for (const LineTableSpec& spec : kLineTables)
            WriteTable(out, lang, spec.file, MakeLineTable(spec, lang));
        WriteTable(out, lang, "Menu.tsv", MakeMenuTable(lang));
    }
}

} // namespace kit
