// The character record: construction, the learned-skill list and the portraits.
#include "app/World.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A full set of objects with the 100 records, built in an empty game folder (or one a test filled first).
class CharacterRecord : public ::testing::Test {
protected:
    // GoogleTest calls this after the members below are constructed, so the world exists by then
    // but its objects are not built yet.
    void SetUp() override { testsupport::EnsurePlatform(); }
    // Left to each test instead of SetUp, because files have to be in place before
    // CreateCharacters runs: that step loads the portraits. BuildObjects comes before it because
    // the party is reached through the world.
    void Build() {
        world_.BuildSystem();
        world_.BuildObjects();
        world_.party->CreateCharacters();
    }
    // Usable once CreateCharacters has run; the reference points into the party's own record, so
    // writes through it change what the party sees.
    CCharacter& Record(int id) { return *world_.party->Character(id); }

    // Declared before world_ so that the folder is set up first and, as members are destroyed in
    // reverse order, outlives the world that works in it.
    testsupport::ScopedWorkDir dir_{"party-character"};
    app::World world_;
};

TEST_F(CharacterRecord, NewRecordsStartLevelOneWithFullResources) {
    Build();
    // The sample takes in both ends of the 100 records, 0 and 99, and the neighbours 48 and 49.
    for (int id : {0, 1, 3, 24, 48, 49, 99}) {
        SCOPED_TRACE(id);
        const CCharacter& c = Record(id);
        EXPECT_EQ(c.id, id);
        EXPECT_EQ(c.party, world_.party.get());
        EXPECT_EQ(c.level, 1);
        EXPECT_EQ(c.rewardedLevel, 1);
        EXPECT_EQ(c.exp, 0);
        EXPECT_EQ(c.treeMPoints, 3);
        EXPECT_EQ(c.treeTPoints, 0);
        EXPECT_TRUE(std::all_of(std::begin(c.learnedSkills), std::end(c.learnedSkills), [](int s) { return s == 0; }));
        EXPECT_EQ(std::vector<int>(std::begin(c.growthAlloc), std::end(c.growthAlloc)),
                  (std::vector<int>{100, 0, 0, 0, 0, 0}));
        // Checked before the comparison with hp, which would also pass if both were 0.
        EXPECT_GT(c.stats[STAT_MAX_HP], 0);
        EXPECT_EQ(c.hp, c.stats[STAT_MAX_HP]);
        EXPECT_EQ(c.mp, c.stats[STAT_MAX_MP]);
        EXPECT_EQ(c.tp, c.stats[STAT_MAX_TP]);
        for (int s = 0; s < CHARACTER_STAT_COUNT; ++s) {
            const bool modified = s == STAT_MAX_HP || (s >= STAT_ATK && s <= STAT_SPD);
            EXPECT_EQ(c.statPercent[s], modified ? 100 : 0) << "stat " << s;
        }
        ASSERT_NE(c.fullName, nullptr);
        ASSERT_NE(c.name, nullptr);
        ASSERT_NE(c.className, nullptr);
        ASSERT_NE(c.commentary, nullptr);
    }
}

TEST_F(CharacterRecord, TextsAreThePartyTableEntriesOfTheNumber) {
    // Build() is spelled out here because the texts must be entered between its steps: the party
    // has to exist to hold them, and the records pick them up in CreateCharacters.
    world_.BuildSystem();
    world_.BuildObjects();
    // A text's number is base + id, so character 7 has 10007, 11007, 11107 and 11207. Names end at
    // 11000 + 99 = 11099, right below the first class text at 11100.
    const struct {
        int base;
        const char* tag;
    } tables[] = {{10000, "F"}, {11000, "N"}, {11100, "C"}, {11200, "P"}};
    const int ids[] = {0, 7, 48, 99};
    // Copies char by char into UTF-16, which works because tags and digits are ASCII. The tag
    // differs per table, so F7 found where N7 belongs exposes a mixed-up base.
    const auto text = [](const char* tag, int id) {
        const std::string s = tag + std::to_string(id);
        return std::u16string(s.begin(), s.end());
    };
    for (const auto& t : tables)
        for (int id : ids)
            world_.party->text.Set(t.base + id, text(t.tag, id));
    world_.party->CreateCharacters();
    for (int id : ids) {
        SCOPED_TRACE(id);
        const CCharacter& c = Record(id);
        // Same order as the tables above, since one index k walks both.
        const std::u16string* texts[] = {c.fullName, c.name, c.className, c.commentary};
        for (size_t k = 0; k < std::size(tables); ++k) {
            ASSERT_NE(texts[k], nullptr);
            EXPECT_EQ(*texts[k], text(tables[k].tag, id));
        }
    }
}

TEST_F(CharacterRecord, OnlyPlayableCharactersLoadPortraits) {
    Build();
    for (int id = 0; id < CHARACTER_COUNT; ++id) {
        const CCharacter& c = Record(id);
        // Playable characters try their files (missing here: the failure handle); the others load nothing.
        const int expected = id >= 1 && id <= PLAYABLE_CHARACTER_COUNT ? -1 : 0;
        for (int p : c.portraits)
            ASSERT_EQ(p, expected) << "character " << id;
    }
}

TEST_F(CharacterRecord, PortraitCutsShareTheirSourceImages) {
    // Any PNG will do: the back screen as a 1920 x 1080 file.
    plat::SetDrawTarget(plat::kBackScreen);
    plat::ClearDrawScreen();
    ASSERT_TRUE(plat::SaveScreenshot("shot.png"));
    // copy_file does not create missing folders, so this has to come first. The files must also be
    // there before Build(), which loads the portraits.
    std::filesystem::create_directories("Content/img1/Chara");
    std::filesystem::copy_file("shot.png", "Content/img1/Chara/StandS_007.png");
    std::filesystem::copy_file("shot.png", "Content/img1/Chara/RectL_007.png");
    Build();

    const CCharacter& c = Record(7);
    // A size of 0 x 0 marks an entry whose file was not supplied and must hold -1. Entries 1 and 3
    // have the full size of the copied files, 2 and 4 are smaller pieces.
    const int expectedSizes[6][2] = {{0, 0}, {1920, 1080}, {1920, 1020}, {1920, 1080}, {100, 240}, {0, 0}};
    for (int p = 0; p < 6; ++p) {
        int w = 0, h = 0;
        if (expectedSizes[p][0] == 0) {
            EXPECT_EQ(c.portraits[p], -1) << "entry " << p;
            continue;
        }
        ASSERT_GT(c.portraits[p], 0) << "entry " << p;
        ASSERT_EQ(plat::GetImageSize(c.portraits[p], &w, &h), 0);
        EXPECT_EQ(w, expectedSizes[p][0]) << "entry " << p;
        EXPECT_EQ(h, expectedSizes[p][1]) << "entry " << p;
    }
    // Other characters' files are missing: their cuts fail with their sources.
    EXPECT_EQ(Record(8).portraits[PORTRAIT_STAND_S_CUT], -1);
    EXPECT_EQ(Record(8).portraits[PORTRAIT_RECT_L_CUT], -1);
}

TEST_F(CharacterRecord, LearnedListLookupAndAppend) {
    Build();
    CCharacter& c = Record(5);
    // First, middle and last entry with zeros between them: the lookup has to pass over empty
    // entries and reach the very end of the list.
    c.learnedSkills[0] = 2001;
    c.learnedSkills[57] = 2002;
    c.learnedSkills[199] = 2003;
    for (int id : {2001, 2002, 2003})
        EXPECT_EQ(c.HasSkill(id), 1) << id;
    EXPECT_EQ(c.HasSkill(2004), 0);

    // The first free entry takes the next id: the hole at 1, then 2.
    c.AddLearnedSkill(3001);
    c.AddLearnedSkill(3002);
    EXPECT_EQ(c.learnedSkills[1], 3001);
    EXPECT_EQ(c.learnedSkills[2], 3002);

    // A full list takes nothing more.
    for (int k = 0; k < LEARNED_SKILL_COUNT; ++k)
        c.AddLearnedSkill(4000 + k);
    EXPECT_EQ(c.HasSkill(4194), 1); // 195 entries were still free
    EXPECT_EQ(c.HasSkill(4195), 0);
    // No zero left means that the surplus ids, 4195 and up, were dropped because the list was
    // full, not because a gap was overlooked.
    EXPECT_EQ(std::count(std::begin(c.learnedSkills), std::end(c.learnedSkills), 0), 0);
}

TEST_F(CharacterRecord, RebuildWalksRowsThenColumnsTreeMFirst) {
    Build();
    CCharacter& c = Record(5);
    struct Node {
        bool treeM;
        int row, column, skill, learned;
    };
    // Listed out of walking order, so the result can't come from the order of entry. Row 1 gives
    // 11 (M, column 0), 21 (T, column 0) and 12 (M, column 3), then row 2 gives 22 and row 20
    // gives 13. Skill 11 is learned 5 times but is listed once.
    const Node nodes[] = {
        {false, 2, 0, 22, 1}, {true, 20, 11, 13, 1}, {true, 1, 3, 12, 1},
        {false, 1, 0, 21, 1}, {true, 1, 0, 11, 5},   {true, 1, 1, 0, 1}, // learned but without a skill: adds nothing
        {true, 1, 2, 99, 0},                                             // not learned
        {true, 0, 0, 98, 1},                                             // row 0 is not part of the tree
    };
    for (const Node& n : nodes) {
        (n.treeM ? c.treeM : c.treeT)[n.row][n.column] = n.skill;
        (n.treeM ? c.treeMLearned : c.treeTLearned)[n.row][n.column] = n.learned;
    }
    c.learnedSkills[0] = 777; // cleared by the rebuild
    c.RebuildLearnedList();
    // One entry more than the five expected skills, so the trailing 0 shows that the list ends
    // there.
    const std::vector<int> head(std::begin(c.learnedSkills), std::begin(c.learnedSkills) + 6);
    EXPECT_EQ(head, (std::vector<int>{11, 21, 12, 22, 13, 0}));
    EXPECT_EQ(c.HasSkill(777), 0);
}

TEST_F(CharacterRecord, RebuildKeepsTheFirst200LearnedNodes) {
    Build();
    CCharacter& c = Record(5);
    for (int r = 1; r < TREE_ROWS; ++r)
        for (int col = 0; col < TREE_COLUMNS; ++col) {
            // The id spells out tree, row and column: 5903 is tree T, row 9, column 3. Distinct
            // ids let the checks below name the exact node where the list stops.
            c.treeM[r][col] = 1000 + r * 100 + col;
            c.treeT[r][col] = 5000 + r * 100 + col;
            c.treeMLearned[r][col] = c.treeTLearned[r][col] = 1;
        }
    // Rows 1 to 8 fill 8 x 24 = 192 entries. In row 9, columns 0 to 2 of both trees bring it to
    // 198, tree M's column 3 is the 199th and tree T's the 200th.
    c.RebuildLearnedList();
    // 24 entries per row: the 200th is row 9, column 3 of tree T; column 4 of tree M would be the 201st.
    EXPECT_EQ(c.learnedSkills[LEARNED_SKILL_COUNT - 1], 5903);
    EXPECT_EQ(c.HasSkill(1904), 0);
}

} // namespace
