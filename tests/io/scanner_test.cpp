// Line and formatted reads: the C stream semantics the table loaders depend on.
#include "system/io/Scanner.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using io::Into;
using io::NarrowScanner;
using io::WideScanner;

// Pairs are read low byte first: 42 30 becomes U+3042, and 3D D8 00 DE becomes the two units of a
// surrogate pair. The eleven bytes give five units, with FF FE kept as U+FEFF and the final z
// dropped for want of a partner.
TEST(DecodeUtf16le, CodeUnitsWithoutBomHandlingAndOddByteDropped) {
    const std::vector<uint8_t> bytes = {0xFF, 0xFE, 'A', 0, 0x42, 0x30, 0x3D, 0xD8, 0x00, 0xDE, 'z'};
    EXPECT_EQ(io::DecodeUtf16le(bytes), std::u16string(u"\uFEFFA\u3042\U0001F600"));
    EXPECT_EQ(io::DecodeUtf16le({}), u"");
    EXPECT_EQ(io::DecodeUtf16le({0x41}), u"");
}

TEST(ScannerChars, GetCharSkipAndEnd) {
    WideScanner s(u"ab\u3042");
    EXPECT_EQ(s.GetChar(), 'a');
    s.Skip(1);
    EXPECT_EQ(s.GetChar(), 0x3042);
    EXPECT_TRUE(s.AtEnd());
    EXPECT_EQ(s.GetChar(), WideScanner::kEof);
    // Skipping past the end stops at the end, so the position stays at 3, the length of the text.
    s.Skip(100);
    EXPECT_EQ(s.Position(), 3u);

    NarrowScanner n(std::string("\xE9", 1));
    EXPECT_EQ(n.GetChar(), 0xE9); // bytes are unsigned, never confused with EOF
}

// fgetws into a buffer of bufChars: at most bufChars - 1 characters, ending after a line feed.
TEST(ScannerGetLine, FollowsFgetsBufferRules) {
    struct Case {
        const char16_t* input;
        int bufChars;
        std::vector<std::u16string> lines;
    };
    // With a buffer of 4 each read takes at most three characters, so "abc\n" comes back as "abc"
    // and then a line feed alone. A caller cannot take each result for a whole line unless it ends
    // in a line feed or the input is used up.
    const Case cases[] = {
        {u"one\r\ntwo\r\n", 100, {u"one\r\n", u"two\r\n"}},
        {u"one\ntwo", 100, {u"one\n", u"two"}},
        {u"abcdef\n", 4, {u"abc", u"def", u"\n"}},
        {u"abc\n", 4, {u"abc", u"\n"}},
        {u"\n\n", 10, {u"\n", u"\n"}},
        {u"", 10, {}},
    };
    for (const Case& c : cases) {
        WideScanner s(c.input);
        std::vector<std::u16string> got;
        // The old content makes the check after the loop meaningful: for the empty input the loop
        // body never runs, so only the failing GetLine call can have cleared the string.
        std::u16string line = u"stale";
        while (s.GetLine(line, c.bufChars))
            got.push_back(line);
        EXPECT_EQ(got, c.lines) << "buffer " << c.bufChars;
        EXPECT_TRUE(line.empty());
    }
}

// A buffer of 1 leaves room for the terminator alone. The result then only tells whether input is
// left, and the position does not move, so a loop that runs until GetLine returns false needs a
// buffer of at least 2.
TEST(ScannerGetLine, TinyBuffersReadNothingButReportData) {
    WideScanner s(u"x");
    std::u16string line;
    EXPECT_TRUE(s.GetLine(line, 1));
    EXPECT_TRUE(s.GetLine(line, 0));
    EXPECT_TRUE(line.empty());
    EXPECT_EQ(s.Position(), 0u);
    WideScanner empty;
    EXPECT_FALSE(empty.GetLine(line, 1));
}

// The first read takes 10000 - 1 = 9999 characters; the second takes the other 2001 together with
// the CRLF, since the line feed still fits.
TEST(ScannerGetLine, SplitsAVeryLongLine) {
    std::u16string text(12000, u'x');
    text += u"\r\nnext\r\n";
    WideScanner s(text);
    std::u16string line;
    ASSERT_TRUE(s.GetLine(line, 10000));
    EXPECT_EQ(line.size(), 9999u);
    ASSERT_TRUE(s.GetLine(line, 10000));
    EXPECT_EQ(line, std::u16string(2001, u'x') + u"\r\n");
    ASSERT_TRUE(s.GetLine(line, 10000));
    EXPECT_EQ(line, u"next\r\n");
    EXPECT_FALSE(s.GetLine(line, 10000));
}

TEST(ScannerScan, TabFramedRecordsAcrossLineEnds) {
    // Records end with a tab; the next record's leading tab directive swallows the CRLF.
    WideScanner s(u"Sword\tA blade\t\r\nShield\tA wall\t\r\n");
    std::u16string name, desc;
    // White space in a format matches any run of white space, even an empty one. The closing tab
    // directive therefore takes the tab and the CRLF after it, and the next call starts right at
    // the following name.
    ASSERT_EQ(s.Scan("%[^\t]\t%[^\t]\t", Into(name, 1015), Into(desc, 1015)), 2);
    EXPECT_EQ(name, u"Sword");
    EXPECT_EQ(desc, u"A blade");
    ASSERT_EQ(s.Scan("%[^\t]\t%[^\t]\t", Into(name, 1015), Into(desc, 1015)), 2);
    EXPECT_EQ(name, u"Shield");
    EXPECT_EQ(desc, u"A wall");
    EXPECT_TRUE(s.AtEnd());
    EXPECT_EQ(s.Scan("%[^\t]\t%[^\t]\t", Into(name, 1015), Into(desc, 1015)), WideScanner::kEof);
}

TEST(ScannerScan, FieldContinuesAfterLineBreak) {
    // A description may hold line ends: only the tab ends it.
    WideScanner s(u"Name\tline one\r\nline two\t\r\n");
    std::u16string name, desc;
    ASSERT_EQ(s.Scan("%[^\t]\t%[^\t]\t", Into(name, 100), Into(desc, 100)), 2);
    EXPECT_EQ(desc, u"line one\r\nline two");
}

// U+FEFF is neither a tab nor white space to the scanner, so the set conversion takes it like a
// letter. Code that compares the first field of a file has to allow for it.
TEST(ScannerScan, BomStaysInFirstField) {
    WideScanner s(u"\uFEFFPotion\t10\t");
    std::u16string name;
    int value = 0;
    ASSERT_EQ(s.Scan("%[^\t]\t%d\t", Into(name, 100), &value), 2);
    EXPECT_EQ(name, u"\uFEFFPotion");
    EXPECT_EQ(value, 10);
}

TEST(ScannerScan, BoundedStringsConsumeTheWholeMatch) {
    WideScanner s(u"abcdefgh\tnext\t");
    std::u16string a, b;
    // The limit bounds what is stored, not what is read: all of "abcdefgh" is consumed though
    // three characters are kept, so the tab directive still matches and the second field starts at
    // "next". A limit of 0 stores nothing but still counts as a conversion.
    ASSERT_EQ(s.Scan("%[^\t]\t%[^\t]", Into(a, 3), Into(b, 0)), 2);
    EXPECT_EQ(a, u"abc");
    EXPECT_EQ(b, u"");
    EXPECT_TRUE(s.AtEnd() || s.GetChar() == '\t');
}

TEST(ScannerScan, TreeRowPatterns) {
    WideScanner m(u"12/3,0/0,7/-1\r\n");
    int v[6] = {};
    ASSERT_EQ(m.Scan("%d/%d,%d/%d,%d/%d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]), 6);
    EXPECT_EQ(v[0], 12);
    EXPECT_EQ(v[5], -1);

    WideScanner t(u"7101.305304,0,12.5\r\n");
    double d[3] = {};
    ASSERT_EQ(t.Scan("%lf,%lf,%lf", &d[0], &d[1], &d[2]), 3);
    EXPECT_DOUBLE_EQ(d[0], 7101.305304);
    EXPECT_DOUBLE_EQ(d[1], 0.0);
    EXPECT_DOUBLE_EQ(d[2], 12.5);
}

// The values run from -300 to 149 * 7 - 300 = 743, each followed by a comma. Since %d skips
// leading white space, line ends included, nothing in the input stops the loop at the end of the
// row; the count of 150 does, and without it the 9 of the next line would be read as well.
TEST(ScannerScan, CommaLoopOverALongCsvLine) {
    std::string line;
    for (int i = 0; i < 150; ++i)
        line += std::to_string(i * 7 - 300) + ",";
    line += "\r\n9,";
    NarrowScanner s(line);
    std::vector<int> values;
    int v = 0;
    for (int i = 0; i < 150 && s.Scan("%d,", &v) == 1; ++i)
        values.push_back(v);
    ASSERT_EQ(values.size(), 150u);
    EXPECT_EQ(values.front(), -300);
    EXPECT_EQ(values.back(), 149 * 7 - 300);
    ASSERT_EQ(s.Scan("%d,", &v), 1); // the next line's first value, after the line end
    EXPECT_EQ(v, 9);
    EXPECT_EQ(s.Scan("%d,", &v), NarrowScanner::kEof);
}

// Return values and where the scan stops.
TEST(ScannerScan, StopsAndEofAsCDoes) {
    struct Case {
        const char* input;
        const char* format;
        int result;
        size_t position;
    };
    // The result is -1 only when input runs out before the first conversion is decided, even if
    // blanks were skipped on the way; once a value is stored, the end of input just returns the
    // count, as in "12" with %d%d. A format of white space alone succeeds on empty input with 0.
    // Suppressed conversions are not counted, and %% skips blanks before it compares.
    const Case cases[] = {
        {"", "%d", -1, 0},         {"   ", "%d", -1, 3}, {"", " ", 0, 0},         {"", "x", -1, 0},
        {"", "%[^\t]", -1, 0},     {"12", "%d%d", 1, 2}, {"12,x", "%d,%d", 1, 3}, // matching failure after the comma
        {"12;3", "%d,%d", 1, 2},  // literal mismatch leaves the character
        {"-x", "%d", 0, 1},       // a lone sign is consumed, as a stream cannot push two characters back
        {"\tab", "%[^\t]", 0, 0}, // an empty set match is a failure
        {"1 2 3", "%*d %d", 1, 3}, {"abc", "%%", 0, 0},  {" %5", "%%%d", 1, 3},
    };
    for (const Case& c : cases) {
        NarrowScanner s(c.input);
        int a = 0, b = 0;
        std::string text;
        int got;
        // A set conversion needs a text target; the other formats take integers, and targets
        // beyond what the format uses are ignored.
        if (std::strchr(c.format, '['))
            got = s.Scan(c.format, Into(text, 10));
        else
            got = s.Scan(c.format, &a, &b);
        EXPECT_EQ(got, c.result) << '"' << c.input << "\" with " << c.format;
        EXPECT_EQ(s.Position(), c.position) << '"' << c.input << "\" with " << c.format;
    }
}

// Digits are gathered as a 64-bit value that stops at its limits, and the target's type then
// decides how many low bits are stored. Twenty nines stop at INT64_MAX, whose low 32 bits are all
// ones, so the 32-bit target gets -1; the negative case stops at INT64_MIN, whose low 32 bits are
// 0. %i reads 0x1F as hexadecimal and 017 as octal, giving 31 and 15.
TEST(ScannerScan, IntegerRangesNeverMisbehave) {
    struct Case {
        const char* input;
        const char* format;
        int32_t i32;
        int64_t i64;
    };
    const Case cases[] = {
        {"2147483647", "%d", 2147483647, 2147483647},
        {"4294967295", "%d", -1, 4294967295LL},
        {"99999999999999999999", "%d", -1, INT64_MAX},
        {"-99999999999999999999", "%d", 0, INT64_MIN},
        {"-1", "%u", -1, -1},
        {"0x1F", "%i", 31, 31},
        {"017", "%i", 15, 15},
        {"12345", "%3d", 123, 123},
    };
    for (const Case& c : cases) {
        // No row expects 7, so a target left unwritten would show. Two scanners are needed because
        // a scan moves the position.
        int32_t a = 7;
        int64_t b = 7;
        NarrowScanner s1(c.input), s2(c.input);
        ASSERT_EQ(s1.Scan(c.format, &a), 1) << c.input;
        ASSERT_EQ(s2.Scan(c.format, &b), 1) << c.input;
        EXPECT_EQ(a, c.i32) << c.input;
        EXPECT_EQ(b, c.i64) << c.input;
    }
}

// Targets carry their type, so a missing or unfit one ends the scan with the count reached so far.
// For the text into a double, the position of 0 shows that the target is checked before any input
// is read.
TEST(ScannerScan, MissingOrMismatchedTargetsStopTheScan) {
    NarrowScanner s("5 6 word");
    int a = 0;
    double d = 0;
    EXPECT_EQ(s.Scan("%d %d", &a), 1); // second target missing
    NarrowScanner t("5 6");
    EXPECT_EQ(t.Scan("%d %f", &a, &a), 1); // float into an int
    NarrowScanner u("word");
    EXPECT_EQ(u.Scan("%s", &d), 0);
    EXPECT_EQ(u.Position(), 0u);
}

// The C library is the reference for the narrow scanner: same result, same stopping point, same values.
struct Slot {
    // The alignment lets the bytes be read back as 64-bit integers and doubles; the size leaves
    // ample room for the longest input in the table and its terminator.
    alignas(16) char bytes[256];
};

// Text covers both %s and sets. Chars is separate because its reference bytes have no terminator
// and need another way of comparing.
enum class Kind { Int, Int64, Float, Double, Text, Chars };

// Lists the target kind of each conversion that stores something, in order: "%*d%d" gives one Int,
// "%f,%lf" gives Float and Double. Formats must be well formed, since the set loop ends only at a
// closing bracket.
std::vector<Kind> KindsOf(const std::string& format) {
    std::vector<Kind> kinds;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        ++i;
        if (format[i] == '%') continue;
        const bool suppress = format[i] == '*';
        if (suppress) ++i;
        while (std::isdigit(static_cast<unsigned char>(format[i])))
            ++i;
        int longs = 0;
        // The h modifiers leave the kind at Int; the narrower width is dealt with when the values
        // are compared.
        while (format[i] == 'h')
            ++i;
        // One l already selects Int64, so the rows with %ld and %lu rely on a 64-bit long in the C
        // library.
        while (format[i] == 'l')
            ++longs, ++i;
        const char t = format[i];
        if (t == '[') {
            ++i;
            if (format[i] == '^') ++i;
            // A closing bracket right after the opening one, or after the caret, is a member of
            // the set. In "%[]a-b]%s" the set therefore ends at the second closing bracket.
            if (format[i] == ']') ++i;
            while (format[i] != ']')
                ++i;
        }
        if (suppress) continue;
        if (std::strchr("diuxo", t))
            kinds.push_back(longs ? Kind::Int64 : Kind::Int);
        else if (std::strchr("feg", t))
            kinds.push_back(longs ? Kind::Double : Kind::Float);
        else
            kinds.push_back(t == 'c' ? Kind::Chars : Kind::Text);
    }
    return kinds;
}

TEST(ScannerScan, MatchesTheCLibrary) {
    struct Case {
        const char* input;
        const char* format;
    };
    // The rows hold no expected values, because the C library supplies them at run time. Many stop
    // partway through a number ("0x", "1e+", "-.e1"), where the stopping point matters as much as
    // the result; others cover brackets and hyphens in sets, field widths, and values out of
    // range.
    const Case cases[] = {
        {"12 34", "%d %d"},
        {"  -7x", "%d%s"},
        {"+", "%d"},
        {"0x", "%i%s"},
        {"0xg", "%x%s"},
        {"0x1A rest", "%i %s"},
        {"0778", "%i%d"},
        {"1.5e3,2", "%f,%lf"},
        {"1e,5", "%f%s"},
        {"1e+", "%f%s"},
        {".5 -.25", "%lf %lf"},
        {". 5", "%f"},
        {"-.e1", "%f"},
        {"3.25.5", "%lf%lf"},
        {"1e400 1e-400", "%lf %lf"},
        {"123456789", "%4lf%d"},
        {"abc def", "%s%s"},
        {"abc def", "%2s%s"},
        {"a-b]c", "%[]a-b]%s"},
        {"a-b]c", "%[-ab]%s"},
        {"cab", "%[a-c]"},
        {"z-a", "%[z-a]"},
        {"x\ty", "%c%c%c"},
        {"xy", "%5c"},
        {"a b", "%c %c"},
        {"10%", "%d%%"},
        {"10 %", "%d%%"},
        {"1,2,3\r\n4,5,", "%d,%d,%d,%d,%d,"},
        {"7 8", "%*d%d"},
        {"key = value", "%s = %s"},
        {"key=value", "%s = %s"},
        {"", "%s"},
        {"   ", " %c"},
        {"12", "%hhd"},
        {"70000", "%hd"},
        {"5 x", "%d %d"},
        {"1.", "%lf%s"},
        {"00000000000000000000000000012", "%d"},
        {"18446744073709551616", "%lu"},
        {"-9223372036854775809", "%ld"},
        {"0.000000000000000000000000000000000000000000001", "%f"},
        {"1e39", "%f"},
        {"]]x", "%[]]%c"},
        {"ab", "%1[ab]%s"},
    };
    for (const Case& c : cases) {
        const std::vector<Kind> kinds = KindsOf(c.format);
        // fscanf below is always handed five pointers; a format with more conversions would write
        // through an argument that was never passed.
        ASSERT_LE(kinds.size(), 5u);
        // Both sides start zeroed, so bytes that a short conversion leaves alone have a known
        // value.
        Slot ref[5] = {}, ours[5] = {};
        std::FILE* f = ::fmemopen(const_cast<char*>(c.input), std::strlen(c.input), "r");
        if (std::strlen(c.input) == 0) f = ::fmemopen(nullptr, 1, "w+"); // glibc refuses a zero-size buffer
        ASSERT_NE(f, nullptr);
        // C allows more arguments than the format uses, so one call serves every row.
        const int refResult =
            std::fscanf(f, c.format, ref[0].bytes, ref[1].bytes, ref[2].bytes, ref[3].bytes, ref[4].bytes);
        // The position must be taken before the stream is closed; it shows how many characters
        // were consumed.
        const long refPos = std::ftell(f);
        std::fclose(f);

        std::string texts[5];
        std::vector<io::ScanArg<char>> args;
        for (size_t k = 0; k < kinds.size(); ++k) {
            // The pointer type passed here is what tells the scanner the target's type, so each
            // cast has to agree with the kind found for that conversion.
            switch (kinds[k]) {
            case Kind::Int:
                args.emplace_back(reinterpret_cast<int*>(ours[k].bytes));
                break;
            case Kind::Int64:
                args.emplace_back(reinterpret_cast<int64_t*>(ours[k].bytes));
                break;
            case Kind::Float:
                args.emplace_back(reinterpret_cast<float*>(ours[k].bytes));
                break;
            case Kind::Double:
                args.emplace_back(reinterpret_cast<double*>(ours[k].bytes));
                break;
            default:
                args.emplace_back(Into(texts[k], 200));
                break;
            }
        }
        NarrowScanner s(c.input);
        const int result = s.ScanArgs(c.format, args.data(), args.size());
        const std::string what = std::string("\"") + c.input + "\" with " + c.format;
        EXPECT_EQ(result, refResult) << what;
        EXPECT_EQ(static_cast<long>(s.Position()), refPos) << what;
        // Only converted slots are compared. For an end-of-input result of -1 the loop does not
        // run at all.
        for (int k = 0; k < refResult && k < static_cast<int>(kinds.size()); ++k) {
            switch (kinds[static_cast<size_t>(k)]) {
            case Kind::Int: {
                // Short conversions write only their own bytes.
                int32_t a, b;
                std::memcpy(&a, ref[k].bytes, 4);
                std::memcpy(&b, ours[k].bytes, 4);
                // Both values are cut to the width of the conversion, so it does not matter what
                // lies in the upper bytes: 70000 read with %hd compares as 70000 - 65536 = 4464 on
                // both sides.
                if (std::strstr(c.format, "%hhd"))
                    a = static_cast<int8_t>(a), b = static_cast<int8_t>(b);
                else if (std::strstr(c.format, "%hd"))
                    a = static_cast<int16_t>(a), b = static_cast<int16_t>(b);
                EXPECT_EQ(a, b) << what << " #" << k;
                break;
            }
            case Kind::Int64:
                EXPECT_EQ(*reinterpret_cast<int64_t*>(ref[k].bytes), *reinterpret_cast<int64_t*>(ours[k].bytes))
                    << what << " #" << k;
                break;
            case Kind::Float:
                EXPECT_EQ(*reinterpret_cast<float*>(ref[k].bytes), *reinterpret_cast<float*>(ours[k].bytes))
                    << what << " #" << k;
                break;
            case Kind::Double:
                EXPECT_EQ(*reinterpret_cast<double*>(ref[k].bytes), *reinterpret_cast<double*>(ours[k].bytes))
                    << what << " #" << k;
                break;
            default: {
                // %c stores no terminator: compare as many characters as the conversion took.
                const bool isChars = kinds[static_cast<size_t>(k)] == Kind::Chars;
                // The reference length for %c is borrowed from our own text, so this line alone
                // would miss a text that is too short; the position check above covers the number
                // of characters consumed. Other texts end at the terminator fscanf wrote.
                const std::string expected = isChars ? std::string(ref[k].bytes, texts[k].size()) : ref[k].bytes;
                EXPECT_EQ(texts[k], expected) << what << " #" << k;
                break;
            }
            }
        }
    }
}

TEST(ScannerScan, WideTextOutsideAsciiIsOrdinary) {
    // Only ASCII white space separates; an ideographic space is part of a word.
    WideScanner s(u"\u3042\u3000\u3044 42");
    std::u16string word;
    int v = 0;
    // The word ends at the ASCII space, which %d then skips before it reads 42.
    ASSERT_EQ(s.Scan("%s%d", Into(word, 10), &v), 2);
    EXPECT_EQ(word, u"\u3042\u3000\u3044");
    EXPECT_EQ(v, 42);
    WideScanner t(u"\u0130\t");
    ASSERT_EQ(t.Scan("%[^\t]", Into(word, 10)), 1);
    EXPECT_EQ(word, u"\u0130"); // a code unit whose low byte is '0' is not a tab
}

} // namespace
