// The files of a save slot as written: sizes, fields at their offsets, zeroed reserved areas, and the header's
// computed summary and how a damaged header reads.
#include "system/io/Files.h"
#include "tests/save/SaveTestWorld.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Expected bytes are built here independently of the game's own writer. The value is widened to 64
// bits and shifted as unsigned, so a negative number keeps its sign bits at either width: -1 gives
// four or eight FF bytes, and 40 at width 4 gives 00 00 00 28. A width below the value's size
// keeps just the low bytes, as the one-byte itemSeen check needs.
std::string BigEndian(int64_t v, int width) {
    std::string s;
    for (int k = width - 1; k >= 0; --k)
        s.push_back(static_cast<char>(static_cast<uint64_t>(v) >> (8 * k)));
    return s;
}

class SlotFilesTest : public savetest::SaveWorldTest {};

TEST_F(SlotFilesTest, SaveWritesEveryFileAtItsSizeWithFieldsInPlaceAndReservedAreasZero) {
    FillState(1);
    WriteWorkingAutomaps(1);
    // With no working file for this floor, the saved copy must still appear, as 22,500 zeros; its
    // case below therefore starts the zero check at offset 0.
    fs::remove(save_files::WorkingAutomapPath(3, 2));
    // A short working file is copied with unseen cells after it; of a long one, however long, its first 22,500 bytes.
    const std::string working0402 = testsupport::ReadBytes(save_files::WorkingAutomapPath(4, 2));
    const std::string working0403 = testsupport::ReadBytes(save_files::WorkingAutomapPath(4, 3)).substr(0, 100);
    testsupport::WriteBytes(save_files::WorkingAutomapPath(4, 2), working0402 + std::string(size_t{2} << 20, '\x02'));
    testsupport::WriteBytes(save_files::WorkingAutomapPath(4, 3), working0403);
    // Fixed values replace the seeded ones so that the expected bytes can be spelled out: 123456
    // is 0x1E240, found at offset 8 of C007.vqx as 00 00 00 00 00 01 E2 40.
    CCharacter& c7 = Record(7);
    c7.level = 40;
    c7.exp = 123456;
    // Whatever the slot held before, the reserved areas come out as zeros.
    for (const char* name : {"SHD01.vqx", "PGD01.vqx", "EVF01.vqx", "EEH01.vqx", "C007.vqx"})
        testsupport::WriteBytes(std::string("SaveData/Save03/") + name, std::string(200000, '\xAB'));
    // The current slot differs from the one saved into, so the save must neither move the current
    // slot nor mark it as owned.
    sys->currentSlot = 1;

    ASSERT_TRUE(sys->SaveGame(3));
    EXPECT_EQ(sys->currentSlot, 1);
    EXPECT_EQ(sys->currentSlotOwned, 0);

    // 99,999,999,999,999,999 as eight big-endian bytes. None of them is zero, so the plain literal
    // keeps its full length; expected values that hold zeros pass their length explicitly.
    const std::string money = "\x01\x63\x45\x78\x5D\x89\xFF\xFF";
    struct Field {
        size_t offset;
        std::string bytes;
    };
    // From zeroFrom to the end every byte must be zero. Where zeroFrom equals size there is no
    // reserved tail, and the search, starting at the end, finds nothing.
    struct Case {
        const char* file;
        size_t size;
        std::vector<Field> fields;
        size_t zeroFrom;
    };
    const CEventManager& events = *world.eventManager;
    // Many checks take the last element of a table, so a table of the wrong length or a shifted
    // start shows. The last preset entry, [4][99][6], is number 7 * 499 + 6 = 3499, at 5812 + 4 *
    // 3499 = 19808; the workshop orders follow right after it at 19812.
    const std::vector<Case> cases = {
        {"SHD01.vqx", 181, {{0, "\x01"}, {1, BigEndian(sys->playSeconds, 8)}, {17, money}}, 81},
        {"PGD01.vqx",
         30008,
         {{0, BigEndian(party->joined[0], 4)},
          {400, BigEndian(party->formation[0], 4)},
          {448, BigEndian(sys->playSeconds, 8)},
          {472, money},
          {500, BigEndian(party->salesTotal, 8)},
          {4360, BigEndian(party->spareTable2[0], 4)},
          {4368 + 4 * 200, BigEndian(party->achievements[200], 4)},
          {5812 + 4 * (7 * (100 * 4 + 99) + 6), BigEndian(party->equipmentPresets[4][99][6], 4)},
          {19812 + 4 * 7, BigEndian(workshopOrders[2].workLeft, 4)},
          {19848 + 4 * 39, BigEndian(dealerOffers[19].pricePercent, 4)},
          {20248, BigEndian(party->spareTable2[2], 4)},
          {21096, std::string("\0\0\0\x6F", 4)},
          {21180, BigEndian(party->provisionAuto[19], 4)}},
         21184},
        {"PKO01.vqx", 40000, {{4 * 9999, BigEndian(party->killCounts[9999], 4)}}, 40000},
        {"EEF01.vqx", 1201, {{1200, BigEndian(itemSeen[1200], 1)}}, 1201},
        {"EEN01.vqx", 4804, {{4 * 1200, BigEndian(itemCount[1200], 4)}}, 4804},
        {"EVF01.vqx", 120000, {{4 * 19999, BigEndian(events.flags[19999], 4)}}, 80000},
        {"EEH01.vqx", 2004, {{4 * 140, BigEndian(subEquipLevel[140], 4)}}, 564},
        {"C007.vqx",
         3036,
         {{0, BigEndian(40, 4)},
          {8, std::string("\0\0\0\0\0\x01\xE2\x40", 8)},
          {140 + 4 * 13, BigEndian(c7.treeMLearned[1][1], 4)},
          {2196 + 4 * 9, BigEndian(c7.spSlots[9], 4)}},
         2236},
        {"0302_OD.txt", 22500, {}, 0},
        {"0402_OD.txt", 22500, {{0, working0402}}, 22500},
        {"0403_OD.txt", 22500, {{0, working0403}}, 100},
    };

    // The exact count shows a file left out as well as a stray one; the five files written
    // beforehand share names with the slot's own and add nothing to it.
    const auto files = SlotFiles(3);
    EXPECT_EQ(files.size(), 105u);
    for (const auto& [name, bytes] : files)
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Both asserts guard what follows: at() throws on a missing name, and substr() throws on
        // an offset past the end.
        ASSERT_TRUE(files.count(c.file));
        const std::string& bytes = files.at(c.file);
        ASSERT_EQ(bytes.size(), c.size);
        for (const Field& f : c.fields)
            EXPECT_EQ(bytes.substr(f.offset, f.bytes.size()), f.bytes) << "offset " << f.offset;
        EXPECT_EQ(bytes.find_first_not_of('\0', c.zeroFrom), std::string::npos);
    }
    // Automap copies are the working files as they stand.
    EXPECT_EQ(files.at("0105_OD.txt"), testsupport::ReadBytes(save_files::WorkingAutomapPath(1, 5)));
    // Saving twice without playing in between writes the same bytes.
    ASSERT_TRUE(sys->SaveGame(3));
    EXPECT_EQ(SlotFiles(3), files);
}

TEST_F(SlotFilesTest, HeaderSummarisesJoinedCharactersAndUnlockedAchievements) {
    // The average is rounded down: (40 + 6) / 2 = 23, and 31 / 3 gives 10. With nobody joined it
    // is 0, not a division by zero. Achievement states 1 and 2 both count, state 0 does not.
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> members; // id, level
        std::vector<std::pair<int, int>> achievements;
        int averageLevel, memberCount, achievementCount;
    };
    const std::vector<Case> cases = {
        {"40 and 6", {{15, 40}, {1, 6}}, {}, 23, 2, 0},
        {"truncated", {{2, 10}, {3, 10}, {60, 11}}, {}, 10, 3, 0},
        {"nobody", {}, {}, 0, 0, 0},
        {"new and seen count, id 0 does not", {{4, 1}}, {{0, 1}, {1, 1}, {2, 2}, {200, 1}, {150, 0}}, 1, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one party, so members and achievements of the case before must go first.
        std::fill(std::begin(party->joined), std::end(party->joined), 0);
        std::fill(std::begin(party->achievements), std::end(party->achievements), 0);
        for (auto [id, level] : c.members) {
            party->joined[id] = 1;
            Record(id).level = level;
        }
        for (auto [id, state] : c.achievements)
            party->achievements[id] = state;
        // Character 15 stands in the formation even where that id has not joined; the header
        // stores the formation as it is.
        party->formation[0] = 15;
        party->money = 777;
        party->battlesWon = 12;
        sys->playSeconds = 3600;

        ASSERT_TRUE(sys->WriteSlotHeader(2));
        const std::string bytes = testsupport::ReadBytes(save_files::HeaderPath(2));
        ASSERT_EQ(bytes.size(), 181u);
        // Fields lie back to back: used byte at 0, play time at 1, average level at 9, members at
        // 13, money at 17, battles at 25, achievements at 29, and twelve formation ids from 33 to
        // 81. Checking raw bytes before reading back catches a wrong offset shared by writer and
        // reader.
        EXPECT_EQ(bytes.substr(9, 4), BigEndian(c.averageLevel, 4));
        EXPECT_EQ(bytes.substr(13, 4), BigEndian(c.memberCount, 4));
        EXPECT_EQ(bytes.substr(29, 4), BigEndian(c.achievementCount, 4));
        sys->ReadSlotHeader(2);
        const SaveSlotInfo& info = sys->slotSummaries[2];
        EXPECT_EQ(info.used, 1);
        EXPECT_EQ(info.playSeconds, 3600);
        EXPECT_EQ(info.averageLevel, c.averageLevel);
        EXPECT_EQ(info.memberCount, c.memberCount);
        EXPECT_EQ(info.money, 777);
        EXPECT_EQ(info.battlesWon, 12);
        EXPECT_EQ(info.achievementCount, c.achievementCount);
        EXPECT_EQ(info.formation[0], 15);
    }
}

TEST_F(SlotFilesTest, DamagedHeadersReadAsEmptySlotsAndUnknownIdsAsEmptyPlaces) {
    party->formation[0] = 15;
    party->formation[1] = 3;
    party->money = 5;
    ASSERT_TRUE(sys->WriteSlotHeader(4));
    const std::string good = testsupport::ReadBytes(save_files::HeaderPath(4));
    // Offsets 33 and 37 are the first two formation places. Ids 49 and -1 must read as 0 while the
    // slot itself stays used.
    std::string foreignIds = good;
    foreignIds.replace(33, 4, BigEndian(49, 4));
    foreignIds.replace(37, 4, std::string(4, '\xFF'));
    // The header with the bytes at `offset` replaced.
    const auto with = [&good](size_t offset, const std::string& bytes) {
        // The replacement works on a copy, so good stays intact for the other cases.
        return std::string(good).replace(offset, bytes.size(), bytes);
    };
    // One run of 8 + 4 + 4 + 8 + 4 + 4 = 32 bytes covers offsets 1 to 32, leaving the used byte
    // and the formation alone. Several refused cases below lie one past these limits.
    const std::string largest =
        with(1, BigEndian(INT64_MAX, 8) + BigEndian(MAX_CHARACTER_LEVEL, 4) + BigEndian(PLAYABLE_CHARACTER_COUNT, 4) +
                    BigEndian(MAX_PARTY_TOTAL, 8) + BigEndian(INT_MAX, 4) + BigEndian(200, 4));

    // present tells a missing file, which is silently an empty slot, from a zero-length one, which
    // is reported as damaged.
    struct Case {
        const char* name;
        bool present;
        std::string bytes;
        int used;
        int64_t money;
        int formation0, formation1;
        bool reported;
    };
    const std::vector<Case> cases = {
        {"missing", false, "", 0, 0, 0, 0, false},
        {"shorter than its fields", true, good.substr(0, 80), 0, 0, 0, 0, true},
        {"empty", true, "", 0, 0, 0, 0, true},
        {"fields only", true, good.substr(0, 81), 1, 5, 15, 3, false},
        {"long tail", true, good + std::string(5000, '\x11'), 1, 5, 15, 3, false},
        {"oversized", true, good + std::string(save_files::kMaxFileBytes, '\0'), 0, 0, 0, 0, true},
        {"ids without a playable record", true, foreignIds, 1, 5, 0, 0, false},
        {"the largest numbers a game writes", true, largest, 1, MAX_PARTY_TOTAL, 15, 3, false},
        // Numbers no game writes: the lists would show them as they stand, and the load refuses the slot.
        {"used byte 0", true, with(0, std::string(1, '\0')), 0, 0, 0, 0, true},
        {"used byte 2", true, with(0, "\x02"), 0, 0, 0, 0, true},
        {"negative play time", true, with(1, std::string(8, '\xFF')), 0, 0, 0, 0, true},
        {"negative average level", true, with(9, std::string(4, '\xFF')), 0, 0, 0, 0, true},
        {"more members than can join", true, with(13, BigEndian(PLAYABLE_CHARACTER_COUNT + 1, 4)), 0, 0, 0, 0, true},
        {"money past the cap", true, with(17, BigEndian(MAX_PARTY_TOTAL + 1, 8)), 0, 0, 0, 0, true},
        {"negative battles won", true, with(25, BigEndian(INT_MIN, 4)), 0, 0, 0, 0, true},
        {"achievements past the last", true, with(29, BigEndian(201, 4)), 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(save_files::HeaderPath(4));
        if (c.present) testsupport::WriteBytes(save_files::HeaderPath(4), c.bytes);
        // Values no case expects, so a reader that leaves the old summary standing is noticed.
        sys->slotSummaries[4] = {.used = 9, .money = 99, .formation = {7, 7}};
        // A damaged path is reported once and then remembered; as all cases use the same path, the
        // later ones would otherwise print nothing.
        io::ForgetReports();
        testing::internal::CaptureStderr();
        sys->ReadSlotHeader(4);
        // Read again, as each list does when it opens: still one line.
        sys->ReadSlotHeader(4);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(err, c.reported
                           ? "mirehold: cannot read SaveData/Save04/SHD01.vqx (damaged); the slot counts as empty\n"
                           : "");
        const SaveSlotInfo& info = sys->slotSummaries[4];
        EXPECT_EQ(info.used, c.used);
        EXPECT_EQ(info.money, c.money);
        EXPECT_EQ(info.formation[0], c.formation0);
        EXPECT_EQ(info.formation[1], c.formation1);
    }
}

} // namespace
