/*
 * Builds a CTown in a scratch work directory and checks what construction leaves behind: start
 * values, cleared orders and offers, picture handles, colour and reward tables, and the texts read
 * from disk. The tests share one pattern: prepare globals, files and language, call Build, then
 * read the result. That order matters because the town takes its content while it is being built.
 * Texts come back through text.Get by number, with the town texts numbered by line and the two tip
 * files placed from 10001 and 10101 on.
 */
#include "system/CGameSystem.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"
#include "town/CTown.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace town_object_test {

// UTF-16LE bytes of an ASCII text.
std::string Wide(const std::string& ascii) {
    // The zero is appended as a char, so "ab" becomes the four bytes 61 00 62 00. As a string
    // literal it would add nothing, since such a text ends at its first zero byte.
    std::string out;
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}
// The byte-order mark of a UTF-16LE file. It is already raw bytes, so it goes in front of Wide's
// result and not through Wide, which would stretch the two bytes to four.
const std::string kBom = "\xFF\xFE";

// GoogleTest makes a fresh fixture for each test, so a language changed in one does not reach the
// next. The workshop orders and dealer offers are globals, though, and do outlive a test.
class TownObject : public ::testing::Test {
protected:
    void SetUp() override {
        system = testsupport::MakeGameSystem();
        system->language = LANG_ENGLISH;
    }
    // Left to the test bodies instead of SetUp, since files and language have to be in place
    // first. The town keeps a plain pointer to the fixture's system; as a local of the test body
    // it is gone before that system is.
    std::unique_ptr<CTown> Build() { return std::make_unique<CTown>(system.get()); }

    std::unique_ptr<CGameSystem> system;
};

TEST_F(TownObject, StartValuesWithoutContent) {
    testsupport::ScopedWorkDir dir("town_object_empty");
    // Nonzero entries give the zero checks below something to prove: without them the globals
    // could have been zero before the town was built.
    workshopOrders[1] = {300, 20, 7};
    dealerOffers[19] = {44, 80};
    const auto town = Build();

    EXPECT_EQ(town->system, system.get());
    EXPECT_EQ(town->facility, 0);
    EXPECT_EQ(town->hubCursor, 0);
    EXPECT_EQ(town->hubState, 0);
    EXPECT_EQ(town->hubTimer, 0);
    EXPECT_EQ(town->rematchCooldown, 30);
    EXPECT_EQ(town->statItemLast, -1);
    EXPECT_EQ(town->listLast, -1);
    EXPECT_EQ(town->tipsUnlocked, 5);
    EXPECT_EQ(town->questLast, 0);
    for (const WorkshopOrder& o : workshopOrders) {
        EXPECT_EQ(o.itemId, 0);
        EXPECT_EQ(o.workLeft, 0);
        EXPECT_EQ(o.spare, 0);
    }
    for (const DealerOffer& o : dealerOffers) {
        EXPECT_EQ(o.itemId, 0);
        EXPECT_EQ(o.pricePercent, 0);
    }
    // Missing pictures keep the loader's failure handle; missing texts read as empty.
    for (int f = 0; f < TOWN_FACILITY_COUNT; ++f) {
        EXPECT_EQ(town->backgroundImages[f], -1);
        EXPECT_EQ(town->locationNameImages[f], -1);
    }
    EXPECT_EQ(town->destinationImages[6], -1);
    EXPECT_EQ(town->achievementIcon, -1);
    EXPECT_EQ(town->chestKeyImage, -1);
    // With content present, 2 would be the first town text after the header and 10001 the first
    // tip title.
    EXPECT_TRUE(town->text.Get(2).empty());
    EXPECT_TRUE(town->text.Get(10001).empty());
}

TEST_F(TownObject, ColoursAndRewardTables) {
    testsupport::ScopedWorkDir dir("town_object_tables");
    const auto town = Build();
    // Every facility screen tints with its colour: r, g, b and hue by facility.
    const std::array<int, 4> colours[TOWN_FACILITY_COUNT] = {
        {0, 250, 250, 180}, {250, 50, 50, 0},   {150, 50, 250, 270}, {50, 50, 250, 240},
        {0, 250, 150, 155}, {250, 200, 50, 45}, {255, 128, 0, 30},   {250, 50, 150, 330},
    };
    for (int f = 0; f < TOWN_FACILITY_COUNT; ++f) {
        // Gathered into an array so that one comparison covers all four values and a failure
        // prints them together.
        const AttributeColor& c = town->facilityColors[f];
        EXPECT_EQ((std::array<int, 4>{c.red, c.green, c.blue, c.hue}), colours[f]) << f;
    }

    // First and last rows of the table, then the defaults behind it.
    EXPECT_EQ(town->collectionRewards[0][0], 51401);
    // The first index is the category, the second the step: [1][18] is the second number of row 18
    // in the table below, 81812.
    EXPECT_EQ(town->collectionRewards[1][0], 80601);
    EXPECT_EQ(town->collectionRewards[2][0], 81103);
    EXPECT_EQ(town->milestoneRewards[0], 7501);
    EXPECT_EQ(town->collectionRewards[1][18], 81812);
    EXPECT_EQ(town->milestoneRewards[6], 110001);
    EXPECT_EQ(town->milestoneRewards[19], 58003);
    EXPECT_EQ(town->collectionRewards[2][19], 80201);
    // Every row: the three kill-collection categories, then the achievement milestone.
    const std::array<int, 4> rewards[20] = {
        {51401, 80601, 81103, 7501},   {80301, 80401, 80501, 80201},  {1101, 801, 3201, 82201},
        {80101, 81701, 81003, 80201},  {82101, 82101, 82101, 8901},   {51503, 81803, 81303, 80201},
        {80301, 80401, 80501, 110001}, {8801, 9101, 8501, 80201},     {80101, 80603, 81203, 10501},
        {80201, 80201, 80201, 80201},  {51601, 81703, 81403, 102901}, {80301, 80401, 80501, 80201},
        {10601, 11201, 10801, 12801},  {80102, 81806, 80703, 80201},  {82101, 82101, 82101, 108801},
        {51601, 81703, 80805, 80201},  {80301, 80401, 80501, 107501}, {12101, 12601, 12701, 80201},
        {80103, 81812, 80903, 57903},  {80201, 80201, 80201, 58003},
    };
    // The expected table runs by row while the town stores the category first, so a row is
    // gathered from four places: i = 18 gives 80103, 81812, 80903 and 57903.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ((std::array<int, 4>{town->collectionRewards[0][i], town->collectionRewards[1][i],
                                      town->collectionRewards[2][i], town->milestoneRewards[i]}),
                  rewards[i])
            << i;
    for (int i = 20; i < TOWN_REWARD_TABLE_SIZE; ++i) {
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(town->collectionRewards[c][i], 101) << c << " " << i;
        EXPECT_EQ(town->milestoneRewards[i], 101) << i;
    }
}

TEST_F(TownObject, TextsAndTheirLineEnds) {
    testsupport::ScopedWorkDir dir("town_object_texts");
    const std::string longLine(12000, 'x');
    // Lines count from 1 with the header, which makes "abc" text 2. The 12,000 x force a read to
    // stop in the middle of a line.
    testsupport::WriteBytes("Content/txt1/EN/Town.tsv",
                            kBom + Wide("#header\nabc\nwith cr\r\n\n" + longLine + "\ttab\nlast"));
    // The tip files have no header to skip: their first line is already tip 1.
    testsupport::WriteBytes("Content/txt1/EN/OnePointTitle.tsv", kBom + Wide("first tip\nsecond tip\n"));
    // A tips file without its mark loses its first character instead.
    testsupport::WriteBytes("Content/txt1/EN/OnePointText.tsv", Wide("Xbody 1\r\nbody 2"));
    // The other language's files stay unread.
    testsupport::WriteBytes("Content/txt1/JP/Town.tsv", kBom + Wide("#h\njp\n"));
    const auto town = Build();

    EXPECT_TRUE(town->text.Get(0).empty());
    EXPECT_TRUE(town->text.Get(1).empty());
    EXPECT_EQ(town->text.Get(2), u"abc");
    // Only the line feed goes: a carriage return before it stays.
    EXPECT_EQ(town->text.Get(3), u"with cr\r");
    EXPECT_EQ(town->text.Get(4), u"");
    // A read holds at most 9,999 characters and loses its last one; the rest of the line is the next line.
    EXPECT_EQ(town->text.Get(5), std::u16string(9998, u'x'));
    EXPECT_EQ(town->text.Get(6), std::u16string(12000 - 9999, u'x') + u"\ttab");
    // A final line without a line feed keeps its last character.
    EXPECT_EQ(town->text.Get(7), u"last");
    EXPECT_TRUE(town->text.Get(8).empty());
    EXPECT_TRUE(town->text.Get(9999).empty());
    EXPECT_TRUE(town->text.Get(TOWN_TIP_TITLE_BASE).empty());
    EXPECT_EQ(town->text.Get(10001), u"first tip");
    EXPECT_EQ(town->text.Get(10002), u"second tip");
    EXPECT_TRUE(town->text.Get(10003).empty());
    EXPECT_TRUE(town->text.Get(TOWN_TIP_TEXT_BASE).empty());
    EXPECT_EQ(town->text.Get(10101), u"body 1\r");
    EXPECT_EQ(town->text.Get(10102), u"body 2");

    // Japanese reads its own folder.
    system->language = LANG_JAPANESE;
    const auto japanese = Build();
    EXPECT_EQ(japanese->text.Get(2), u"jp");
    // No Japanese tip files were written, so an empty text here shows that the English ones do not
    // fill in.
    EXPECT_TRUE(japanese->text.Get(10001).empty());
}

TEST_F(TownObject, ShortAndOddFiles) {
    testsupport::ScopedWorkDir dir("town_object_short");
    // Only a header; a tips file of one odd byte.
    testsupport::WriteBytes("Content/txt1/EN/Town.tsv", kBom + Wide("#header"));
    // One byte is half a UTF-16 unit, too short even for the mark.
    testsupport::WriteBytes("Content/txt1/EN/OnePointTitle.tsv", "\xFF");
    testsupport::WriteBytes("Content/txt1/EN/OnePointText.tsv", "");
    const auto town = Build();
    EXPECT_TRUE(town->text.Get(2).empty());
    EXPECT_TRUE(town->text.Get(10001).empty());
    EXPECT_TRUE(town->text.Get(10101).empty());
}

} // namespace town_object_test
