// The battle scene object: construction with the text table, reset, the action queue.
#include "tests/battle/BattleFixture.h"

#include <string>

namespace {

using battletest::BattleTest;
using battletest::Utf16le;

// ---- Construction and the battle text table

class BattleTextTest : public ::testing::Test {
protected:
    // Runs before every test of this class; the objects themselves are only built when a test
    // calls Build with its own set of files.
    void SetUp() override { testsupport::EnsurePlatform(); }

    // Builds the objects in a folder holding the given files (UTF-16LE, path -> text).
    void Build(int language, std::initializer_list<std::pair<std::string, std::u16string>> files) {
        // The files have to exist before BuildObjects, because the text table is read while the
        // battle object is constructed. Nothing reads them again later, so a file written after
        // this point would not show in texts.
        for (const auto& [path, text] : files)
            testsupport::WriteBytes(path, Utf16le(text));
        world.BuildSystem();
        // The language has to be set between the two build steps: it is a field of the system
        // object, so that must exist first, and the battle object picks its text folder by it
        // during construction.
        world.system->language = language;
        world.BuildObjects();
        // A plain pointer into the object that world owns; it is valid only as long as world keeps
        // that battle object.
        battle = world.battle.get();
    }
    static std::u16string Lines(const char16_t* prefix, int count) {
        std::u16string text;
        for (int i = 1; i <= count; ++i)
            text += prefix + std::u16string(u"\n");
        return text;
    }

    // Members are built in this order and destroyed in reverse, so the folder is there before
    // world is constructed and goes away only after world has been destroyed.
    testsupport::ScopedWorkDir dir{"battle_texts"};
    app::World world;
    CBattle* battle = nullptr;
};

TEST_F(BattleTextTest, LinesRecordsAndEnemyTextsLandAtTheirIndices) {
    const std::u16string enemyNames = Lines(u"header", 100) + u"Slime\nBat\n";
    // Two header lines come first, so Poison is record 3. A record is a name and a description,
    // each ended by a tab, which means that line ends alone do not separate records.
    const std::u16string buff = u"\uFEFFheader 1\r\nheader 2\r\n"
                                u"Poison\tLoses HP\t\r\n"
                                u"Sleep\tCannot act\r\n" // no closing tab: the description runs on
                                u"Stun\tLast\t\r\n";
    Build(LANG_ENGLISH, {{"Content/txt1/EN/Battle.tsv", u"\uFEFFheader\r\nabc\n\nline four\r\n"},
                         {"Content/txt1/EN/Buff.tsv", buff},
                         {"Content/txt1/EN/Enemy.tsv", enemyNames},
                         {"Content/txt1/EN/EnemyDesc.tsv", Lines(u"header", 100) + u"A green blob\n"}});
    const TextTable& t = battle->texts;
    EXPECT_EQ(t[0], u"");
    // The first line reads "header" in the file, yet its entry stays empty.
    EXPECT_EQ(t[1], u"");
    EXPECT_EQ(t[2], u"abc");
    // An empty line in the middle of the file still uses up an index; otherwise "line four" would
    // move to 3.
    EXPECT_EQ(t[3], u"");
    EXPECT_EQ(t[4], u"line four\r"); // only the line feed is removed
    EXPECT_EQ(t[5], u"");            // past the end of a short file

    for (int i : {1000, 1001, 1002, 2000, 2001, 2002})
        EXPECT_EQ(t[i], u"") << i;
    EXPECT_EQ(t[BATTLE_TEXT_BUFF_NAME + 3], u"Poison");
    EXPECT_EQ(t[BATTLE_TEXT_BUFF_DESC + 3], u"Loses HP");
    EXPECT_EQ(t[BATTLE_TEXT_BUFF_NAME + 4], u"Sleep");
    // Without its closing tab the description of Sleep reads across the line end up to the next
    // tab, the one after "Stun", and so swallows that name. The text left over begins with "Last",
    // which becomes the name of record 5.
    EXPECT_EQ(t[BATTLE_TEXT_BUFF_DESC + 4], u"Cannot act\r\nStun");
    EXPECT_EQ(t[BATTLE_TEXT_BUFF_NAME + 5], u"Last"); // the next record starts later

    EXPECT_EQ(t[BATTLE_TEXT_ENEMY_NAME + 100], u"");
    EXPECT_EQ(t[BATTLE_TEXT_ENEMY_NAME + 101], u"Slime");
    EXPECT_EQ(t[BATTLE_TEXT_ENEMY_NAME + 102], u"Bat");
    EXPECT_EQ(t[BATTLE_TEXT_ENEMY_DESC + 101], u"A green blob");
    EXPECT_EQ(t[BATTLE_TEXT_ENEMY_DESC + 102], u"");
    // The index equal to the count can be read as well and gives an empty text.
    EXPECT_EQ(t[BATTLE_TEXT_COUNT], u"");
}

TEST_F(BattleTextTest, AnyLanguageButEnglishReadsTheJapaneseFiles) {
    Build(2, {{"Content/txt1/EN/Battle.tsv", u"h\nEnglish\n"}, {"Content/txt1/JP/Battle.tsv", u"h\nJapanese\n"}});
    EXPECT_EQ(battle->texts[2], u"Japanese");
}

TEST_F(BattleTextTest, OverlongLinesAndFieldsAreCutAtTheReadLimits) {
    // With its line feed this line is 12,001 characters. The first read takes 9,999 and keeps
    // 9,998; the second takes the remaining 2,002 and, losing the line feed, keeps 2,001.
    const std::u16string longLine(12000, u'a');
    const std::u16string longName(1500, u'n');
    Build(LANG_ENGLISH, {{"Content/txt1/EN/Battle.tsv", u"h\n" + longLine + u"\nnext\n"},
                         {"Content/txt1/EN/Buff.tsv", u"h\nh\n" + longName + u"\tShort\t\nTwo\tDesc\t\n"}});
    // A read takes at most 9,999 characters and loses its last one; the rest of the line is the next read.
    EXPECT_EQ(battle->texts[2].size(), 9998u);
    // The removed last character is the line feed only when the read reached the end of the line.
    // In the first read it was an "a", so that one is lost between entries 2 and 3.
    EXPECT_EQ(battle->texts[3].size(), 2001u);
    EXPECT_EQ(battle->texts[4], u"next");
    // Buff fields keep at most 999 characters; the rest is consumed with them.
    EXPECT_EQ(battle->texts[BATTLE_TEXT_BUFF_NAME + 3], longName.substr(0, 999));
    // The 501 characters cut from the name do not spill into the description, and the record after
    // it keeps its place.
    EXPECT_EQ(battle->texts[BATTLE_TEXT_BUFF_DESC + 3], u"Short");
    EXPECT_EQ(battle->texts[BATTLE_TEXT_BUFF_NAME + 4], u"Two");
}

TEST_F(BattleTextTest, MissingFilesLeaveEmptyTextsAndTheFieldDefaults) {
    Build(LANG_JAPANESE, {});
    // The indices are samples spread over the table, so a block that fills in something of its own
    // without its file would show.
    for (int i : {2, 99, 1003, 2999, 3101, 12999, 13101, 22999})
        EXPECT_EQ(battle->texts[i], u"") << i;
    // Construction gives -1 here, while a reset sets these three fields to 0; code that tests for
    // "no actor yet" cannot treat the two states alike.
    EXPECT_EQ(battle->actorSlot, -1);
    EXPECT_EQ(battle->actorUnitId, -1);
    EXPECT_EQ(battle->targetSlot, -1);
    EXPECT_EQ(battle->averageSpd, 100);
    EXPECT_EQ(battle->speedFactor, 1.0);
    EXPECT_EQ(battle->state, BATTLE_INTRO);
    EXPECT_EQ(battle->currentSpell, nullptr);
    // These entries get -1 from construction alone, since Reset leaves the forecast as it is.
    for (int entry : battle->turnForecast)
        EXPECT_EQ(entry, -1);
    // Images that cannot be loaded keep the failure handle; the work screen exists all the same.
    EXPECT_EQ(battle->commandBarImage, -1);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(battle->commandIcons[i], -1);
        EXPECT_EQ(battle->statUpIcons[i], -1);
        EXPECT_EQ(battle->statDownIcons[i], -1);
    }
    EXPECT_GT(battle->workScreen, 0);
}

// ---- Reset

TEST_F(BattleTest, ResetKeepsTheEnemiesOnlyWhenAskedAndClearsTheActionState) {
    // Each pass first gives every field a value that differs from its reset value, so a field that
    // Reset passes over shows up. Both modes must clear the same action state; only the enemy
    // slots differ.
    for (const int keepEnemies : {1, 0}) {
        SCOPED_TRACE(keepEnemies);
        Clear();
        for (int slot : {0, 3, 4, 11})
            Put(slot, 1);
        CUnit* enemy = Put(12, 101);
        Put(16, 9999);
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            battle->gauges[slot] = 9000 + slot;
            battle->pendingDamage[slot] = 5;
            battle->targetFlags[slot] = 100;
            battle->koFlags[slot] = 1;
            battle->defenseRatio[slot] = 40;
            // The last entry of each slot's list is the one marked, because a clearing loop that
            // stops too early would miss exactly that one.
            battle->appliedBuffs[slot][APPLIED_BUFF_COUNT - 1] = 7;
            battle->buffRolls[slot][BUFF_ROLL_COUNT - 1] = 1;
        }
        battle->QueueAction(10, 0, 12, 1);
        battle->spellList[49] = {21, 5, 0};
        // RevivalCountdown() returns a reference, so the assignment writes the stored countdown
        // directly.
        battle->RevivalCountdown() = 25;
        battle->revivalTimers[999][1] = 3;
        battle->menuCursor = battle->gameOverFrames = battle->spellListLast = 4;
        battle->state = BATTLE_VICTORY;
        battle->actorSlot = battle->targetSlot = battle->actorUnitId = 7;
        battle->expTotal = battle->moneyTotal = 50;
        battle->droppedItems[9] = 12;
        battle->tickCount = battle->impactFrames = battle->animateResult = 3;
        battle->okArmed = battle->victoryReview = battle->commandMode = 1;
        // Kept by a reset.
        battle->battleStreak = 8;
        battle->battleId = 1025;
        battle->tintColor[3] = 243;
        battle->levelCap = 10;
        battle->encounterTable[0] = {101, 1};
        battle->turnForecast[0] = 12;

        battle->Reset(keepEnemies);

        for (int slot = 0; slot < SLOT_ENEMY_FIRST; ++slot)
            EXPECT_EQ(battle->units[slot], nullptr) << slot;
        if (keepEnemies == 1) {
            // The address is compared, not the id: a kept enemy must be the same object, not a new
            // unit of the same kind.
            EXPECT_EQ(battle->units[12].get(), enemy);
            EXPECT_NE(battle->units[16], nullptr);
        } else {
            // An empty enemy slot is reported as id 0.
            EXPECT_EQ(EnemyIds(), (std::vector<int>{0, 0, 0, 0, 0}));
        }
        for (int slot = 0; slot < UNIT_SLOT_COUNT; ++slot) {
            EXPECT_EQ(battle->gauges[slot], GAUGE_START);
            // The six values set above are all positive, so one left behind makes the sum differ
            // from 0; a forgotten targetFlags entry alone would give 100.
            EXPECT_EQ(battle->pendingDamage[slot] + battle->targetFlags[slot] + battle->koFlags[slot] +
                          battle->defenseRatio[slot] + battle->appliedBuffs[slot][APPLIED_BUFF_COUNT - 1] +
                          battle->buffRolls[slot][BUFF_ROLL_COUNT - 1],
                      0)
                << slot;
        }
        EXPECT_EQ(battle->actionQueue[0].spellId, 0);
        EXPECT_EQ(battle->spellList[49].spellId, 0);
        EXPECT_EQ(battle->RevivalCountdown(), 0);
        EXPECT_EQ(battle->revivalTimers[999][1], 0);
        EXPECT_EQ(battle->menuCursor + battle->gameOverFrames + battle->spellListLast, 0);
        EXPECT_EQ(battle->state, BATTLE_INTRO);
        EXPECT_EQ(battle->actorSlot, 0); // 0, not -1
        EXPECT_EQ(battle->targetSlot, 0);
        EXPECT_EQ(battle->actorUnitId, 0);
        EXPECT_EQ(battle->expTotal + battle->moneyTotal + battle->droppedItems[9], 0);
        EXPECT_EQ(battle->tickCount + battle->impactFrames + battle->animateResult, 0);
        EXPECT_EQ(battle->okArmed + battle->victoryReview + battle->commandMode, 0);
        // This test creates no spell of its own; ResetDeletesTheCurrentSpell covers a reset while
        // one exists.
        EXPECT_EQ(battle->currentSpell, nullptr);

        // From here on come the fields that outlive a reset. A value from the previous battle
        // stays in them until other code writes a new one.
        EXPECT_EQ(battle->battleStreak, 8);
        EXPECT_EQ(battle->battleId, 1025);
        EXPECT_EQ(battle->tintColor[3], 243);
        EXPECT_EQ(battle->levelCap, 10);
        EXPECT_EQ(battle->encounterTable[0].enemyId, 101);
        EXPECT_EQ(battle->turnForecast[0], 12);
    }
}

TEST_F(BattleTest, ResetDeletesTheCurrentSpell) {
    battle->CreateSpell(13, 1, battle);
    // Without this check the null pointer after the reset would prove nothing, as it could have
    // been null all along.
    ASSERT_NE(battle->currentSpell, nullptr);
    battle->Reset(0);
    EXPECT_EQ(battle->currentSpell, nullptr);
    // A pointer left standing after the reset's delete would be deleted a second time by this
    // call.
    battle->CreateSpell(19, 1, battle); // finds nothing to delete
    EXPECT_NE(battle->currentSpell, nullptr);
}

// ---- Action queue

std::vector<int> QueuedSpells(const CBattle& battle) {
    // Collects the ids in queue order and skips free entries, whose spellId is 0. Gaps therefore
    // do not show in the result; a test that cares about positions has to look at actionQueue
    // itself.
    std::vector<int> ids;
    for (const BattleAction& action : battle.actionQueue)
        if (action.spellId != 0) ids.push_back(action.spellId);
    return ids;
}

TEST_F(BattleTest, QueueFillsTheFirstFreeEntryAndDropsTheHundredAndFirst) {
    battle->QueueAction(10, 0, 12, 1);
    battle->QueueAction(11, 1, 13, 2);
    battle->QueueAction(12, 2, 14, 3);
    battle->QueueAction(1501, 12, 0, 50);
    const BattleAction& fourth = battle->actionQueue[3];
    EXPECT_EQ((std::vector<int>{fourth.spellId, fourth.actorSlot, fourth.targetSlot, fourth.param}),
              (std::vector<int>{1501, 12, 0, 50}));

    // Four entries are taken already, so this fills indices 4 to 99 with the ids 104 to 199.
    for (int i = 4; i < ACTION_QUEUE_SIZE; ++i)
        battle->QueueAction(100 + i, 0, 0, 1);
    battle->QueueAction(7777, 0, 0, 1);
    const std::vector<int> ids = QueuedSpells(*battle);
    ASSERT_EQ(ids.size(), 100u);
    // The last id is still 199: a full queue ignores the new action and does not overwrite its
    // last entry with 7777.
    EXPECT_EQ(ids.back(), 100 + ACTION_QUEUE_SIZE - 1);
}

TEST_F(BattleTest, RemovalClosesTheGap) {
    struct Case {
        int queued;
        // A position in the queue counted from 0, whereas the ids in left count from 1: removing
        // entry 1 takes out spell 2.
        int remove;
        std::vector<int> left;
    };
    const Case cases[] = {
        {3, 0, {2, 3}},    // A, B, C: B and C move up
        {3, 1, {1, 3}},    // from the middle
        {3, 2, {1, 2}},    // the last used entry
        {3, 5, {1, 2, 3}}, // a free entry: nothing changes
        {3, -1, {1, 2, 3}}, {3, ACTION_QUEUE_SIZE, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remove);
        // Empties the queue, so the entries of the previous case do not add to this one.
        battle->Reset(0);
        // Starts at 1 because spell id 0 marks a free entry. All four fields get the same number,
        // so an entry moved only in part would have a param that differs from its id.
        for (int i = 1; i <= c.queued; ++i)
            battle->QueueAction(i, i, i, i);
        battle->RemoveQueuedAction(c.remove);
        EXPECT_EQ(QueuedSpells(*battle), c.left);
        // The entries stay whole and the used ones a prefix.
        for (size_t i = 0; i < c.left.size(); ++i)
            EXPECT_EQ(battle->actionQueue[i].param, c.left[i]);
    }

    // With the queue full, removing entry 99 clears only entry 99.
    battle->Reset(0);
    // Entry k holds spell k + 1, so entry 98 holds 99 and entry 99 holds 100.
    for (int i = 1; i <= ACTION_QUEUE_SIZE; ++i)
        battle->QueueAction(i, 0, 0, 1);
    // The last entry has no successor that could move up, so it must be cleared without reading
    // beyond the queue.
    battle->RemoveQueuedAction(ACTION_QUEUE_SIZE - 1);
    EXPECT_EQ(battle->actionQueue[ACTION_QUEUE_SIZE - 1].spellId, 0);
    EXPECT_EQ(battle->actionQueue[ACTION_QUEUE_SIZE - 2].spellId, ACTION_QUEUE_SIZE - 1);
}

TEST_F(BattleTest, ClearCommandCountersZeroesTheThreeBlocksOnly) {
    // One list of pointers serves both to fill and to check the counters, so a counter added here
    // is covered by both loops.
    int* counters[] = {&battle->menuCursor,    &battle->listCursor,   &battle->targetCursor,  &battle->formationCursor,
                       &battle->rosterCursor,  &battle->rosterScroll, &battle->spellListLast, &battle->menuTimer,
                       &battle->listTimer,     &battle->targetTimer,  &battle->swapTimer,     &battle->rosterTimer,
                       &battle->gameOverTimer, &battle->stepFrames,   &battle->listFrames,    &battle->targetFrames,
                       &battle->swapFrames,    &battle->rosterFrames, &battle->gameOverFrames};
    for (int* counter : counters)
        *counter = 9;
    battle->commandMode = 2;
    battle->ClearCommandCounters();
    for (int* counter : counters)
        EXPECT_EQ(*counter, 0);
    // The command mode survives this call although Reset clears it, so the counters can be zeroed
    // without leaving the current mode.
    EXPECT_EQ(battle->commandMode, 2);
}

} // namespace
