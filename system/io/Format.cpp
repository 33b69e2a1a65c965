// printf-style formatting of UTF-16 text with arguments checked by kind, and UTF-8 conversion.
#include "system/io/Format.h"

#include "platform/utf.h"

#include <algorithm>
#include <limits>

namespace io {
namespace {

// Widths and precisions beyond this are cut: no game text comes near, and a typo must not allocate gigabytes.
constexpr size_t kMaxField = 4096;

// One parsed directive. hasPrecision is kept apart from precision because "%.0d" and "%d" differ:
// for the value 0 the first prints no digits and the second prints "0".
struct Conversion {
    bool left = false, plus = false, space = false, zero = false, alt = false;
    size_t width = 0;
    bool hasPrecision = false;
    size_t precision = 0;
    enum class Length { None, Char, Short, Long } length = Length::None;
    char16_t type = 0;
};

void Pad(std::u16string& out, size_t n, char16_t c) {
    out.append(n, c);
}

// Places body (sign/prefix already split off) into the field as printf does.
void AppendField(std::u16string& out, const Conversion& s, std::u16string_view prefix, std::u16string_view body,
                 bool zeroPadAllowed) {
    // With -42 the prefix is "-" and the body "42", so width 5 leaves 2 to pad: "%5d" gives "
    // -42", "%-5d" gives "-42  " and "%05d" gives "-0042". Zeros must go between prefix and body,
    // which is why the two arrive separately. A text longer than the width is never cut.
    const size_t len = prefix.size() + body.size();
    const size_t pad = s.width > len ? s.width - len : 0;
    if (s.left) {
        out.append(prefix);
        out.append(body);
        Pad(out, pad, u' ');
    } else if (s.zero && zeroPadAllowed) {
        out.append(prefix);
        Pad(out, pad, u'0');
        out.append(body);
    } else {
        Pad(out, pad, u' ');
        out.append(prefix);
        out.append(body);
    }
}

void AppendInteger(std::u16string& out, const Conversion& s, int64_t value) {
    const bool isSigned = s.type == u'd' || s.type == u'i';
    bool negative = false;
    uint64_t mag;
    if (isSigned) {
        int64_t v = value;
        // Only the low bits count, read as signed: "%hd" turns 70000 into 4464, and "%hhd" turns
        // 200 into -56.
        if (s.length == Conversion::Length::Short) v = static_cast<int16_t>(static_cast<uint64_t>(v) & 0xFFFF);
        if (s.length == Conversion::Length::Char) v = static_cast<int8_t>(static_cast<uint64_t>(v) & 0xFF);
        negative = v < 0;
        // Negating as unsigned also works for the lowest int64, whose magnitude does not fit in an
        // int64.
        mag = negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    } else {
        mag = static_cast<uint64_t>(value);
        // An int argument reinterpreted as unsigned int, as printf does; wider values print whole.
        if (s.length == Conversion::Length::None && value < 0 && value >= std::numeric_limits<int32_t>::min())
            mag &= 0xFFFFFFFFu;
        if (s.length == Conversion::Length::Short) mag &= 0xFFFFu;
        if (s.length == Conversion::Length::Char) mag &= 0xFFu;
    }
    const unsigned base = s.type == u'o' ? 8 : (s.type == u'x' || s.type == u'X') ? 16 : 10;
    const char* digitChars = s.type == u'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    // Octal is the longest case, at 22 digits for 64 bits. Digits are stored lowest first and
    // turned round below; a value of 0 stores none.
    char16_t buf[64];
    size_t n = 0;
    for (uint64_t m = mag; m != 0; m /= base)
        buf[n++] = static_cast<char16_t>(digitChars[m % base]);
    std::u16string body;
    // The default of 1 is what prints "0" for zero. A precision pads with zeros instead: "%.3d"
    // gives "007" for 7.
    const size_t minDigits = s.hasPrecision ? s.precision : 1;
    if (n < minDigits) body.append(minDigits - n, u'0');
    for (size_t k = n; k-- > 0;)
        body.push_back(buf[k]);
    // Done after the precision padding, so a zero already in front counts: 8 gives "010" both with
    // "%#o" and with "%#.3o".
    if (s.alt && base == 8 && (body.empty() || body[0] != u'0')) body.insert(body.begin(), u'0');

    std::u16string_view prefix; // literals only
    if (isSigned) {
        if (negative)
            prefix = u"-";
        else if (s.plus)
            prefix = u"+";
        else if (s.space)
            prefix = u" ";
    } else if (s.alt && base == 16 && mag != 0) {
        prefix = s.type == u'X' ? u"0X" : u"0x";
    }
    // A precision switches the zero flag off, as in printf: "%05.3d" gives "  007" for 7.
    AppendField(out, s, prefix, body, !s.hasPrecision);
}

} // namespace

// Copies plain text and parses each directive into a Conversion, then hands it to AppendInteger or
// AppendField. next moves on only when a supported directive finds an argument left, so literal
// leftovers before that point do not shift the pairing.
std::u16string FormatArgs(std::u16string_view pattern, const FormatArg* args, size_t count) {
    std::u16string out;
    out.reserve(pattern.size() + 16);
    size_t next = 0;
    size_t i = 0;
    const size_t n = pattern.size();
    auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    auto readNumber = [&](size_t& j) {
        size_t v = 0;
        while (j < n && isDigit(pattern[j])) {
            // Cutting at every step keeps v from overflowing however many digits follow, while j
            // still passes all of them. No digits at all give 0, so "%.s" prints an empty text.
            v = std::min(v * 10 + static_cast<size_t>(pattern[j] - u'0'), kMaxField);
            ++j;
        }
        return v;
    };

    while (i < n) {
        if (pattern[i] != u'%') {
            out.push_back(pattern[i++]);
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == u'%') {
            out.push_back(u'%');
            i += 2;
            continue;
        }
        Conversion s;
        size_t j = i + 1;
        // Zeros are flags only before the width's first other digit: "%05d" sets zero and then
        // reads width 5, while "%50d" stops here at once and reads width 50.
        for (; j < n; ++j) {
            const char16_t c = pattern[j];
            if (c == u'-')
                s.left = true;
            else if (c == u'+')
                s.plus = true;
            else if (c == u' ')
                s.space = true;
            else if (c == u'0')
                s.zero = true;
            else if (c == u'#')
                s.alt = true;
            else
                break;
        }
        s.width = readNumber(j);
        if (j < n && pattern[j] == u'.') {
            ++j;
            s.hasPrecision = true;
            s.precision = readNumber(j);
        }
        const std::u16string_view rest = pattern.substr(j);
        // The two-letter forms are tested before "l" and "h" alone; otherwise the second letter
        // would be taken for the type.
        if (rest.substr(0, 3) == u"I64" || rest.substr(0, 2) == u"ll") {
            s.length = Conversion::Length::Long;
            j += rest[0] == u'I' ? 3 : 2;
        } else if (rest.substr(0, 3) == u"I32") {
            // Length stays None, so a negative int printed with "%I32u" is still treated as 32
            // bits wide.
            j += 3;
        } else if (rest.substr(0, 2) == u"hh") {
            s.length = Conversion::Length::Char;
            j += 2;
        } else if (!rest.empty() && (rest[0] == u'l' || rest[0] == u'L' || rest[0] == u'j' || rest[0] == u'z' ||
                                     rest[0] == u't' || rest[0] == u'q')) {
            s.length = Conversion::Length::Long;
            ++j;
        } else if (!rest.empty() && rest[0] == u'h') {
            s.length = Conversion::Length::Short;
            ++j;
        }
        if (j >= n) { // the pattern ends inside the directive
            // A lone percent sign at the end lands here: "100%" prints as written.
            out.append(pattern.substr(i));
            break;
        }
        s.type = pattern[j];
        const std::u16string_view directive = pattern.substr(i, j + 1 - i);
        i = j + 1;

        const bool isInteger =
            s.type == u'd' || s.type == u'i' || s.type == u'u' || s.type == u'x' || s.type == u'X' || s.type == u'o';
        // An unsupported type uses up no argument, so the next directive gets the one it would
        // have had.
        if (!isInteger && s.type != u's' && s.type != u'c') {
            out.append(directive);
            continue;
        }
        if (next >= count) {
            out.append(directive);
            continue;
        }
        // Taken before its kind is checked, so a mismatch uses up its argument and the later ones
        // stay aligned: "%s %d" with 5 and 7 gives "%s 7".
        const FormatArg& arg = args[next++];
        if (isInteger) {
            // A character is an integer here, as it is when passed to printf.
            if (const auto* v = std::get_if<int64_t>(&arg))
                AppendInteger(out, s, *v);
            else if (const auto* c = std::get_if<char16_t>(&arg))
                AppendInteger(out, s, static_cast<int64_t>(*c));
            else
                out.append(directive);
        } else if (s.type == u'c') {
            char16_t c;
            if (const auto* ch = std::get_if<char16_t>(&arg))
                c = *ch;
            else if (const auto* v = std::get_if<int64_t>(&arg))
                c = static_cast<char16_t>(static_cast<uint64_t>(*v));
            else {
                out.append(directive);
                continue;
            }
            AppendField(out, s, u"", std::u16string_view(&c, 1), false);
        } else {
            const auto* text = std::get_if<std::u16string_view>(&arg);
            if (!text) {
                out.append(directive);
                continue;
            }
            std::u16string_view body = *text;
            // Precision counts UTF-16 units and cuts before the width pads: "%5.3s" turns "abcdef"
            // into "  abc".
            if (s.hasPrecision && body.size() > s.precision) body = body.substr(0, s.precision);
            AppendField(out, s, u"", body, false);
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view text) {
    return plat::Utf16ToUtf8(text);
}

std::u16string FromUtf8(std::string_view text) {
    return plat::Utf8ToUtf16(text);
}

} // namespace io
