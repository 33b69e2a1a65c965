// A slot whose files have their sizes but hold a value no game writes is refused whole, as a slot cut short is: the
// same line on stderr, the game and the working automaps as they were, no file of the slot changed (and a character
// file loaded on its own is refused too). One good slot, damaged one field at a time; the values at the edge of what
// the game writes still load.
#include "save/SlotRanges.h"
#include "system/io/Files.h"
#include "tests/save/SaveTestWorld.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <random>
#include <string>

namespace {

constexpr int kSlot = 1;
constexpr uint64_t kNegative32 = 0x80000000u;
constexpr uint64_t kNegative64 = uint64_t{1} << 63;
constexpr uint64_t kPastMoneyCap = MAX_PARTY_TOTAL + 1;
// Width 0: the whole file replaced by random bytes of its own size.
constexpr int kRandomBytes = 0;

struct Row {
    const char* field;
    const char* file;
    size_t offset;
    int width;
    uint64_t value;
    bool loads;
};

constexpr Row kRows[] = {
    {"the good slot", "SHD01.vqx", 0, 1, 1, true},
    {"header used byte", "SHD01.vqx", 0, 1, 2, false},
    {"header play time at the int64 limit", "SHD01.vqx", 1, 8, INT64_MAX, true},
    {"header play time negative", "SHD01.vqx", 1, 8, kNegative64, false},
    {"header average level at its bound", "SHD01.vqx", 9, 4, slot_ranges::kMaxLevel, true},
    {"header average level past its bound", "SHD01.vqx", 9, 4, slot_ranges::kMaxLevel + 1, false},
    {"header member count of every character", "SHD01.vqx", 13, 4, PLAYABLE_CHARACTER_COUNT, true},
    {"header member count", "SHD01.vqx", 13, 4, PLAYABLE_CHARACTER_COUNT + 1, false},
    {"header money at the cap", "SHD01.vqx", 17, 8, MAX_PARTY_TOTAL, true},
    {"header money", "SHD01.vqx", 17, 8, kPastMoneyCap, false},
    {"header battles won at the int limit", "SHD01.vqx", 25, 4, INT_MAX, true},
    {"header every achievement", "SHD01.vqx", 29, 4, slot_ranges::kLastAchievement, true},
    {"header achievements past the last", "SHD01.vqx", 29, 4, slot_ranges::kLastAchievement + 1, false},
    {"header formation", "SHD01.vqx", 33, 4, PLAYABLE_CHARACTER_COUNT + 1, false},
    {"joined preview record", "PGD01.vqx", 0, 4, 1, false},
    {"joined character 49", "PGD01.vqx", 4 * 49, 4, 1, false},
    {"joined flag 2", "PGD01.vqx", 4 * 5, 4, 2, false},
    {"formation of no character", "PGD01.vqx", 400 + 4 * 4, 4, PLAYABLE_CHARACTER_COUNT + 1, false},
    {"formation holding a member twice", "PGD01.vqx", 400 + 4 * 11, 4, 5, false},
    // A town scene takes its leavers out of their slots in place, whoever stays in front.
    {"formation with nobody in front", "PGD01.vqx", 400, 4, 0, true},
    {"play time negative", "PGD01.vqx", 448, 8, kNegative64, false},
    {"total money past the cap", "PGD01.vqx", 464, 8, kPastMoneyCap, false},
    {"money at the cap", "PGD01.vqx", 472, 8, MAX_PARTY_TOTAL, true},
    {"money past the cap", "PGD01.vqx", 472, 8, kPastMoneyCap, false},
    {"battles won at the int limit", "PGD01.vqx", 480, 4, INT_MAX, true},
    {"battles won negative", "PGD01.vqx", 480, 4, kNegative32, false},
    {"collection milestone claimed twice", "PGD01.vqx", 2116, 4, 2, false},
    {"achievement milestone claimed twice", "PGD01.vqx", 2596, 4, 2, false},
    {"quest state", "PGD01.vqx", 2756, 4, slot_ranges::kMaxQuestState + 1, false},
    {"achievement 0", "PGD01.vqx", 4368, 4, 1, false},
    {"achievement state", "PGD01.vqx", 4368 + 4, 4, ACHIEVEMENT_SEEN + 1, false},
    {"chest code", "PGD01.vqx", 5172, 4, slot_ranges::kLastChestCode + 1, false},
    {"formation preset of no character", "PGD01.vqx", 5572, 4, PLAYABLE_CHARACTER_COUNT + 1, false},
    {"equipment preset grade", "PGD01.vqx", 5812, 4, WEAPON_MAX_GRADE + 1, false},
    {"equipment preset sub-equipment", "PGD01.vqx", 5812 + 4, 4, ITEM_SUB_EQUIP_LAST + 1, false},
    {"workshop order item", "PGD01.vqx", 19812, 4, ITEM_ID_COUNT, false},
    {"workshop work left negative", "PGD01.vqx", 19812 + 4, 4, kNegative32, false},
    {"dealer offer item", "PGD01.vqx", 19848, 4, ITEM_ID_COUNT, false},
    {"provision of no provision", "PGD01.vqx", 20008, 4, slot_ranges::kFirstProvisionSlot - 1, false},
    {"extra spell", "PGD01.vqx", 21048, 4, slot_ranges::kFirstExtraSpell - 1, false},
    {"format 110", "PGD01.vqx", 21096, 4, 110, true},
    {"format 112", "PGD01.vqx", 21096, 4, 112, true},
    {"format negative", "PGD01.vqx", 21096, 4, kNegative32, false},
    {"provision auto-use flag", "PGD01.vqx", 21104 + 4 * 19, 4, 2, false},
    {"party file of random bytes", "PGD01.vqx", 0, kRandomBytes, 0, false},
    {"kill count negative", "PKO01.vqx", 4 * 9999, 4, kNegative32, false},
    {"item seen byte 255", "EEF01.vqx", 1200, 1, 255, true},
    {"item count negative", "EEN01.vqx", 4 * 3, 4, kNegative32, false},
    {"event flag negative", "EVF01.vqx", 4 * 19999, 4, kNegative32, false},
    {"sub-equipment level", "EEH01.vqx", 4 * 140, 4, SUB_EQUIP_MAX_LEVEL + 1, false},
    {"level 0", "C001.vqx", 0, 4, 0, false},
    {"level at its bound", "C001.vqx", 0, 4, slot_ranges::kMaxLevel, true},
    {"level past its bound", "C001.vqx", 0, 4, slot_ranges::kMaxLevel + 1, false},
    {"rewarded level 0", "C048.vqx", 4, 4, 0, false},
    {"experience negative", "C001.vqx", 8, 8, kNegative64, false},
    {"boost negative", "C001.vqx", 16 + 4 * 5, 4, kNegative32, false},
    {"growth percent off its steps", "C001.vqx", 72 + 4 * 5, 4, 47, false},
    {"growth total past 100", "C001.vqx", 72 + 4 * 1, 4, 5, false},
    {"stat item used ten times", "C001.vqx", 96 + 4 * 9, 4, slot_ranges::kMaxItemUses, true},
    {"stat item used eleven times", "C001.vqx", 96 + 4 * 9, 4, slot_ranges::kMaxItemUses + 1, false},
    {"skill-point item used eleven times", "C001.vqx", 136, 4, slot_ranges::kMaxItemUses + 1, false},
    {"tree-M learned flag", "C001.vqx", 140 + 4 * 13, 4, 2, false},
    {"tree-T learned flag", "C001.vqx", 1148 + 4 * 251, 4, 2, false},
    // Tree-M gifts take their cost whatever the balance, so the game itself saves one below 0.
    {"tree-M points negative", "C001.vqx", 2156, 4, kNegative32, true},
    // A skill table may give a node a negative cost, and unlearning that node takes its points back.
    {"tree-T points negative", "C001.vqx", 2160, 4, kNegative32, true},
    {"bond negative", "C001.vqx", 2164, 4, kNegative32, false},
    {"weapon grade", "C001.vqx", 2168, 4, WEAPON_MAX_GRADE + 1, false},
    {"sub-equipment", "C001.vqx", 2172 + 4 * 2, 4, ITEM_SUB_EQUIP_LAST + 1, false},
    {"SP slot code", "C001.vqx", 2196 + 4 * 9, 4, slot_ranges::kLastEffectCode + 1, false},
    {"character file of random bytes", "C001.vqx", 0, kRandomBytes, 0, false},
};

class SlotCheckTest : public savetest::SaveWorldTest {
protected:
    // A good slot: every field holds something, character 1's growth allocation totals 100 and the formation
    // has one member in front.
    std::map<std::string, std::string> SaveGoodSlot() {
        FillState(5);
        constexpr int kFormation[12] = {1, 0, 0, 0, 5, 6, 7, 8, 9, 10, 11, 12};
        std::copy(std::begin(kFormation), std::end(kFormation), std::begin(party->formation));
        constexpr int kGrowth[6] = {50, 0, 0, 0, 0, 50};
        std::copy(std::begin(kGrowth), std::end(kGrowth), std::begin(Record(1).growthAlloc));
        WriteWorkingAutomaps(5);
        EXPECT_TRUE(sys->SaveGame(kSlot));
        return SlotFiles(kSlot);
    }
};

void Damage(std::string& bytes, const Row& row, std::mt19937& random) {
    if (row.width == kRandomBytes) {
        for (char& b : bytes)
            b = static_cast<char>(random());
        return;
    }
    for (int k = 0; k < row.width; ++k)
        bytes.at(row.offset + static_cast<size_t>(k)) = static_cast<char>(row.value >> (8 * (row.width - 1 - k)));
}

TEST_F(SlotCheckTest, AFieldNoGameWritesRefusesTheWholeSlotAndChangesNothing) {
    const auto good = SaveGoodSlot();
    std::mt19937 random(113);
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.field);
        const std::string path = io::PathOf("SaveData/Save%02d/", {kSlot}) + row.file;
        auto files = good;
        Damage(files.at(row.file), row, random);
        testsupport::WriteBytes(path, files.at(row.file));
        // A game in memory unlike the slot's, so that anything taken from the slot shows.
        FillState(6);
        sys->currentSlot = 2;
        const std::string before = Fingerprint();
        const std::string mapsBefore = WorkingAutomaps();
        io::ForgetReports();

        testing::internal::CaptureStderr();
        const bool loaded = sys->LoadGame(kSlot);
        const std::string err = testing::internal::GetCapturedStderr();

        EXPECT_EQ(loaded, row.loads);
        EXPECT_EQ(SlotFiles(kSlot), files);
        if (row.loads) {
            EXPECT_EQ(sys->currentSlot, kSlot);
            EXPECT_EQ(err, "");
        } else {
            EXPECT_EQ(err, "mirehold: cannot read SaveData/Save01 (empty or damaged); nothing was loaded\n");
            EXPECT_EQ(Fingerprint(), before);
            EXPECT_EQ(WorkingAutomaps(), mapsBefore);
        }
        // A character file read on its own is judged the same.
        if (row.file[0] == 'C') {
            EXPECT_EQ(sys->LoadCharacter(kSlot, std::stoi(row.file + 1)), row.loads);
        }
        testsupport::WriteBytes(path, good.at(row.file));
    }
}

} // namespace
