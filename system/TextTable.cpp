/*
 * Keeps texts by line number: LoadLines passes each line read to Set, which grows the table on
 * demand, and Get answers an unknown line with a reference to one shared empty string.
 */
#include "system/TextTable.h"

#include "system/io/Scanner.h"

namespace {
const std::u16string kEmpty;
}

void TextTable::LoadLines(std::string_view path, int skipLines, int maxLines, int firstIndex) {
    if (firstIndex < 0 || maxLines <= 0) return;
    std::vector<std::u16string> read = io::ReadLineTable(path, skipLines, maxLines);
    for (size_t k = 0; k < read.size(); ++k) Set(firstIndex + static_cast<int>(k), std::move(read[k]));
}

const std::u16string& TextTable::Get(int line) const {
    if (line < 0 || line >= static_cast<int>(lines_.size())) return kEmpty;
    return lines_[static_cast<size_t>(line)];
}

void TextTable::Set(int line, std::u16string text) {
    if (line < 0 || line >= kMaxLines) return;
    // Growing to line + 1 fills any gap with empty texts: Set(5, ...) on an empty table makes six
    // entries.
    if (line >= static_cast<int>(lines_.size())) lines_.resize(static_cast<size_t>(line) + 1);
    lines_[static_cast<size_t>(line)] = std::move(text);
}
