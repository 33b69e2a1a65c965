// The base stat table as the records receive it.
#include "app/World.h"
#include "events/CEventManager.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Each test gets a full set of objects in its own folder. `dir_` is declared before `world_`, so
// the folder is set up before the objects are built and released after they are destroyed.
class BaseStatTable : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        world_.BuildSystem();
        world_.BuildObjects();
        // The records come last, because the party that creates them exists only once the objects
        // are built.
        world_.party->CreateCharacters();
    }
    CCharacter& Record(int id) { return *world_.party->Character(id); }

    testsupport::ScopedWorkDir dir_{"party-basestats"};
    app::World world_;
};

// Everything LoadBaseStats writes, in one comparable row.
std::vector<int64_t> Row(const CCharacter& c) {
    // Widening the fields to 64 bits lets two states be compared with a single ==. A field that
    // the load newly writes has to be added here as well, or the reload test cannot notice it.
    std::vector<int64_t> v = {c.expRate, c.boostCostRate, c.hpRegen, c.mpRegen, c.treeKind};
    v.insert(v.end(), std::begin(c.stats), std::end(c.stats));
    v.insert(v.end(), std::begin(c.statPercent), std::end(c.statPercent));
    v.insert(v.end(), std::begin(c.bases), std::end(c.bases));
    v.insert(v.end(), std::begin(c.specialEffects), std::end(c.specialEffects));
    v.insert(v.end(), std::begin(c.color), std::end(c.color));
    v.insert(v.end(), std::begin(c.classPicks), std::end(c.classPicks));
    v.insert(v.end(), std::begin(c.recruitCost), std::end(c.recruitCost));
    return v;
}

// `rate` is checked against both expRate and boostCostRate, which are equal in each of these rows.
// The vectors follow the order of the record's arrays, so a swapped column fails as well as a
// wrong value.
TEST_F(BaseStatTable, RowsReachTheRecord) {
    struct Case {
        int character;
        int rate, hpRegen, mpRegen;
        std::vector<int64_t> mpTpAccEva;
        std::vector<int64_t> bases;
        std::vector<int64_t> resists; // StatId 10..26
        std::vector<int> color, picks, recruit;
    };
    // Nine values of 100 followed by eight of 0, together the 17 entries of StatId 10 to 26.
    const std::vector<int64_t> neutral = {100, 100, 100, 100, 100, 100, 100, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0};
    const Case cases[] = {
        {1,
         96,
         10,
         10,
         {88, 16, 98, 2},
         {136, 108, 98, 124, 118, 110},
         {128, 128, 128, 128, 50, 188, 50, 128, 100, 12, 66, 12, 12, 12, 12, 66, 12},
         {220, 25, 25, 0},
         {4, 12, 2, 49, 3, 14},
         {82210, 0, 0, 0, 0}},
        {5,
         92,
         12,
         12,
         {90, 10, 98, 32},
         {128, 67, 108, 116, 106, 88},
         {105, 100, 75, 100, 150, 115, 110, 50, 100, 72, 72, 0, 36, 72, 72, 0, 36},
         {220, 200, 0, 55},
         {0, 1, 2, 7, 43, 50},
         {82202, 50703, 51403, 50105, 50205}},
        {24,
         132,
         10,
         7,
         {72, 7, 98, 2},
         {170, 152, 136, 108, 124, 88},
         {116, 132, 66, 33, 166, 66, 366, 166, 100, 60, 50, 0, 40, 80, 0, 500, 0},
         {120, 40, 90, 322},
         {0, 1, 2, 45, 6, 24},
         {82210, 0, 0, 0, 0}},
        // Character 48 has its own values but the default row's colour.
        {48,
         100,
         8,
         8,
         {108, 12, 98, 2},
         {124, 108, 100, 120, 100, 100},
         {122, 122, 122, 122, 66, 166, 100, 66, 100, 60, 60, 15, 30, 60, 60, 15, 30},
         {180, 70, 255, 276},
         {0, 1, 2, 49, 8, 45},
         {82210, 0, 0, 0, 0}},
        // The preview copy before any copy and the numbers that are never joined: the default row.
        {0,
         100,
         10,
         10,
         {10, 10, 98, 2},
         {24, 24, 24, 24, 24, 24},
         neutral,
         {180, 70, 255, 276},
         {0, 1, 2, 1, 1, 1},
         {82210, 0, 0, 0, 0}},
        {49,
         100,
         10,
         10,
         {10, 10, 98, 2},
         {24, 24, 24, 24, 24, 24},
         neutral,
         {180, 70, 255, 276},
         {0, 1, 2, 1, 1, 1},
         {82210, 0, 0, 0, 0}},
        {99,
         100,
         10,
         10,
         {10, 10, 98, 2},
         {24, 24, 24, 24, 24, 24},
         neutral,
         {180, 70, 255, 276},
         {0, 1, 2, 1, 1, 1},
         {82210, 0, 0, 0, 0}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.character);
        CCharacter& c = Record(t.character);
        // Loading again puts the table's values in place, so the checks do not depend on what
        // creation left in the record.
        c.LoadBaseStats(t.character);
        EXPECT_EQ(c.expRate, t.rate);
        EXPECT_EQ(c.boostCostRate, t.rate);
        EXPECT_EQ(c.hpRegen, t.hpRegen);
        EXPECT_EQ(c.mpRegen, t.mpRegen);
        EXPECT_EQ(c.treeKind, 1);
        EXPECT_EQ(
            (std::vector<int64_t>{c.stats[STAT_MAX_MP], c.stats[STAT_MAX_TP], c.stats[STAT_ACC], c.stats[STAT_EVA]}),
            t.mpTpAccEva);
        EXPECT_EQ(std::vector<int64_t>(std::begin(c.bases), std::end(c.bases)), t.bases);
        // The end is one past the last stat, so the slice runs from the first element resistance
        // to the end of the array. A new stat at the end would lengthen it and fail every row.
        EXPECT_EQ(std::vector<int64_t>(c.stats + STAT_ELEMENT_RESIST_FIRST, c.stats + CHARACTER_STAT_COUNT), t.resists);
        EXPECT_EQ(std::vector<int>(std::begin(c.color), std::end(c.color)), t.color);
        EXPECT_EQ(std::vector<int>(std::begin(c.classPicks), std::end(c.classPicks)), t.picks);
        EXPECT_EQ(std::vector<int>(std::begin(c.recruitCost), std::end(c.recruitCost)), t.recruit);
        // The stats with a level formula are left at 10 for the computation to replace.
        for (int s : {STAT_MAX_HP, STAT_ATK, STAT_DEF, STAT_MAG, STAT_MND, STAT_SPD})
            EXPECT_EQ(c.stats[s], 10) << "stat " << s;
    }
}

TEST_F(BaseStatTable, LoadingAgainGivesTheSameState) {
    CCharacter& c = Record(17);
    c.LoadBaseStats(17);
    const std::vector<int64_t> first = Row(c);
    // Dirty everything the load is responsible for.
    std::fill(std::begin(c.stats), std::end(c.stats), -7);
    // A load that adds to one of these fields instead of assigning it, or that skips it, leaves a
    // trace of the junk value, and the two rows differ.
    std::fill(std::begin(c.statPercent), std::end(c.statPercent), 333);
    std::fill(std::begin(c.bases), std::end(c.bases), 999);
    std::fill(std::begin(c.specialEffects), std::end(c.specialEffects), 5);
    c.expRate = c.boostCostRate = c.hpRegen = c.mpRegen = c.treeKind = 0;
    std::fill(std::begin(c.classPicks), std::end(c.classPicks), 77);
    std::fill(std::begin(c.recruitCost), std::end(c.recruitCost), 77);
    c.LoadBaseStats(17);
    EXPECT_EQ(Row(c), first);
}

// From value 2 on, flag 134 adds 16 to character 3's max MP (64 to 80) and to five of the six
// bases, for example 36 to 52 and 114 to 130. Values 0 and 1 change nothing.
TEST_F(BaseStatTable, CharacterThreeGrowsAfterTheStoryFlag) {
    struct Case {
        int flag134;
        int64_t maxMp;
        std::vector<int64_t> bases;
    };
    const Case cases[] = {
        {0, 64, {98, 36, 80, 108, 72, 114}},
        {1, 64, {98, 36, 80, 108, 72, 114}},
        {2, 80, {98, 52, 96, 124, 88, 130}}, // the max-HP base stays
        {3, 80, {98, 52, 96, 124, 88, 130}},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.flag134);
        // The flag has to be set before the load, which picks the values by it. The records are
        // reused from case to case, so going from 2 to 3 also shows that the 16 is not added a
        // second time.
        world_.eventManager->flags[134] = t.flag134;
        // Character 4 goes through the same flag values as a control and must give the same
        // numbers each time.
        for (int id : {3, 4}) {
            CCharacter& c = Record(id);
            c.LoadBaseStats(id);
            if (id == 3) {
                EXPECT_EQ(c.stats[STAT_MAX_MP], t.maxMp);
                EXPECT_EQ(std::vector<int64_t>(std::begin(c.bases), std::end(c.bases)), t.bases);
            } else {
                EXPECT_EQ(c.stats[STAT_MAX_MP], 48); // the flag is character 3's alone
                EXPECT_EQ(c.bases[1], 116);
            }
        }
    }
}

} // namespace
