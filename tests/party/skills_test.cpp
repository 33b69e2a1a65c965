// The skill table (Skill.tsv), the passive bonuses and the skill information band.
#include "party/CSkillData.h"
#include "tests/party/PartyTestWorld.h"
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using partytest::WriteUtf16;
using testsupport::LoggedOps;

// Texts live in each loaded table, while kinds and costs go into global arrays shared by all of
// them. The latest load therefore decides what skillKind and skillCost hold.
class SkillTable : public ::testing::Test {
protected:
    void SetUp() override { system_ = testsupport::MakeGameSystem(); }
    // The constructor reads the file at once, so the language has to be in place before it.
    std::unique_ptr<CSkillData> Load(int language) {
        system_->language = language;
        return std::make_unique<CSkillData>(system_.get());
    }

    testsupport::ScopedWorkDir dir_{"party-skills"};
    std::unique_ptr<CGameSystem> system_;
};

TEST_F(SkillTable, ReadsRecordsAndLeavesLaterIdsAtTheirDefaults) {
    // A record is name, kind, cost and description, each closed by a tab. There is no header line
    // and no id column: the first record is skill 1, and the order in the file gives the rest.
    WriteUtf16("Content/txt1/EN/Skill.tsv", u"Slash\t21\t2\tCuts one foe.@Twice.\t\r\n"
                                            u"Guard\t30\t5\tRaises defense.\t\r\n"
                                            u"Last\t11\t1\tNo line end\t");
    skillCost[4] = 9; // left over from an earlier table
    const auto table = Load(LANG_ENGLISH);

    EXPECT_EQ(table->names.Get(1), u"Slash"); // the byte-order mark is not part of the name
    EXPECT_EQ(table->descriptions.Get(1), u"Cuts one foe.@Twice.");
    EXPECT_EQ(skillKind[1], 21);
    EXPECT_EQ(skillCost[1], 2);
    EXPECT_EQ(table->names.Get(2), u"Guard");
    EXPECT_EQ(skillCost[2], 5);
    EXPECT_EQ(table->descriptions.Get(3), u"No line end");
    EXPECT_EQ(skillKind[3], 11);
    // Id 0 has no record, 4 is the first one past the file, and 10000 is the last id of the table.
    // All must be back at cost 3 and kind 0, whatever an earlier load left there.
    for (int id : {0, 4, 10000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(skillCost[id], 3);
        EXPECT_EQ(skillKind[id], 0);
        EXPECT_TRUE(table->names.Get(id).empty());
        EXPECT_TRUE(table->descriptions.Get(id).empty());
    }
    // Ids outside the table read as the defaults.
    for (int id : {-1, 10001}) {
        // The arrays end at 10000, so these ids may only be asked for through the functions, which
        // check the range.
        EXPECT_EQ(SkillCost(id), 3);
        EXPECT_EQ(SkillKind(id), 0);
    }
}

TEST_F(SkillTable, LanguagePicksTheFolder) {
    WriteUtf16("Content/txt1/EN/Skill.tsv", u"Fire\t10\t2\tBurns.\t\r\n");
    WriteUtf16("Content/txt1/JP/Skill.tsv", u"\u706B\t20\t4\t\u71C3\u3084\u3059\t\r\n", false);
    const auto english = Load(LANG_ENGLISH);
    EXPECT_EQ(english->names.Get(1), u"Fire");
    EXPECT_EQ(skillKind[1], 10);
    // Values that are no known language fall back to the Japanese folder. Each load also
    // overwrites the English cost of 2 in the shared array with 4.
    for (int language : {LANG_JAPANESE, 2, -1}) {
        const auto table = Load(language);
        EXPECT_EQ(table->names.Get(1), u"\u706B") << language;
        EXPECT_EQ(skillCost[1], 4);
    }
}

TEST_F(SkillTable, ARecordThatDoesNotScanCostsOnlyItself) {
    // The first record fails at its kind and the third at its cost. A reader that lost its place
    // there would shift or spoil the records that follow.
    WriteUtf16("Content/txt1/EN/Skill.tsv", u"Broken\tx\t1\tD\t\r\n"
                                            u"Fine\t10\t4\tE\t\r\n"
                                            u"Half\t20\tnone\tF\t\r\n"
                                            u"After\t31\t2\tG\t\r\n");
    const auto table = Load(LANG_ENGLISH);
    // What a record converted before it stopped is kept; the rest of its line is dropped.
    EXPECT_EQ(table->names.Get(1), u"Broken");
    // Nothing after the name was converted, so kind and cost keep the defaults 0 and 3.
    EXPECT_EQ(skillKind[1], 0);
    EXPECT_EQ(skillCost[1], 3);
    EXPECT_EQ(table->names.Get(2), u"Fine");
    EXPECT_EQ(skillCost[2], 4);
    EXPECT_EQ(table->names.Get(3), u"Half");
    // The kind came before the bad cost and is kept, while the description after it is never
    // reached.
    EXPECT_EQ(skillKind[3], 20);
    EXPECT_EQ(skillCost[3], 3);
    EXPECT_TRUE(table->descriptions.Get(3).empty());
    // A broken record still uses up its id, so the fourth line stays skill 4.
    EXPECT_EQ(table->names.Get(4), u"After");
    EXPECT_EQ(skillKind[4], 31);
    EXPECT_EQ(table->descriptions.Get(4), u"G");
}

TEST_F(SkillTable, MissingShortAndOversizedInputs) {
    // Values of an earlier table; loading without a file must still put the defaults back.
    skillCost[1] = 7;
    skillKind[1] = 7;
    auto table = Load(LANG_ENGLISH); // no file
    EXPECT_TRUE(table->names.Get(1).empty());
    EXPECT_EQ(skillCost[1], 3);
    EXPECT_EQ(skillKind[1], 0);

    // The file stops in the middle of a record, right after the digit of its kind. The number is
    // still taken, and the missing cost stays at 3.
    WriteUtf16("Content/txt1/EN/Skill.tsv", u"Half\t1", false);
    table = Load(LANG_ENGLISH);
    EXPECT_EQ(table->names.Get(1), u"Half");
    EXPECT_EQ(skillKind[1], 1);
    EXPECT_EQ(skillCost[1], 3);

    // Texts are cut at 999 characters, as by the fixed scan buffers.
    const std::u16string longName(1500, u'n');
    WriteUtf16("Content/txt1/EN/Skill.tsv",
               longName + u"\t10\t2\t" + std::u16string(1200, u'd') + u"\t\r\nNext\t1\t1\tx\t");
    table = Load(LANG_ENGLISH);
    EXPECT_EQ(table->names.Get(1), longName.substr(0, 999));
    // The cut part of an overlong text must not be read as the next field: the cost is still 2 and
    // the following line is still skill 2.
    EXPECT_EQ(table->descriptions.Get(1).size(), 999u);
    EXPECT_EQ(skillCost[1], 2);
    EXPECT_EQ(table->names.Get(2), u"Next");

    // A file past 16 MiB is refused whole: every id keeps its defaults.
    std::u16string huge = u"Big\t10\t2\tD\t\r\n";
    // 8388609 characters of two bytes are 16777218 bytes, just two past the limit. The first
    // record is well formed, so only the size can be the reason why it is missing.
    huge.resize((size_t{16} << 20) / 2 + 1, u'x');
    WriteUtf16("Content/txt1/EN/Skill.tsv", huge, false);
    table = Load(LANG_ENGLISH);
    EXPECT_TRUE(table->names.Get(1).empty());
    EXPECT_EQ(skillCost[1], 3);
}

// The passive bonuses, applied to a record whose bases and stats start from zero.
struct PassiveCase {
    // Shown by the trace when a case fails.
    const char* name;
    // Copied into the record's skill list from its first place on; ids may repeat, and each copy
    // counts.
    std::vector<int> learned;
    std::map<int, int> bases; // growth entry -> bonus
    std::map<int, int> stats; // StatId -> bonus
};

// Only the entries that should change are listed. Each id adds on its own, so 7001 and 7002 give
// the max HP base 3 + 3 = 6, and the evasion case adds up to 24 + 32 + 32 = 88.
const PassiveCase kPassives[] = {
    {"max HP base, two ranks", {7001, 7002}, {{0, 6}}, {}},
    {"the same passive twice counts twice", {7001, 7001}, {{0, 6}}, {}},
    {"max MP", {7008}, {}, {{STAT_MAX_MP, 3}}},
    {"max TP", {7009}, {}, {{STAT_MAX_TP, 2}}},
    {"attack base", {7013}, {{1, 3}}, {}},
    {"defense base", {7020}, {{2, 3}}, {}},
    {"magic base", {7021}, {{3, 3}}, {}},
    {"mind base", {7028}, {{4, 3}}, {}},
    {"speed base", {7029}, {{5, 3}}, {}},
    {"accuracy", {7036}, {}, {{STAT_ACC, 3}}},
    {"evasion", {7037}, {}, {{STAT_EVA, 6}}},
    {"element resistances", {7044}, {}, {{10, 3}, {11, 3}, {12, 3}, {13, 3}, {14, 3}, {15, 3}, {16, 3}, {17, 3}}},
    {"ailment and lowering resistances",
     {7045},
     {},
     {{19, 3}, {20, 3}, {21, 3}, {22, 3}, {23, 3}, {24, 3}, {25, 3}, {26, 3}}},
    {"four late resistances", {2215}, {}, {{23, 12}, {24, 12}, {25, 12}, {26, 12}}},
    {"evasion skills", {2325, 2620, 3057}, {}, {{STAT_EVA, 24 + 32 + 32}}},
    {"attack and magic bases", {3051, 3053, 3054, 3056}, {{1, 8}, {3, 8}}, {}},
    {"max HP base, large ranks", {4032, 4035, 4079, 4082}, {{0, 30}}, {}},
    {"ids around the ranges do nothing", {7000, 7049, 3050, 3058, 4031, 4036, 4078, 4083, 2214, 0}, {}, {}},
};

TEST(PassiveSkills, AddToBasesAndStats) {
    partytest::PartyWorld w("party-passives");
    CCharacter& r = w.Record(3);
    // All cases share one record. Its bases, stats and skills are cleared each time, or the
    // bonuses of one case would run into the next.
    for (const PassiveCase& c : kPassives) {
        SCOPED_TRACE(c.name);
        std::fill(std::begin(r.bases), std::end(r.bases), 0);
        std::fill(std::begin(r.stats), std::end(r.stats), 0);
        std::fill(std::begin(r.learnedSkills), std::end(r.learnedSkills), 0);
        std::copy(c.learned.begin(), c.learned.end(), r.learnedSkills);
        w.World().skillData->ApplyPassiveBonuses(&r);
        // Entries missing from the map are expected to be 0, so a bonus that lands in the wrong
        // place fails as well as one that is absent.
        for (int g = 0; g < 6; ++g)
            EXPECT_EQ(r.bases[g], c.bases.count(g) ? c.bases.at(g) : 0) << "base " << g;
        for (int s = 0; s < CHARACTER_STAT_COUNT; ++s)
            EXPECT_EQ(r.stats[s], c.stats.count(s) ? c.stats.at(s) : 0) << "stat " << s;
    }
    // A null record must simply be ignored; the check is that the call returns.
    w.World().skillData->ApplyPassiveBonuses(nullptr);
}

// Draws the band with prepared fonts and images and then reads the log of drawing operations, so
// the tests check positions, colours and blend strengths instead of pixels.
class SkillInfo : public testsupport::GameSystemTest {
protected:
    void SetUp() override {
        // The base class has to go first, as the lines below fill in the system it provides.
        GameSystemTest::SetUp();
        for (int font : {FONT_EDGE_20, FONT_EDGE_26, FONT_EDGE_36})
            sys_->fonts[font] = MakeFont(font == FONT_EDGE_20   ? 20
                                         : font == FONT_EDGE_26 ? 26
                                                                : 36,
                                         plat::kFontTypeAaEdge, 2);
        for (int image : {IMG_BAND_SHADOW_GRADATION, IMG_MESSAGE_BASE1_L, IMG_MESSAGE_BASE2_L})
            sys_->systemImages[image] = MakeImage();
        // The skill's name is put in by hand, and each test sets the description it needs, so no
        // skill file is required.
        table_ = std::make_unique<CSkillData>(sys_.get());
        table_->names.Set(5, u"Blade");
        // Starts the log afresh, so that nothing drawn during the setup is counted by a test.
        plat::ClearDrawLog();
    }

    testsupport::ScopedWorkDir dir_{"party-skill-info"};
    std::unique_ptr<CSkillData> table_;
};

TEST_F(SkillInfo, EmptyBandForNoSkill) {
    // The first number is the top of the band, the second the skill; then come red, green, blue
    // and the strength of the mark.
    table_->DrawSkillInfo(800, 0, 10, 20, 30, 255);
    const auto boxes = LoggedOps("DrawBox");
    ASSERT_EQ(boxes.size(), 1u);
    // The band covers the full width of 1920 and is 250 high: 800 + 250 = 1050.
    EXPECT_EQ(boxes[0].ints, (std::vector<int>{0, 800, 1920, 1050, 0, 1}));
    EXPECT_EQ(boxes[0].blendParam, 128);
    EXPECT_EQ((std::vector<int>{boxes[0].r, boxes[0].g, boxes[0].b}), (std::vector<int>{0, 0, 0}));
    const auto shadow = LoggedOps("DrawExtendGraph");
    ASSERT_EQ(shadow.size(), 1u);
    EXPECT_EQ(shadow[0].blendParam, 150);
    EXPECT_EQ(LoggedOps("DrawGraph").size(), 3u); // the message mark
    // Skill 0 stands for no skill, so the band appears without a name or description.
    EXPECT_TRUE(LoggedOps("DrawString").empty());
}

TEST_F(SkillInfo, LongEnglishDescriptionsDropToTheSmallerFont) {
    sys_->language = LANG_ENGLISH;
    const struct {
        const char16_t* text;
        // An "@" ends a line. Six lines still fit the larger font in English, and the seventh is
        // what switches to the smaller one.
        int font, lines;
    } cases[] = {{u"1@2@3@4@5@6", FONT_EDGE_26, 6}, {u"1@2@3@4@5@6@7", FONT_EDGE_20, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        table_->descriptions.Set(5, c.text);
        plat::ClearDrawLog();
        table_->DrawSkillInfo(100, 5, 10, 20, 30, 255);
        const auto texts = LoggedOps("DrawString");
        // The name is drawn first, followed by one string for each line of the description.
        ASSERT_EQ(texts.size(), 1u + c.lines);
        EXPECT_EQ(texts[0].text, u"Blade");
        // The name stands 18 below the top of the band, 100 + 18 = 118, and the description starts
        // 62 below it, at 162.
        EXPECT_EQ((std::vector<int>{texts[0].ints[0], texts[0].ints[1]}), (std::vector<int>{150, 118}));
        EXPECT_EQ((std::vector<int>{texts[0].r, texts[0].g, texts[0].b}), (std::vector<int>{10, 20, 30}));
        // For text the log keeps the font handle in the image field.
        EXPECT_EQ(texts[1].image, sys_->fonts[c.font]);
        EXPECT_EQ((std::vector<int>{texts[1].ints[0], texts[1].ints[1]}), (std::vector<int>{174, 162}));
    }

    // Japanese draws the lines as they are, in the larger font.
    sys_->language = LANG_JAPANESE;
    plat::ClearDrawLog();
    table_->DrawSkillInfo(100, 5, 10, 20, 30, 255);
    const auto texts = LoggedOps("DrawString");
    // The name and seven lines. The same text that needed the smaller font in English keeps the
    // larger one here.
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[7].image, sys_->fonts[FONT_EDGE_26]);
}

TEST_F(SkillInfo, DescriptionLinePitchAndTheMark) {
    // An English description of seven lines, wrapped in the smaller font without a line gap.
    table_->descriptions.Set(5, u"1@2@3@4@5@6@7");
    sys_->language = LANG_ENGLISH;
    plat::ClearDrawLog();
    table_->DrawSkillInfo(100, 5, 10, 20, 30, 255);
    const auto texts = LoggedOps("DrawString");
    ASSERT_EQ(texts.size(), 8u);
    // Taken from the font itself, so the check holds whatever line height the platform gives it.
    const int pitch = sys_->FontLineHeight(sys_->fonts[FONT_EDGE_20]);
    for (int k = 1; k < 8; ++k) {
        EXPECT_EQ(texts[k].ints[0], 174) << k;
        EXPECT_EQ(texts[k].ints[1], 162 + (k - 1) * pitch) << k;
    }

    // The band's shadow below it and the mark at its left end, faded with the band.
    plat::ClearDrawLog();
    // No skill is given, so the log holds the band, its shadow and the mark without any text.
    table_->DrawSkillInfo(100, 0, 10, 20, 30, 102);
    const auto shadow = LoggedOps("DrawExtendGraph");
    ASSERT_EQ(shadow.size(), 1u);
    EXPECT_EQ(shadow[0].image, sys_->systemImages[IMG_BAND_SHADOW_GRADATION]);
    // The band ends at 100 + 250 = 350, and the shadow takes the 10 rows below it.
    EXPECT_EQ(shadow[0].ints, (std::vector<int>{0, 350, 1920, 360, 1}));
    EXPECT_EQ((std::vector<int>{shadow[0].r, shadow[0].g, shadow[0].b}), (std::vector<int>{0, 0, 0}));
    const auto mark = LoggedOps("DrawGraph");
    ASSERT_FALSE(mark.empty());
    // The mark is 5 from the left edge and level with the top of the band.
    EXPECT_EQ((std::vector<int>{mark[0].ints[0], mark[0].ints[1]}), (std::vector<int>{5, 100}));
    EXPECT_EQ(mark[0].blendParam, 102);
    EXPECT_EQ((std::vector<int>{mark[0].r, mark[0].g, mark[0].b}), (std::vector<int>{10, 20, 30}));
    // Only the mark fades: the band and its shadow keep their strengths.
    EXPECT_EQ(LoggedOps("DrawBox")[0].blendParam, 128);
    EXPECT_EQ(shadow[0].blendParam, 150);
}

} // namespace
