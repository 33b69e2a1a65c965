// Paths from fixed patterns and integers.
#include "system/io/Path.h"

#include "system/io/Format.h"

namespace io {

// Finds where each directive ends and leaves the number itself to Format. Values are used in
// order, a missing one counts as 0 and extra ones are ignored: "a%02d_%d" with {3} gives "a03_0".
std::string PathOf(std::string_view pattern, std::initializer_list<long long> values) {
    std::string out;
    out.reserve(pattern.size() + 16);
    const long long* next = values.begin();
    size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] != '%') {
            out += pattern[i++];
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        // %[flags][width][length](d|i|u); anything else stays as written.
        size_t j = i + 1;
        while (j < pattern.size() && (pattern[j] == '0' || pattern[j] == '-' || pattern[j] == '+' || pattern[j] == ' '))
            ++j;
        while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9')
            ++j;
        if (pattern.substr(j, 3) == "I64")
            j += 3;
        else if (pattern.substr(j, 2) == "ll")
            j += 2;
        else if (j < pattern.size() && (pattern[j] == 'l' || pattern[j] == 'h'))
            ++j;
        // Precisions are not parsed: "%.3d" stops at the dot, "%." is copied and "3d" follows as
        // plain text. No value is used up.
        if (j >= pattern.size() || (pattern[j] != 'd' && pattern[j] != 'i' && pattern[j] != 'u')) {
            // When the pattern ends inside the directive there is no character at j to copy; i
            // then passes the end and the loop stops.
            out.append(pattern.substr(i, j < pattern.size() ? j + 1 - i : j - i));
            i = j + 1;
            continue;
        }
        const std::string_view directive = pattern.substr(i, j + 1 - i);
        const long long value = next != values.end() ? *next++ : 0;
        // Format works on UTF-16, so the directive is widened for it and the result brought back
        // to UTF-8.
        out += ToUtf8(Format(FromUtf8(directive), value));
        i = j + 1;
    }
    return out;
}

std::string TextPath(int language, std::string_view name) {
    std::string out = language == 1 ? "Content/txt1/EN/" : "Content/txt1/JP/";
    out.append(name);
    return out;
}

} // namespace io
