// Text formatting with arbitrary patterns and arguments, path patterns, and UTF-8 conversion.
#include "system/io/Format.h"
#include "system/io/Path.h"
#include "system/io/Scanner.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Pattern (UTF-16LE) up to the first zero byte pair; then arguments: a tag byte and its payload.
    size_t cut = 0;
    while (cut + 1 < size && !(data[cut] == 0 && data[cut + 1] == 0))
        cut += 2;
    const std::u16string pattern = io::DecodeUtf16le(std::vector<uint8_t>(data, data + std::min(cut, size)));
    std::vector<std::u16string> texts;
    texts.reserve(size);
    std::vector<io::FormatArg> args;
    size_t i = cut + 2;
    while (i < size && args.size() < 16) {
        const uint8_t tag = data[i++];
        if (tag % 3 == 0) {
            int64_t v = 0;
            const size_t n = std::min<size_t>(8, size - i);
            std::memcpy(&v, data + i, n);
            i += n;
            args.emplace_back(v);
        } else if (tag % 3 == 1) {
            const size_t n = std::min<size_t>(tag / 3, (size - i) / 2);
            texts.push_back(io::DecodeUtf16le(std::vector<uint8_t>(data + i, data + i + 2 * n)));
            i += 2 * n;
            args.emplace_back(std::u16string_view(texts.back()));
        } else {
            args.emplace_back(static_cast<char16_t>(tag * 257));
        }
    }
    const std::u16string out = io::FormatArgs(pattern, args.data(), args.size());
    if (out.size() > pattern.size() * 4200 + 64) std::abort(); // fields are capped

    // UTF-8: whatever comes in, what goes out decodes to the same text.
    const std::string raw(reinterpret_cast<const char*>(data), size);
    const std::u16string decoded = io::FromUtf8(raw);
    if (io::FromUtf8(io::ToUtf8(decoded)) != decoded) std::abort();
    const std::string utf8 = io::ToUtf8(pattern);
    if (io::FromUtf8(utf8).size() > pattern.size()) std::abort();

    // Path patterns are narrow; the values are whatever the arguments held.
    const std::string narrow = raw.substr(0, std::min<size_t>(cut, 256));
    const std::string path = io::PathOf(narrow, {static_cast<long long>(size), -1, 1LL << 40});
    if (path.size() > narrow.size() * 4200 + 64) std::abort();
    return 0;
}
