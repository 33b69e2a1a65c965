/*
 * Builds a table of numbered text lines in memory and turns it into UTF-16LE bytes. Lines are kept
 * without line ends or a byte-order mark; Encode adds those from the format, so the same stored
 * text can serve either line-end style.
 */
#include "tools/content-kit/TextTable.h"

namespace kit {

const char* LangFolder(Lang lang) {
    return lang == Lang::English ? "EN" : "JP";
}

void TextTable::Set(int lineNumber, std::string_view utf8) {
    if (lineNumber < 1) return;
    if (static_cast<size_t>(lineNumber) > lines_.size()) lines_.resize(lineNumber);
    lines_[lineNumber - 1] = Utf8ToUtf16(utf8);
}

std::vector<uint8_t> TextTable::Encode() const {
    std::vector<uint8_t> out;
    auto put = [&out](char16_t c) {
        out.push_back(static_cast<uint8_t>(c & 0xFF));
        out.push_back(static_cast<uint8_t>(c >> 8));
    };
    if (format_.bom) put(u'\uFEFF');
    for (size_t i = 0; i < lines_.size(); ++i) {
        for (char16_t c : lines_[i])
            put(c);
        // Without finalLineEnd, line ends only separate lines, so the last one gets none.
        if (i + 1 < lines_.size() || format_.finalLineEnd) {
            if (format_.crlf) put(u'\r');
            put(u'\n');
        }
    }
    return out;
}

std::string Placeholder(Lang lang, std::string_view english, std::string_view japanese, int number) {
    if (lang == Lang::English) return std::string(english) + " " + std::to_string(number);
    return std::string(japanese) + std::to_string(number);
}

TextTable MakeLineTable(const LineTableLayout& layout, Lang lang) {
    TextTable table(TableFormat{.bom = layout.bom});
    for (int line = 1; line <= layout.lastLine; ++line) {
        if (line <= layout.headerLines) {
            // Header lines are numbered only when there are several.
            table.Add(std::string("#") + layout.file + (layout.headerLines > 1 ? " " + std::to_string(line) : ""));
        } else if (layout.nameDescriptionRows) {
            table.Add(Placeholder(lang, layout.english, layout.japanese, line) + "\t" +
                      Placeholder(lang, "About", "説明", line) + "\t");
        } else {
            table.Add(Placeholder(lang, layout.english, layout.japanese, line));
        }
    }
    return table;
}

} // namespace kit
