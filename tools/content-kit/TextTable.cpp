#include "tools/content-kit/TextTable.h"

namespace kit {

const char* LangFolder(Lang lang) {
    return lang == Lang::English ? "EN" : "JP";
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        const auto b0 = static_cast<unsigned char>(utf8[i]);
        int extra = b0 < 0x80 ? 0 : (b0 >> 5) == 6 ? 1 : (b0 >> 4) == 14 ? 2 : (b0 >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= utf8.size()) {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? b0 : (b0 & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(utf8[i + k]);
            if ((b & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (!ok) {
            out.push_back(u'\uFFFD');
            ++i;
            continue;
        }
        i += extra + 1;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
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

TextTable MakeLineTable(const LineTableSpec& spec, Lang lang) {
    TextTable table(TableFormat{.bom = spec.bom});
    for (int line = 1; line <= spec.lastLine; ++line) {
        if (line <= spec.headerLines) {
            table.Add(std::string("#") + spec.file + (spec.headerLines > 1 ? " " + std::to_string(line) : ""));
        } else if (spec.nameDescriptionRows) {
            table.Add(Placeholder(lang, spec.english, spec.japanese, line) + "\t" +
                      Placeholder(lang, "About", "説明", line) + "\t");
        } else {
            table.Add(Placeholder(lang, spec.english, spec.japanese, line));
        }
    }
    return table;
}

} // namespace kit
