// Formatted and line reads over arbitrary text, wide (UTF-16LE tables) and narrow (maps).
#include "system/io/Scanner.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The table formats, each with the kinds of its targets: s string, d int, l int64, f float, g double.
struct Pattern {
    const char* format;
    const char* kinds;
};
constexpr Pattern kPatterns[] = {
    {"%[^\t]\t%[^\t]\t", "ss"},
    {"%[^\t]\t%d\t%d\t%[^\t]\t", "sdds"},
    {"%d/%d,%d/%d,%d/%d", "dddddd"},
    {"%lf,%lf,%lf", "ggg"},
    {"%d,", "d"},
    {"%s %d%%", "sd"},
    {"1,%d,%d", "dd"},
    {" %c%3c %*s", "ss"},
    {"%[]a-z-]%i%u%lld%f", "sddlf"},
    {"%5[^,],%x %o", "sdd"},
};

template <typename Ch> struct Targets {
    std::basic_string<Ch> text[6];
    int i32[6] = {};
    int64_t i64[6] = {};
    float f32[6] = {};
    double f64[6] = {};

    std::vector<io::ScanArg<Ch>> Make(const char* kinds) {
        std::vector<io::ScanArg<Ch>> args;
        for (size_t k = 0; kinds[k] && k < 6; ++k) {
            switch (kinds[k]) {
            case 's':
                args.emplace_back(io::Str<Ch>{&text[k], 8});
                break;
            case 'd':
                args.emplace_back(&i32[k]);
                break;
            case 'l':
                args.emplace_back(&i64[k]);
                break;
            case 'f':
                args.emplace_back(&f32[k]);
                break;
            default:
                args.emplace_back(&f64[k]);
                break;
            }
        }
        return args;
    }
};

void Check(bool ok) {
    if (!ok) std::abort();
}

// Repeats a scan while it assigns and makes progress, as the loaders' record loops do.
template <typename Ch> void ScanAll(const std::basic_string<Ch>& text, std::string_view format, const char* kinds) {
    io::Scanner<Ch> s(text);
    Targets<Ch> t;
    const auto args = t.Make(kinds);
    for (;;) {
        const size_t before = s.Position();
        const int n = s.ScanArgs(format, args.data(), args.size());
        Check(n >= io::Scanner<Ch>::kEof && n <= static_cast<int>(args.size()));
        Check(s.Position() <= text.size());
        for (const auto& str : t.text)
            Check(str.size() <= 8);
        if (n <= 0 || s.Position() == before) break;
    }
}

template <typename Ch> void Lines(const std::basic_string<Ch>& text, int bufChars) {
    io::Scanner<Ch> s(text);
    std::basic_string<Ch> line;
    size_t total = 0;
    while (s.GetLine(line, bufChars)) {
        Check(bufChars <= 1 ? line.empty() : line.size() <= static_cast<size_t>(bufChars - 1));
        if (line.empty()) break; // a buffer of one character never advances
        total += line.size();
    }
    Check(bufChars <= 1 || total == text.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    const std::u16string wide = io::DecodeUtf16le(bytes);
    const std::string narrow(bytes.begin(), bytes.end());
    for (const Pattern& p : kPatterns) {
        ScanAll(wide, p.format, p.kinds);
        ScanAll(narrow, p.format, p.kinds);
    }
    // A format taken from the input itself: its first line, against the rest, with mixed targets.
    const size_t cut = narrow.find('\n');
    if (cut != std::string::npos && cut < 64) {
        ScanAll(narrow.substr(cut + 1), std::string_view(narrow).substr(0, cut), "sdlfgs");
        ScanAll(
            io::DecodeUtf16le(std::vector<uint8_t>(bytes.begin() + static_cast<std::ptrdiff_t>(cut) + 1, bytes.end())),
            std::string_view(narrow).substr(0, cut), "dsgfls");
    }
    for (int buf : {1, 2, 7, 10000}) {
        Lines(wide, buf);
        Lines(narrow, buf);
    }
    return 0;
}
