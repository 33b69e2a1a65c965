// The skill trees: reading the tree files, the learning conditions, and validation with its refunds.
#include "app/World.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "party/CSkillData.h"
#include "system/io/Files.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kTreeM1 = "Content/data1/SkillTree/01_M.csv";
constexpr const char* kTreeT = "Content/data1/SkillTree/00_T.csv";

// An ASCII text as a UTF-16LE file: byte-order mark, CR LF after every line.
std::string Utf16File(const std::vector<std::string>& lines, const char* lineEnd = "\r\n") {
    std::string bytes = "\xFF\xFE";
    for (const std::string& line : lines)
        for (char ch : line + lineEnd) {
            bytes += ch;
            bytes += '\0';
        }
    return bytes;
}

// Twelve entries, the given ones first and the rest empty ("0/0" or "0").
std::string Row(std::vector<std::string> entries, const char* empty) {
    entries.resize(TREE_COLUMNS, empty);
    std::string line;
    for (size_t i = 0; i < entries.size(); ++i)
        line += (i ? "," : "") + entries[i];
    return line;
}

std::vector<std::string> TreeM() {
    std::vector<std::string> rows(20, Row({}, "0/0"));
    // Row 1: a chain 0 <- 1, a node with the explicit "none" 999, an empty cell, a code below 100, a reference
    // outside the grid, and a chain 11 <- 10 <- 9 <- 8 that runs against the walking order.
    rows[0] = Row({"1001/0", "1002/100", "1003/999", "0/0", "1005/50", "1006/150", "0/0", "0/0", "1008/109", "1009/110",
                   "1010/111", "1011/0"},
                  "0/0");
    rows[1] = Row({"1021/101"}, "0/0"); // row 2 (level 10) after (1, 1)
    // Two and three references; a third group that stands below the millions is no reference.
    rows[2] = Row({"0/0", "1032/101100", "1033/100201101", "1034/50305304"}, "0/0");
    rows[19] = Row({"0/0", "1201/0"}, "0/0"); // row 20: no level reaches it
    return rows;
}

std::vector<std::string> TreeT() {
    std::vector<std::string> rows(20, Row({}, "0"));
    rows[0] = Row(
        {"7001", "7002.100", "7003.1011", "7004.101100102", "7101.05", "7101.305304", "0.105", "0", "0", "0", "0", "0"},
        "0");
    // Row 2 after (1, 1); a second group below 100 ends the references.
    rows[1] = Row({"7011.101", "7012.305050101", "7013.305304050"}, "0");
    rows[2] = Row({"0", "0", "0", "0", "0", "0", "0", "9999.101"}, "0"); // (3, 7) is a class-pick cell
    return rows;
}

class SkillTrees : public ::testing::Test {
protected:
    void SetUp() override { testsupport::EnsurePlatform(); }
    // Writes the trees (an empty list leaves the file out), then builds the objects and the records.
    void Build(const std::vector<std::string>& treeM = TreeM(), const std::vector<std::string>& treeT = TreeT()) {
        if (!treeM.empty()) testsupport::WriteBytes(kTreeM1, Utf16File(treeM));
        if (!treeT.empty()) testsupport::WriteBytes(kTreeT, Utf16File(treeT));
        BuildObjects();
    }
    void BuildObjects() {
        world_.BuildSystem();
        world_.BuildObjects();
        world_.party->CreateCharacters();
    }
    CParty& Party() { return *world_.party; }
    CCharacter& Record(int id) { return *world_.party->Character(id); }

    testsupport::ScopedWorkDir dir_{"party-trees"};
    app::World world_;
};

struct NodeCase {
    int row, column, id;
    std::vector<int> prereq;
};

void ExpectNodes(const int (&ids)[TREE_ROWS][TREE_COLUMNS], const int (&prereq)[TREE_ROWS][TREE_COLUMNS][3],
                 const std::vector<NodeCase>& cases) {
    for (const NodeCase& t : cases) {
        SCOPED_TRACE(testing::Message() << "row " << t.row << " column " << t.column);
        EXPECT_EQ(ids[t.row][t.column], t.id);
        const auto& p = prereq[t.row][t.column];
        EXPECT_EQ((std::vector<int>{p[0], p[1], p[2]}), t.prereq);
    }
}

TEST_F(SkillTrees, TreeMEntriesAndPrerequisiteCodes) {
    Build();
    const CCharacter& c = Record(1);
    ExpectNodes(c.treeM, c.treeMPrereq,
                {
                    {1, 0, 1001, {0, 0, 0}},
                    {1, 1, 1002, {100, 0, 0}},
                    {1, 2, 1003, {999, 0, 0}},
                    {1, 3, 0, {0, 0, 0}},
                    {1, 4, 1005, {0, 0, 0}}, // a code below 100 stores nothing
                    {1, 5, 1006, {150, 0, 0}},
                    {2, 0, 1021, {101, 0, 0}},
                    {3, 1, 1032, {100, 101, 0}},
                    {3, 2, 1033, {101, 201, 100}},
                    {3, 3, 1034, {304, 305, 0}},
                    {20, 1, 1201, {0, 0, 0}},
                });
}

TEST_F(SkillTrees, TreeTNumbersAndClassPicks) {
    Build();
    const CCharacter& c1 = Record(1);
    ExpectNodes(c1.treeT, c1.treeTPrereq,
                {
                    {1, 0, 7001, {0, 0, 0}},
                    {1, 1, 7002, {100, 0, 0}},
                    {1, 2, 7003, {101, 100, 0}},
                    {1, 3, 7004, {101, 100, 102}},
                    {1, 4, 7101, {0, 0, 0}}, // first group 050: no references at all
                    {1, 5, 7101, {305, 304, 0}},
                    {1, 6, 0, {105, 0, 0}}, // below 1.0: no node, but the fraction is read
                    {2, 0, 7011, {101, 0, 0}},
                    {2, 1, 7012, {305, 0, 0}},
                    {2, 2, 7013, {305, 304, 0}}, // third group 050
                    // Character 1's picks 4, 12, 2, 49, 3, 14; a pick cell keeps the prerequisites read.
                    {1, 7, 7113, {0, 0, 0}},
                    {3, 7, 7114, {101, 0, 0}},
                    {5, 7, 7115, {0, 0, 0}},
                    {2, 8, 7137, {0, 0, 0}},
                    {4, 8, 7138, {0, 0, 0}},
                    {3, 8, 7107, {0, 0, 0}},
                    {1, 9, 7345, {0, 0, 0}},
                    {3, 9, 7346, {0, 0, 0}},
                    {5, 9, 7347, {0, 0, 0}},
                    {2, 10, 7207, {0, 0, 0}},
                    {4, 10, 7208, {0, 0, 0}},
                    {3, 10, 7240, {0, 0, 0}},
                });
    // The usual picks 0, 1, 2 fill columns 7 and 8 with 7101.. 7105 and 7107.
    const CCharacter& c2 = Record(2);
    const int cells[6][2] = {{1, 7}, {3, 7}, {5, 7}, {2, 8}, {4, 8}, {3, 8}};
    const int expected[6] = {7101, 7102, 7103, 7104, 7105, 7107};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(c2.treeT[cells[k][0]][cells[k][1]], expected[k]) << "cell " << k;
}

TEST_F(SkillTrees, NumbersWithoutAFileOfTheirOwnUseCharacterOnesTreeM) {
    Build();
    // 02_M.csv does not exist: character 2 has no tree-M nodes.
    const CCharacter& c2 = Record(2);
    for (int r = 0; r < TREE_ROWS; ++r)
        for (int col = 0; col < TREE_COLUMNS; ++col)
            ASSERT_EQ(c2.treeM[r][col], 0);
    for (int id : {0, 49, 99}) {
        const CCharacter& c = Record(id);
        for (int r = 0; r < TREE_ROWS; ++r)
            for (int col = 0; col < TREE_COLUMNS; ++col) {
                ASSERT_EQ(c.treeM[r][col], Record(1).treeM[r][col]) << id;
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(c.treeMPrereq[r][col][k], Record(1).treeMPrereq[r][col][k]) << id;
            }
    }
}

TEST_F(SkillTrees, RowLevels) {
    const int rowLevels[4][8] = {{1, 10, 20, 32, 44, 56, 70, 84},
                                 {20, 30, 40, 50, 60, 70, 80, 90},
                                 {32, 40, 48, 56, 64, 72, 82, 94},
                                 {50, 55, 60, 65, 70, 80, 90, 99}};
    BuildObjects();
    for (int kind = 1; kind <= 4; ++kind)
        for (int row = 1; row <= 8; ++row)
            EXPECT_EQ(Party().GetRowLevel(row, kind), rowLevels[kind - 1][row - 1]) << kind << "/" << row;
    for (auto [row, kind] : {std::pair{0, 1}, {9, 1}, {20, 2}, {-1, 1}, {1, 0}, {1, 5}, {3, -2}})
        EXPECT_EQ(Party().GetRowLevel(row, kind), 128) << kind << "/" << row;
}

TEST_F(SkillTrees, LearningConditions) {
    Build();
    CCharacter& c = Record(1);
    struct Case {
        int level;
        std::vector<std::pair<int, int>> learnedM, learnedT;
        int row, column;
        int m, t; // CanLearnNodeM, CanLearnNodeT
    };
    const Case cases[] = {
        {1, {}, {}, 1, 0, 1, 1},
        {1, {}, {}, 1, 1, 0, 0}, // prerequisite (1, 0) missing
        {1, {{1, 0}}, {{1, 0}}, 1, 1, 1, 1},
        {1, {}, {}, 1, 2, 1, 0},              // 999 is no prerequisite; tree T's 7003 needs two nodes
        {1, {}, {}, 1, 3, -1, 0},             // no node in tree M
        {1, {}, {}, 1, 5, 0, 0},              // a reference outside the grid is never met
        {9, {{1, 1}}, {{1, 1}}, 2, 0, -2, 0}, // below the row level: -2 in tree M, 0 in tree T
        {9, {}, {}, 2, 0, -2, 0},             // -2 whatever the prerequisites
        {10, {{1, 1}}, {{1, 1}}, 2, 0, 1, 1},
        {10, {}, {}, 2, 0, 0, 0},
        {99, {}, {}, 20, 1, -2, -1}, // rows past 8 need level 128
        {1, {}, {}, 0, 0, -1, -1},   // outside the tree
        {1, {}, {}, 21, 0, -1, -1},
        {1, {}, {}, 1, 12, -1, -1},
        {1, {}, {}, 1, -1, -1, -1},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(testing::Message() << "level " << t.level << " cell " << t.row << "/" << t.column);
        c.level = t.level;
        for (int r = 0; r < TREE_ROWS; ++r)
            for (int col = 0; col < TREE_COLUMNS; ++col)
                c.treeMLearned[r][col] = c.treeTLearned[r][col] = 0;
        for (auto [r, col] : t.learnedM)
            c.treeMLearned[r][col] = 1;
        for (auto [r, col] : t.learnedT)
            c.treeTLearned[r][col] = 1;
        EXPECT_EQ(Party().CanLearnNodeM(1, t.row, t.column), t.m);
        EXPECT_EQ(Party().CanLearnNodeT(1, t.row, t.column), t.t);
    }
    EXPECT_EQ(Party().CanLearnNodeM(-1, 1, 0), -1);
    EXPECT_EQ(Party().CanLearnNodeT(100, 1, 0), -1);
}

TEST_F(SkillTrees, UnlearningCascadesAndRefundsEachTree) {
    Build();
    CCharacter& c = Record(1);
    skillCost[1001] = 1;
    skillCost[1002] = 2;
    skillCost[1021] = 4;
    skillCost[1008] = 8;
    skillCost[1009] = 16;
    skillCost[1010] = 32;
    skillCost[7011] = 5; // 7001 and 7002 keep the default 3
    c.level = 10;
    for (auto [r, col] : {std::pair{1, 0}, {1, 1}, {2, 0}, {1, 8}, {1, 9}, {1, 10}, {1, 11}})
        c.treeMLearned[r][col] = 1;
    for (auto [r, col] : {std::pair{1, 0}, {1, 1}, {2, 0}})
        c.treeTLearned[r][col] = 1;
    c.treeMPoints = 0;
    c.treeTPoints = 0;
    c.RecalcStats(1, 0, 0, 0, 0);
    EXPECT_EQ(c.treeMPoints, 0); // every condition holds
    EXPECT_EQ(c.HasSkill(1021), 1);
    EXPECT_EQ(c.HasSkill(7011), 1);

    // Unlearning the roots takes down every node whose chain runs through them, even against the walking order.
    c.treeMLearned[1][0] = 0;
    c.treeMLearned[1][11] = 0;
    c.treeTLearned[1][0] = 0;
    c.RecalcStats(1, 0, 0, 0, 0);
    for (int col : {1, 8, 9, 10})
        EXPECT_EQ(c.treeMLearned[1][col], 0) << col;
    EXPECT_EQ(c.treeMLearned[2][0], 0);
    EXPECT_EQ(c.treeTLearned[1][1], 0);
    EXPECT_EQ(c.treeTLearned[2][0], 0);
    EXPECT_EQ(c.treeMPoints, 2 + 4 + 8 + 16 + 32);
    EXPECT_EQ(c.treeTPoints, 3 + 5);
    for (int id : {1002, 1021, 1008, 1009, 1010, 7002, 7011})
        EXPECT_EQ(c.HasSkill(id), 0) << id;
}

// A stat computation validates the trees eight times: a loss reaches eight nodes back against the walking order, and
// the next computation goes on from there.
TEST_F(SkillTrees, OneComputationUnlearnsEightLinksOfAChainAgainstTheWalkingOrder) {
    // Row 1: node c needs node c + 1 for c = 0..9; cell 10 holds no node, so node 9 never holds.
    std::vector<std::string> entries;
    for (int c = 0; c < 10; ++c)
        entries.push_back(std::to_string(1101 + c) + "/" + std::to_string(101 + c));
    std::vector<std::string> rows(20, Row({}, "0/0"));
    rows[0] = Row(entries, "0/0");
    Build(rows, TreeT());
    CCharacter& c = Record(1);
    for (int col = 0; col < 10; ++col)
        c.treeMLearned[1][col] = 1;
    c.RecalcStats(1, 0, 0, 0, 0);
    for (int col = 0; col < 10; ++col)
        EXPECT_EQ(c.treeMLearned[1][col], col < 2 ? 1 : 0) << col;
    c.RecalcStats(1, 0, 0, 0, 0);
    for (int col = 0; col < 10; ++col)
        EXPECT_EQ(c.treeMLearned[1][col], 0) << col;
}

TEST_F(SkillTrees, LoweringTheLevelUnlearnsRowsNoLongerReached) {
    Build();
    CCharacter& c = Record(1);
    c.level = 10;
    for (auto [r, col] : {std::pair{1, 0}, {1, 1}, {2, 0}}) {
        c.treeMLearned[r][col] = 1;
        c.treeTLearned[r][col] = 1;
    }
    c.treeMPoints = c.treeTPoints = 1;
    c.RecalcStats(1, 0, 0, 0, 0);
    EXPECT_EQ(c.treeMLearned[2][0], 1);
    c.level = 9;
    c.RecalcStats(1, 0, 0, 0, 0);
    EXPECT_EQ(c.treeMLearned[2][0], 0);
    EXPECT_EQ(c.treeTLearned[2][0], 0);
    EXPECT_EQ(c.treeMLearned[1][1], 1);
    EXPECT_EQ(c.treeMPoints, 1 + SKILL_DEFAULT_COST);
    EXPECT_EQ(c.treeTPoints, 1 + SKILL_DEFAULT_COST);
}

TEST_F(SkillTrees, ThePreviewIsValidatedAgainstItsCharactersRecord) {
    Build();
    CCharacter& preview = Record(0);
    CCharacter& own = Record(1);
    own.level = preview.level = 10;
    preview.id = 1; // as a copy of character 1
    // Character 1's own record has not learned (1, 0): the copy's (1, 1) and (2, 0) fail with it.
    for (auto [r, col] : {std::pair{1, 0}, {1, 1}, {2, 0}})
        preview.treeMLearned[r][col] = 1;
    preview.treeMPoints = 0;
    preview.ValidateTrees();
    EXPECT_EQ(preview.treeMLearned[1][0], 1); // no prerequisites
    EXPECT_EQ(preview.treeMLearned[1][1], 0);
    EXPECT_EQ(preview.treeMLearned[2][0], 0);
    EXPECT_EQ(preview.treeMPoints, 2 * SKILL_DEFAULT_COST);
}

TEST_F(SkillTrees, MissingTreeFilesGiveEmptyTrees) {
    Build({}, {});
    const CCharacter& c = Record(1);
    for (int r = 1; r < TREE_ROWS; ++r)
        for (int col = 0; col < TREE_COLUMNS; ++col) {
            ASSERT_EQ(c.treeM[r][col], 0);
            ASSERT_EQ(Party().CanLearnNodeM(1, r, col), -1);
        }
    // Tree T still gets the class-pick nodes.
    EXPECT_EQ(c.treeT[1][7], 7113);
    EXPECT_EQ(c.treeT[2][0], 0);
}

TEST_F(SkillTrees, DamagedTreeFilesStayInsideTheGrids) {
    struct Case {
        const char* name;
        std::string m, t;
    };
    std::string cut = Utf16File(TreeM());
    cut.resize(cut.size() / 3); // inside row 2 or 3
    std::string cutT = Utf16File(TreeT());
    cutT.resize(cutT.size() / 2 + 1); // odd length as well
    std::string garbage;
    for (int i = 0; i < 4000; ++i)
        garbage += static_cast<char>((i * 7919) % 251);
    const Case cases[] = {
        {"cut", cut, cutT},
        {"garbage", garbage, garbage},
        {"empty", "", ""},
        {"bom only", "\xFF\xFE", "\xFF\xFE"},
        {"LF line ends", Utf16File(TreeM(), "\n"), Utf16File(TreeT(), "\n")},
        {"huge numbers", Utf16File({Row({"99999999999/99999999999", "-5/-100", "2147483647/2147483647"}, "0/0")}),
         Utf16File({Row({"1e300", "-1e300", "1e999", "2147483647.999", "-0.105", "1e9", "nan"}, "0")})},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        testsupport::ScopedWorkDir dir("party-trees-damaged");
        testsupport::WriteBytes(kTreeM1, t.m);
        testsupport::WriteBytes(kTreeT, t.t);
        app::World world;
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        CCharacter& c = *world.party->Character(1);
        c.level = 99;
        for (int r = 1; r < TREE_ROWS; ++r)
            for (int col = 0; col < TREE_COLUMNS; ++col) {
                c.treeMLearned[r][col] = c.treeTLearned[r][col] = 1;
                for (int k = 0; k < 3; ++k) {
                    ASSERT_GE(c.treeMPrereq[r][col][k], 0);
                    ASSERT_LT(c.treeMPrereq[r][col][k], 1000);
                    ASSERT_GE(c.treeTPrereq[r][col][k], 0);
                    ASSERT_LT(c.treeTPrereq[r][col][k], 1000);
                }
            }
        c.RecalcStats(1, 0, 0, 0, 0);
        if (t.name[0] == 'L') {
            // A line feed alone is skipped as the line end's first character: the rows still line up.
            EXPECT_EQ(c.treeM[3][2], 1033);
            EXPECT_EQ(c.treeT[1][5], 7101);
        }
    }
}

TEST_F(SkillTrees, MalformedRowsAreReportedOnce) {
    // Row 2 of each tree with one value that does not scan: a bare sign, or a separator that is not a comma.
    std::vector<std::string> signM = TreeM(), spaceM = TreeM(), signT = TreeT();
    signM[1] = Row({"1021/-"}, "0/0");
    spaceM[1] = Row({"1021/101"}, "0/0");
    spaceM[1][8] = ' ';
    signT[1] = Row({"-", "7012.305050101"}, "0");
    std::string cut = Utf16File(TreeM());
    cut.resize(cut.size() / 3 / 2 * 2); // at a character boundary
    const struct Case {
        const char* name;
        std::string m, t;
        const char* reported; // the file named, or null
    } cases[] = {
        {"intact", Utf16File(TreeM()), Utf16File(TreeT()), nullptr},
        {"LF line ends", Utf16File(TreeM(), "\n"), Utf16File(TreeT(), "\n"), nullptr},
        {"cut inside a row", cut, Utf16File(TreeT()), nullptr},
        {"a bare sign in tree M", Utf16File(signM), Utf16File(TreeT()), "01_M.csv"},
        {"a space for a comma in tree M", Utf16File(spaceM), Utf16File(TreeT()), "01_M.csv"},
        {"a bare sign in tree T", Utf16File(TreeM()), Utf16File(signT), "00_T.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScopedWorkDir dir("party-trees-malformed");
        io::ForgetReports();
        testsupport::WriteBytes(kTreeM1, c.m);
        testsupport::WriteBytes(kTreeT, c.t);
        testing::internal::CaptureStderr();
        app::World world;
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters(); // every record reads both trees
        const std::string err = testing::internal::GetCapturedStderr();
        // The fixture has no other tables: only the reports of damage count.
        size_t damaged = 0;
        for (size_t at = err.find("(damaged)"); at != std::string::npos; at = err.find("(damaged)", at + 1))
            ++damaged;
        EXPECT_EQ(damaged, c.reported ? 1u : 0u) << err;
        if (c.reported) EXPECT_NE(err.find(std::string(c.reported) + " (damaged)"), std::string::npos) << err;
    }
}

TEST_F(SkillTrees, HugeTreeTValuesMakeNoNode) {
    Build(TreeM(), {Row({"1e300", "-1e300", "1e999", "2147483648", "2147483647.5", "-0.105"}, "0")});
    const CCharacter& c = Record(1);
    for (int col = 0; col < 4; ++col)
        EXPECT_EQ(c.treeT[1][col], 0) << col;
    EXPECT_EQ(c.treeT[1][4], 2147483647);
    EXPECT_EQ(c.treeTPrereq[1][4][0], 500);
    EXPECT_EQ(c.treeTPrereq[1][5][0], 0);
}

} // namespace
