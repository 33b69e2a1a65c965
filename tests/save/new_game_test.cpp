// The new game's state, built over a game in progress: everything stored back at its start, the opening flags,
// the starting party, unseen floors, and no save slot touched.
#include "tests/save/SaveTestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Fills a game in progress with leftovers, loads the new-game slot over it, and then checks what
// the load put back and what it left alone. The checks run from single fields to whole encoded
// tables, the event flags, four character records, the working automaps and the slot folders. They
// all read the state left by that one load, so the leftovers must be in place before it.
class NewGameTest : public savetest::SaveWorldTest {};

TEST_F(NewGameTest, BuildsTheStartingStateOverAGameInProgress) {
    FillState(6);
    WriteWorkingAutomaps(6);
    // The load below has to succeed with this folder absent.
    fs::remove_all("Content/data1/Dungeon");
    sys->currentSlot = 3;
    sys->currentSlotOwned = 1;
    party->spareTable2[0] = 77;
    party->spareTable2[1] = 88;
    party->formationBackup[0] = 9;
    world.battle->battleStreak = 4;
    world.town->winStreak = 4;
    world.dungeon->provisionEffects[100] = 1;
    sys->skillTreeExtended = 1;
    // The start value here is 1, so the leftover is 0; the fields above start at 0 and get
    // something else.
    sys->skillTreeRowLock = 0;

    ASSERT_TRUE(sys->LoadGame(CGameSystem::NEW_GAME_SLOT));

    // Kept: the running program's, not the game's.
    EXPECT_EQ(sys->currentSlot, 3);
    EXPECT_EQ(party->spareTable2[0], 77);
    EXPECT_EQ(party->spareTable2[1], 88);
    EXPECT_EQ(party->formationBackup[0], 9);
    EXPECT_EQ(sys->currentSlotOwned, 0);
    EXPECT_EQ(world.battle->battleStreak, 0);
    EXPECT_EQ(world.town->winStreak, 0);
    EXPECT_EQ(world.dungeon->provisionEffects[100], 0);
    EXPECT_EQ(sys->skillTreeExtended, 0);
    EXPECT_EQ(sys->skillTreeRowLock, 1);

    // Everything else a slot stores starts empty; the party file of a fresh party is all zeros apart from the
    // leader, the two program-owned spare entries and the format number.
    EXPECT_EQ(sys->playSeconds, 0);
    // Encoding the party table in memory checks every stored byte at once, including fields not
    // named here.
    io::BinaryWriter partyFile;
    save_files::EncodeTable(*sys, save_files::FILE_PARTY, partyFile);
    std::string bytes(partyFile.Bytes().begin(), partyFile.Bytes().end());
    // Entry 15 of the joined table, at byte 60, is a big-endian 1. The explicit length 4 matters:
    // without it the literal would end at its first zero byte.
    EXPECT_EQ(bytes.substr(15 * 4, 4), std::string("\0\0\0\x01", 4));
    EXPECT_EQ(bytes.substr(400, 4), std::string("\0\0\0\x0F", 4));
    // These five entries are blanked after their own checks, so any other nonzero byte is a
    // leftover.
    for (size_t at : {size_t{15 * 4}, size_t{400}, size_t{4360}, size_t{4364}, size_t{21096}})
        bytes.replace(at, 4, 4, '\0');
    EXPECT_EQ(bytes.find_first_not_of('\0'), std::string::npos);
    for (int file : {save_files::FILE_KILL_COUNTS, save_files::FILE_ITEM_SEEN, save_files::FILE_ITEM_COUNTS,
                     save_files::FILE_SUB_LEVELS}) {
        io::BinaryWriter out;
        save_files::EncodeTable(*sys, file, out);
        EXPECT_EQ(std::count(out.Bytes().begin(), out.Bytes().end(), 0), static_cast<long>(out.Size())) << file;
    }

    // Both ends are inclusive, and the ranges follow on without gaps from 0 to 19999: flag 900 is
    // 0, flag 901 is 1.
    struct FlagRange {
        int first, last, value;
    };
    for (const FlagRange& r : {FlagRange{0, 99, 1}, FlagRange{100, 900, 0}, FlagRange{901, 929, 1},
                               FlagRange{930, 1024, 0}, FlagRange{1025, 1025, 1}, FlagRange{1026, 19999, 0}})
        for (int i = r.first; i <= r.last; ++i)
            ASSERT_EQ(world.eventManager->flags[i], r.value) << "flag " << i;

    // Only 15 has joined, yet the other three already have records prepared with levels and
    // points.
    struct Member {
        int id, joined, level, mPoints, tPoints;
    };
    for (const Member& m :
         {Member{15, 1, 40, 13, 3}, Member{1, 0, 6, 5, 3}, Member{2, 0, 1, 3, 3}, Member{48, 0, 1, 3, 3}}) {
        SCOPED_TRACE(m.id);
        const CCharacter& c = Record(m.id);
        EXPECT_EQ(party->joined[m.id], m.joined);
        EXPECT_EQ(c.level, m.level);
        EXPECT_EQ(c.rewardedLevel, m.level);
        EXPECT_EQ(c.exp, 0);
        EXPECT_EQ(c.treeMPoints, m.mPoints);
        EXPECT_EQ(c.treeTPoints, m.tPoints);
        EXPECT_EQ(c.weaponGrade, 0);
        EXPECT_EQ(c.subEquip[0] + c.subEquip[1] + c.subEquip[2], 0);
        EXPECT_EQ(c.hp, c.stats[STAT_MAX_HP]);
        EXPECT_EQ(c.mp, c.stats[STAT_MAX_MP]);
        EXPECT_EQ(c.tp, c.stats[STAT_MAX_TP]);
    }

    const CCharacter& leader = Record(15);
    EXPECT_EQ(std::vector<int>(std::begin(leader.boosts), std::end(leader.boosts)),
              (std::vector<int>{128, 70, 70, 70, 70, 70}));
    struct Node {
        int skill, row, column;
    };
    const Node nodes[] = {{301, 1, 9},  {302, 4, 10}, {307, 2, 5},   {304, 2, 1}, {2829, 2, 9},
                          {2830, 4, 9}, {2832, 3, 9}, {2833, 3, 10}, {2826, 4, 8}};
    // The count over the whole tree catches extra nodes. Nine cells set in total, and the nine
    // distinct cells below all set, leave no room for a tenth.
    int learned = 0;
    for (const auto& row : leader.treeMLearned)
        learned += static_cast<int>(std::count(std::begin(row), std::end(row), 1));
    EXPECT_EQ(learned, 9);
    for (size_t k = 0; k < std::size(nodes); ++k) {
        // Order matters here: skill k of the list must sit in learnedSkills[k].
        EXPECT_EQ(leader.learnedSkills[k], nodes[k].skill);
        EXPECT_EQ(leader.treeMLearned[nodes[k].row][nodes[k].column], 1) << nodes[k].skill;
    }
    EXPECT_EQ(Record(1).learnedSkills[0], 21);
    EXPECT_EQ(Record(1).treeMLearned[1][1], 1);
    for (int id : {2, 48})
        for (const auto& row : Record(id).treeMLearned)
            EXPECT_EQ(std::count(std::begin(row), std::end(row), 0), TREE_COLUMNS);

    // Unseen floors; no slot written.
    for (int d = 1; d <= 10; ++d)
        for (int f = 1; f <= 5; ++f)
            ASSERT_EQ(testsupport::ReadBytes(save_files::WorkingAutomapPath(d, f)), std::string(22500, '\0'));
    // Building the new game happens in memory and in the working automaps, so all six slots stay
    // without files.
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_TRUE(SlotFiles(slot).empty()) << slot;
}

} // namespace
