// Loading a slot: the round trip of every stored field, the resets that come with a load, the format-110
// migration, the refusal of damaged slots without any change, and the automap copies.
#include "tests/save/SaveTestWorld.h"

#include "events/CEvent.h"
#include "menu/CMenu.h"
#include "party/CUnit.h"
#include "platform/plat.h"
#include "save/SlotRanges.h"
#include "system/SafeMath.h"
#include "system/io/Files.h"
#include "tests/support/ButtonFrames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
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
    const std::string loaded = Fingerprint();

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

    // Loaded over another game in play, nothing of that game is left. The games before are filled from the seeds
    // either side of the saved one, so every seeded field differs from it and is bigger in one of them: a field that
    // keeps the greater value, adds to it, or only ever sets a flag shows.
    for (int before : {1, 3}) {
        SCOPED_TRACE(before);
        FillState(before);
        WriteWorkingAutomaps(4);
        DirtyUnsavedState();
        ASSERT_TRUE(sys->LoadGame(1));
        EXPECT_TRUE(Fingerprint() == loaded);
        EXPECT_EQ(WorkingAutomaps(), savedMaps);
        ASSERT_TRUE(sys->SaveGame(3));
        EXPECT_EQ(SlotFiles(3), saved);
    }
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

// A balance below 0 comes back from the slot as it was: tree-M gifts of the story take their cost whatever the
// balance, and a skill table's negative cost takes points back whatever the balance when its node is unlearned.
TEST_F(SlotLoadTest, ATreeBalanceBelowZeroComesBackFromTheSlot) {
    struct Case {
        const char* tree;
        int CCharacter::*points;
        int value;
    };
    const Case cases[] = {
        {"M", &CCharacter::treeMPoints, -6},
        {"M", &CCharacter::treeMPoints, INT_MIN},
        {"T", &CCharacter::treeTPoints, -4},
        {"T", &CCharacter::treeTPoints, INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tree << " " << c.value);
        ASSERT_TRUE(sys->LoadGame(CGameSystem::NEW_GAME_SLOT));
        Record(23).*c.points = c.value;
        ASSERT_TRUE(sys->SaveGame(CGameSystem::AUTOSAVE_SLOT));
        Record(23).*c.points = 0;
        EXPECT_TRUE(sys->LoadGame(CGameSystem::AUTOSAVE_SLOT));
        EXPECT_EQ(Record(23).*c.points, c.value);
    }
}

// Town scene 139 takes characters 11, 23 and 24 out of their slots in place, so a front row of only them is left
// empty (and the whole formation, when they were all of it); the gate's autosave and the archive save that formation
// as it is, and it comes back from the slot.
TEST_F(SlotLoadTest, AFormationLeftWithoutAFrontRowComesBackFromTheSlot) {
    using Formation = std::array<int, 12>;
    const Formation cases[] = {
        {0, 0, 0, 0, 2, 3, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Formation& formation : cases) {
        SCOPED_TRACE(testing::PrintToString(formation));
        ASSERT_TRUE(sys->LoadGame(CGameSystem::NEW_GAME_SLOT));
        std::copy(formation.begin(), formation.end(), std::begin(party->formation));
        ASSERT_TRUE(sys->SaveGame(CGameSystem::AUTOSAVE_SLOT));
        std::fill(std::begin(party->formation), std::end(party->formation), 7);
        EXPECT_TRUE(sys->LoadGame(CGameSystem::AUTOSAVE_SLOT));
        EXPECT_EQ(Formation(std::to_array(party->formation)), formation);
    }
}

// The same through the scene itself: its leavers were the whole front row.
TEST_F(SlotLoadTest, TheFrontRowTownScene139EmptiedComesBackFromTheSlot) {
    constexpr int kBefore[12] = {11, 23, 24, 0, 2, 1, 4, 0, 0, 0, 0, 0};
    constexpr int kAfter[12] = {0, 0, 0, 0, 2, 1, 4, 0, 0, 0, 0, 0};
    ASSERT_TRUE(sys->LoadGame(CGameSystem::NEW_GAME_SLOT));
    for (int id : {1, 2, 4, 11, 23, 24})
        party->joined[id] = 1;
    std::copy(std::begin(kBefore), std::end(kBefore), std::begin(party->formation));
    std::unique_ptr<CEvent> scene = world.eventManager->CreateEvent(0, 0, 139, 0, -1);
    ASSERT_TRUE(scene);
    int result = EVENT_CONTINUE;
    for (int frames = 0; result == EVENT_CONTINUE && frames < 8000; ++frames)
        testsupport::StepWithButton(*sys, BUTTON_OK, std::span<const int>{}, [&] { result = scene->Update(); });
    ASSERT_EQ(result, EVENT_FINISHED);
    ASSERT_TRUE(std::equal(std::begin(kAfter), std::end(kAfter), std::begin(party->formation)));

    ASSERT_TRUE(sys->SaveGame(CGameSystem::AUTOSAVE_SLOT));
    std::fill(std::begin(party->formation), std::end(party->formation), 7);
    EXPECT_TRUE(sys->LoadGame(CGameSystem::AUTOSAVE_SLOT));
    EXPECT_TRUE(std::equal(std::begin(kAfter), std::end(kAfter), std::begin(party->formation)));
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
        {"short automap copy before an oversized one",
         [](auto& f) {
             f["0101_OD.txt"].resize(100);
             f["0203_OD.txt"].resize(save_files::kMaxFileBytes + 1);
         },
         false},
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

        io::ForgetReports();
        testing::internal::CaptureStderr();
        EXPECT_EQ(sys->LoadGame(1), c.loads);
        // A refused load names the slot alone: none of its files was used.
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  c.loads ? "" : "mirehold: cannot read SaveData/Save01 (empty or damaged); nothing was loaded\n");
        if (c.loads) {
            EXPECT_EQ(sys->currentSlot, 1);
            EXPECT_EQ(party->formation[0], 1 + 3 % PLAYABLE_CHARACTER_COUNT);
        } else {
            EXPECT_EQ(Fingerprint(), before);
            EXPECT_EQ(WorkingAutomaps(), mapsBefore);
        }
    }
}

// A missing copy is a floor never saved, so it is not reported; a short or longer one is damaged and reported once.
TEST_F(SlotLoadTest, AMissingAutomapCopyGivesAnUnseenFloorAndAShortOneIsPadded) {
    ASSERT_TRUE(sys->LoadGame(CGameSystem::NEW_GAME_SLOT));
    WriteWorkingAutomaps(5);
    ASSERT_TRUE(sys->SaveGame(2));
    const std::string copy0101 = testsupport::ReadBytes(save_files::AutomapCopyPath(2, 1, 1));
    const std::string copy0501 = testsupport::ReadBytes(save_files::AutomapCopyPath(2, 5, 1));
    const std::string copy0702 = testsupport::ReadBytes(save_files::AutomapCopyPath(2, 7, 2));
    fs::remove(save_files::AutomapCopyPath(2, 3, 2));
    testsupport::WriteBytes(save_files::AutomapCopyPath(2, 5, 1), copy0501.substr(0, 100));
    testsupport::WriteBytes(save_files::AutomapCopyPath(2, 7, 2), copy0702 + "\x02\x02");
    WriteWorkingAutomaps(8);
    // The working folder is made again when it has gone.
    fs::remove_all("Content/data1/Dungeon");

    io::ForgetReports();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(sys->LoadGame(2));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "mirehold: cannot read " + save_files::AutomapCopyPath(2, 5, 1) + " (damaged); using defaults\n" +
                  "mirehold: cannot read " + save_files::AutomapCopyPath(2, 7, 2) + " (damaged); using defaults\n");
    EXPECT_EQ(testsupport::ReadBytes(save_files::WorkingAutomapPath(3, 2)), std::string(22500, '\0'));
    EXPECT_EQ(testsupport::ReadBytes(save_files::WorkingAutomapPath(5, 1)),
              copy0501.substr(0, 100) + std::string(22400, '\0'));
    EXPECT_EQ(testsupport::ReadBytes(save_files::WorkingAutomapPath(7, 2)), copy0702);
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

// No slot holds a story's walking sprite (the one after the return from dungeon 3 stays in memory), so a load and a
// new game give the party its own, as they do after a restart.
TEST_F(SlotLoadTest, ALoadOrANewGameGivesThePartyItsOwnWalkingSprite) {
    ASSERT_TRUE(sys->LoadGame(CGameSystem::NEW_GAME_SLOT));
    ASSERT_TRUE(sys->SaveGame(1));
    for (const int slot : {1, CGameSystem::NEW_GAME_SLOT}) {
        SCOPED_TRACE(slot);
        int story[32] = {};
        for (int i = 0; i < 32; ++i)
            world.dungeon->partySprite[i] = story[i] = plat::MakeScreen(108, 144, true);
        ASSERT_TRUE(sys->LoadGame(slot));
        for (int i = 0; i < 32; ++i) {
            int w = 0, h = 0;
            EXPECT_NE(world.dungeon->partySprite[i], story[i]);
            EXPECT_EQ(plat::GetImageSize(story[i], &w, &h), -1);
        }
    }
}

// The map grid is a toggle of the floor in play that no slot holds; the next game's map starts without it, as it does
// after a restart.
TEST_F(SlotLoadTest, ALoadOrANewGameShowsTheMapWithoutTheGridOfTheGameBefore) {
    ASSERT_TRUE(sys->LoadGame(CGameSystem::NEW_GAME_SLOT));
    ASSERT_TRUE(sys->SaveGame(1));
    for (const int slot : {1, CGameSystem::NEW_GAME_SLOT}) {
        SCOPED_TRACE(slot);
        world.dungeon->gridOverlay = 1;
        ASSERT_TRUE(sys->LoadGame(slot));
        EXPECT_EQ(world.dungeon->gridOverlay, 0);
    }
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

// Every field of a slot at the largest (or smallest) value the loader accepts, saved by the game and loaded by the
// title, then played on: the clock, a won battle's rewards, the training, the enhancement, the workshop, the guild's
// payouts, the menu's provisions and tree, the autosave and a second load. Nothing may overflow (the sanitizers
// watch), the capped totals stay at their caps and every slot saved on the way loads again.
TEST_F(SlotLoadTest, ASlotAtEitherEndOfWhatLoadsPlaysOnWithoutOverflow) {
    struct Ends {
        const char* name;
        int64_t wide, money;
        int count, level, uses;
    };
    const Ends cases[] = {
        {"highest", INT64_MAX, MAX_PARTY_TOTAL, INT_MAX, slot_ranges::kMaxLevel, slot_ranges::kMaxItemUses},
        {"lowest", 0, 0, 0, 1, 0},
    };
    plat::SetNoRaster(true);
    plat::EnableDrawLog(false);
    CBattle& battle = *world.battle;
    CTown& town = *world.town;
    CMenu& menu = *world.menu;
    const auto townFrame = [&](int button) {
        testsupport::TriggerOnly(*sys, button);
        ++sys->frameCounter;
        town.Update();
        testsupport::TriggerOnly(*sys, 0);
    };
    for (const Ends& e : cases) {
        SCOPED_TRACE(e.name);
        const bool top = e.count == INT_MAX;
        ASSERT_TRUE(sys->LoadGame(CGameSystem::NEW_GAME_SLOT));
        CParty& p = *party;
        sys->playSeconds = p.totalExp = p.salesTotal = e.wide;
        p.totalMoney = p.money = e.money;
        for (int* v : {&p.battlesWon, &p.steps, &p.gameOvers, &p.subEquipCrafted, &p.spareCount1, &p.chestsOpened,
                       &p.sealedChests, &p.moneyOverflow, &p.spareCount2, &p.escapes, &p.purchases})
            *v = e.count;
        std::fill(std::begin(p.tallyTable), std::end(p.tallyTable), e.count);
        std::fill(std::begin(p.killCounts), std::end(p.killCounts), e.count);
        std::fill(std::begin(p.spareTable2), std::end(p.spareTable2), e.count);
        std::fill(std::begin(p.spareTable1), std::end(p.spareTable1), e.count);
        std::fill(std::begin(itemCount), std::end(itemCount), e.count);
        std::fill(std::begin(itemSeen), std::end(itemSeen), e.count ? 255 : 0);
        std::fill(std::begin(world.eventManager->flags), std::end(world.eventManager->flags), e.count);
        std::fill(std::begin(subEquipLevel), std::end(subEquipLevel), e.count ? SUB_EQUIP_MAX_LEVEL : 0);
        for (int i = 1; i < 201; ++i)
            p.achievements[i] = e.count ? slot_ranges::kMaxAchievementState : 0;
        for (int id = 1; id <= PLAYABLE_CHARACTER_COUNT; ++id) {
            p.joined[id] = 1;
            CCharacter& c = Record(id);
            c.level = c.rewardedLevel = e.level;
            c.exp = e.wide;
            std::fill(std::begin(c.boosts), std::end(c.boosts), e.count);
            std::fill(std::begin(c.spareA), std::end(c.spareA), e.count);
            std::fill(std::begin(c.spareB), std::end(c.spareB), e.count);
            std::fill(std::begin(c.statItemUses), std::end(c.statItemUses), e.uses);
            c.skillItemUses = e.uses;
            c.treeMPoints = c.treeTPoints = c.bond = e.count;
            c.weaponGrade = e.count ? WEAPON_MAX_GRADE : 0;
            for (int r = 0; r < TREE_ROWS; ++r)
                for (int col = 0; col < TREE_COLUMNS; ++col)
                    c.treeMLearned[r][col] = c.treeTLearned[r][col] = e.count ? 1 : 0;
        }
        ASSERT_TRUE(sys->SaveGame(1));
        ASSERT_TRUE(sys->LoadGame(1));
        EXPECT_EQ(p.money, e.money);

        // The clock: two seconds of frames.
        for (int f = 0; f < 120; ++f)
            sys->UpdateClock();
        if (top)
            EXPECT_EQ(sys->playSeconds, INT64_MAX);
        else
            EXPECT_TRUE(sys->playSeconds == 1 || sys->playSeconds == 2) << sys->playSeconds;

        // A won battle: its rewards, drops and kill counts, then the way back to the dungeon with the bonds.
        sys->scene = SCENE_BATTLE;
        battle.Reset(0);
        battle.party = party;
        battle.SpawnEnemy(SLOT_ENEMY_FIRST, 103, 1);
        ASSERT_NE(battle.units[SLOT_ENEMY_FIRST], nullptr);
        battle.units[SLOT_ENEMY_FIRST]->expReward = INT64_MAX;
        battle.units[SLOT_ENEMY_FIRST]->moneyReward = INT64_MAX;
        battle.AddEnemyRewards(SLOT_ENEMY_FIRST);
        battle.CountEnemyKill(SLOT_ENEMY_FIRST);
        const int fighter = p.formation[0];
        battle.units[0] = std::make_unique<CFriend>(party->Character(fighter), &battle, 0);
        for (int id : {1, 501, 803, 1001})
            battle.AppendDrop(id);
        battle.stepFrames = 0;
        battle.UpdateVictory();
        const int64_t paid = std::min(AddSaturate64(e.money, battle.moneyTotal), MAX_PARTY_TOTAL);
        EXPECT_EQ(p.money, paid);
        EXPECT_EQ(p.totalExp, top ? INT64_MAX : std::min(battle.expTotal, MAX_PARTY_TOTAL));
        battle.stepFrames = 100;
        sys->transitionCounter = 32;
        battle.UpdateVictory();
        sys->transitionCounter = 0;
        EXPECT_EQ(p.battlesWon, top ? INT_MAX : e.count + 1);
        EXPECT_EQ(p.killCounts[103], top ? INT_MAX : e.count + 1);
        EXPECT_GE(Record(fighter).bond, top ? INT_MAX : e.count + 2);

        // The training: everyone levels up as far as the exp pays, up to the highest level a slot keeps, then one
        // gives three levels back for what they cost. Character 2 stands a few levels below that level.
        constexpr int kBelow = 5;
        constexpr int64_t kCostAtTheTop = 900000000000LL;
        CCharacter& climber = Record(2);
        if (top) climber.level -= kBelow;
        sys->scene = SCENE_TOWN;
        town.facility = FACILITY_TRAINING;
        for (int entry : {1, 2}) {
            town.trainingState = 0;
            town.menuCursor = entry;
            sys->frameCounter = 10;
            for (int button : {BUTTON_OK, 0, 0, BUTTON_OK, BUTTON_DOWN, BUTTON_DOWN, BUTTON_OK})
                townFrame(button);
        }
        for (int id = 1; id <= PLAYABLE_CHARACTER_COUNT; ++id) {
            EXPECT_GE(Record(id).exp, 0) << id;
            EXPECT_LE(Record(id).level, slot_ranges::kMaxLevel) << id;
        }
        if (top) {
            EXPECT_EQ(climber.level, slot_ranges::kMaxLevel);
            EXPECT_EQ(climber.exp, INT64_MAX - kBelow * kCostAtTheTop);
            EXPECT_EQ(Record(1).level, slot_ranges::kMaxLevel - 3);
            EXPECT_EQ(Record(1).exp, INT64_MAX);
        } else {
            EXPECT_GT(climber.level, 1);
        }

        // The enhancement: a boost bought with the money there is, then a reset of the same member (its result
        // previewed by a move of the cursor there and back) whose refund is paid out in full; money past the cap goes
        // to the overflow count.
        town.facility = FACILITY_ENHANCE;
        town.rosterCursor = 0;
        town.enhanceState = 11;
        town.enhanceCursor = 1;
        townFrame(BUTTON_OK);
        town.enhanceState = 20;
        for (int button : {BUTTON_OK, BUTTON_DOWN, BUTTON_UP, BUTTON_OK})
            townFrame(button);
        EXPECT_EQ(town.enhanceState, 22);
        EXPECT_EQ(Record(1).boosts[1], 0);
        for (int f = 0; f < 2000 && town.enhanceState == 22; ++f)
            townFrame(0);
        EXPECT_EQ(town.enhanceState, 20);
        EXPECT_EQ(p.moneyOverflow, e.count);
        EXPECT_LE(p.money, MAX_PARTY_TOTAL);

        // The workshop: the dealer's dearest offer bought, then a sale.
        for (DealerOffer& offer : dealerOffers)
            offer = {12, 499};
        town.facility = FACILITY_WORKSHOP;
        town.workshopState = 50;
        town.rowCursor = 0;
        testsupport::TriggerOnly(*sys, BUTTON_OK);
        town.UpdateWorkshop();
        town.workshopState = 61;
        town.rosterCursor = 1;
        town.rowPage = town.rowCursor = 0;
        town.UpdateWorkshop();
        testsupport::TriggerOnly(*sys, 0);
        EXPECT_LE(p.money, MAX_PARTY_TOTAL);

        // The guild's payouts: the first milestone of the kinds killed (reached only with the kill counts at the top)
        // and the first quest of the first dungeon, each claimed after its wait; and money past the cap.
        town.facility = FACILITY_GUILD;
        town.guildState = 21;
        town.rowCursor = 0;
        townFrame(BUTTON_OK);
        EXPECT_EQ(town.guildState, top ? 22 : 21);
        for (int f = 0; f < 60; ++f)
            townFrame(0);
        townFrame(BUTTON_OK);
        EXPECT_EQ(p.collectionClaimed[0][0], top ? 1 : 0);
        const int reward = town.collectionRewards[0][0];
        if (top && reward / 100 >= 1) EXPECT_EQ(itemCount[reward / 100], INT_MAX);
        town.BuildQuestList(1, 0);
        ASSERT_GE(town.questLast, 0);
        town.guildState = 32;
        town.listCursor = 0;
        for (int f = 0; f < 60; ++f)
            townFrame(0);
        townFrame(BUTTON_OK);
        EXPECT_EQ(town.guildState, 31);
        EXPECT_EQ(p.questStates[town.quests[0].id], 2);
        EXPECT_LE(p.money, MAX_PARTY_TOTAL);
        const int64_t before = p.money;
        p.AddMoney(1000000);
        world.itemData->AddItem(501, 99);
        if (top)
            EXPECT_EQ(itemCount[501], INT_MAX);
        else
            EXPECT_GE(itemCount[501], 99);
        EXPECT_EQ(p.money, std::min(before + 1000000, MAX_PARTY_TOTAL));

        // The menu: every provision rested with, and the tree's steps.
        sys->scene = SCENE_MENU;
        menu.origin = MENU_FROM_TOWN;
        menu.screen = MENU_SKILLS;
        menu.skillState = 10;
        menu.slotCursor = 0;
        menu.skillTreeTab = 0;
        for (int cursor : {103, 103, 100}) {
            menu.skillCursor = cursor;
            testsupport::TriggerOnly(*sys, BUTTON_OK);
            menu.Update();
        }
        testsupport::TriggerOnly(*sys, 0);
        for (int id = ITEM_PROVISION_FIRST; id <= ITEM_PROVISION_LAST; ++id)
            menu.UseProvision(id);

        // The autosave on the way in, and both slots loaded again.
        sys->scene = SCENE_TOWN;
        const int64_t held = p.money;
        ASSERT_TRUE(sys->SaveGame(CGameSystem::AUTOSAVE_SLOT));
        sys->WriteSlotHeader(CGameSystem::AUTOSAVE_SLOT);
        ASSERT_TRUE(sys->LoadGame(CGameSystem::AUTOSAVE_SLOT));
        EXPECT_EQ(p.money, held);
        ASSERT_TRUE(sys->LoadGame(1));
        EXPECT_EQ(p.money, e.money);
    }
    plat::SetNoRaster(false);
}

} // namespace
