// The spell table: reading Spell.tsv, and the decoding of elements, power and defence that every spell does.
#include "spells/CSpell.h"
#include "spells/CSpellData.h"
#include "system/io/Files.h"
#include "tests/spells/SpellFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <memory>
#include <string>

using spelltest::Header;
using spelltest::Row;
using spelltest::U16;

namespace {

// Hands the text straight to Parse, so the tests that use it go round the path, the file read and
// the byte decoding that come with Load. The text is taken by value and moved on, so a caller can
// pass a temporary or a string it still needs.
std::unique_ptr<CSpellData> Parsed(std::u16string text) {
    auto data = std::make_unique<CSpellData>(nullptr);
    data->Parse(std::move(text));
    return data;
}

// The expected values are computed from the id, so a value stored one row or one column off gives
// a mismatch. Id 613, for example, expects MP cost 13, range 4, attribute 13, damage ratio 103 and
// action value 4613.
TEST(SpellTable, RowsFillEveryColumnByTheirId) {
    auto t = Parsed(spelltest::FullTable());
    // The ids take in both ends of the filled part, the first row at 2 and the last at 1999.
    for (int id : {2, 13, 19, 613, 1999}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(t->name[id], U16("Spell " + std::to_string(id)));
        EXPECT_EQ(t->description[id], U16("About spell " + std::to_string(id)));
        EXPECT_EQ(t->powerText[id], u"1,100,050,000,000,000");
        EXPECT_EQ(t->defenseText[id], u"1,050,100");
        EXPECT_EQ(t->mpCost[id], id % 50);
        EXPECT_EQ(t->range[id], id % 7);
        EXPECT_EQ(t->attribute[id], id % 100);
        EXPECT_EQ(t->damageRatio[id], 100 + id % 10);
        EXPECT_EQ(t->hitBonus[id], id % 5);
        EXPECT_EQ(t->actionValue[id], 4000 + id);
        EXPECT_EQ(t->spellCt[id], id % 3);
        EXPECT_EQ(t->castTurnMin[id], id % 4);
        EXPECT_EQ(t->turnCost[id], 1);
        EXPECT_EQ(t->tpCost[id], id % 6);
        EXPECT_EQ(t->damageRateMin[id], 95);
        EXPECT_EQ(t->damageRateMax[id], 105);
    }
    // Ids 0 and 1 have no row; lookups outside the table are empty.
    for (int id : {0, 1, -1, 2000})
        EXPECT_TRUE(t->name[id].empty()) << id;
    EXPECT_EQ(t->mpCost[0], 0);
    EXPECT_EQ(t->actionValue[1], 0);
}

TEST(SpellTable, WhiteSpaceRunsSeparateFieldsAndIntsTakeSignsAndZeros) {
    std::u16string text = Header();
    // This row goes to id 2. The lone space between two tabs is no field of its own; it belongs to
    // the white space between -7 and 0003. The ten numbers after the two comma texts run from the
    // damage ratio (-3) to the upper damage rate (8), so TP cost, the eighth of them, is 6.
    text += u"Fire  bolt\t  -7\t \t0003\t+12\t1,100\t1,0\t-3\t0\t1\t2\t3\t4\t5\t6\t7\t8\tx\t\r\n";
    // The text ends after the second field, and row 3 still keeps the name and the MP cost it got.
    text += u"Next\t1\t";
    auto t = Parsed(text);
    EXPECT_EQ(t->name[2], u"Fire  bolt"); // spaces inside a text stay
    EXPECT_EQ(t->mpCost[2], -7);
    EXPECT_EQ(t->range[2], 3);
    EXPECT_EQ(t->attribute[2], 12);
    EXPECT_EQ(t->powerText[2], u"1,100");
    EXPECT_EQ(t->defenseText[2], u"1,0");
    EXPECT_EQ(t->damageRatio[2], -3);
    EXPECT_EQ(t->actionValue[2], 1);
    EXPECT_EQ(t->tpCost[2], 6);
    EXPECT_EQ(t->damageRateMax[2], 8);
    EXPECT_EQ(t->description[2], u"x");
    EXPECT_EQ(t->name[3], u"Next");
    EXPECT_EQ(t->mpCost[3], 1);
}

TEST(SpellTable, HeaderTitleMismatchStopsTheHeaderWhereItDiffers) {
    // A stream read stops at the first character that differs; the rows are then read from there.
    std::u16string header = Header();
    const size_t at = header.find(u"範囲");
    // Both titles are two characters long, so nothing else in the header moves.
    header.replace(at, 2, u"射程");
    auto t = Parsed(header + Row(2) + Row(3));
    // Row 2 starts at the wrong title: its name is that title and its first int finds text, so it stops.
    EXPECT_EQ(t->name[2], u"射程");
    EXPECT_EQ(t->mpCost[2], 0);
    // The number that failed in row 2 consumed nothing, so the title it stopped at is still there
    // to be read as the next row's name.
    EXPECT_EQ(t->name[3], u"属性");
    EXPECT_TRUE(t->powerText[2].empty());
}

TEST(SpellTable, DamagedHeaderOrRowIsReportedOnce) {
    std::u16string renamed = Header();
    renamed.replace(renamed.find(u"範囲"), 2, u"射程");
    std::u16string lineFeedsOnly = Header();
    // Erasing one character at the match takes out the \r and leaves the \n, so the titles are
    // still separated by white space.
    lineFeedsOnly.erase(lineFeedsOnly.find(u"\r\n"), 1);
    // Row 2's MP cost (one digit) as a bare sign: the rest of the line goes to row 3. An empty power text moves
    // every later field of its row one place on.
    std::u16string bareSign = Row(2);
    // The character after the first tab is the single digit of the MP cost.
    bareSign.replace(bareSign.find(u'\t') + 1, 1, u"-");
    // A last row that runs out of text is not reported. A header that differs from the expected
    // titles is, and so is a row whose number cannot be read while more text follows.
    const struct Case {
        const char* name;
        std::u16string text;
        bool reported;
    } cases[] = {
        {"intact", Header() + Row(2), false},
        {"any white space between titles", lineFeedsOnly + Row(2), false},
        {"without its mark", Header().substr(1) + Row(2), false},
        {"a title renamed", renamed + Row(2), true},
        {"cut inside the titles", Header().substr(0, 40), true},
        {"no first title", Header().substr(Header().find(u'\t')) + Row(2), true},
        {"rows without a header", Row(2) + Row(3), true},
        {"every row", spelltest::FullTable(), false},
        {"the last row cut short", Header() + Row(2) + Row(3).substr(0, 11), false},
        {"a number that is a bare sign", Header() + bareSign + Row(3), true},
        {"a text that is empty", Header() + Row(2, "") + Row(3), true},
    };
    const std::string kPath = "Content/txt1/EN/Spell.tsv";
    for (const Case& c : cases) {
        testsupport::ScopedWorkDir dir("spell-table-header");
        // The cases share one path and a path is reported once, so the memory of earlier reports
        // has to go before each case or the later ones would stay silent.
        io::ForgetReports();
        testsupport::WriteBytes(kPath, spelltest::Utf16le(c.text));
        CSpellData data(nullptr);
        testing::internal::CaptureStderr();
        // The second load meets the same damage; the expected output holds a single message, so a
        // repeated report would fail the case.
        for (int k = 0; k < 2; ++k)
            data.Load(kPath);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  c.reported ? "mirehold: cannot read " + kPath + " (damaged); using defaults\n" : "")
            << c.name;
    }
}

TEST(SpellTable, FieldsAreBoundedAndTheRowStaysAligned) {
    const std::string longName(1500, 'n');
    // 21 characters and 40 more make 61, used for both coefficient texts.
    const std::string longPower = "1,100,000,000,000,000" + std::string(40, '0');
    std::u16string text = Header();
    // The numbers count up from 1 to 13 around the long texts. Reading 13 as the last one shows
    // that the surplus characters were dropped with their field and not taken for the fields after
    // it.
    text += U16(longName + "\t1\t2\t3\t" + longPower + "\t" + longPower + "\t4\t5\t6\t7\t8\t9\t10\t11\t12\t13\t" +
                std::string(2000, 'd') + "\t\r\n");
    text += Row(3);
    auto t = Parsed(text);
    EXPECT_EQ(t->name[2].size(), size_t{SPELL_NAME_CHARS});
    EXPECT_EQ(t->powerText[2].size(), size_t{SPELL_COEFFICIENT_CHARS});
    EXPECT_EQ(t->defenseText[2].size(), size_t{SPELL_COEFFICIENT_CHARS});
    EXPECT_EQ(t->description[2].size(), size_t{SPELL_NAME_CHARS});
    EXPECT_EQ(t->damageRateMax[2], 13);
    EXPECT_EQ(t->name[3], u"Spell 3");
    EXPECT_EQ(t->actionValue[3], 4003);
}

TEST(SpellTable, ShortOrMissingFilesLeaveEmptyTextsAndZeros) {
    // A row cut in the middle keeps what it read; the rows after it stay empty.
    const std::u16string cut = Row(3).substr(0, 11); // name, mp and range
    auto t = Parsed(Header() + Row(2) + cut);
    EXPECT_EQ(t->name[2], u"Spell 2");
    EXPECT_EQ(t->name[3], u"Spell 3");
    EXPECT_EQ(t->range[3], 3);
    EXPECT_EQ(t->attribute[3], 0);
    EXPECT_EQ(t->actionValue[3], 0);
    EXPECT_TRUE(t->powerText[3].empty());
    EXPECT_TRUE(t->name[4].empty());
    EXPECT_EQ(t->mpCost[1999], 0);

    // Three texts without a row: nothing at all, the byte order mark alone, and a complete header
    // with nothing after it.
    for (const std::u16string& text : {std::u16string(), std::u16string(u"\uFEFF"), Header()}) {
        auto empty = Parsed(text);
        EXPECT_TRUE(empty->name[2].empty());
        EXPECT_EQ(empty->actionValue[2], 0);
    }

    testsupport::ScopedWorkDir dir("spell-table-missing");
    CSpellData data(nullptr);
    data.Load("Content/txt1/JP/Spell.tsv");
    EXPECT_TRUE(data.name[2].empty());
    // A file with an odd trailing byte is read up to it.
    testsupport::WriteBytes("Spell.tsv", spelltest::Utf16le(Header() + Row(2)) + "x");
    // This loads into the object whose first load found no file, so a failed load must not stop a
    // later one from filling the table.
    data.Load("Spell.tsv");
    EXPECT_EQ(data.name[2], u"Spell 2");
}

TEST(SpellTable, LanguagePicksTheFile) {
    // Language 1 has a file of its own; the other values tried, a negative one included, fall back
    // to the JP file.
    EXPECT_STREQ(CSpellData::PathFor(1), "Content/txt1/EN/Spell.tsv");
    for (int language : {0, 2, -1})
        EXPECT_STREQ(CSpellData::PathFor(language), "Content/txt1/JP/Spell.tsv");
}

// ---- Decoding

TEST(SpellDecoding, AttributeDigits) {
    // A digit d from 1 to 7 sets flags[d - 1], and the digits 0, 8 and 9 set the last flag: 10
    // sets the first and the last. The attribute 0 as a whole is different, as it sets no flag but
    // noElement. A negative attribute sets neither.
    struct Case {
        int attribute;
        std::array<int, 8> flags;
        int noElement;
    };
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0}, 1},       {13, {1, 0, 1, 0, 0, 0, 0, 0}, 0},  {10, {1, 0, 0, 0, 0, 0, 0, 1}, 0},
        {9, {0, 0, 0, 0, 0, 0, 0, 1}, 0},       {8, {0, 0, 0, 0, 0, 0, 0, 1}, 0},   {7, {0, 0, 0, 0, 0, 0, 1, 0}, 0},
        {1234567, {1, 1, 1, 1, 1, 1, 1, 0}, 0}, {-13, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        std::array<int, 8> flags{};
        int noElement = 0;
        DecodeAttribute(c.attribute, flags.data(), &noElement);
        EXPECT_EQ(flags, c.flags) << c.attribute;
        EXPECT_EQ(noElement, c.noElement) << c.attribute;
    }
}

TEST(SpellDecoding, PowerTextByLengthAndPrefix) {
    // The length of the text picks the prefix it is matched against: 14 or 21 characters are read
    // with "1,", 22 characters with "22,", whose numbers are stored negated. The numbers
    // themselves need not be three digits wide, as the case with 99999999999 shows.
    struct Case {
        const char16_t* text;
        std::array<int, 5> power;
    };
    const Case cases[] = {
        {u"0", {0, 0, 0, 0, 0}},
        {u"1,10", {0, 0, 0, 0, 0}},                    // under 5 characters
        {u"1,100,000,000,000,000", {100, 0, 0, 0, 0}}, // 21 characters
        {u"1,100,050,000,000,000", {100, 50, 0, 0, 0}},
        {u"22,000,120,000,000,000", {0, -120, 0, 0, 0}},            // 22: healing
        {u"22,100,0,0,0,0", {0, 0, 0, 0, 0}},                       // 14 characters: read as "1,", fails at once
        {u"1,100,0x0,000,000,000", {100, 0, 0, 0, 0}},              // stops at the first mismatch
        {u"1, 20,-30,+40,000,000", {20, -30, 40, 0, 0}},            // white space and signs as a formatted read
        {u"1,100,000,000,000,0000", {0, 0, 0, 0, 0}},               // a long "1," text is read as "22,": no match
        {u"22,99999999999,1,2,3,4", {-2147483647, -1, -2, -3, -4}}, // clamped before it is negated
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // No case expects a 9, so the filling shows that all five slots are written, also when the
        // text is too short or does not match.
        std::array<int, 5> power{9, 9, 9, 9, 9};
        DecodePowerText(cases[i].text, power.data());
        EXPECT_EQ(power, cases[i].power) << "case " << i;
    }
}

TEST(SpellDecoding, DefenseText) {
    // Four characters are too few here as well, while "1,-20" with five is read: its first number
    // is stored and the second, which the text lacks, becomes 0. A prefix other than "1," gives
    // two zeros.
    struct Case {
        const char16_t* text;
        std::array<int, 2> defense;
    };
    const Case cases[] = {
        {u"1,05", {0, 0}},
        {u"1,050,100", {50, 100}},
        {u"2,050,100", {0, 0}},
        {u"1,-20", {-20, 0}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        std::array<int, 2> defense{9, 9};
        DecodeDefenseText(cases[i].text, defense.data());
        EXPECT_EQ(defense, cases[i].defense) << "case " << i;
    }
}

} // namespace
