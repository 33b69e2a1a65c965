// Achievements: the conditions in both modes, the count, and the board, detail band and name line.
#include "events/CEventManager.h"
#include "tests/party/PartyTestWorld.h"
#include "tests/support/GameTestSupport.h"
#include "town/CTown.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {

using partytest::PartyWorld;
using testsupport::LoggedOps;

// Joins a character whose own values unlock nothing, so a case sets only the quantity it is about.
CCharacter& JoinQuiet(PartyWorld& w, int id) {
    // Joining is what makes a record count: the cases that fill in a record without joining it
    // expect its values to be ignored.
    w.Party().joined[id] = 1;
    CCharacter& c = w.Record(id);
    // The best max MP and max TP among the joined members have conditions of their own, so the
    // values a new record brings along are cleared.
    c.stats[STAT_MAX_MP] = 0;
    c.stats[STAT_MAX_TP] = 0;
    return c;
}

// Compares with one exact state, so a seen achievement is not reported when the new ones are asked
// for. Running to 200 also catches an unlock that strays past the conditioned ids.
std::set<int> Unlocked(const CParty& party, int state) {
    std::set<int> out;
    for (int id = 1; id <= 200; ++id)
        if (party.achievements[id] == state) out.insert(id);
    return out;
}

// Every quantity at the highest threshold of its row, or `less` below it: at them every conditioned achievement
// past the story flags holds, one short of them only the lower thresholds do.
void EveryQuantityAtTheTop(PartyWorld& w, int less) {
    // `less` is 0 or 1. With 1, play time is 107999 instead of 108000, which loses 13 but keeps 11
    // and 12; the other quantities work the same way.
    CParty& p = w.Party();
    w.World().system->playSeconds = 108000 - less;
    w.World().town->winStreak = 50 - less;
    // Grades of the first members: H1..H5 at 8, 8, 6, 3, 1, or at 7, 7, 5, 2, 0.
    const std::vector<int> grades =
        less == 0 ? std::vector<int>{5, 4, 4, 3, 3, 3, 2, 2} : std::vector<int>{4, 4, 3, 3, 3, 2, 2};
    // This loop must come before the lines for record 1 below, because joining clears the max MP
    // and max TP that they set.
    for (int id = 1; id <= 48 - less; ++id) {
        CCharacter& c = JoinQuiet(w, id);
        if (id <= 24 - less) c.bond = 300;
        if (id <= static_cast<int>(grades.size())) c.weaponGrade = grades[id - 1];
    }
    CCharacter& first = w.Record(1);
    first.statItemUses[0] = 50 - less;
    first.boosts[0] = 5000 - less;
    first.stats[STAT_MAX_MP] = 180 - less;
    first.stats[STAT_MAX_TP] = 52 - less;
    first.level = 100 - less;
    p.battlesWon = 2000 - less;
    p.killCounts[6999] = 100 - less;
    p.killCounts[5999] = 200 - less;
    // Tens 50 and 10 entries with units, or tens 49 and 9 entries.
    for (int k = 0; k < 10; ++k)
        p.tallyTable[k] = 51;
    // Ten entries of 51 give 10 x 5 = 50 tens. Turning one into 40 leaves 45 + 4 = 49 tens and 9
    // entries with units, so a single write puts both quantities one short.
    if (less) p.tallyTable[9] = 40;
    for (int id = 1; id <= 138 - less; ++id)
        itemSeen[id] = 1;
    for (int id = 500; id < 575 - less; ++id)
        itemSeen[id] = 1;
    for (int id = 700; id < 777 - less; ++id)
        itemSeen[id] = 1;
    // J10, J6, J3 at 3, 6, 9, or at 2, 5, 8.
    for (int id = 1; id <= 9; ++id)
        subEquipLevel[id] = id <= 3 ? 10 : id <= 6 ? 6 : 3;
    // Level 0 takes item 1 out of all three counts, since a level 10 item also counts towards
    // levels 6 and 3.
    if (less) subEquipLevel[1] = 0;
    itemCount[1] = 50 - less;
    p.subEquipCrafted = 100 - less;
    p.spareCount2 = 80 - less;
    p.purchases = 200 - less;
    p.salesTotal = 100000 - less;
    p.chestsOpened = 300 - less;
    p.sealedChests = 30 - less;
    p.money = 1000000 - less;
    p.gameOvers = 1 - less;
    p.escapes = 8 - less;
    // The remainder picks the row and the quotient the column, so 36 steps fill 3 x 12 different
    // cells and 35 leave just [2][11] unclaimed.
    for (int i = 0; i < 36 - less; ++i)
        p.collectionClaimed[i % 3][i / 3] = 1;
    for (int i = 0; i < 50 - less; ++i)
        p.questStates[i] = 2;
    p.steps = 10000 - less;
}

// Both ends are included; `without` holds the ids expected to stay locked.
std::set<int> Ids(int first, int last, const std::set<int>& without = {}) {
    std::set<int> out;
    for (int id = first; id <= last; ++id)
        if (!without.count(id)) out.insert(id);
    return out;
}

// `setUp` runs on a freshly built world, and `unlocked` is the complete set expected from it, so
// an extra unlock fails the case just as a missing one does.
struct ConditionCase {
    const char* name;
    std::function<void(PartyWorld&)> setUp;
    std::set<int> unlocked;
};

// The value a story flag needs differs: 1 on flag 9311 unlocks nothing, while 1 on flag 10313 is
// enough for id 10.
const ConditionCase kConditions[] = {
    {"nothing", [](PartyWorld&) {}, {}},
    {"story flags done", [](PartyWorld& w) { w.World().eventManager->flags[1030] = 2; }, {1}},
    {"story flag only armed", [](PartyWorld& w) { w.World().eventManager->flags[9311] = 1; }, {}},
    {"last flag armed", [](PartyWorld& w) { w.World().eventManager->flags[10313] = 1; }, {10}},
    {"play time", [](PartyWorld& w) { w.World().system->playSeconds = 54000; }, {11, 12}},
    {"roster",
     [](PartyWorld& w) {
         for (int id = 1; id <= 24; ++id)
             JoinQuiet(w, id);
     },
     {14, 15}},
    {"battles won", [](PartyWorld& w) { w.Party().battlesWon = 2000; }, {18, 19}},
    // The highest kind killed counts, not the most killed one.
    {"6000 kinds: highest id",
     [](PartyWorld& w) {
         w.Party().killCounts[6003] = 10;
         w.Party().killCounts[6005] = 2;
     },
     {}},
    {"6000 kinds", [](PartyWorld& w) { w.Party().killCounts[6005] = 30; }, {20, 21}},
    {"5000 kinds", [](PartyWorld& w) { w.Party().killCounts[5999] = 10; }, {23}},
    {"win streak", [](PartyWorld& w) { w.World().town->winStreak = 30; }, {26, 27}},
    {"bonds",
     [](PartyWorld& w) {
         // Four joined members at 300 reach 29. Record 5 has a higher bond but must not count as a
         // fifth.
         for (int id = 1; id <= 4; ++id)
             JoinQuiet(w, id).bond = 300;
         w.Record(5).bond = 999; // not joined
     },
     {29}},
    {"tally tens",
     [](PartyWorld& w) {
         // Tens are value / 10, summed over the table: 50 gives 5 and 100 gives 10, so 15 in all.
         // Neither value has units, so 91 and 92 stay locked.
         w.Party().tallyTable[0] = 50;
         w.Party().tallyTable[399] = 100;
     },
     {32, 33}},
    {"tally units",
     [](PartyWorld& w) {
         // A value of 1 has no tens, so only the number of entries with units rises, to 10. The
         // step of 40 spreads them over entries 0 to 360.
         for (int k = 0; k < 10; ++k)
             w.Party().tallyTable[k * 40] = 1;
     },
     {91, 92}},
    {"sub-equipment seen",
     [](PartyWorld&) {
         for (int id = 1; id <= 30; ++id)
             itemSeen[id] = 1;
     },
     {35}},
    {"materials seen (item 500 counts)",
     [](PartyWorld&) {
         for (int id = 500; id <= 519; ++id)
             itemSeen[id] = 1;
     },
     {39}},
    {"provisions seen",
     [](PartyWorld&) {
         for (int id = 700; id <= 739; ++id)
             itemSeen[id] = 1;
     },
     {43, 44}},
    {"stat items of one character",
     [](PartyWorld& w) {
         // The slots of character 2 add up to 12 + 8 = 20; the 19 uses of character 3 belong to a
         // total of their own.
         JoinQuiet(w, 2).statItemUses[0] = 12;
         w.Record(2).statItemUses[9] = 8;
         JoinQuiet(w, 3).statItemUses[4] = 19;
     },
     {47, 48}},
    {"boosts of all joined",
     [](PartyWorld& w) {
         // Unlike the stat items above, boosts are added up across members: 300 + 200 = 500.
         JoinQuiet(w, 2).boosts[0] = 300;
         JoinQuiet(w, 3).boosts[5] = 200;
     },
     {50}},
    {"weapon grades",
     [](PartyWorld& w) {
         // Grade 2 also counts as grade 1 or better, so eight such weapons meet the first two
         // grade conditions at once.
         for (int id = 1; id <= 8; ++id)
             JoinQuiet(w, id).weaponGrade = 2;
     },
     {53, 54}},
    {"one top upgrade", [](PartyWorld&) { subEquipLevel[140] = 10; }, {58, 59, 60}},
    {"crafting", [](PartyWorld& w) { w.Party().subEquipCrafted = 50; }, {64, 65}},
    {"loaded spare counter", [](PartyWorld& w) { w.Party().spareCount2 = 40; }, {67, 68}},
    {"purchases", [](PartyWorld& w) { w.Party().purchases = 10; }, {70}},
    {"most held item", [](PartyWorld&) { itemCount[1200] = 25; }, {73, 74}},
    {"sales", [](PartyWorld& w) { w.Party().salesTotal = 100000; }, {76, 77}},
    {"chests",
     [](PartyWorld& w) {
         // The two counters have separate conditions: 30 opened chests reach 78 while 79 needs
         // 300, and 30 sealed ones reach both 80 and 81.
         w.Party().chestsOpened = 30;
         w.Party().sealedChests = 30;
     },
     {78, 80, 81}},
    {"money held", [](PartyWorld& w) { w.Party().money = 1000000; }, {82, 83, 84}},
    {"defeat and escapes",
     [](PartyWorld& w) {
         w.Party().gameOvers = 1;
         w.Party().escapes = 8;
     },
     {85, 86}},
    {"collections and quests",
     [](PartyWorld& w) {
         // The 12 claims lie in 12 different columns, and the quest states below sit at every
         // seventh index up to 63, so a gap must not end either count.
         for (int i = 0; i < 12; ++i)
             w.Party().collectionClaimed[i % 3][i] = 1;
         for (int i = 0; i < 10; ++i)
             w.Party().questStates[i * 7] = 2;
     },
     {87, 89}},
    {"max MP, max TP and level",
     [](PartyWorld& w) {
         // Each maximum comes from a different member: 160 MP reaches 93 and 94, 36 TP reaches 96
         // and level 100 reaches 100. If record 5 counted, its 999 would pass the 180 needed for
         // 95 as well.
         JoinQuiet(w, 2).stats[STAT_MAX_MP] = 160;
         JoinQuiet(w, 3).stats[STAT_MAX_TP] = 36;
         JoinQuiet(w, 4).level = 100;
         w.Record(5).stats[STAT_MAX_MP] = 999; // not joined
     },
     {93, 94, 96, 100}},
    {"steps", [](PartyWorld& w) { w.Party().steps = 10000; }, {99}},
    {"every quantity at its top threshold", [](PartyWorld& w) { EveryQuantityAtTheTop(w, 0); }, Ids(11, 100)},
    {"every quantity one short of its top threshold", [](PartyWorld& w) { EveryQuantityAtTheTop(w, 1); },
     Ids(11, 100, {13, 17, 19, 22, 25, 28, 31, 34, 38, 42, 46, 49, 52, 53, 54, 55, 56, 57, 61,
                   62, 63, 66, 69, 72, 75, 77, 79, 81, 84, 85, 86, 88, 90, 92, 95, 98, 99, 100})},
};

// Mode 0 counts the conditions that hold and are not unlocked yet, without changing anything; mode
// 1 also marks them as new. The calls below depend on that order.
TEST(Achievements, ConditionsCountInModeZeroAndUnlockInModeOne) {
    for (const ConditionCase& c : kConditions) {
        SCOPED_TRACE(c.name);
        // Each case needs its own world, because counters and unlocked states would carry over.
        // The constructor empties the global item tables, so the case's set-up has to follow it.
        PartyWorld w("party-achievements");
        c.setUp(w);
        CParty& party = w.Party();
        const int expected = static_cast<int>(c.unlocked.size());

        // Asked twice, since a count that marked anything would come out smaller the second time.
        EXPECT_EQ(party.CheckAchievements(0), expected);
        EXPECT_EQ(party.CheckAchievements(0), expected);
        EXPECT_TRUE(Unlocked(party, ACHIEVEMENT_NEW).empty());

        EXPECT_EQ(party.CheckAchievements(1), expected);
        EXPECT_EQ(Unlocked(party, ACHIEVEMENT_NEW), c.unlocked);
        EXPECT_EQ(party.CheckAchievements(0), 0);
        EXPECT_EQ(party.CountAchievements(), expected);
    }
}

TEST(Achievements, UnlockedOnesAreNeitherCountedNorChanged) {
    PartyWorld w("party-achievements");
    CParty& party = w.Party();
    // 84 needs 1000000, so the only money conditions this amount could meet are the two unlocked
    // by hand below.
    party.money = 100000;
    party.achievements[82] = ACHIEVEMENT_SEEN;
    party.achievements[83] = ACHIEVEMENT_NEW;
    EXPECT_EQ(party.CheckAchievements(1), 0);
    EXPECT_EQ(party.achievements[82], ACHIEVEMENT_SEEN);
    EXPECT_EQ(party.achievements[83], ACHIEVEMENT_NEW);

    // Later kills of a lower kind do not raise the count; kills of the highest kind do.
    party.killCounts[6003] = 10;
    party.killCounts[6005] = 2;
    EXPECT_EQ(party.CheckAchievements(0), 0);
    party.killCounts[6003] = 50;
    EXPECT_EQ(party.CheckAchievements(0), 0);
    // The highest kind goes from 2 kills to 5 and meets its first threshold, which the 50 kills of
    // 6003 could not do for it.
    party.killCounts[6005] = 5;
    EXPECT_EQ(party.CheckAchievements(0), 1);

    // Ids above 100 have no condition but count once unlocked, in either state.
    party.achievements[150] = ACHIEVEMENT_SEEN;
    party.achievements[200] = ACHIEVEMENT_NEW;
    // These are 82, 83, 150 and 200. The kill condition met above is missing because it was only
    // counted in mode 0, never unlocked.
    EXPECT_EQ(party.CountAchievements(), 4);
}

// The drawing operations on a game-system object with fonts and stand-in images.
class AchievementDrawing : public testsupport::GameSystemTest {
protected:
    // The base set-up has to run first: the fonts and images below go into `sys_`, and the party
    // and town are built on it.
    void SetUp() override {
        GameSystemTest::SetUp();
        sys_->fonts[FONT_EDGE_20] = MakeFont(20, plat::kFontTypeAaEdge, 2);
        sys_->fonts[FONT_EDGE_26] = MakeFont(26, plat::kFontTypeAaEdge, 2);
        sys_->fonts[FONT_EDGE_36] = MakeFont(36, plat::kFontTypeAaEdge, 2);
        sys_->fonts[FONT_AA_54] = MakeFont(54, plat::kFontTypeAa, 0);
        for (int index : {IMG_RECT_ORNAMENT3, IMG_ALERT1, IMG_ALERT2, IMG_GRADATION_W_RIGHT, IMG_BAND_SHADOW_GRADATION})
            sys_->systemImages[index] = MakeImage();
        party_ = std::make_unique<CParty>(sys_.get());
        town_ = std::make_unique<CTown>(sys_.get());
        town_->achievementIcon = MakeImage(84, 84);
        party_->town = town_.get();
        // Texts are found by id: 11300 + id is the name, 11501 + id the condition and 11702 + id
        // the text for unlocked ones. The trailing \r must not be drawn, and the @ splits a text
        // into two lines.
        party_->text.Set(11300 + 7, u"Seven\r");
        party_->text.Set(11501 + 7, u"Do seven things");
        party_->text.Set(11702 + 7, u"First@Second");
        party_->text.Set(160, u"Condition\r");
        plat::ClearDrawLog();
    }

    int Width(std::u16string_view text, int font) const { return plat::GetStringWidth(text, sys_->fonts[font]); }

    testsupport::ScopedWorkDir dir_{"party-achievement-drawing"};
    std::unique_ptr<CParty> party_;
    std::unique_ptr<CTown> town_;
};

// The returned width is number, gap of 5 and name; neither the icon nor the alpha enters into it.
// At alpha 0 it must still be returned, with no draw logged.
TEST_F(AchievementDrawing, NameLineMeasuresEvenWhenInvisible) {
    const int width = Width(u"007", FONT_EDGE_20) + 5 + Width(u"Seven", FONT_EDGE_26);
    EXPECT_EQ(party_->DrawAchievementName(100, 200, 7, FONT_EDGE_26, 10, 20, 30, 0, 0), width);
    EXPECT_TRUE(plat::GetDrawLog().empty());

    EXPECT_EQ(party_->DrawAchievementName(100, 200, 7, FONT_EDGE_26, 10, 20, 30, 0, 999), width);
    const auto icons = LoggedOps("DrawRotaGraph");
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].image, town_->achievementIcon);
    // The icon sits 12 right of and 13 below the line's origin and does not push the number to the
    // right.
    EXPECT_EQ(icons[0].ints[0], 112);
    EXPECT_EQ(icons[0].ints[1], 213);
    EXPECT_DOUBLE_EQ(icons[0].reals[0], 0.44);
    const auto texts = LoggedOps("DrawString");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, u"007");
    EXPECT_EQ((std::vector<int>{texts[0].ints[0], texts[0].ints[1]}), (std::vector<int>{100, 207}));
    EXPECT_EQ(texts[1].text, u"Seven");
    EXPECT_EQ(texts[1].image, sys_->fonts[FONT_EDGE_26]);
    EXPECT_EQ(texts[1].ints[0], 100 + Width(u"007", FONT_EDGE_20) + 5);
    // The alpha of 999 passed in is held at 255.
    EXPECT_EQ(texts[1].blendParam, 255);

    // Other fonts: no icon, the number lower.
    plat::ClearDrawLog();
    party_->DrawAchievementName(100, 200, 7, FONT_EDGE_36, 10, 20, 30, 0, 128);
    EXPECT_TRUE(LoggedOps("DrawRotaGraph").empty());
    const auto other = LoggedOps("DrawString");
    ASSERT_EQ(other.size(), 2u);
    EXPECT_EQ(other[0].ints[1], 214);
    EXPECT_EQ(other[1].blendParam, 128);
}

TEST_F(AchievementDrawing, DetailShowsTheThirdTextOnlyWhenUnlocked) {
    // State 0 is a locked achievement: number, name and condition line are drawn, the last one 60
    // below the y passed in, with three spaces between label and text.
    party_->DrawAchievementDetail(300, 7, 0, 100, 50, 0, 0, 255);
    auto texts = LoggedOps("DrawString");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2].text, u"Condition   Do seven things");
    EXPECT_EQ((std::vector<int>{texts[2].ints[0], texts[2].ints[1]}), (std::vector<int>{180, 360}));

    for (int language : {LANG_ENGLISH, LANG_JAPANESE}) {
        SCOPED_TRACE(language);
        sys_->language = language;
        plat::ClearDrawLog();
        party_->DrawAchievementDetail(300, 7, ACHIEVEMENT_SEEN, 100, 50, 0, 0, 255);
        texts = LoggedOps("DrawString");
        ASSERT_EQ(texts.size(), 5u);
        EXPECT_EQ(texts[3].text, u"First");
        EXPECT_EQ(texts[4].text, u"Second");
        // Halfway to white.
        EXPECT_EQ(static_cast<uint32_t>(texts[3].ints[2]), plat::GetColour(177, 152, 127));
        // The colour above is (100 + 255) / 2 = 177, (50 + 255) / 2 = 152 and 255 / 2 = 127. The
        // start of the text is fixed in English, but follows the measured number in Japanese.
        const int x = language == LANG_ENGLISH ? 174 : 150 + Width(u"007", FONT_EDGE_20) + 10;
        EXPECT_EQ((std::vector<int>{texts[3].ints[0], texts[3].ints[1]}), (std::vector<int>{x, 398}));
    }
    int mode = -1, param = -1;
    plat::GetDrawBlendMode(&mode, &param);
    EXPECT_EQ(mode, plat::kBlendNone);
}

TEST_F(AchievementDrawing, BoardFadesCellsInColumnByColumnAndMarksNewOnes) {
    party_->achievements[1] = ACHIEVEMENT_SEEN;
    party_->achievements[2] = ACHIEVEMENT_NEW;
    party_->DrawAchievementBoard(342, -1, 0, 3, 200, 100, 50, 0, 255);

    std::vector<plat::DrawLogEntry> icons;
    // Rings and alerts use the same operation, so the icons are picked by image. Cells are logged
    // even at alpha 0, which puts achievement n at index n - 1.
    for (const auto& e : LoggedOps("DrawRotaGraph"))
        if (e.image == town_->achievementIcon) icons.push_back(e);
    ASSERT_EQ(icons.size(), 100u);
    // Column c is at alpha min(25 x (frame - c), 255); locked cells are dark.
    EXPECT_EQ(icons[0].blendParam, 75);
    // Column 2 is at 25 x (3 - 2) = 25. Cell 20 opens the second row in column 0 and is back at
    // 75, so the fade follows the column and not the id.
    EXPECT_EQ(icons[2].blendParam, 25);
    EXPECT_EQ(icons[3].blendParam, 0);
    EXPECT_EQ(icons[20].blendParam, 75);
    EXPECT_EQ((std::vector<int>{icons[0].r, icons[0].g, icons[0].b}), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ((std::vector<int>{icons[2].r, icons[2].g, icons[2].b}), (std::vector<int>{25, 25, 25}));
    // Index 99 is column 19, row 4 of a grid 20 wide, so its centre is at 1865, 778.
    EXPECT_EQ((std::vector<int>{icons[99].ints[0], icons[99].ints[1]}),
              (std::vector<int>{19 * 95 + 60, 342 + 4 * 95 + 56}));

    // Only the new achievement carries the alert.
    const auto alerts = LoggedOps("DrawRotaGraph");
    const auto count = [&](int image) {
        return std::count_if(alerts.begin(), alerts.end(),
                             [&](const plat::DrawLogEntry& e) { return e.image == image; });
    };
    EXPECT_EQ(count(sys_->systemImages[IMG_ALERT1]), 2);
    EXPECT_EQ(count(sys_->systemImages[IMG_ALERT2]), 1);
    // Ring on both unlocked cells, one more on the new one.
    EXPECT_EQ(count(sys_->systemImages[IMG_RECT_ORNAMENT3]), 3);

    const auto texts = LoggedOps("DrawString");
    // One other text comes before the 100 cell numbers, so number n is found at index n.
    ASSERT_EQ(texts.size(), 101u);
    EXPECT_EQ(texts[1].text, u"1");
    EXPECT_EQ(texts[100].text, u"100");

    // A cursor adds its three rings; the board ends with blending off and a white multiplier.
    plat::ClearDrawLog();
    // The cursor counts from 0: 45 is column 5, row 2, which is achievement 46. That cell is
    // locked and has no ring of its own, so all rings at its centre are the cursor's.
    party_->DrawAchievementBoard(342, 45, 4, 100, 200, 100, 50, 0, 255);
    const auto withCursor = LoggedOps("DrawRotaGraph");
    const auto rings = std::count_if(withCursor.begin(), withCursor.end(), [&](const plat::DrawLogEntry& e) {
        return e.image == sys_->systemImages[IMG_RECT_ORNAMENT3] && e.ints[0] == 5 * 95 + 60 &&
               e.ints[1] == 342 + 2 * 95 + 56;
    });
    EXPECT_EQ(rings, 3);
    int mode = -1, param = -1, r = 0, g = 0, b = 0;
    plat::GetDrawBlendMode(&mode, &param);
    plat::GetDrawBright(&r, &g, &b);
    EXPECT_EQ((std::vector<int>{mode, r, g, b}), (std::vector<int>{plat::kBlendNone, 255, 255, 255}));
}

// The cursor's widest ring grows in at 50 a frame of the cursor's animation, scaled by the board's alpha; only the
// platform's clamp holds it at 255, so a faded board still shows it near its full share.
TEST_F(AchievementDrawing, CursorRingStrengthFollowsItsFrameAndTheBoardsAlpha) {
    // The strength is 50 x cursorAnim x alpha / 255, rounded down: frame 6 at alpha 128 gives 300
    // x 128 / 255 = 150. Holding the 300 at 255 before scaling would give 128 instead.
    const struct {
        int cursorAnim, alpha, strength;
    } cases[] = {
        {0, 255, 0}, {4, 255, 200}, {10, 255, 255}, {4, 128, 100}, {6, 128, 150}, {10, 128, 250}, {40, 128, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cursorAnim << " at alpha " << c.alpha);
        plat::ClearDrawLog();
        party_->DrawAchievementBoard(342, 45, c.cursorAnim, 100, 200, 100, 50, 0, c.alpha);
        std::vector<plat::DrawLogEntry> rings;
        for (const auto& e : LoggedOps("DrawRotaGraph"))
            if (e.image == sys_->systemImages[IMG_RECT_ORNAMENT3] && e.ints[0] == 5 * 95 + 60 &&
                e.ints[1] == 342 + 2 * 95 + 56)
                rings.push_back(e);
        ASSERT_EQ(rings.size(), 3u);
        // The widest ring is the first of the three to be drawn.
        EXPECT_EQ(rings[0].blendMode, plat::kBlendAlpha);
        EXPECT_EQ(rings[0].blendParam, c.strength);
    }
}

} // namespace
