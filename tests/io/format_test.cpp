// Game text formatting, path building and UTF-8 conversion.
#include "system/io/Format.h"
#include "system/io/Path.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using io::Format;

// The argument's own type sets its range, not the length modifier: plain %d prints INT64_MIN in
// full, and %u turns the 32-bit -1 into 4294967295. Width counts the sign, so %03d of -7 gives
// -07. A precision switches the zero flag off: %05.2d of 3 is padded with zeros to 03 and then
// with spaces to five characters. Zero with precision 0 prints nothing.
TEST(Format, PrintfSubset) {
    const std::u16string name = u"\u5263";
    struct Case {
        std::u16string got, want;
    };
    const Case cases[] = {
        {Format(u"%s+%d", name, 3), u"\u5263+3"},
        {Format(u"%03d", 7), u"007"},
        {Format(u"%03d", -7), u"-07"},
        {Format(u"%5d|%-5d|%+d|% d", 42, 42, 42, 42), u"   42|42   |+42| 42"},
        {Format(u"%.3d|%6.3d|%.0d|%05.2d", 5, 5, 0, 3), u"005|   005||   03"},
        {Format(u"%lld", 99999999999999999LL), u"99999999999999999"},
        {Format(u"%I64d %ld", -5000000000LL, 1L), u"-5000000000 1"},
        {Format(u"%d", INT64_MIN), u"-9223372036854775808"},
        {Format(u"%u", -1), u"4294967295"},
        {Format(u"%d%%", 50), u"50%"},
        {Format(u"%5s|%-5s|%.1s", u"ab", u"ab", name + u"x"), u"   ab|ab   |\u5263"},
        {Format(u"%c%c", u'A', u'\u3042'), u"A\u3042"},
        {Format(u"%3c", u'x'), u"  x"},
        {Format(u"x%d", 1, 2), u"x1"}, // extra arguments are ignored
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

// A directive that cannot be carried out stays in the output as text, so a faulty translated line
// still shows up. For the very wide pattern only an upper bound of 5000 characters is checked,
// which leaves the exact limit open.
TEST(Format, BadDirectivesAreWrittenOutLiterally) {
    struct Case {
        std::u16string got, want;
    };
    const Case cases[] = {
        {Format(u"%s / %d"), u"%s / %d"},         // no arguments at all
        {Format(u"%d and %d", 1), u"1 and %d"},   // one missing
        {Format(u"%d:%s", u"text", 5), u"%d:%s"}, // both mismatched, each argument used up
        {Format(u"%s+%d", 5, 3), u"%s+3"},        // a mismatch keeps later arguments in place
        {Format(u"%f %n %q", 1), u"%f %n %q"},    // unsupported conversions take no argument
        {Format(u"100%", 1), u"100%"},            // pattern ends inside a directive
        {Format(u"%-08", 1), u"%-08"},
        {Format(u"%999999999999d", 1).size() <= 5000 ? u"ok" : u"huge", u"ok"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

// Unlike Format, a missing value counts as 0 here, and %s is plain text that uses up no value: in
// the row with {5}, the 5 goes to the %d after it.
TEST(PathOf, BuildsContentAndSavePaths) {
    struct Case {
        std::string got, want;
    };
    const Case cases[] = {
        {io::PathOf("Content/bgm1/%03d.ogg", {7}), "Content/bgm1/007.ogg"},
        {io::PathOf("SaveData/Save%02d/C%03d.vqx", {3, 12}), "SaveData/Save03/C012.vqx"},
        {io::PathOf("Content/data1/Dungeon/%02d%02d_B.txt", {1, 10}), "Content/data1/Dungeon/0110_B.txt"},
        {io::PathOf("Content/img1/Enemy/%05dT.png", {1501}), "Content/img1/Enemy/01501T.png"},
        {io::PathOf("Content/img1/Town/BackGround%2d.png", {3}), "Content/img1/Town/BackGround 3.png"},
        {io::PathOf("Content/img%d/Enemy/%05d.png", {1}), "Content/img1/Enemy/00000.png"}, // missing value: 0
        {io::PathOf("a%%b%s%d", {5}), "a%b%s5"},
        {io::PathOf("trailing%", {}), "trailing%"},
        {io::PathOf("plain", {1, 2}), "plain"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
    // Only 1 selects EN in these checks; 0 and the unlisted 7 both give JP. The name may carry a
    // subfolder.
    EXPECT_EQ(io::TextPath(1, "Menu.tsv"), "Content/txt1/EN/Menu.tsv");
    EXPECT_EQ(io::TextPath(0, "Menu.tsv"), "Content/txt1/JP/Menu.tsv");
    EXPECT_EQ(io::TextPath(7, "Event/00001.tsv"), "Content/txt1/JP/Event/00001.tsv");
}

// The sample text needs one, two, three and four bytes per character; the last is a surrogate pair
// in UTF-16 and must become one sequence, not two.
TEST(Utf8, RoundTripAndReplacement) {
    const std::u16string text = u"A\u00E9\u3042\U0001F600";
    EXPECT_EQ(io::ToUtf8(text), "A\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80");
    EXPECT_EQ(io::FromUtf8(io::ToUtf8(text)), text);
    // The x also ends the first hex escape; a hex digit in its place would be read as part of it.
    EXPECT_EQ(io::ToUtf8(u"\xD800x\xDC00"), "\xEF\xBF\xBDx\xEF\xBF\xBD"); // lone surrogates

    struct Case {
        std::string in;
        std::u16string out;
    };
    // A sequence that turns invalid costs one replacement per byte, while a valid but unfinished
    // prefix costs one in total. A0 may not follow ED, so ED A0 80 gives three; E3 81 is a proper
    // start and gives one.
    const Case cases[] = {
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                     // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},           // encoded surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
        {"\xE3\x81", u"\uFFFD"},                           // truncated at the end
        {"\xE3\x81x", u"\uFFFDx"},                         // truncated before another character
        {"\x80", u"\uFFFD"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(io::FromUtf8(c.in), c.out);
}

} // namespace
