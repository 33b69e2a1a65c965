// The line-table rule over arbitrary UTF-16LE bytes: header skipping, line splitting, line ends dropped.
#include "system/io/Scanner.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    // The first three bytes choose the rule's parameters; the rest is the file.
    const int skipLines = data[0] % 8;
    const int maxLines = data[1] * 4;
    static constexpr int kBuffers[] = {0, 1, 2, 3, 16, 1024, 10000};
    const int bufChars = kBuffers[data[2] % 7];
    io::WideScanner scanner(io::DecodeUtf16le(std::vector<uint8_t>(data + 3, data + size)));
    const std::vector<std::u16string> lines = io::ReadLineTableFrom(scanner, skipLines, maxLines, bufChars);
    if (lines.size() > static_cast<size_t>(maxLines)) std::abort();
    // Every line but a final one without a line end loses its last character.
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t limit = bufChars - (i + 1 == lines.size() ? 1 : 2);
        if (bufChars > 1 && lines[i].size() > limit) std::abort();
    }
    return 0;
}
