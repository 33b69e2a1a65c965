// Text lines, colon fields, word wrap and the matching measurements, checked through the draw log.
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The helper that reads the log expects this colour on each string, so tests have to draw with it.
constexpr uint32_t kColour = 0x123456;

// Place and text of one drawn string. The defaulted comparison covers all three fields, so a whole
// drawing can be checked against a list in one expectation.
struct Line {
    int x, y;
    std::u16string text;
    bool operator==(const Line&) const = default;
};

// GoogleTest finds this operator through the namespace of Line and uses it for failure messages.
// Units outside ASCII are printed as a question mark, so two different Japanese lines can look
// alike in a message.
std::ostream& operator<<(std::ostream& os, const Line& l) {
    os << "(" << l.x << "," << l.y << ") \"";
    for (char16_t c : l.text)
        os << (c < 128 ? static_cast<char>(c) : '?');
    return os << "\"";
}

class TextLines : public testsupport::GameSystemTest {
protected:
    void SetUp() override {
        // The base class has to set up first, since the next lines work on the game system object
        // it provides.
        GameSystemTest::SetUp();
        font_ = MakeFont(26, plat::kFontTypeAaEdge, 2);
        // Line heights are found by comparing a handle with the slots, so the font is stored in
        // its slot to get the 28 that the expected positions are built on.
        sys_->fonts[FONT_EDGE_26] = font_; // line height 28
    }

    // Returns the logged strings in draw order and checks their colour along the way. It does not
    // clear the log, so a test that draws again must do that itself.
    static std::vector<Line> Drawn() {
        std::vector<Line> out;
        for (const auto& e : testsupport::LoggedOps("DrawString")) {
            EXPECT_EQ(e.ints[2], static_cast<int>(kColour));
            out.push_back({e.ints[0], e.ints[1], e.text});
        }
        return out;
    }
    int W(std::u16string_view s) const { return plat::GetStringWidth(s, font_); }

    int font_ = 0;
};

TEST_F(TextLines, LineHeightsFollowTheSlotTableInOrder) {
    // Distinct stand-in handles: only the comparison with the slots matters.
    for (int i = 0; i < SYSTEM_FONT_COUNT; ++i)
        sys_->fonts[i] = 5000 + i;
    // Handle 0 therefore matches this slot and yields 150 below, whereas -1 is in no slot and
    // falls back to 28.
    sys_->fonts[FONT_EDGE_144] = 0; // never filled by the constructor
    const struct {
        int slot, height;
    } cases[] = {{FONT_AA_14, 14},         {FONT_AA_20, 20},   {FONT_AA_26, 26},   {FONT_AA_36, 36},
                 {FONT_AA_54, 54},         {FONT_AA_88, 88},   {FONT_AA_100, 100}, {FONT_AA_120, 120},
                 {FONT_AA_144, 144},       {FONT_EDGE_14, 15}, {FONT_EDGE_12, 13}, {FONT_EDGE_20, 22},
                 {FONT_EDGE_26, 28},       {FONT_EDGE_36, 39}, {FONT_EDGE_54, 58}, {FONT_EDGE_88, 93},
                 {FONT_EDGE_26_NO_AA, 28}, {FONT_EDGE_26B, 28}};
    for (const auto& c : cases)
        EXPECT_EQ(sys_->FontLineHeight(sys_->fonts[c.slot]), c.height) << "slot " << c.slot;
    EXPECT_EQ(sys_->FontLineHeight(0), 150);
    EXPECT_EQ(sys_->FontLineHeight(-1), 28);

    // The first match wins when two slots share a handle.
    sys_->fonts[FONT_EDGE_36] = sys_->fonts[FONT_AA_20];
    EXPECT_EQ(sys_->FontLineHeight(sys_->fonts[FONT_AA_20]), 20);
}

TEST_F(TextLines, MarkFormsPlaceEachLineAndDrawTrailingEmptyLine) {
    // The step is the line height plus the gap, 28 + 2 = 30. A mark opens a new line even at the
    // end of the text, so two marks make three lines.
    EXPECT_EQ(sys_->DrawTextLinesCounted(100, 200, kColour, 2, font_, u"ab@cd@"), 3);
    EXPECT_EQ(Drawn(), (std::vector<Line>{{100, 200, u"ab"}, {100, 230, u"cd"}, {100, 260, u""}}));

    plat::ClearDrawLog();
    // Each line moves 6 pixels left, and the negative gap tightens the step to 28 - 3 = 25.
    EXPECT_EQ(sys_->DrawSlantedTextLines(50, 10, kColour, -6, -3, font_, u"a@b@c"), 3);
    EXPECT_EQ(Drawn(), (std::vector<Line>{{50, 10, u"a"}, {44, 35, u"b"}, {38, 60, u"c"}}));

    plat::ClearDrawLog();
    // An empty text still produces one draw call with an empty string.
    sys_->DrawTextLines(0, 0, kColour, 0, font_, u"");
    EXPECT_EQ(Drawn(), (std::vector<Line>{{0, 0, u""}}));

    plat::ClearDrawLog();
    // Each line is centred by its own width around x 960, not as a block, and the half width is an
    // integer division. The second line is at 40 + 28 + 4 = 72.
    sys_->DrawTextLinesCentred(960, 40, kColour, 4, font_, u"Wide line@i");
    EXPECT_EQ(Drawn(),
              (std::vector<Line>{{960 - W(u"Wide line") / 2, 40, u"Wide line"}, {960 - W(u"i") / 2, 72, u"i"}}));
}

TEST_F(TextLines, AlongAngleStepsByTruncatedPitchComponents) {
    // The rounded degree factor leaves sin(90) just below 1, so a pitch of 28 steps down by 27.
    sys_->DrawTextLinesAlongAngle(300, 100, kColour, 90, 0, font_, u"a@b@c");
    EXPECT_EQ(Drawn(), (std::vector<Line>{{300, 100, u"a"}, {300, 127, u"b"}, {300, 154, u"c"}}));

    plat::ClearDrawLog();
    // At angle 0 the lines advance to the right by height plus gap, 28 + 2 = 30, and y stays the
    // same.
    sys_->DrawTextLinesAlongAngle(300, 100, kColour, 0, 2, font_, u"a@b");
    EXPECT_EQ(Drawn(), (std::vector<Line>{{300, 100, u"a"}, {330, 100, u"b"}}));
}

TEST_F(TextLines, ColonFieldsBreakOnlyAtColons) {
    // The mark that breaks lines elsewhere stays in the field as ordinary text, and a trailing
    // colon opens an empty field just as a trailing mark opens an empty line.
    EXPECT_EQ(sys_->DrawColonLines(10, 20, kColour, 0, font_, u"HP@MP:Attack:"), 3);
    EXPECT_EQ(Drawn(), (std::vector<Line>{{10, 20, u"HP@MP"}, {10, 48, u"Attack"}, {10, 76, u""}}));
    EXPECT_EQ(CGameSystem::CountColonFields(u"a:b:c"), 3);
    EXPECT_EQ(CGameSystem::CountColonFields(u"a@b"), 1);
}

// Counting looks past a carriage return, so the counted lines and the measured height can exceed
// what is drawn: here one line appears, but the height is that of two, 2 * 28 + 5 = 61.
TEST_F(TextLines, CarriageReturnEndsDrawingButNotCounting) {
    const std::u16string_view text = u"ab\rcd@ef";
    EXPECT_EQ(sys_->DrawTextLinesCounted(0, 0, kColour, 0, font_, text), 1);
    EXPECT_EQ(Drawn(), (std::vector<Line>{{0, 0, u"ab"}}));
    EXPECT_EQ(CGameSystem::CountTextLines(text), 2);
    EXPECT_EQ(CGameSystem::CountColonFields(u"a\r:b"), 2);
    EXPECT_EQ(sys_->TextLinesHeight(font_, 5, text), 2 * 28 + 5);

    // A zero ends a text for every form, counting included.
    const std::u16string zeroInside(u"a@b\0@c@d", 8);
    EXPECT_EQ(CGameSystem::CountTextLines(zeroInside), 2);
    EXPECT_EQ(CGameSystem::CountTextLines(u""), 1);
    EXPECT_EQ(CGameSystem::CountTextLines(u"a@b@"), 3);
    // The gap lies between lines only, so a single line keeps its plain 28 even with a gap of -3.
    EXPECT_EQ(sys_->TextLinesHeight(font_, -3, u"x"), 28);
}

TEST_F(TextLines, OversizedTextsAreCutAtTheirLimits) {
    // The two drawing calls cut at different lengths, 995 and 9995 units. The lengths just below
    // show that such a text is left whole.
    struct Case {
        const char* name;
        size_t length;
        bool shortForm;
        size_t drawn;
    } cases[] = {
        {"short form under the limit", 994, true, 994},
        {"short form over the limit", 3000, true, 995},
        {"long form under the limit", 9994, false, 9994},
        {"long form over the limit", 20000, false, 9995},
    };
    for (const Case& c : cases) {
        plat::ClearDrawLog();
        const std::u16string text(c.length, u'x');
        if (c.shortForm)
            sys_->DrawTextLines(0, 0, kColour, 0, font_, text);
        else
            sys_->DrawTextLinesCounted(0, 0, kColour, 0, font_, text);
        const auto lines = Drawn();
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].text.size(), c.drawn) << c.name;
    }

    // A mark past the limit is neither drawn nor counted; a cut never splits a surrogate pair.
    std::u16string marked(10000, u'x');
    // Index 9997 lies behind the cut at 9995, so the count stays at one line.
    marked[9997] = u'@';
    EXPECT_EQ(CGameSystem::CountTextLines(marked), 1);
    // The high half of the pair would be unit 995, the last one allowed. Keeping it would leave
    // half a character, so the drawn text ends at 994.
    std::u16string pair(994, u'x');
    pair += u"\U0001F600tail";
    plat::ClearDrawLog();
    sys_->DrawTextLines(0, 0, kColour, 0, font_, pair);
    ASSERT_EQ(Drawn().size(), 1u);
    EXPECT_EQ(Drawn()[0].text.size(), 994u);
}

// Null entries are skipped, an empty list gives 0, and a text is measured only up to its carriage
// return. In the last check the tenth text is the widest of those read, which shows that the limit
// is ten and not nine.
TEST_F(TextLines, MaxTextWidthTakesTheWidestOfTenTexts) {
    EXPECT_EQ(sys_->MaxTextWidth(font_, {}), 0);
    EXPECT_EQ(sys_->MaxTextWidth(font_, {nullptr, nullptr}), 0);
    EXPECT_EQ(sys_->MaxTextWidth(font_, {u"ab", nullptr, u"abcdef", u"abc"}), W(u"abcdef"));
    EXPECT_EQ(sys_->MaxTextWidth(font_, {u"ab\rcdefgh"}), W(u"ab"));
    // An eleventh text is not read.
    EXPECT_EQ(sys_->MaxTextWidth(font_, {u"a", u"a", u"a", u"a", u"a", u"a", u"a", u"a", u"a", u"ab", u"abcdefgh"}),
              W(u"ab"));
}

// ---- Word wrap

struct WrapCase {
    const char* name;
    std::u16string_view text;
    // The max width as a measured text, plus an adjustment in pixels.
    std::u16string_view widthOf;
    int widthAdjust;
    int breakFlag;
    std::vector<std::u16string> lines;
};

TEST_F(TextLines, WrapDrawsExactlyTheMeasuredLines) {
    // In the first case the text up to the second space is one pixel too wide, so the line falls
    // back to the previous break after aaa, and the space stays at the end of that line. When
    // there is no earlier break, as with abcdef, the line so far is empty: it is drawn empty, and
    // the word follows uncut although it is too wide.
    const WrapCase cases[] = {
        {"wraps at the last fitting space", u"aaa bbb ccc", u"aaa bbb ", -1, 1, {u"aaa ", u"bbb ccc"}},
        {"fits whole", u"aaa bbb ccc", u"aaa bbb ccc", 0, 1, {u"aaa bbb ccc"}},
        {"first word too wide draws an empty line", u"abcdef gh", u"abc", 0, 1, {u"", u"abcdef ", u"gh"}},
        {"break followed by a mark breaks once", u"aaa bbb @ccc", u"aaa bbb ", -1, 1, {u"aaa ", u"bbb ccc"}},
        {"a line ended by a mark is never compared", u"abcdefgh@ij", u"ab", 0, 1, {u"abcdefgh", u"ij"}},
        {"ideographic breaks", u"あいう、えお。かき", u"あいう、え", 0, 1, {u"あいう、", u"えお。かき"}},
        {"comma break", u"aaa,bbb", u"aaa,b", 0, 1, {u"aaa,", u"bbb"}},
        {"ideographic space break", u"あい\u3000うえ", u"あい\u3000う", 0, 1, {u"あい\u3000", u"うえ"}},
        {"flag 0 only checks the end", u"aaa bbb", u"aaa", 0, 0, {u"", u"aaa bbb"}},
        {"flag 0 keeps a fitting text", u"aaa bbb", u"aaa bbb", 0, 0, {u"aaa bbb"}},
        {"carriage return ends the text", u"ab\rcd ef", u"ab", 0, 1, {u"ab"}},
        {"empty text draws one empty line", u"", u"a", 0, 1, {u""}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int maxWidth = W(c.widthOf) + c.widthAdjust;
        plat::ClearDrawLog();
        // The return value is the width of the last line, which the measuring calls below must
        // reproduce for the same text.
        const int last = sys_->DrawWrappedText(40, 100, maxWidth, c.breakFlag, kColour, 3, font_, c.text);
        const auto drawn = Drawn();
        ASSERT_EQ(drawn.size(), c.lines.size());
        int widest = 0;
        for (size_t k = 0; k < drawn.size(); ++k) {
            EXPECT_EQ(drawn[k], (Line{40, 100 + static_cast<int>(k) * 31, c.lines[k]})) << k;
            widest = std::max(widest, W(c.lines[k]));
        }
        EXPECT_EQ(last, W(c.lines.back()));
        // The 0 and 99 differ from what the drawing call was given, and the measured widths must
        // agree with it all the same.
        EXPECT_EQ(sys_->MeasureWrappedLastLine(maxWidth, c.breakFlag, 0, 99, font_, c.text), last);
        EXPECT_EQ(sys_->MeasureWrappedWidth(maxWidth, c.breakFlag, 0, 99, font_, c.text), widest);
        // The two calls in this block take no break flag and wrap at break characters, so they can
        // be compared only with the cases that do the same.
        if (c.breakFlag == 1) {
            const int n = static_cast<int>(c.lines.size());
            EXPECT_EQ(sys_->CountWrappedLines(maxWidth, font_, c.text), n);
            // Gaps are counted between lines only: two lines give 2 * 28 + 3 = 59, one line gives
            // 28.
            EXPECT_EQ(sys_->WrappedTextHeight(maxWidth, font_, 3, c.text), n * 28 + 3 * (n - 1));
        }
    }
}

// Each last line has to fit its width, or it would wrap once more and the expected lists would be
// wrong. A failure here points to the font metrics and not to the wrapping.
TEST_F(TextLines, WrapPreconditionsOfTheCaseTable) {
    // The table above relies on these widths of the font.
    EXPECT_LE(W(u"bbb ccc"), W(u"aaa bbb ") - 1);
    EXPECT_LE(W(u"ij"), W(u"ab"));
    EXPECT_LE(W(u"gh"), W(u"abc"));
    EXPECT_LE(W(u"えお。かき"), W(u"あいう、え"));
}

TEST_F(TextLines, WrapOfOversizedTextsStaysInBounds) {
    // Without break characters the line stops after the character at position 9,995.
    const std::u16string plain(12000, u'a');
    // The huge width and the break flag of 0 rule out wrapping, so the text limit alone decides
    // where the line ends. Positions start at 0, which makes 9996 units.
    sys_->DrawWrappedText(0, 0, 100000000, 0, kColour, 0, font_, plain);
    auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text.size(), 9996u);

    // One unit shorter than that position, so the text is measured whole.
    const std::u16string exact(9995, u'a');
    EXPECT_EQ(sys_->MeasureWrappedLastLine(100000000, 0, 0, 0, font_, exact), W(exact));

    // Break characters keep the line going past that position; the text is still cut before 10,000.
    const std::u16string dots(12000, u'.');
    plat::ClearDrawLog();
    // With a width of 0 nothing fits, and a full stop is a break character, so nearly each one
    // gets its own line. This drives the line count close to the length limit.
    const int n = sys_->CountWrappedLines(0, font_, dots);
    EXPECT_GT(n, 9000);
    sys_->DrawWrappedText(0, 0, 0, 1, kColour, 0, font_, dots);
    // The text is spread over thousands of lines, so the cut can be seen only in their summed
    // lengths.
    size_t total = 0;
    for (const Line& l : Drawn())
        total += l.text.size();
    EXPECT_EQ(total, 9999u);
}

} // namespace
