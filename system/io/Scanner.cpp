// fgets/fscanf semantics over an in-memory text, bounded everywhere.
//
// The tables were written for C stream reads, so the loaders reproduce those reads call for call. What matters
// for that: white space in a format skips any run (also none), a conversion that matches nothing stops the scan
// (characters already taken stay taken, like the one-character push-back of a real stream), and EOF is reported
// only when the input ends before anything was assigned.
#include "system/io/Scanner.h"

#include "system/io/Files.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace io {

std::u16string DecodeUtf16le(const std::vector<uint8_t>& bytes) {
    std::u16string out(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return out;
}

namespace {

constexpr bool IsSpace(uint32_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool IsDigit(uint32_t c) {
    return c >= '0' && c <= '9';
}

int DigitValue(uint32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'z') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'Z') return static_cast<int>(c - 'A' + 10);
    return 99;
}

// Accumulates digits the way strtol/strtoul see them: the magnitude, and whether it overflowed 64 bits.
struct Magnitude {
    uint64_t value = 0;
    bool overflow = false;
    void Add(int digit, int base) {
        const auto b = static_cast<uint64_t>(base), d = static_cast<uint64_t>(digit);
        if (value > (std::numeric_limits<uint64_t>::max() - d) / b)
            overflow = true;
        else
            value = value * b + d;
    }
};

// The value strtol (signed) or strtoul (unsigned) gives: out-of-range values clamp as they do there, and an
// unsigned negative wraps.
int64_t IntegerValue(bool negative, const Magnitude& m, bool isUnsigned) {
    if (isUnsigned) {
        if (m.overflow) return -1; // ULONG_MAX
        return static_cast<int64_t>(negative ? 0 - m.value : m.value);
    }
    constexpr uint64_t kMaxPos = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    if (!negative)
        return m.overflow || m.value > kMaxPos ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(m.value);
    if (m.overflow || m.value > kMaxPos) return std::numeric_limits<int64_t>::min();
    return -static_cast<int64_t>(m.value);
}

// strtod/strtof on the collected characters: the longest prefix that is a number. False when there is none.
template <typename T> bool FloatValue(const std::string& text, T* value) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Longest valid prefix: digits [. digits] [e [sign] digits], with at least one mantissa digit.
    size_t j = i;
    long long mantDigits = 0, intDigits = 0;
    long long firstInt = -1, fractionZeros = 0; // where the first non-zero digit is, for the decimal exponent
    bool nonZeroInFraction = false;
    while (j < text.size() && IsDigit(static_cast<unsigned char>(text[j]))) {
        if (firstInt < 0 && text[j] != '0') firstInt = intDigits;
        ++j, ++mantDigits, ++intDigits;
    }
    if (j < text.size() && text[j] == '.') {
        ++j;
        while (j < text.size() && IsDigit(static_cast<unsigned char>(text[j]))) {
            if (firstInt < 0 && !nonZeroInFraction) {
                if (text[j] != '0')
                    nonZeroInFraction = true;
                else
                    ++fractionZeros;
            }
            ++j, ++mantDigits;
        }
    }
    if (mantDigits == 0) return false;
    size_t end = j;
    long long exponent = 0;
    if (j < text.size() && (text[j] == 'e' || text[j] == 'E')) {
        size_t k = j + 1;
        bool expNegative = false;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) expNegative = text[k++] == '-';
        if (k < text.size() && IsDigit(static_cast<unsigned char>(text[k]))) {
            while (k < text.size() && IsDigit(static_cast<unsigned char>(text[k]))) {
                if (exponent < 100000) exponent = exponent * 10 + (text[k] - '0');
                ++k;
            }
            if (expNegative) exponent = -exponent;
            end = k;
        }
    }
    T v{};
    const auto res = std::from_chars(text.data() + i, text.data() + end, v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Overflow gives infinity, underflow zero, as strtod does.
        const long long lead = firstInt >= 0 ? intDigits - 1 - firstInt : -(fractionZeros + 1);
        const long long magnitude = exponent + lead;
        v = magnitude > 0 ? std::numeric_limits<T>::infinity() : T(0);
    } else if (res.ec != std::errc()) {
        return false;
    }
    *value = negative ? -v : v;
    return true;
}

enum class Length { None, Short, Char, Long, LongLong };

} // namespace

template <typename Ch> int Scanner<Ch>::GetChar() {
    if (pos_ >= data_.size()) return kEof;
    return static_cast<int>(static_cast<std::make_unsigned_t<Ch>>(data_[pos_++]));
}

template <typename Ch> void Scanner<Ch>::Skip(size_t n) {
    pos_ += std::min(n, data_.size() - pos_);
}

template <typename Ch> bool Scanner<Ch>::GetLine(std::basic_string<Ch>& out, int bufChars) {
    out.clear();
    if (AtEnd()) return false;
    if (bufChars <= 1) return true;
    const size_t limit = std::min(static_cast<size_t>(bufChars - 1), data_.size() - pos_);
    size_t n = 0;
    while (n < limit && data_[pos_ + n] != Ch('\n'))
        ++n;
    if (n < limit) ++n; // the line feed belongs to the line
    out.assign(data_, pos_, n);
    pos_ += n;
    return true;
}

template <typename Ch> int Scanner<Ch>::ScanArgs(std::string_view format, const ScanArg<Ch>* args, size_t count) {
    int assigned = 0;
    size_t argIndex = 0;
    const size_t size = data_.size();
    auto peek = [&]() -> uint32_t { return static_cast<uint32_t>(static_cast<std::make_unsigned_t<Ch>>(data_[pos_])); };
    auto skipSpace = [&]() {
        while (pos_ < size && IsSpace(peek()))
            ++pos_;
    };
    // Input failure: EOF when nothing was assigned yet.
    auto inputFailure = [&]() { return assigned == 0 ? kEof : assigned; };

    size_t f = 0;
    while (f < format.size()) {
        const auto fc = static_cast<unsigned char>(format[f]);
        if (IsSpace(fc)) {
            while (f < format.size() && IsSpace(static_cast<unsigned char>(format[f])))
                ++f;
            skipSpace();
            continue;
        }
        if (fc != '%') {
            if (pos_ >= size) return inputFailure();
            if (peek() != fc) return assigned;
            ++pos_;
            ++f;
            continue;
        }

        // Conversion: %[*][width][length]type
        ++f;
        bool suppress = false;
        if (f < format.size() && format[f] == '*') {
            suppress = true;
            ++f;
        }
        size_t width = 0; // 0 = unlimited
        while (f < format.size() && IsDigit(static_cast<unsigned char>(format[f]))) {
            width = std::min<size_t>(width * 10 + static_cast<size_t>(format[f] - '0'), size_t{1} << 30);
            ++f;
        }
        Length length = Length::None;
        // Most conversions have no length: the first character rules the longer ones out before any comparison.
        const char lead = f < format.size() ? format[f] : '\0';
        if (lead == 'I' && format.substr(f, 3) == "I64") {
            length = Length::LongLong;
            f += 3;
        } else if (lead == 'l' && format.substr(f, 2) == "ll") {
            length = Length::LongLong;
            f += 2;
        } else if (lead == 'h' && format.substr(f, 2) == "hh") {
            length = Length::Char;
            f += 2;
        } else if (f < format.size() && (format[f] == 'l' || format[f] == 'L' || format[f] == 'j' || format[f] == 'z' ||
                                         format[f] == 't' || format[f] == 'q')) {
            length = format[f] == 'L' || format[f] == 'q' ? Length::LongLong : Length::Long;
            ++f;
        } else if (f < format.size() && format[f] == 'h') {
            length = Length::Short;
            ++f;
        }
        if (f >= format.size()) return assigned; // incomplete directive
        const char type = format[f++];

        if (type == '%') {
            skipSpace();
            if (pos_ >= size) return inputFailure();
            if (peek() != '%') return assigned;
            ++pos_;
            continue;
        }

        // The destination, checked before anything is read: a missing or mismatched one ends the scan.
        const ScanArg<Ch>* arg = nullptr;
        if (!suppress) {
            if (argIndex >= count) return assigned;
            arg = &args[argIndex];
        }
        const bool isInt = type == 'd' || type == 'i' || type == 'u' || type == 'x' || type == 'X' || type == 'o';
        const bool isFloat = type == 'f' || type == 'e' || type == 'g' || type == 'E' || type == 'G' || type == 'F' ||
                             type == 'a' || type == 'A';
        const bool isText = type == 's' || type == 'c' || type == '[';
        if (!isInt && !isFloat && !isText) return assigned;
        if (arg) {
            const bool ok = isInt ? (arg->i32 || arg->i64) : isFloat ? (arg->f32 || arg->f64) : arg->str.out != nullptr;
            if (!ok) return assigned;
        }

        if (type == '[') {
            // The set as a real scanf reads it: ']' or '-' first is a member, "a-z" a range when it ascends,
            // any other '-' a member.
            bool negate = false;
            if (f < format.size() && format[f] == '^') {
                negate = true;
                ++f;
            }
            std::array<bool, 256> member{};
            auto byte = [](char c) { return static_cast<unsigned char>(c); };
            if (f < format.size() && (format[f] == ']' || format[f] == '-')) member[byte(format[f++])] = true;
            while (f < format.size() && format[f] != ']') {
                const char c = format[f++];
                if (c == '-' && f < format.size() && format[f] != ']' && byte(format[f - 2]) <= byte(format[f])) {
                    for (unsigned k = byte(format[f - 2]); k < byte(format[f]); ++k)
                        member[k] = true;
                } else {
                    member[byte(c)] = true;
                }
            }
            if (f >= format.size()) return assigned; // unterminated set
            ++f;
            auto inSet = [&](uint32_t c) { return (c < 256 && member[c]) != negate; };
            if (pos_ >= size) return inputFailure();
            const size_t start = pos_;
            while (pos_ < size && (width == 0 || pos_ - start < width) && inSet(peek()))
                ++pos_;
            if (pos_ == start) return assigned;
            if (arg) {
                arg->str.out->assign(data_, start, std::min(pos_ - start, arg->str.maxChars));
                ++argIndex;
                ++assigned;
            }
            continue;
        }

        if (type == 'c') {
            if (pos_ >= size) return inputFailure();
            const size_t want = width == 0 ? 1 : width;
            const size_t start = pos_;
            pos_ += std::min(want, size - pos_);
            if (arg) {
                arg->str.out->assign(data_, start, std::min(pos_ - start, arg->str.maxChars));
                ++argIndex;
                ++assigned;
            }
            continue;
        }

        skipSpace();
        if (pos_ >= size) return inputFailure();
        size_t left = width == 0 ? std::numeric_limits<size_t>::max() : width;
        auto take = [&]() {
            ++pos_;
            --left;
        };

        if (type == 's') {
            const size_t start = pos_;
            while (pos_ < size && left > 0 && !IsSpace(peek()))
                take();
            if (arg) {
                arg->str.out->assign(data_, start, std::min(pos_ - start, arg->str.maxChars));
                ++argIndex;
                ++assigned;
            }
            continue;
        }

        if (isInt) {
            int base = type == 'i' ? 0 : (type == 'x' || type == 'X') ? 16 : type == 'o' ? 8 : 10;
            bool negative = false;
            if (left > 0 && (peek() == '-' || peek() == '+')) {
                negative = peek() == '-';
                take();
            }
            Magnitude mag;
            bool gotDigit = false;
            if (left > 0 && pos_ < size && peek() == '0') {
                // A leading zero counts as a digit; "0x" selects base 16 for %i and %x.
                gotDigit = true;
                take();
                if (left > 0 && pos_ < size && (peek() == 'x' || peek() == 'X') && (base == 0 || base == 16)) {
                    base = 16;
                    take();
                } else if (base == 0) {
                    base = 8;
                }
            }
            if (base == 0) base = 10;
            while (left > 0 && pos_ < size && DigitValue(peek()) < base) {
                mag.Add(DigitValue(peek()), base);
                gotDigit = true;
                take();
            }
            if (!gotDigit) return assigned;
            if (arg) {
                const bool isUnsigned = type == 'u' || type == 'x' || type == 'X' || type == 'o';
                const int64_t v = IntegerValue(negative, mag, isUnsigned);
                if (arg->i64) {
                    *arg->i64 = v;
                } else {
                    // Narrowing keeps the low bits, as storing strtol's result into a smaller int does.
                    auto bits = static_cast<uint32_t>(static_cast<uint64_t>(v));
                    if (length == Length::Short) bits = static_cast<uint32_t>(static_cast<int16_t>(bits & 0xFFFF));
                    if (length == Length::Char) bits = static_cast<uint32_t>(static_cast<int8_t>(bits & 0xFF));
                    *arg->i32 = static_cast<int32_t>(bits);
                }
                ++argIndex;
                ++assigned;
            }
            continue;
        }

        // Floating point: sign, digits, one '.', an exponent after a digit with its own sign.
        std::string text;
        bool gotDigit = false, gotDot = false, gotExp = false, afterExp = false;
        if (left > 0 && (peek() == '-' || peek() == '+')) {
            text.push_back(static_cast<char>(peek()));
            take();
        }
        while (left > 0 && pos_ < size) {
            const uint32_t c = peek();
            const bool sign = c == '-' || c == '+';
            if (IsDigit(c))
                gotDigit = true;
            else if (c == '.' && !gotDot)
                gotDot = true;
            else if ((c == 'e' || c == 'E') && gotDigit && !gotExp)
                gotExp = gotDot = true;
            else if (!(sign && afterExp))
                break;
            afterExp = c == 'e' || c == 'E';
            text.push_back(static_cast<char>(c));
            take();
        }
        // The target's own precision decides: strtof for float, strtod for double.
        bool ok;
        if (arg && arg->f64) {
            ok = FloatValue(text, arg->f64);
        } else {
            float v = 0;
            ok = FloatValue(text, &v);
            if (ok && arg) *arg->f32 = v;
        }
        if (!ok) return assigned;
        if (arg) {
            ++argIndex;
            ++assigned;
        }
    }
    return assigned;
}

template class Scanner<char>;
template class Scanner<char16_t>;

namespace {

// Characters that no table's text holds: what random bytes or a file of another encoding soon show.
bool NoTextHolds(char16_t c) {
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF;
}

bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

bool IsText(std::u16string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (NoTextHolds(c) || IsLowSurrogate(c)) return false;
        if (IsHighSurrogate(c)) {
            if (i + 1 == text.size() || !IsLowSurrogate(text[i + 1])) return false;
            ++i;
        }
    }
    return true;
}

// A mark followed by nothing but white space holds no table, as an empty file holds none.
bool HoldsText(std::u16string_view text) {
    if (!text.empty() && text.front() == u'\uFEFF') text.remove_prefix(1);
    for (char16_t c : text)
        if (!IsSpace(c)) return true;
    return false;
}

} // namespace

bool CheckTable(std::string_view path, size_t byteCount, std::u16string_view text, TableMark mark) {
    const bool whole = byteCount % 2 == 0 && HoldsText(text) &&
                       (mark == TableMark::Optional || text.front() == u'\uFEFF') && IsText(text);
    if (!whole) ReportDamaged(path, "damaged");
    return whole;
}

bool OpenWide(std::string_view path, WideScanner& scanner, TableMark mark, size_t maxBytes) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes, maxBytes)) {
        scanner = WideScanner();
        return false;
    }
    std::u16string text = DecodeUtf16le(bytes);
    CheckTable(path, bytes.size(), text, mark);
    scanner = WideScanner(std::move(text));
    return true;
}

bool OpenNarrow(std::string_view path, NarrowScanner& scanner, size_t maxBytes) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes, maxBytes)) {
        scanner = NarrowScanner();
        return false;
    }
    scanner = NarrowScanner(std::string(bytes.begin(), bytes.end()));
    return true;
}

std::vector<std::u16string> ReadLineTableFrom(WideScanner& scanner, int skipLines, int maxLines, int bufChars) {
    std::vector<std::u16string> lines;
    std::u16string line;
    for (int i = 0; i < skipLines; ++i)
        if (!scanner.GetLine(line, bufChars)) return lines;
    for (int i = 0; i < maxLines; ++i) {
        if (!scanner.GetLine(line, bufChars)) break;
        // The read's last character is its line feed, or the last one that fitted the buffer; a final line
        // without a line end keeps all of its characters.
        const bool lastLineWithoutEnd = scanner.AtEnd() && !line.empty() && line.back() != u'\n';
        if (!line.empty() && !lastLineWithoutEnd) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::u16string> ReadLineTable(std::string_view path, int skipLines, int maxLines, int bufChars) {
    WideScanner scanner;
    if (!OpenWide(path, scanner, TableMark::Required)) return {};
    std::vector<std::u16string> lines = ReadLineTableFrom(scanner, skipLines, maxLines, bufChars);
    // Reported at most once whatever the reason: a table already reported as damaged says nothing more here.
    if (lines.empty() && maxLines > 0) ReportDamaged(path, "damaged");
    return lines;
}

} // namespace io
