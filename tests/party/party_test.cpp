// The party object: its text tables and images, the character records and the preview copy.
#include "tests/party/PartyTestWorld.h"
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

using partytest::WriteUtf16;

// Writes the six tables of one language, each line marked with the language.
void WriteTables(const std::string& lang, const std::u16string& mark) {
    // The path is relative, so the tables land under the current working directory, and each
    // language gets a folder of its own.
    const std::string dir = "Content/txt1/" + lang + "/";
    // Nine lines stand before the first record of four of the tables. The readers must skip
    // exactly these nine: one more or one fewer would move every record to a neighbouring index.
    const std::u16string header9 = u"h1\nh2\nh3\nh4\nh5\nh6\nh7\nh8\nh9\n";
    // This table has one header line and its rows are found by line number: the second line of the
    // file reads back at index 2, the third at index 3.
    WriteUtf16(dir + "Party.tsv", u"header\n" + mark + u" two\n" + mark + u" three\n");
    WriteUtf16(dir + "FullName.tsv", header9 + mark + u" zero\n" + mark + u" one\n");
    WriteUtf16(dir + "CharaName.tsv", header9 + u"none\n" + mark + u" name\n");
    WriteUtf16(dir + "ClassName.tsv", header9 + u"none\n" + mark + u" class\n");
    WriteUtf16(dir + "Commentary.tsv", header9 + u"none\n" + mark + u" about");
    // A record here is three fields, each closed by a tab. The second record is broken across two
    // lines on purpose, with blanks before its condition, to show that a line break does not end a
    // record.
    WriteUtf16(dir + "Achievement1.tsv", mark + u" first\tcondition\tthird\t\r\n" + mark + u" second\t\r\n  c2\tt2\t",
               false);
}

class PartyObject : public ::testing::Test {
protected:
    void SetUp() override { system_ = testsupport::MakeGameSystem(); }
    // The language has to be set before the constructor runs, because the tables and images are
    // loaded there. The party gets a bare pointer to the system, which the fixture keeps alive for
    // the whole test.
    std::unique_ptr<CParty> Make(int language) {
        system_->language = language;
        return std::make_unique<CParty>(system_.get());
    }

    // Declared first, so that it is built before the system and destroyed after it.
    testsupport::ScopedWorkDir dir_{"party-object"};
    std::unique_ptr<CGameSystem> system_;
};

TEST_F(PartyObject, TablesComeFromTheLanguagesFolderAtTheirIndices) {
    WriteTables("EN", u"en");
    WriteTables("JP", u"jp");
    // The values 2 and -7 are no known language; they must end up with the Japanese texts and not
    // with empty tables.
    for (int language : {LANG_ENGLISH, LANG_JAPANESE, 2, -7}) {
        SCOPED_TRACE(language);
        const auto party = Make(language);
        const std::u16string m = language == LANG_ENGLISH ? u"en" : u"jp";
        const TextTable& t = party->text;
        EXPECT_TRUE(t.Get(0).empty());
        EXPECT_TRUE(t.Get(1).empty());
        EXPECT_EQ(t.Get(2), m + u" two");
        EXPECT_EQ(t.Get(3), m + u" three");
        // The first record after the nine header lines is number 0, so the full names start at
        // 10000. The next three tables start at 11000, 11100 and 11200, and their "none" line
        // takes number 0 there.
        EXPECT_EQ(t.Get(10000), m + u" zero");
        EXPECT_EQ(t.Get(10001), m + u" one");
        EXPECT_EQ(t.Get(11001), m + u" name");
        EXPECT_EQ(t.Get(11101), m + u" class");
        EXPECT_EQ(t.Get(11201), m + u" about"); // a last line without a line end keeps its last character
        // The achievement columns lie 201 apart: record n has its name at 11300 + n, its condition
        // at 11501 + n and its third text at 11702 + n. Record 1 therefore gives 11301, 11502 and
        // 11703.
        EXPECT_EQ(t.Get(11301), m + u" first");
        EXPECT_EQ(t.Get(11502), u"condition");
        EXPECT_EQ(t.Get(11703), u"third");
        // White space after a tab, line breaks included, is skipped before the next field.
        EXPECT_EQ(t.Get(11302), m + u" second");
        EXPECT_EQ(t.Get(11503), u"c2");
        EXPECT_EQ(t.Get(11704), u"t2");
        EXPECT_TRUE(t.Get(11303).empty());
    }
}

TEST_F(PartyObject, AchievementFieldsAreCutAtTheirLimitAndAShortFileLeavesTheRestEmpty) {
    const std::u16string longName(1200, u'a');
    WriteUtf16("Content/txt1/JP/Achievement1.tsv", longName + u"\tc\tt\t\r\nsecond\tc2", true);
    const auto party = Make(LANG_JAPANESE);
    // Only 1015 of the 1200 characters are kept. The other 185 must be dropped and not spill over
    // into the condition, which the next check shows to be intact.
    EXPECT_EQ(party->text.Get(11301), longName.substr(0, 1015)); // no byte-order mark in front
    EXPECT_EQ(party->text.Get(11502), u"c");
    EXPECT_EQ(party->text.Get(11302), u"second");
    EXPECT_EQ(party->text.Get(11503), u"c2");
    // The file ends right after the second condition, so the third field of record 2 and all of
    // record 3 stay empty.
    EXPECT_TRUE(party->text.Get(11704).empty());
    EXPECT_TRUE(party->text.Get(11303).empty());
}

TEST_F(PartyObject, ImagesLoadOrLeaveTheFailureHandle) {
    auto party = Make(LANG_JAPANESE);
    // No image file exists yet, so each of these loads fails and must leave -1 in its field.
    const int singles[] = {party->charaSDataBase,
                           party->charaSDataBarBase,
                           party->charaSDataLine,
                           party->charaSDataNameBand,
                           party->charaSDataBaseBand,
                           party->charaSDataBaseGradation,
                           party->halfToneUp,
                           party->halfToneDown,
                           party->growLine,
                           party->skillTreeBase[0],
                           party->skillTreeBase[4],
                           party->speakerPortraits[100].standL,
                           party->speakerPortraits[100].rectL};
    for (int handle : singles)
        EXPECT_EQ(handle, -1);
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(party->elemIcons[i], -1) << i;
    // Slot 101 holds 0 where slot 100 holds the failure handle -1, so code that tests these
    // handles has to expect both values.
    EXPECT_EQ(party->speakerPortraits[101].standL, 0);

    // Any PNG will do: the back screen as a 1920 x 1080 file, cut into 28 cells of 48 x 48.
    plat::SetDrawTarget(plat::kBackScreen);
    // The copies below need this file, so a failed save ends the test here.
    ASSERT_TRUE(plat::SaveScreenshot("shot.png"));
    std::filesystem::create_directories("Content/img1/Party");
    std::filesystem::create_directories("Content/img1/Chara");
    for (const char* name : {"Party/ElemIcon.png", "Party/ElemIcon_G.png", "Party/GrowLine.png",
                             "Party/SkillTreeBase03.png", "Chara/RectL_100_Wenlo.png"})
        std::filesystem::copy_file("shot.png", std::string("Content/img1/") + name);
    // Images are looked for during construction, so files added later are seen only by a new
    // object.
    party = Make(LANG_JAPANESE);
    std::set<int> cells;
    for (int i = 0; i < 28; ++i) {
        int w = 0, h = 0;
        ASSERT_EQ(plat::GetImageSize(party->elemIcons[i], &w, &h), 0) << i;
        // Width and height are packed into one number: 48 * 100 + 48 = 4848.
        EXPECT_EQ(w * 100 + h, 4848);
        cells.insert(party->elemIcons[i]);
        cells.insert(party->elemIconsG[i]);
    }
    // Two sheets of 28 cells make 56 different handles, so no cell is shared within a sheet or
    // between the two.
    EXPECT_EQ(cells.size(), 56u);
    EXPECT_GT(party->growLine, 0);
    EXPECT_GT(party->skillTreeBase[3], 0);
    // Only the file numbered 03 was written. Index 3 loads while its neighbour fails, which ties
    // the index to the number in the file name.
    EXPECT_EQ(party->skillTreeBase[2], -1);
    EXPECT_GT(party->speakerPortraits[100].rectL, 0);
    EXPECT_EQ(party->speakerPortraits[100].standL, -1);
}

TEST(PartyRecords, ExistOnlyAfterCreationAndWithinTheirRange) {
    testsupport::ScopedWorkDir dir("party-records");
    testsupport::EnsurePlatform();
    app::World world;
    world.BuildSystem();
    world.BuildObjects();
    // Building the objects alone gives no records, so a caller that comes too early gets null.
    EXPECT_EQ(world.party->Character(1), nullptr);
    world.party->CreateCharacters();
    for (int id : {0, 1, 48, 99}) {
        ASSERT_NE(world.party->Character(id), nullptr);
        EXPECT_EQ(world.party->Character(id)->id, id);
    }
    for (int id : {-1, 100})
        EXPECT_EQ(world.party->Character(id), nullptr);
}

TEST(PartyPreview, CopiesTheCharactersStateButNotItsIdentityResources) {
    partytest::PartyWorld w("party-preview");
    CParty& party = w.Party();
    CCharacter& src = w.Record(5);
    CCharacter& dst = w.Record(0);
    src.level = 42;
    src.exp = 123456789012LL;
    src.hp = 77;
    src.stats[STAT_SPD] = 321;
    src.statPercent[STAT_ATK] = 140;
    // The last of the six entries, so a copy that stops short would be noticed.
    src.bases[5] = 44;
    src.specialEffects[200] = 9;
    src.boosts[2] = 3;
    src.spareA[7] = 8;
    src.growthAlloc[1] = 25;
    src.statItemUses[9] = 4;
    src.learnedSkills[199] = 7013;
    src.treeM[8][11] = 1234;
    src.treeMLearned[8][11] = 1;
    src.treeTPrereq[8][11][2] = 705;
    src.treeM[9][0] = 999; // rows from 9 on stay the preview's own
    src.treeTLearned[20][3] = 1;
    src.treeMPoints = 17;
    src.bond = 300;
    src.weaponGrade = 4;
    src.subEquip[2] = 140;
    src.spSlots[9] = 12345;
    // From here on the source values are ones the preview must not take over.
    src.color[0] = 1;
    src.rewardedLevel = 40;
    src.recruitCost[0] = 50101;
    src.spareB[1] = 6;

    // These differ from the source's 1 and 40, so an unwanted copy would show.
    dst.color[0] = 200;
    dst.rewardedLevel = 1;
    // Taken before the copy, as the preview's own values are what must survive it.
    const int recruit = dst.recruitCost[0], spare = dst.spareB[1], row9 = dst.treeM[9][0];
    const int row20 = dst.treeTLearned[20][3];
    const int portrait = dst.portraits[0];
    // The pointer itself is kept and compared, not the text behind it.
    const std::u16string* name = dst.name;

    // The destination comes first, the source second.
    party.CopyToPreview(0, 5);
    // The preview in slot 0 now carries the id of its source, so after a copy its id no longer
    // equals its index.
    EXPECT_EQ(dst.id, 5);
    EXPECT_EQ(dst.level, 42);
    EXPECT_EQ(dst.exp, 123456789012LL);
    EXPECT_EQ(dst.hp, 77);
    EXPECT_EQ(dst.stats[STAT_SPD], 321);
    EXPECT_EQ(dst.statPercent[STAT_ATK], 140);
    EXPECT_EQ(dst.bases[5], 44);
    EXPECT_EQ(dst.specialEffects[200], 9);
    EXPECT_EQ(dst.boosts[2], 3);
    EXPECT_EQ(dst.spareA[7], 8);
    EXPECT_EQ(dst.growthAlloc[1], 25);
    EXPECT_EQ(dst.statItemUses[9], 4);
    EXPECT_EQ(dst.learnedSkills[199], 7013);
    EXPECT_EQ(dst.treeM[8][11], 1234);
    EXPECT_EQ(dst.treeMLearned[8][11], 1);
    EXPECT_EQ(dst.treeTPrereq[8][11][2], 705);
    EXPECT_EQ(dst.treeMPoints, 17);
    EXPECT_EQ(dst.bond, 300);
    EXPECT_EQ(dst.weaponGrade, 4);
    EXPECT_EQ(dst.subEquip[2], 140);
    EXPECT_EQ(dst.spSlots[9], 12345);

    EXPECT_EQ(dst.treeM[9][0], row9);
    EXPECT_EQ(dst.treeTLearned[20][3], row20);
    EXPECT_EQ(dst.color[0], 200);
    EXPECT_EQ(dst.rewardedLevel, 1);
    EXPECT_EQ(dst.recruitCost[0], recruit);
    EXPECT_EQ(dst.spareB[1], spare);
    EXPECT_EQ(dst.portraits[0], portrait);
    EXPECT_EQ(dst.name, name);

    // Either number outside 0..99 changes nothing.
    src.level = 50;
    party.CopyToPreview(0, 100);
    party.CopyToPreview(100, 5);
    party.CopyToPreview(-1, 5);
    EXPECT_EQ(dst.level, 42);
}

} // namespace
