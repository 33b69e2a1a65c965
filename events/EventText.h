// The event text reader over bytes: records of a text and a speaker keyword, and the keyword table. CEvent::LoadText
// reads the file and hands its bytes here; the fuzz target and the tests drive it directly.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace event_text {

// Lines 1..999 of a dialogue; index 0 stays empty.
constexpr int kLineCount = 1000;
// Longest text and keyword kept; the rest of a longer field is skipped.
constexpr size_t kTextChars = 999;
constexpr size_t kKeywordChars = 99;
// Speakers from here on are read as the numbers they name; others are narration.
constexpr int kSpeakerLimit = 1000;

// The speaker keyword table. Speakers 1..48 are the playable characters, 100 and up other speakers.
struct SpeakerKeyword {
    std::string_view keyword;
    int speaker;
};
inline constexpr SpeakerKeyword kSpeakerKeywords[] = {
    {"tavel", 1},         {"osmi", 2},          {"quenna", 3},       {"liskett", 3},       {"dovra", 4},
    {"perith", 5},        {"vessa", 6},         {"ultevi", 7},       {"sennivar", 8},      {"nivar", 8},
    {"belka", 9},         {"torva", 10},        {"asken", 11},       {"movell", 12},       {"quill", 13},
    {"ferna", 14},        {"jadrine", 15},      {"okesh", 16},       {"wixley", 17},       {"holt", 18},
    {"irvel", 19},        {"grenn", 20},        {"vantel", 21},      {"pelmi", 22},        {"drusk", 23},
    {"omberly", 24},      {"zaffi", 25},        {"talven", 26},      {"brelle", 27},       {"muffa", 28},
    {"ekkon", 29},        {"dulva", 30},        {"pordo", 31},       {"dremble", 32},      {"hoskimar", 33},
    {"caddis", 34},       {"solvey", 35},       {"tunnick", 36},     {"galvessa", 36},     {"pemra", 37},
    {"larrow", 38},       {"gorba", 39},        {"pendrel", 40},     {"vistra", 41},       {"nalmi", 42},
    {"brundle", 43},      {"kelpa", 44},        {"morvain", 45},     {"tissel", 46},       {"orrin", 47},
    {"daffel", 48},       {"wenlo", 100},       {"Ntavel", 101},     {"Nbelka", 109},      {"Nquill", 113},
    {"Nokesh", 116},      {"Npelmi", 122},      {"Nbrelle", 127},    {"Nmuffa", 128},      {"Ndulva", 130},
    {"Npordo", 131},      {"Ndaffel", 148},     {"Tjadrine", 200},   {"Djadrine", 201},    {"quenna_S1", 206},
    {"quenna_S2", 207},   {"quenna_S3", 208},   {"villagerA", 210},  {"villagerB", 211},   {"boyA", 212},
    {"boyB", 213},        {"girlA", 214},       {"girlB", 215},      {"ball_moon", 216},   {"ball_yomotsu", 217},
    {"ball_babel", 218},  {"ball_nazca", 219},  {"ball_stone", 220}, {"ball_jigoku", 221}, {"ball_pyramid", 222},
    {"ball_normal", 223}, {"Djadrine_S1", 224}, {"Bpelmi", 225},     {"Djadrine2", 226},   {"monster1", 227},
    {"Bpelmi2", 228},     {"monster2", 229},    {"monster2A", 230},
};
static_assert(std::size(kSpeakerKeywords) == 88);

// The SpeakerId of a keyword: the table first (case-sensitive, whole keyword), else its leading decimal number;
// narration (0) for no number or a number outside 0..999.
int SpeakerFromKeyword(std::u16string_view keyword);

// Speaker of line n, narration (0) outside the table.
inline int SpeakerOf(const std::vector<int>& speakers, int line) {
    if (line < 0 || static_cast<size_t>(line) >= speakers.size()) return 0;
    return speakers[static_cast<size_t>(line)];
}

// Fills lines and speakers (both resized to kLineCount) from UTF-16LE bytes. A short file repeats its last record
// to line 999; no record at all gives empty texts and narration. A leading byte-order mark is dropped.
void ReadEventText(const std::vector<uint8_t>& bytes, std::vector<std::u16string>& lines, std::vector<int>& speakers);

} // namespace event_text
