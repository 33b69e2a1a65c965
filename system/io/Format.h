// Type-safe formatting of game text with the printf-like patterns the game's texts use.
//
// The pattern is a literal of the code, never a text read from a file; arguments are checked by type:
// %d %i %u (int or int64), %lld %ld %I64d (int64), %s (UTF-16 text), %c (one UTF-16 character), %%,
// with flags - + 0 space, widths and precisions as in printf. A directive without a matching argument, or with
// an argument of another kind, is written out literally so that nothing reads past the arguments.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace io {

using FormatArg = std::variant<int64_t, std::u16string_view, char16_t>;

std::u16string FormatArgs(std::u16string_view pattern, const FormatArg* args, size_t count);

namespace detail {
inline FormatArg ToArg(int v) { return static_cast<int64_t>(v); }
inline FormatArg ToArg(long v) { return static_cast<int64_t>(v); }
inline FormatArg ToArg(long long v) { return static_cast<int64_t>(v); }
inline FormatArg ToArg(unsigned v) { return static_cast<int64_t>(v); }
inline FormatArg ToArg(unsigned long v) { return static_cast<int64_t>(v); }
inline FormatArg ToArg(unsigned long long v) { return static_cast<int64_t>(v); }
inline FormatArg ToArg(char16_t c) { return c; }
inline FormatArg ToArg(std::u16string_view s) { return s; }
inline FormatArg ToArg(const std::u16string& s) { return std::u16string_view(s); }
inline FormatArg ToArg(const char16_t* s) { return std::u16string_view(s ? s : u""); }
} // namespace detail

template <typename... A> std::u16string Format(std::u16string_view pattern, const A&... args) {
    const FormatArg list[] = {detail::ToArg(args)..., FormatArg(int64_t{0})};
    return FormatArgs(pattern, list, sizeof...(A));
}

// UTF-8 <-> UTF-16 for logs, paths of tools and literals.
std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

} // namespace io
