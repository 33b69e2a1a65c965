// Opening the party's scanned UTF-16LE tables (no header line, so nothing else would drop a byte-order mark).
#pragma once

#include "system/io/Files.h"
#include "system/io/Path.h"
#include "system/io/Scanner.h"

#include <string>
#include <string_view>
#include <vector>

namespace party {

// The table `name` of Content/txt1/<JP|EN>/ as a wide scanner without its byte-order mark; empty when missing or
// larger than 16 MiB.
inline io::WideScanner OpenScannedTable(int language, std::string_view name) {
    std::vector<uint8_t> bytes;
    const std::string path = io::TextPath(language, name);
    if (!io::ReadFile(path, bytes, size_t{16} << 20)) return {};
    std::u16string text = io::DecodeUtf16le(bytes);
    io::CheckTable(path, bytes.size(), text, io::TableMark::Optional);
    if (!text.empty() && text[0] == u'\uFEFF') text.erase(0, 1);
    return io::WideScanner(std::move(text));
}

// Drops the rest of the current line, so that a record that does not scan costs only itself.
inline void SkipLine(io::WideScanner& in) {
    for (int c = in.GetChar(); c != io::WideScanner::kEof && c != u'\n'; c = in.GetChar()) {
    }
}

} // namespace party
