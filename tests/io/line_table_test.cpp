// The line-table rule over real files: header lines skipped, the line end (or the last character that fitted the
// buffer) dropped from each line.
#include "system/io/Scanner.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Utf16le(const std::u16string& text) {
    std::string bytes;
    for (char16_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

TEST(ReadLineTable, AppliesTheTableRule) {
    testsupport::ScopedWorkDir dir("io_line_table");
    struct Case {
        std::u16string content;
        int skip, max, buf;
        std::vector<std::u16string> lines;
    };
    const Case cases[] = {
        // Header skipped; the CR of CRLF stays, only the LF goes.
        {u"\uFEFFheader\r\nfirst\r\nsecond\r\n", 1, 10, 10000, {u"first\r", u"second\r"}},
        // Without a final line end the last line keeps all its characters.
        {u"a\nlast", 0, 10, 10000, {u"a", u"last"}},
        {u"a\r\nlast\r", 0, 10, 10000, {u"a\r", u"last\r"}},
        // Fewer lines than asked for; more lines than asked for.
        {u"1\n2\n3\n", 0, 2, 10000, {u"1", u"2"}},
        {u"1\n2\n", 5, 10, 10000, {}},
        // A long line is split into buffer-sized pieces, each losing its last character.
        {u"abcdefg\n", 0, 10, 4, {u"ab", u"de", u"g"}},
        // The byte-order mark is not special: it stays in the first line.
        {u"\uFEFFx\n", 0, 1, 100, {u"\uFEFFx"}},
    };
    for (const Case& c : cases) {
        testsupport::WriteBytes("Content/txt1/EN/T.tsv", Utf16le(c.content));
        EXPECT_EQ(io::ReadLineTable("Content/txt1/EN/T.tsv", c.skip, c.max, c.buf), c.lines)
            << "skip " << c.skip << " max " << c.max;
    }
}

TEST(ReadLineTable, MissingEmptyAndOddFiles) {
    testsupport::ScopedWorkDir dir("io_line_table_odd");
    EXPECT_TRUE(io::ReadLineTable("Content/none.tsv", 0, 100).empty());
    testsupport::WriteBytes("empty.tsv", "");
    EXPECT_TRUE(io::ReadLineTable("empty.tsv", 0, 100).empty());
    // An odd trailing byte is dropped; a lone byte is no character at all.
    testsupport::WriteBytes("odd.tsv", std::string("a\0\n\0b", 5));
    EXPECT_EQ(io::ReadLineTable("odd.tsv", 0, 100), std::vector<std::u16string>{u"a"});
    // Case-insensitive lookup reaches the file as the content spells it.
    testsupport::WriteBytes("Content/Txt1/a.tsv", Utf16le(u"x\n"));
    EXPECT_EQ(io::ReadLineTable("content/txt1/A.TSV", 0, 1), std::vector<std::u16string>{u"x"});
    // A huge line count does not reserve memory up front.
    EXPECT_EQ(io::ReadLineTable("content/txt1/A.TSV", 0, 1 << 30).size(), 1u);
}

TEST(OpenScanners, SizeLimitAndMissingFileGiveEmptyScanner) {
    testsupport::ScopedWorkDir dir("io_open");
    testsupport::WriteBytes("map.txt", "1,2,3");
    io::NarrowScanner n("stale");
    EXPECT_TRUE(io::OpenNarrow("map.txt", n));
    int a = 0, b = 0, c = 0;
    EXPECT_EQ(n.Scan("%d,%d,%d", &a, &b, &c), 3);
    EXPECT_FALSE(io::OpenNarrow("map.txt", n, 4));
    EXPECT_TRUE(n.AtEnd());
    io::WideScanner w(u"stale");
    EXPECT_FALSE(io::OpenWide("missing.tsv", w, io::TableMark::Optional));
    EXPECT_TRUE(w.AtEnd());
    EXPECT_TRUE(io::OpenWide("map.txt", w, io::TableMark::Optional, 5)); // limit is inclusive
}

} // namespace
