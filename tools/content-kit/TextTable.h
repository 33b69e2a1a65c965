// UTF-16LE text tables as the game reads them: one text per line, tab-separated columns, CRLF by default.
#pragma once

#include "platform/utf.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kit {

enum class Lang { Japanese, English };
constexpr Lang kLangs[] = {Lang::Japanese, Lang::English};
// Folder of a language under Content/txt1/.
const char* LangFolder(Lang lang);

using plat::Utf8ToUtf16;

struct TableFormat {
    bool bom = true;          // byte-order mark before the first line
    bool crlf = true;         // CR LF line ends (LF alone otherwise)
    bool finalLineEnd = true; // the last line ends with a line end too
};

class TextTable {
public:
    explicit TextTable(TableFormat format = {}) : format_(format) {}

    // Lines are UTF-8 here and must not contain line ends.
    void Add(std::string_view utf8) { lines_.push_back(Utf8ToUtf16(utf8)); }
    // 1-based line number, as the game counts them.
    void Set(int lineNumber, std::string_view utf8);
    int LineCount() const { return static_cast<int>(lines_.size()); }

    std::vector<uint8_t> Encode() const;

private:
    TableFormat format_;
    std::vector<std::u16string> lines_;
};

// Numbered placeholder text: "Menu 190" in English, "メニュー190" in Japanese.
std::string Placeholder(Lang lang, std::string_view english, std::string_view japanese, int number);

// The layout of a plain line table: header lines first, then one placeholder text per line up to lastLine.
struct LineTableLayout {
    const char* file;    // name under Content/txt1/<lang>/
    const char* english; // placeholder word per language
    const char* japanese;
    int headerLines; // lines skipped by the reader (may be 0)
    int lastLine;    // number of the last line written
    bool bom = true;
    // Rows "name<TAB>description<TAB>" instead of a single text.
    bool nameDescriptionRows = false;
};

TextTable MakeLineTable(const LineTableLayout& layout, Lang lang);

} // namespace kit
