// The item files: the framing of each file (byte-order mark, line ends, closing tabs, empty columns), language
// selection, bounded texts, range-checked ids, and missing, short, cut and oversized files.
#include "items/CItemData.h"
#include "system/CGameSystem.h"
#include "system/io/Files.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Written through Utf16Bytes this becomes the bytes FF FE, the little-endian form of the mark.
constexpr char16_t kBom = u'\uFEFF';

// Splits each code unit by hand, low byte first, so the files come out little-endian on any host:
// 'A' becomes 41 00.
std::string Utf16Bytes(const std::u16string& text) {
    std::string bytes;
    for (char16_t c : text) {
        bytes.push_back(static_cast<char>(c & 0xFF));
        bytes.push_back(static_cast<char>(c >> 8));
    }
    return bytes;
}

// Widening char by char is enough because std::to_string yields nothing but ASCII digits and a
// minus sign.
std::u16string Num(int v) {
    const std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
}

// name, the numbers, then (when `closingText`) a text and its closing tab; tab-separated.
std::u16string Record(const std::u16string& name, const std::vector<int>& numbers, const char16_t* closingText) {
    std::u16string r = name;
    // The tab goes before the number, so a record without a closing text ends right after its last
    // digit. Record(u"Ore", {23, 1}, u"Rock") gives Ore, 23, 1 and Rock with a tab after each.
    for (int v : numbers)
        r += u"\t" + Num(v);
    if (closingText) r += u"\t" + std::u16string(closingText) + u"\t";
    return r;
}

// 55 numbers of a SubEquip.tsv record: column k (2..56) holds k - 1 + offset; the material column its own value.
std::vector<int> SubEquipNumbers(int offset, int material) {
    std::vector<int> n;
    for (int k = 1; k <= 55; ++k)
        n.push_back(k + offset);
    // Index 54 is column 56, the last one. It needs a real item id, because the running value 55 +
    // offset would not exercise the id range check on purpose.
    n[54] = material;
    return n;
}

// Copies part of a plain array into a vector so that EXPECT_EQ can compare and print it. The count
// must not exceed the row's length, which is not checked.
std::vector<int> Row(const int* first, int count) {
    return std::vector<int>(first, first + count);
}

// The item files are read while CItemData is constructed. A test therefore enters a scoped work
// directory, writes its files, then calls Load. Texts belong to the returned object, whereas the
// numbers land in global tables that the next Load overwrites.
class ItemTablesTest : public ::testing::Test {
protected:
    void SetUp() override { system_ = testsupport::MakeGameSystem(); }

    // The path is relative, so a ScopedWorkDir has to be alive, or the file would go to whatever
    // directory the test program runs in.
    void Write(const char* folder, const char* file, const std::u16string& content) {
        testsupport::WriteBytes(std::string("Content/txt1/") + folder + "/" + file, Utf16Bytes(content));
    }
    std::unique_ptr<CItemData> Load(int language = LANG_JAPANESE) {
        // The language has to be set before construction, since that is when the folder is chosen.
        system_->language = language;
        return std::make_unique<CItemData>(system_.get());
    }

    std::unique_ptr<CGameSystem> system_;
};

// One file with its content and the checks for it. The check receives the object for its texts and
// reads the numeric tables directly as globals.
struct FramingCase {
    const char* name;
    const char* file;
    std::u16string content;
    std::function<void(const CItemData&)> check;
};

// The formats differ in how a record ends, and these cases pin what the reader consumes there. An
// editor that changes line ends, adds a tab or drops the mark shifts names or whole columns, as
// the expectations show.
TEST_F(ItemTablesTest, EachFileIsFramedAsItsRecordsAreRead) {
    const std::vector<FramingCase> cases = {
        {"MainEquip: mark, then one line per row ending right after its last number", "MainEquip.tsv",
         std::u16string(1, kBom) +
             u"Label one\t0\t0\t0\t0\t0\r\nBlade\t50102\t50201\t0\t0\t7\r\nEdge\t1\t2\t3\t4\t5\r\n",
         [](const CItemData& d) {
             // Rows count from 1, in the texts and in the number tables alike, so the first record
             // of the file is row 1.
             EXPECT_EQ(d.text[ITEM_TEXT_MAIN_EQUIP + 1], u"Label one");
             EXPECT_EQ(d.text[ITEM_TEXT_MAIN_EQUIP + 2], u"Blade");
             EXPECT_EQ(Row(mainEquipRecipe[2], 5), (std::vector<int>{50102, 50201, 0, 0, 7}));
             EXPECT_EQ(d.text[ITEM_TEXT_MAIN_EQUIP + 3], u"Edge");
             EXPECT_EQ(Row(mainEquipRecipe[3], 5), (std::vector<int>{1, 2, 3, 4, 5}));
             // Rows past the last record stay empty and zero.
             EXPECT_EQ(d.text[ITEM_TEXT_MAIN_EQUIP + 4], u"");
             EXPECT_EQ(Row(mainEquipRecipe[4], 5), (std::vector<int>(5, 0)));
         }},
        {"MainEquip: a trailing tab leaves the line feed to the next name", "MainEquip.tsv",
         std::u16string(1, kBom) + u"One\t1\t2\t3\t4\t5\t\r\nTwo\t6\t7\t8\t9\t10\r\n",
         [](const CItemData& d) {
             EXPECT_EQ(d.text[ITEM_TEXT_MAIN_EQUIP + 1], u"One");
             // The reader drops two characters after the last digit, normally the carriage return
             // and line feed. With a trailing tab those two are the tab and the carriage return,
             // so the line feed opens the next name.
             EXPECT_EQ(d.text[ITEM_TEXT_MAIN_EQUIP + 2], u"\nTwo");
             EXPECT_EQ(Row(mainEquipRecipe[2], 5), (std::vector<int>{6, 7, 8, 9, 10}));
         }},
        {"MainEquip: line feeds alone cost every later name its first letter", "MainEquip.tsv",
         std::u16string(1, kBom) + u"One\t1\t2\t3\t4\t5\nTwo\t6\t7\t8\t9\t10\nThree\t1\t1\t1\t1\t1\n",
         [](const CItemData& d) {
             EXPECT_EQ(d.text[ITEM_TEXT_MAIN_EQUIP + 1], u"One");
             // Here the two dropped characters are the line feed and the T of Two. The numbers are
             // unaffected, because the name still ends at its tab.
             EXPECT_EQ(d.text[ITEM_TEXT_MAIN_EQUIP + 2], u"wo");
             EXPECT_EQ(d.text[ITEM_TEXT_MAIN_EQUIP + 3], u"hree");
             EXPECT_EQ(Row(mainEquipRecipe[3], 5), (std::vector<int>{1, 1, 1, 1, 1}));
         }},
        {"MainSPItem: without a mark the first name loses its first letter", "MainSPItem.tsv",
         Record(u"Gem", {5010, 300, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}, nullptr) + u"\r\n" +
             Record(u"Opal", {62005, 900, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9}, nullptr) + u"\r\n" +
             Record(u"Onyx", {201001, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, nullptr) + u"\r\n",
         [](const CItemData& d) {
             // The first character of this file is skipped whatever it is, so a file saved without
             // the mark loses a letter of its first name. Later names are intact.
             EXPECT_EQ(d.text[1001], u"em");
             EXPECT_EQ(spItemEffect[1], 5010);
             EXPECT_EQ(itemValue[1001], 300);
             EXPECT_EQ(itemOfferable[1001], 1);
             // The thirteen numbers are the effect code, the value, the offer flag and ten slot
             // entries, so the slots begin at the fourth number.
             EXPECT_EQ(Row(spItemSlots[1], 10), (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
             EXPECT_EQ(d.text[1002], u"Opal");
             EXPECT_EQ(spItemEffect[2], 62005);
             EXPECT_EQ(itemValue[1002], 900);
             EXPECT_EQ(spItemSlots[2][9], 9);
             EXPECT_EQ(d.text[1003], u"Onyx");
             // An effect code is type * 1000 + value, so 201001 has type 201 and is stored as 0.
             // The rest of the record still loads.
             EXPECT_EQ(spItemEffect[3], 0) << "type 201 does not exist";
             EXPECT_EQ(d.text[ITEM_TEXT_DESCRIPTION + 1001], u""); // main SP items have no description
         }},
        {"SubEquip: a mark is part of the first name; any white space between records", "SubEquip.tsv",
         std::u16string(1, kBom) + Record(u"Ring", SubEquipNumbers(0, 503), u"A plain ring") + u"\r\n \n\n\t" +
             Record(u"Charm of luck", SubEquipNumbers(100, 1201), u"Lucky, they say") + u"\n",
         [](const CItemData& d) {
             // This file's reader does not skip the mark, the opposite of the MainEquip one, so
             // the file should be saved without it.
             EXPECT_EQ(d.text[1], std::u16string(1, kBom) + u"Ring");
             EXPECT_EQ(d.text[ITEM_TEXT_DESCRIPTION + 1], u"A plain ring");
             // The temporary vector lives until the end of the full expression, so its data
             // pointer is still valid while Row copies from it.
             EXPECT_EQ(Row(subEquipFilter[1], 15), Row(SubEquipNumbers(0, 0).data(), 15));
             // With offset 0 a number equals its place in the record, which makes the layout
             // readable here: 1 to 15 are the filter, 16 to 42 the stats, and the single fields
             // follow up to 55.
             EXPECT_EQ(Row(subEquipStats[1], 27), Row(SubEquipNumbers(0, 0).data() + 15, 27));
             EXPECT_EQ(Row(subEquipRegen[1], 2), (std::vector<int>{43, 44}));
             EXPECT_EQ(subEquipLevelPercent[1], 45);
             EXPECT_EQ(itemValue[1], 46);
             EXPECT_EQ(itemOfferable[1], 47);
             // The file supplies four recipe codes for sub-equipment, while the table row has five
             // entries. The fifth stays 0, and 52 already belongs to the effects.
             EXPECT_EQ(Row(subEquipRecipe[1], 5), (std::vector<int>{48, 49, 50, 51, 0}));
             EXPECT_EQ(Row(subEquipEffects[1], 3), (std::vector<int>{52, 53, 54}));
             EXPECT_EQ(subEquipUpgradeMaterial[1], 503);
             EXPECT_EQ(d.text[2], u"Charm of luck");
             EXPECT_EQ(d.text[ITEM_TEXT_DESCRIPTION + 2], u"Lucky, they say");
             // The second record was built with offset 100, so its value column holds 46 + 100.
             EXPECT_EQ(itemValue[2], 146);
             EXPECT_EQ(subEquipUpgradeMaterial[2], 0) << "an id outside the id space";
             EXPECT_EQ(d.text[3], u"");
             EXPECT_EQ(Row(subEquipStats[3], 27), std::vector<int>(27, 0));
         }},
        {"MaterialItem: an empty numeric column moves the next columns left", "MaterialItem.tsv",
         u"Ore\t\t1\tRaw ore\t\r\nSand\t20\t0\tFine sand\t\r\n",
         [](const CItemData& d) {
             EXPECT_EQ(d.text[501], u"Ore");
             // The empty column is passed over as white space, so the value takes the 1 meant for
             // the offer flag. The flag then meets letters and stays 0.
             EXPECT_EQ(itemValue[501], 1);
             EXPECT_EQ(itemOfferable[501], 0);
             EXPECT_EQ(d.text[ITEM_TEXT_DESCRIPTION + 501], u"");
             // The description text has become the name of the next item. From Sand on the reader
             // is in step again, but one id too late: 503 instead of 502.
             EXPECT_EQ(d.text[502], u"Raw ore");
             EXPECT_EQ(itemValue[502], 0);
             EXPECT_EQ(d.text[503], u"Sand");
             EXPECT_EQ(itemValue[503], 20);
             EXPECT_EQ(d.text[ITEM_TEXT_DESCRIPTION + 503], u"Fine sand");
         }},
        {"RestItem: value, offer flag and five recipe codes", "RestItem.tsv",
         Record(u"Bread", {40, 1, 50101, 50202, 0, 0, 0}, u"Warm bread") + u"  \n\n" +
             Record(u"Soup", {90, 0, 0, 120100, -5, 0, 70199}, u"Thin soup") + u"\r\n",
         [](const CItemData& d) {
             EXPECT_EQ(d.text[701], u"Bread");
             EXPECT_EQ(itemValue[701], 40);
             EXPECT_EQ(itemOfferable[701], 1);
             EXPECT_EQ(Row(provisionRecipe[1], 5), (std::vector<int>{50101, 50202, 0, 0, 0}));
             EXPECT_EQ(d.text[ITEM_TEXT_DESCRIPTION + 701], u"Warm bread");
             EXPECT_EQ(d.text[702], u"Soup");
             // A recipe code divided by 100 gives the item id. 120100 means id 1201 and is stored
             // as 0, as is the negative code, while 70199 means id 701 and is kept.
             EXPECT_EQ(Row(provisionRecipe[2], 5), (std::vector<int>{0, 0, 0, 0, 70199})) << "ids outside 0..1200";
         }},
        {"SpecialItem: name and description only; every special item is seen", "SpecialItem.tsv",
         u"Key\tOpens doors\t\r\nCredit\tPays for orders\t\r\n",
         [](const CItemData& d) {
             EXPECT_EQ(d.text[801], u"Key");
             EXPECT_EQ(d.text[ITEM_TEXT_DESCRIPTION + 801], u"Opens doors");
             EXPECT_EQ(d.text[802], u"Credit");
             EXPECT_EQ(itemValue[801], 0);
             EXPECT_EQ(itemSeen[801], 1);
             // The seen flag covers the whole range 801 to 860, including ids that have no record
             // in the file.
             EXPECT_EQ(itemSeen[860], 1);
             EXPECT_EQ(itemSeen[861], 0);
         }},
        {"SpecialEffect: the mark is skipped and each line keeps all but its line feed", "SpecialEffect.csv",
         std::u16string(1, kBom) + u"Max HP, base\r\nMax MP\nLast",
         [](const CItemData& d) {
             // The file is split at line feeds alone: the comma is ordinary text and the carriage
             // return stays at the end of the name. A last line without a line feed still counts.
             EXPECT_EQ(d.text[ITEM_TEXT_EFFECT_NAME + 1], u"Max HP, base\r");
             EXPECT_EQ(d.text[ITEM_TEXT_EFFECT_NAME + 2], u"Max MP");
             EXPECT_EQ(d.text[ITEM_TEXT_EFFECT_NAME + 3], u"Last");
             EXPECT_EQ(d.text[ITEM_TEXT_EFFECT_NAME + 4], u"");
         }},
    };
    for (const FramingCase& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScopedWorkDir dir("item-framing");
        Write("JP", c.file, c.content);
        const auto data = Load();
        // The check has to run before the next case loads, because that load replaces the global
        // tables it reads.
        c.check(*data);
    }
}

TEST_F(ItemTablesTest, LanguageOneReadsTheEnglishFilesAndAnyOtherValueTheJapaneseOnes) {
    testsupport::ScopedWorkDir dir("item-language");
    Write("JP", "SpecialItem.tsv", u"鍵\t扉を開ける\t");
    // Both folders hold the file, so the name that comes back tells which folder was read.
    Write("EN", "SpecialItem.tsv", u"Key\tOpens doors\t");
    const struct {
        int language;
        const char16_t* name;
    } cases[] = {{LANG_JAPANESE, u"鍵"}, {LANG_ENGLISH, u"Key"}, {2, u"鍵"}, {-1, u"鍵"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The temporary object lasts until the comparison is finished, so its text can be read in
        // place.
        EXPECT_EQ(Load(c.language)->text[801], c.name);
    }
    // The texts keep the language of construction.
    const auto data = Load(LANG_ENGLISH);
    // A language switch needs a new CItemData, since the existing object does not reload its
    // texts.
    system_->language = LANG_JAPANESE;
    EXPECT_EQ(data->text[801], u"Key");
}

TEST_F(ItemTablesTest, MissingFilesLeaveEmptyTablesButTheConstantsAndSeenSpecialItems) {
    testsupport::ScopedWorkDir dir("item-missing");
    // Leftover values are planted in the global tables first. Finding them zero afterwards shows
    // that construction clears the tables even when there is no file to fill them.
    itemCount[5] = 3;
    itemValue[600] = 9;
    subEquipLevel[7] = 4;
    subEquipRecipe[7][4] = 50301;
    const auto data = Load();
    // The multipliers come from code and not from a file, so they are present without any data.
    EXPECT_EQ(Row(upgradeMultiplier, 11), (std::vector<int>{1, 1, 3, 2, 2, 4, 3, 3, 3, 5, 5}));
    EXPECT_EQ(itemCount[5], 0);
    EXPECT_EQ(itemValue[600], 0);
    EXPECT_EQ(subEquipLevel[7], 0);
    EXPECT_EQ(subEquipRecipe[7][4], 0);
    // ASSERT instead of EXPECT stops at the first wrong id, which avoids a failure message for
    // each row of a large table.
    for (int id = 0; id < ITEM_ID_COUNT; ++id)
        ASSERT_EQ(itemSeen[id], id >= ITEM_SPECIAL_FIRST && id <= ITEM_SPECIAL_LAST ? 1 : 0) << id;
    // The loop goes five lines beyond ITEM_TEXT_COUNT, so the text array must keep at least that
    // many spare entries, and they must be empty too.
    for (int line = 0; line < ITEM_TEXT_COUNT + 5; ++line)
        ASSERT_EQ(data->text[line], u"") << line;
    // Construction loads no icon images here: the handles stay at -1.
    for (int icon : data->icons)
        EXPECT_EQ(icon, -1);
}

TEST_F(ItemTablesTest, CutLongAndOversizedFilesStayInsideTheirLimits) {
    testsupport::ScopedWorkDir dir("item-damaged");

    // Texts are cut at 999 characters; the rest of the field is still consumed.
    Write("JP", "SubEquip.tsv",
          Record(std::u16string(1500, u'n'), SubEquipNumbers(0, 501), std::u16string(2000, u'd').c_str()) + u"\r\n" +
              Record(u"Next", SubEquipNumbers(0, 502), u"ok"));
    // A record cut inside its numbers, then an odd byte.
    std::string cut = Utf16Bytes(u"Ore\t15\t");
    // A lone byte is half a UTF-16 unit. It must not turn into a character or start another item.
    cut.push_back('\x41');
    testsupport::WriteBytes("Content/txt1/JP/MaterialItem.tsv", cut);
    // Lines of effect names are cut by their 10,000-character buffer; the rest starts the next name.
    Write("JP", "SpecialEffect.csv", std::u16string(1, kBom) + std::u16string(12000, u'e') + u"\n");
    // Beyond the reader's size limit a file counts as missing.
    std::u16string huge = u"Key\tOpens doors\t";
    // The size is in characters: 9 * 1024 * 1024 of them, or 18 MiB on disk. The content begins
    // with a valid record, so an empty name shows that the file was refused as a whole and not
    // read up to a limit.
    huge.resize(9u << 20, u' ');
    Write("JP", "SpecialItem.tsv", huge);

    const auto data = Load();
    EXPECT_EQ(data->text[1].size(), 999u);
    EXPECT_EQ(data->text[ITEM_TEXT_DESCRIPTION + 1].size(), 999u);
    // Finding Next in row 2 proves that the surplus 501 characters of the name and 1001 of the
    // description were skipped, not read as further columns.
    EXPECT_EQ(data->text[2], u"Next");
    EXPECT_EQ(subEquipUpgradeMaterial[2], 502);

    EXPECT_EQ(data->text[501], u"Ore");
    // What was read before the cut is kept: the value is 15, and the missing offer flag is 0.
    EXPECT_EQ(itemValue[501], 15);
    EXPECT_EQ(itemOfferable[501], 0);
    EXPECT_EQ(data->text[502], u"");

    // 9998 and 2001 add up to 11999 of the 12000 letters, so one letter at the split belongs to
    // neither name.
    EXPECT_EQ(data->text[ITEM_TEXT_EFFECT_NAME + 1].size(), 9998u);
    EXPECT_EQ(data->text[ITEM_TEXT_EFFECT_NAME + 2].size(), 2001u);

    EXPECT_EQ(data->text[801], u"");
    EXPECT_EQ(itemSeen[801], 1);
}

TEST_F(ItemTablesTest, RecordsWithAFieldThatDoesNotReadAreReportedOnce) {
    const std::u16string mainEquip = std::u16string(1, kBom) + u"One\t1\t2\t3\t4\t5\r\nTwo\t6\t7\t8\t9\t10\r\n";
    const std::u16string material = Record(u"Ore", {23, 1}, u"Rock") + u"\r\n" + Record(u"Fang", {37, 1}, u"Tooth");
    std::u16string mainEquipSign = mainEquip, materialSign = material;
    // The first 2 in the text is the second number of the first record, which becomes a bare minus
    // sign. The search must find its digit, because the result is used as an index unchecked.
    mainEquipSign[mainEquipSign.find(u'2')] = u'-';
    // 23 and 37 contain no 1, so the first 1 found is the offer flag of Ore.
    materialSign[materialSign.find(u'1')] = u'-';
    // The cut case keeps 20 characters, which ends just after the tab behind Two. Running out of
    // data there is not reported as damage, unlike a sign without digits.
    const struct Case {
        const char* name;
        const char* file;
        std::u16string content;
        bool reported;
    } cases[] = {
        {"line-framed, intact", "MainEquip.tsv", mainEquip, false},
        {"line-framed, cut inside a record", "MainEquip.tsv", mainEquip.substr(0, 20), false},
        {"line-framed, a bare sign", "MainEquip.tsv", mainEquipSign, true},
        {"tab-framed, intact", "MaterialItem.tsv", material, false},
        {"tab-framed, a bare sign", "MaterialItem.tsv", materialSign, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::ScopedWorkDir dir("item-malformed");
        // Reports are remembered across loads, so the memory is cleared here to let each case
        // produce its own first report.
        io::ForgetReports();
        Write("JP", c.file, c.content);
        testing::internal::CaptureStderr();
        Load();
        // The second load reads the same damaged file again and must add no second report.
        Load();
        const std::string err = testing::internal::GetCapturedStderr();
        // The folder holds no other item file: only the reports of damage count.
        size_t damaged = 0;
        // Searching on from at + 1 moves past the hit just counted, so the loop ends.
        for (size_t at = err.find("(damaged)"); at != std::string::npos; at = err.find("(damaged)", at + 1))
            ++damaged;
        EXPECT_EQ(damaged, c.reported ? 1u : 0u) << err;
        if (c.reported) EXPECT_NE(err.find(std::string(c.file) + " (damaged)"), std::string::npos) << err;
    }
}

// CategoryOf is static and depends on the id alone, so no fixture or file is needed. The cases sit
// on both sides of the range borders, for example 500 and 501, and ids outside 1 to 1200 give -1.
TEST(ItemCategory, FollowsTheIdRanges) {
    const struct {
        int id, category;
    } cases[] = {{-1, -1}, {0, -1},  {1, 0},   {140, 0},  {500, 0},  {501, 1},  {700, 1},
                 {701, 2}, {800, 2}, {801, 3}, {1000, 3}, {1001, 4}, {1200, 4}, {1201, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(CItemData::CategoryOf(c.id), c.category) << c.id;
}

} // namespace
