// A save slot written by hand, byte by byte at the documented offsets, and loaded: every field lands where the
// layout puts it, whatever the game's own writer does. The values differ in every byte, so a field read at the
// wrong offset, width or byte order shows.
#include "app/World.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "system/io/Path.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

namespace {

// A file of `size` zero bytes with big-endian values put at their offsets.
class FileBytes {
public:
    // The size is fixed here; `Put` writes through `at`, so a value that would run past the end
    // throws instead of making the file longer.
    explicit FileBytes(size_t size) : bytes_(size, '\0') {}
    // Writes the low `width` bytes of `value`, highest first: `Put(480, 0x00010203, 4)` stores 00
    // 01 02 03 at offsets 480 to 483. A later call over the same offsets wins, and the returned
    // reference lets calls be chained.
    FileBytes& Put(size_t offset, uint64_t value, int width) {
        for (int k = 0; k < width; ++k)
            bytes_.at(offset + static_cast<size_t>(k)) = static_cast<char>(value >> (8 * (width - 1 - k)));
        return *this;
    }
    void WriteTo(const std::string& path) const { testsupport::WriteBytes(path, bytes_); }

private:
    std::string bytes_;
};

constexpr int kSlot = 4;

std::string SlotPath(const char* name) {
    return io::PathOf("SaveData/Save%02d/", {kSlot}) + name;
}

class SlotOffsetsTest : public ::testing::Test {
protected:
    // The order matters: the world's objects must exist before the characters are created and
    // before the raw pointers below are taken from it.
    void SetUp() override {
        testsupport::EnsurePlatform();
        // These arrays live outside `world`, so a new fixture does not reset them; clearing them
        // keeps counts from an earlier test out of the expectations.
        std::fill(std::begin(itemCount), std::end(itemCount), 0);
        std::fill(std::begin(itemSeen), std::end(itemSeen), 0);
        std::fill(std::begin(subEquipLevel), std::end(subEquipLevel), 0);
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        sys = world.system.get();
        party = world.party.get();
        sys->CreateSaveFolders();
    }

    // Declared before `world`, so the working folder is entered first and is left only after the
    // world has been destroyed.
    testsupport::ScopedWorkDir dir{"slot_offsets"};
    app::World world;
    // Borrowed from `world`, which owns both objects; null until `SetUp` has run.
    CGameSystem* sys = nullptr;
    CParty* party = nullptr;
};

TEST_F(SlotOffsetsTest, LoadTakesEachFieldFromItsDocumentedOffset) {
    FileBytes(181).Put(0, 1, 1).WriteTo(SlotPath("SHD01.vqx"));
    // Array entries are four bytes wide, so `achievements[200]` sits at 4368 + 800 = 5168. Bytes
    // not put stay zero.
    FileBytes(30008)
        .Put(4 * 5, 1, 4)                // joined[5]
        .Put(400 + 4 * 2, 5, 4)          // formation[2]
        .Put(448, 0x0000000102030405, 8) // play time
        .Put(456, 0x0000000203040506, 8) // total exp
        .Put(472, 0x0001020304050607, 8) // money
        .Put(480, 0x00010203, 4)         // battles won
        .Put(484, 0x00020304, 4)         // steps
        .Put(500, 0x0000000304050607, 8) // sales
        .Put(4368 + 4 * 200, 2, 4)       // achievements[200]
        .Put(21092, 0x00030405, 4)       // escapes
        .Put(21096, 111, 4)              // format
        .Put(21100, 0x00040506, 4)       // purchases
        .WriteTo(SlotPath("PGD01.vqx"));
    // 40000 bytes are 10000 four-byte counters; index 9999 fills the last four, offsets 39996 to
    // 39999.
    FileBytes(40000).Put(4 * 1, 0x00050607, 4).Put(4 * 9999, 0x00060708, 4).WriteTo(SlotPath("PKO01.vqx"));
    // One byte per item here, against four in the next file, so item 1200 is at offset 1200 in
    // this one and at 4800 in that one.
    FileBytes(1201).Put(3, 1, 1).Put(1200, 2, 1).WriteTo(SlotPath("EEF01.vqx"));
    FileBytes(4804).Put(4 * 2, 0x0102, 4).Put(4 * 1200, 9, 4).WriteTo(SlotPath("EEN01.vqx"));
    // Room for 30000 four-byte entries; flag 19999 starts at offset 79996.
    FileBytes(120000).Put(4 * 1029, 2, 4).Put(4 * 19999, 0x00070809, 4).WriteTo(SlotPath("EVF01.vqx"));
    FileBytes(2004).Put(4 * 1, 2, 4).Put(4 * 140, 3, 4).WriteTo(SlotPath("EEH01.vqx"));
    for (int id = 1; id <= PLAYABLE_CHARACTER_COUNT; ++id) {
        FileBytes c(3036);
        // Every character starts at level 1 with rewarded level 1; for character 7 the chain below
        // overwrites both.
        c.Put(0, 1, 4).Put(4, 1, 4);
        if (id == 7)
            c.Put(0, 40, 4)                  // level
                .Put(4, 39, 4)               // rewarded level
                .Put(8, 123456, 8)           // experience
                .Put(2160, 0x0102, 4)        // tree-T points
                .Put(2164, 0x00010203, 4)    // bond
                .Put(2168, 3, 4)             // weapon grade
                .Put(2172 + 4 * 2, 12, 4)    // sub-equipment slot 2
                .Put(2196 + 4 * 9, 4005, 4); // SP slot 9
        c.WriteTo(io::PathOf("SaveData/Save%02d/C%03d.vqx", {kSlot, id}));
    }

    // Stops the test on failure, since the field checks mean nothing without a load.
    ASSERT_TRUE(sys->LoadGame(kSlot));

    EXPECT_EQ(party->joined[5], 1);
    // The neighbour of the entry that was set must stay zero, which catches a read shifted by one
    // entry.
    EXPECT_EQ(party->joined[4], 0);
    EXPECT_EQ(party->formation[2], 5);
    EXPECT_EQ(sys->playSeconds, 0x0000000102030405);
    EXPECT_EQ(party->totalExp, 0x0000000203040506);
    EXPECT_EQ(party->money, 0x0001020304050607);
    EXPECT_EQ(party->battlesWon, 0x00010203);
    EXPECT_EQ(party->steps, 0x00020304);
    EXPECT_EQ(party->salesTotal, 0x0000000304050607);
    EXPECT_EQ(party->achievements[200], 2);
    EXPECT_EQ(party->escapes, 0x00030405);
    EXPECT_EQ(party->purchases, 0x00040506);
    EXPECT_EQ(party->killCounts[1], 0x00050607);
    EXPECT_EQ(party->killCounts[9999], 0x00060708);
    EXPECT_EQ(itemSeen[3], 1);
    EXPECT_EQ(itemSeen[1200], 2);
    EXPECT_EQ(itemCount[2], 0x0102);
    EXPECT_EQ(itemCount[1200], 9);
    EXPECT_EQ(world.eventManager->flags[1029], 2);
    EXPECT_EQ(world.eventManager->flags[19999], 0x00070809);
    EXPECT_EQ(subEquipLevel[1], 2);
    EXPECT_EQ(subEquipLevel[140], 3);

    const CCharacter& c = *party->Character(7);
    EXPECT_EQ(c.level, 40);
    EXPECT_EQ(c.rewardedLevel, 39);
    EXPECT_EQ(c.exp, 123456);
    EXPECT_EQ(c.treeTPoints, 0x0102);
    EXPECT_EQ(c.bond, 0x00010203);
    EXPECT_EQ(c.weaponGrade, 3);
    EXPECT_EQ(c.subEquip[2], 12);
    EXPECT_EQ(c.spSlots[9], 4005);
    // Character 8 has its own file with level 1, so character 7's 40 must not show up here.
    EXPECT_EQ(party->Character(8)->level, 1);
}

} // namespace
