// Line and formatted reading of text files, with the semantics of C streams opened in binary mode:
// GetLine behaves like fgets/fgetws into a buffer of a given size, Scan like fscanf/fwscanf.
//
// Scanner<char16_t> reads UTF-16LE tables (decode with DecodeUtf16le), Scanner<char> 8-bit files (CSV maps).
// Nothing is skipped implicitly: a byte-order mark or a line end is consumed only when the caller says so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace io {

// UTF-16LE bytes to code units; an odd trailing byte is dropped. No byte-order mark handling.
std::u16string DecodeUtf16le(const std::vector<uint8_t>& bytes);

// A string destination of a %[ / %s / %c conversion: at most maxChars characters are stored (the rest of the
// match is consumed and dropped), like a fixed buffer of maxChars + 1 that never overflows.
template <typename Ch> struct Str {
    std::basic_string<Ch>* out;
    size_t maxChars;
};
inline Str<char16_t> Into(std::u16string& s, size_t maxChars) { return {&s, maxChars}; }
inline Str<char> Into(std::string& s, size_t maxChars) { return {&s, maxChars}; }

// One conversion target of Scan: exactly one of the pointers is set.
template <typename Ch> struct ScanArg {
    int* i32 = nullptr;
    int64_t* i64 = nullptr;
    double* f64 = nullptr;
    float* f32 = nullptr;
    Str<Ch> str{nullptr, 0};

    ScanArg(int* p) : i32(p) {}
    ScanArg(int64_t* p) : i64(p) {}
    ScanArg(double* p) : f64(p) {}
    ScanArg(float* p) : f32(p) {}
    ScanArg(Str<Ch> s) : str(s) {}
};

template <typename Ch> class Scanner {
public:
    static constexpr int kEof = -1;

    Scanner() = default;
    explicit Scanner(std::basic_string<Ch> data) : data_(std::move(data)) {}

    bool AtEnd() const { return pos_ >= data_.size(); }
    size_t Position() const { return pos_; }
    // Next character or kEof (fgetc/fgetwc).
    int GetChar();
    // Skips n characters (fewer at the end).
    void Skip(size_t n);

    // fgets/fgetws(buffer, bufChars): reads up to bufChars - 1 characters, stopping after a '\n'.
    // Returns false (out empty) when the stream is at its end before anything was read.
    bool GetLine(std::basic_string<Ch>& out, int bufChars);

    // fscanf/fwscanf. Supported directives: white space (skips any amount, including none), ordinary characters
    // (must match, else stop), %% and conversions with optional '*' (assign nothing) and width:
    // %d %i %u (int*), %ld %lld %I64d (int64_t*), %f (float*), %lf (double*), %s %c %[set] %[^set] (Str).
    // Returns the number of assigned conversions, or kEof when the input ended before the first conversion.
    int ScanArgs(std::string_view format, const ScanArg<Ch>* args, size_t count);

    template <typename... A> int Scan(std::string_view format, A... args) {
        const ScanArg<Ch> list[] = {ScanArg<Ch>(args)..., ScanArg<Ch>(static_cast<int*>(nullptr))};
        return ScanArgs(format, list, sizeof...(A));
    }

private:
    std::basic_string<Ch> data_;
    size_t pos_ = 0;
};

extern template class Scanner<char>;
extern template class Scanner<char16_t>;

using WideScanner = Scanner<char16_t>;
using NarrowScanner = Scanner<char>;

// Whether a UTF-16LE table starts with a byte-order mark: the tables whose reader skips one (as a character or with
// the header line) need it; the others are taken from their first character, a mark included.
enum class TableMark { Required, Optional };

// Whether `text`, decoded from `byteCount` bytes, can be a table: whole code units, a character besides the mark and
// white space, the mark where `mark` requires one, and only characters a text holds (no control character but tab,
// CR and LF, no unpaired surrogate, no noncharacter U+FFFE or U+FFFF). A table that cannot is reported once as damaged;
// its readers still take from it what they can, as from any other text.
bool CheckTable(std::string_view path, size_t byteCount, std::u16string_view text, TableMark mark);

// Opens a UTF-16LE table as a wide scanner (checked with CheckTable); false (empty scanner) when missing or larger
// than maxBytes.
bool OpenWide(std::string_view path, WideScanner& scanner, TableMark mark, size_t maxBytes = 16u << 20);
// Opens an 8-bit file as a narrow scanner; false (empty scanner) when missing or larger than maxBytes.
bool OpenNarrow(std::string_view path, NarrowScanner& scanner, size_t maxBytes = 16u << 20);

// The line-table rule shared by most text tables: skip `skipLines` line reads, then up to `maxLines` line reads,
// each of at most bufChars - 1 characters (a longer line is split) with its last character (the line feed, or the
// last character that fitted) removed; a carriage return stays, and a final line without a line end keeps all its
// characters. A missing file gives no lines; fewer lines give a shorter vector. The table's first line carries its
// byte-order mark; one without, or with no line after the skipped ones, is reported as damaged.
std::vector<std::u16string> ReadLineTable(std::string_view path, int skipLines, int maxLines, int bufChars = 10000);
// The same rule over a scanner already open (from its current position).
std::vector<std::u16string> ReadLineTableFrom(WideScanner& scanner, int skipLines, int maxLines, int bufChars = 10000);

} // namespace io
