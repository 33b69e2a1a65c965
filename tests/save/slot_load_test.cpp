// Loading a slot: the round trip of every stored field, the resets that come with a load, the format-110
// migration, the refusal of damaged slots without any change, and the automap copies.
#include "tests/save/SaveTestWorld.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class SlotLoadTest : public savetest::SaveWorldTest {
protected:
    void WriteSlot(int slot, const std::map<std::string, std::string>& files) {
        for (const auto& [name, bytes] : files)
            testsupport::WriteBytes(io::PathOf("SaveData/Save%02d/", {slot}) + name, bytes);
    }
    // What the load must reset, set to something else.
    void DirtyUnsavedState() {
        world.battle->battleStreak = 5;
        world.town->winStreak = 3;
        world.dungeon->provisionEffects[7] = 2;
        world.dungeon->staleFloor = 0;
        sys->skillTreeExtended = 1;
        sys->skillTreeRowLock = 0;
    }
};

TEST_F(SlotLoadTest, SaveThenLoadRestoresEveryStoredFieldAndResetsTheRest) {
    FillState(2);
    WriteWorkingAutomaps(1);
    Record(3).hp = 1;
    Record(3).mp = 0;
    sys->currentSlot = 4;
    ASSERT_TRUE(sys->SaveGame(1));
    const auto saved = SlotFiles(1);
    const std::string savedMaps = WorkingAutomaps();

    ASSERT_TRUE(sys->LoadGame(CGameSystem::NEW_GAME_SLOT));
    WriteWorkingAutomaps(9);
    DirtyUnsavedState();
    ASSERT_TRUE(sys->LoadGame(1));

    EXPECT_EQ(sys->currentSlot, 1);
    EXPECT_EQ(sys->currentSlotOwned, 1);
    EXPECT_EQ(world.battle->battleStreak, 0);
    EXPECT_EQ(world.town->winStreak, 0);
    EXPECT_EQ(std::count(std::begin(world.dungeon->provisionEffects), std::end(world.dungeon->provisionEffects), 0),
              PROVISION_EFFECT_COUNT);
    EXPECT_EQ(world.dungeon->staleFloor, 1);
    EXPECT_EQ(sys->skillTreeExtended, 0);
    EXPECT_EQ(sys->skillTreeRowLock, 1);
    EXPECT_EQ(WorkingAutomaps(), savedMaps);
    const CCharacter& hurt = Record(3);
    EXPECT_EQ(hurt.hp, hurt.stats[STAT_MAX_HP]);
    EXPECT_EQ(hurt.mp, hurt.stats[STAT_MAX_MP]);
    EXPECT_EQ(hurt.tp, hurt.stats[STAT_MAX_TP]);
    EXPECT_EQ(party->money, 99999999999999999LL);

    // Saved again, the loaded state gives the same 105 files byte for byte: every stored field came back.
    ASSERT_TRUE(sys->SaveGame(2));
    EXPECT_EQ(SlotFiles(2), saved);
}

TEST_F(SlotLoadTest, OnlyASaveIntoTheCurrentSlotOwnsIt) {
    struct Case {
        int currentSlot, savedSlot, ownedAfter;
    };
    for (const Case& c : {Case{1, 1, 1}, Case{1, 3, 0}, Case{6, 6, 1}, Case{-1, 2, 0}}) {
        SCOPED_TRACE(c.savedSlot);
        sys->currentSlot = c.currentSlot;
        sys->currentSlotOwned = 0;
        ASSERT_TRUE(sys->SaveGame(c.savedSlot));
        EXPECT_EQ(sys->currentSlot, c.currentSlot);
        EXPECT_EQ(sys->currentSlotOwned, c.ownedAfter);
    }
    EXPECT_FALSE(sys->SaveGame(0));
    EXPECT_FALSE(sys->SaveGame(7));
}

TEST_F(SlotLoadTest, Format110AddsItem817UsesToTheSkillPointsAndClearsOldSubEquipment) {
    ASSERT_TRUE(sys->LoadGame(CGameSystem::NEW_GAME_SLOT));
    Record(3).skillItemUses = 3;
    Record(3).treeMPoints = 10;
    Record(4).treeMPoints = 10;
    itemCount[100] = 5;
    itemSeen[100] = 1;
    itemCount[101] = 2;
    itemSeen[101] = 1;
    itemSeen[120] = 1;
    itemCount[140] = 1;
    itemCount[141] = 4;
    itemSeen[141] = 1;
    subEquipLevel[101] = 6;
    ASSERT_TRUE(sys->SaveGame(1));
    std::string partyFile = testsupport::ReadBytes("SaveData/Save01/PGD01.vqx");

    struct Case {
        int format;
        int points;
        bool oldItemsCleared;
    };
    for (const Case& c : {Case{111, 10, false}, Case{110, 13, true}, Case{100, 10, false}, Case{0, 10, false}}) {
        SCOPED_TRACE(c.format);
        partyFile[21099] = static_cast<char>(c.format);
        testsupport::WriteBytes("SaveData/Save01/PGD01.vqx", partyFile);
        ASSERT_TRUE(sys->LoadGame(1));
        EXPECT_EQ(Record(3).treeMPoints, c.points);
        EXPECT_EQ(Record(4).treeMPoints, 10);
        EXPECT_EQ(itemCount[101], c.oldItemsCleared ? 0 : 2);
        EXPECT_EQ(itemSeen[101], c.oldItemsCleared ? 0 : 1);
        EXPECT_EQ(itemSeen[120], c.oldItemsCleared ? 0 : 1);
        EXPECT_EQ(itemCount[140], c.oldItemsCleared ? 0 : 1);
        EXPECT_EQ(subEquipLevel[101], 6);
        EXPECT_EQ(itemCount[100], 5);
        EXPECT_EQ(itemSeen[100], 1);
        EXPECT_EQ(itemCount[141], 4);
        EXPECT_EQ(itemSeen[141], 1);
        if (c.format == 110) {
            // Loading never rewrites the file: a second load migrates the slot's values again, to the same result.
            ASSERT_TRUE(sys->LoadGame(1));
            EXPECT_EQ(Record(3).treeMPoints, 13);
            EXPECT_EQ(testsupport::ReadBytes("SaveData/Save01/PGD01.vqx"), partyFile);
        }
    }
}

TEST_F(SlotLoadTest, ADamagedSlotIsRefusedWithoutChangingMemoryOrWorkingAutomaps) {
    FillState(3);
    WriteWorkingAutomaps(3);
    ASSERT_TRUE(sys->SaveGame(1));
    const auto pristine = SlotFiles(1);

    using Damage = void (*)(std::map<std::string, std::string>&);
    struct Case {
        const char* name;
        Damage damage;
        bool loads;
    };
    const Case cases[] = {
        {"whole", [](auto&) {}, true},
        {"party file truncated", [](auto& f) { f["PGD01.vqx"].resize(21183); }, false},
        {"party file down to its fields", [](auto& f) { f["PGD01.vqx"].resize(21184); }, true},
        {"party file oversized", [](auto& f) { f["PGD01.vqx"].resize(save_files::kMaxFileBytes + 1); }, false},
        {"character file truncated", [](auto& f) { f["C048.vqx"].resize(2235); }, false},
        {"character file with a long tail", [](auto& f) { f["C001.vqx"].resize(9000, '\x55'); }, true},
        {"sub-equipment levels truncated", [](auto& f) { f["EEH01.vqx"].resize(563); }, false},
        {"event flags missing", [](auto& f) { f.erase("EVF01.vqx"); }, false},
        {"header missing", [](auto& f) { f.erase("SHD01.vqx"); }, false},
        {"header unused", [](auto& f) { f["SHD01.vqx"][0] = '\0'; }, false},
        {"header short", [](auto& f) { f["SHD01.vqx"].resize(80); }, false},
        {"automap copy oversized", [](auto& f) { f["0203_OD.txt"].resize(save_files::kMaxFileBytes + 1); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all("SaveData/Save01");
        auto files = pristine;
        c.damage(files);
        WriteSlot(1, files);

        ASSERT_TRUE(sys->LoadGame(CGameSystem::NEW_GAME_SLOT));
        FillState(4);
        WriteWorkingAutomaps(4);
        DirtyUnsavedState();
        sys->currentSlot = 2;
        sys->currentSlotOwned = 1;
        const std::string before = Fingerprint();
        const std::string mapsBefore = WorkingAutomaps();

        EXPECT_EQ(sys->LoadGame(1), c.loads);
        if (c.loads) {
            EXPECT_EQ(sys->currentSlot, 1);
            EXPECT_EQ(party->formation[0], 1 + 3 % PLAYABLE_CHARACTER_COUNT);
        } else {
            EXPECT_EQ(Fingerprint(), before);
            EXPECT_EQ(WorkingAutomaps(), mapsBefore);
        }
    }
}

TEST_F(SlotLoadTest, AMissingAutomapCopyGivesAnUnseenFloorAndAShortOneIsPadded) {
    ASSERT_TRUE(sys->LoadGame(CGameSystem::NEW_GAME_SLOT));
    WriteWorkingAutomaps(5);
    ASSERT_TRUE(sys->SaveGame(2));
    const std::string copy0101 = testsupport::ReadBytes(save_files::AutomapCopyPath(2, 1, 1));
    const std::string copy0501 = testsupport::ReadBytes(save_files::AutomapCopyPath(2, 5, 1));
    fs::remove(save_files::AutomapCopyPath(2, 3, 2));
    testsupport::WriteBytes(save_files::AutomapCopyPath(2, 5, 1), copy0501.substr(0, 100));
    WriteWorkingAutomaps(8);
    // The working folder is made again when it has gone.
    fs::remove_all("Content/data1/Dungeon");

    ASSERT_TRUE(sys->LoadGame(2));
    EXPECT_EQ(testsupport::ReadBytes(save_files::WorkingAutomapPath(3, 2)), std::string(22500, '\0'));
    EXPECT_EQ(testsupport::ReadBytes(save_files::WorkingAutomapPath(5, 1)),
              copy0501.substr(0, 100) + std::string(22400, '\0'));
    EXPECT_EQ(testsupport::ReadBytes(save_files::WorkingAutomapPath(1, 1)), copy0101);
}

TEST_F(SlotLoadTest, AReturnToTownAfterALoadDoesNotStoreTheFloorOfTheGameBefore) {
    ASSERT_TRUE(sys->LoadGame(CGameSystem::NEW_GAME_SLOT));
    WriteWorkingAutomaps(6);
    ASSERT_TRUE(sys->SaveGame(1));
    const std::string copy = testsupport::ReadBytes(save_files::AutomapCopyPath(1, 1, 1));
    CDungeon& d = *world.dungeon;
    d.dungeonNo = 1;
    d.floorNo = 1;
    d.staleFloor = 0;
    for (auto& column : d.automap)
        std::fill(std::begin(column), std::end(column), 2);

    ASSERT_TRUE(sys->LoadGame(1));
    d.ReturnToTown();
    EXPECT_EQ(testsupport::ReadBytes(save_files::WorkingAutomapPath(1, 1)), copy);
    // The return's autosave holds the loaded floor too, under a used header.
    EXPECT_EQ(testsupport::ReadBytes(save_files::AutomapCopyPath(6, 1, 1)), copy);
    sys->ReadSlotHeader(6);
    EXPECT_EQ(sys->slotSummaries[6].used, 1);
}

// A slot may hold a counter at the largest value its check accepts; playing on keeps it there.
TEST_F(SlotLoadTest, CountersLoadedAtTheirMaximumStayThereInPlay) {
    CDungeon& dungeon = *world.dungeon;
    struct Case {
        const char* name;
        std::function<void()> set, play;
        std::function<int64_t()> value;
        int64_t expected;
    };
    const Case cases[] = {
        {"PlaySeconds", [&] { sys->playSeconds = INT64_MAX; },
         [&] {
             for (int f = 0; f < 60; ++f)
                 sys->UpdateClock();
         },
         [&] { return sys->playSeconds; }, INT64_MAX},
        {"Steps", [&] { party->steps = INT_MAX; }, [&] { dungeon.CompleteStep(); },
         [&] { return int64_t{party->steps}; }, INT_MAX},
        {"Bond", [&] { Record(party->formation[0]).bond = INT_MAX; }, [&] { dungeon.StartRandomEncounter(); },
         [&] { return int64_t{Record(party->formation[0]).bond}; }, INT_MAX},
        // Three slots and one for each slot item held, up to the 20 the party has.
        {"ProvisionSlots", [&] { itemCount[819] = INT_MAX; }, [] {}, [] { return int64_t{ProvisionSlotsOpen(20)}; },
         20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(sys->LoadGame(CGameSystem::NEW_GAME_SLOT));
        dungeon.dungeonNo = 1;
        dungeon.floorNo = 1;
        dungeon.x = dungeon.y = 75;
        c.set();
        ASSERT_TRUE(sys->SaveGame(1));
        ASSERT_TRUE(sys->LoadGame(1));
        c.play();
        EXPECT_EQ(c.value(), c.expected);
    }
}

} // namespace
