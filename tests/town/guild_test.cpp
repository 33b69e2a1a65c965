// The guild's rules through its update: the kill catalog list and its preview enemy, collection milestones and
// mapping quests paid once, the rematch roster, a rematch through the battle and back with its cooldown.
#include "tests/platform/audio_test_util.h"
#include "tests/support/ButtonFrames.h"
#include "tests/town/TownDisplayFixture.h"

#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "items/CItemData.h"
#include "party/CUnit.h"
#include "platform/render/png_codec.h"
#include "town/CTown.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace guild_test {

using namespace towndisplay;

constexpr int kSounds[] = {SE_DECISION, SE_SELECT, SE_CANCEL, SE_ERROR, SE_ITEM_GET, SE_ITEM_GET2};
constexpr int kSilent = -1;

class GuildTest : public TownDisplayTest {
protected:
    void SetUp() override {
        TownDisplayTest::SetUp();
        // The rules are under test, not the pictures: the screens are drawn (and logged) but not rasterised.
        plat::SetNoRaster(true);
        em = world.eventManager.get();
        std::fill(std::begin(em->flags), std::end(em->flags), 0);
        testsupport::WriteBytes("guild_se.wav", audiotest::MakeDcWav(48000, 1000));
        for (int id : kSounds)
            sys->seHandles[id] = plat::LoadSound("guild_se.wav", 1);
        sys->scene = SCENE_TOWN;
        town->facility = FACILITY_GUILD;
        town->guildState = 0;
        sys->frameCounter = 10;
    }
    void TearDown() override {
        for (int id : kSounds)
            plat::DeleteSound(sys->seHandles[id]);
        std::fill(std::begin(itemCount), std::end(itemCount), 0);
        TownDisplayTest::TearDown();
    }

    // One frame with only `button` triggered; the system sound that played, or kSilent.
    int Step(int button = 0) {
        return testsupport::StepWithButton(
            *sys, button, kSounds, [&] { town->Update(); }, kSilent);
    }

    int PreviewKind() const { return battle->units[14] ? battle->units[14]->unitId : 0; }

    std::vector<int> Listed() const {
        return std::vector<int>(std::begin(town->listItems), std::begin(town->listItems) + town->listLast + 1);
    }

    // Kinds first, first + 1, ... killed once each.
    void Kill(int first, int count) {
        for (int k = 0; k < count; ++k)
            party->killCounts[first + k] = 1;
    }

    CEventManager* em = nullptr;
};

TEST_F(GuildTest, CatalogListsKilledKindsInOrderUpToItsSize) {
    for (int kind : {4999, 101, 5000, 5001, 6999, 6001, 7001, 9949, 9950})
        party->killCounts[kind] = 3;
    town->listKinds[5] = 77;
    struct Case {
        int category, first;
        std::vector<int> kinds;
    };
    const Case cases[] = {
        {0, 101, {101, 4999}},   {1, 6001, {6001, 6999}}, {2, 5001, {5001}},
        {3, 7001, {7001, 9949}}, {7, 7001, {7001, 9949}}, {-1, 7001, {7001, 9949}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        town->listItems[900] = 5;
        town->BuildCatalogList(c.category);
        EXPECT_EQ(Listed(), c.kinds);
        EXPECT_EQ(town->listFirstKind, c.first);
        EXPECT_EQ(town->listItems[900], 0);
    }
    EXPECT_EQ(town->listKinds[5], 77);

    // An empty range, and a range with more killed kinds than rows.
    std::fill(std::begin(party->killCounts), std::end(party->killCounts), 0);
    town->BuildCatalogList(0);
    EXPECT_EQ(town->listLast, -1);
    Kill(101, 1200);
    town->BuildCatalogList(0);
    EXPECT_EQ(town->listLast, GUILD_LIST_SIZE - 1);
    EXPECT_EQ(town->listItems[GUILD_LIST_SIZE - 1], 101 + GUILD_LIST_SIZE - 1);
}

TEST_F(GuildTest, MenuCatalogPreviewAndLeaving) {
    party->killCounts[102] = party->killCounts[110] = party->killCounts[6005] = 1;
    // Collections need character 7, quests and rematches character 10 (rematches also the scene of flag 143).
    for (int entry : {1, 2, 3}) {
        SCOPED_TRACE(entry);
        town->menuCursor = entry;
        EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
        EXPECT_EQ(town->guildState, 0);
    }
    party->joined[10] = 1;
    town->menuCursor = 3;
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);

    // The menu wraps; entry 0 opens the catalog on category 0 with the first kind on show.
    EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
    EXPECT_EQ(town->menuCursor, 0);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->guildState, 10);
    EXPECT_EQ(Listed(), (std::vector<int>{102, 110}));
    EXPECT_EQ(PreviewKind(), 102);

    EXPECT_EQ(Step(BUTTON_UP), SE_SELECT);
    EXPECT_EQ(town->listCursor, 1);
    EXPECT_EQ(PreviewKind(), 110);
    EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
    EXPECT_EQ(town->listCursor, 0);
    EXPECT_EQ(PreviewKind(), 102);

    // Left from range 0 is range 3 (nothing killed: the preview stays, up and down do nothing), right wraps to 0.
    town->listCursor = 1;
    EXPECT_EQ(Step(BUTTON_LEFT), SE_SELECT);
    EXPECT_EQ(town->catalogTab, 3);
    EXPECT_EQ(town->listLast, -1);
    EXPECT_EQ(town->listCursor, 0);
    EXPECT_EQ(PreviewKind(), 102);
    EXPECT_EQ(Step(BUTTON_DOWN), kSilent);
    EXPECT_EQ(town->listCursor, 0);
    EXPECT_EQ(Step(BUTTON_RIGHT), SE_SELECT);
    EXPECT_EQ(town->catalogTab, 0);
    EXPECT_EQ(Step(BUTTON_RIGHT), SE_SELECT);
    EXPECT_EQ(PreviewKind(), 6005);

    // Back to the menu, then out: the preview stays in its slot.
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(town->guildState, 0);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(town->guildState, 2);
    EXPECT_EQ(sys->transitionCounter, TRANSITION_START);
    EXPECT_EQ(Step(BUTTON_OK), kSilent);
    EXPECT_EQ(town->facility, FACILITY_GUILD);
    sys->transitionCounter = TRANSITION_COVERED;
    Step();
    EXPECT_EQ(town->facility, FACILITY_HUB);
    EXPECT_EQ(town->guildState, 0);
    EXPECT_EQ(sys->frameCounter, 0);
    EXPECT_EQ(PreviewKind(), 6005);
}

TEST_F(GuildTest, MilestonesNeedTheirKindsAndPayOnce) {
    party->joined[7] = 1;
    struct Case {
        int range, milestone, first, kinds;
        bool claimable;
    };
    const Case cases[] = {
        {0, 0, 101, 7, false},
        {0, 0, 101, 8, true},
        {0, 2, 101, 23, false},
        {0, 2, 101, 24, true},
        {1, 0, 6001, 1, false},
        {1, 4, 6001, 10, true},
        {2, 1, 5001, 5, false},
        {2, 1, 5001, 6, true},
        // Kinds of another range do not count.
        {1, 0, 5001, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.range << " " << c.milestone << " " << c.kinds);
        std::fill(std::begin(party->killCounts), std::end(party->killCounts), 0);
        Kill(c.first, c.kinds);
        town->guildState = 20;
        town->catalogTab = c.range;
        EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
        ASSERT_EQ(town->guildState, 21 + 2 * c.range);
        town->rowCursor = c.milestone;
        EXPECT_EQ(Step(BUTTON_OK), c.claimable ? SE_DECISION : SE_ERROR);
        EXPECT_EQ(town->guildState, 21 + 2 * c.range + (c.claimable ? 1 : 0));
        town->guildState = 0;
    }

    // Range 0, milestone 1 (16 kinds) pays item 803 once: sounds at 20 and 54, no key taken before 60 frames.
    std::fill(std::begin(party->killCounts), std::end(party->killCounts), 0);
    Kill(101, 16);
    town->guildState = 21;
    town->rowCursor = 1;
    ASSERT_EQ(Step(BUTTON_OK), SE_DECISION);
    const int code = town->collectionRewards[0][1];
    ASSERT_EQ(code, 80301);
    std::vector<int> sounds;
    for (int f = 1; f < 60; ++f) {
        const int sound = Step(f % 2 ? BUTTON_OK : BUTTON_CANCEL);
        if (sound != kSilent) sounds.push_back(f * 100 + sound);
    }
    EXPECT_EQ(sounds, (std::vector<int>{20 * 100 + SE_ITEM_GET2, 54 * 100 + SE_ITEM_GET}));
    EXPECT_EQ(town->guildState, 22);
    EXPECT_EQ(itemCount[803], 0);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_DECISION);
    EXPECT_EQ(town->guildState, 21);
    EXPECT_EQ(party->collectionClaimed[0][1], 1);
    EXPECT_EQ(itemCount[803], 1);
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    EXPECT_EQ(town->guildState, 21);

    // Cancel leaves for the range picker and forgets the milestone.
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(town->guildState, 20);
    EXPECT_EQ(town->rowCursor, 0);
}

TEST_F(GuildTest, QuestsPayOnceWhenMapped) {
    party->joined[10] = 1;
    em->flags[123] = EVENT_FLAG_DONE;
    // Dungeon 2, floor 1: 400 mapped cells reach its first quest (376) but not its second (752).
    std::filesystem::create_directories("Content/data1/Dungeon/OD");
    {
        std::ofstream f("Content/data1/Dungeon/OD/0201_OD.txt", std::ios::binary | std::ios::trunc);
        // A whole file, as the game writes it: one of another length would be reported as damaged.
        f << std::string(400, '\x02') << std::string(22500 - 400, '\0');
    }
    // The list shows the chosen dungeon's own thumbnail, told apart here by its width.
    for (int d : {1, 2}) {
        const int w = 70 + d;
        const std::vector<uint8_t> pixels(static_cast<size_t>(w) * 4, 200);
        std::vector<uint8_t> png;
        ASSERT_TRUE(plat::detail::EncodePng(pixels.data(), w, 1, w * 4, true, true, &png));
        testsupport::WriteBytes("Content/img1/Dungeon/D0" + std::to_string(d) + "/DungeonThumbnail.png",
                                std::string(png.begin(), png.end()));
    }
    town->menuCursor = 2;
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->guildState, 30);
    EXPECT_EQ(town->rowCursor, 1);
    // Dungeons 1..2 are open: the picker wraps in them.
    EXPECT_EQ(Step(BUTTON_UP), SE_SELECT);
    EXPECT_EQ(town->rowCursor, 2);

    // A dungeon without quests does not open.
    town->rowCursor = 3;
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    EXPECT_EQ(town->guildState, 30);
    town->rowCursor = 2;
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    ASSERT_EQ(town->guildState, 31);
    ASSERT_EQ(town->questLast, 4);
    int width = 0, height = 0;
    EXPECT_EQ(plat::GetImageSize(town->questThumbnail, &width, &height), 0);
    EXPECT_EQ(width, 72);
    EXPECT_EQ(town->quests[0].mappedCells, 400);

    // Not reached yet; an empty row.
    town->listCursor = 1;
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    town->quests[1] = QuestEntry{};
    town->quests[1].targetCells = -1;
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    EXPECT_EQ(town->guildState, 31);

    // Quest 20 pays 528 money after its wait, once.
    EXPECT_EQ(Step(BUTTON_UP), SE_SELECT);
    EXPECT_EQ(town->listCursor, 0);
    const int64_t money = party->money;
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->guildState, 32);
    for (int f = 1; f < 60; ++f)
        EXPECT_EQ(Step(BUTTON_OK), f == 54 ? SE_ITEM_GET : kSilent) << f;
    EXPECT_EQ(party->questStates[20], 0);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->guildState, 31);
    EXPECT_EQ(party->questStates[20], 2);
    EXPECT_EQ(party->money, money + 528);
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    EXPECT_EQ(party->money, money + 528);

    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(town->guildState, 30);
    EXPECT_EQ(town->questThumbnail, 0);
    std::filesystem::remove("Content/data1/Dungeon/OD/0201_OD.txt");
}

TEST_F(GuildTest, RematchRosterKeepsEachBossOnItsRow) {
    struct Case {
        std::vector<int> done;
        int last;
        std::vector<int> battles;
    };
    const Case cases[] = {
        {{}, -1, {}},
        {{1037}, 1, {0, 1037}},
        {{1036, 1215}, 3, {1036, 0, 0, 121502}},
        {{1036, 1037, 1114, 1215, 2111}, 4, {1036, 1037, 1114, 121502, 2111}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.done));
        std::fill(std::begin(em->flags), std::end(em->flags), 0);
        for (int f : c.done)
            em->flags[f] = EVENT_FLAG_DONE;
        town->listItems[7] = town->listKinds[7] = town->listLevels[7] = 9;
        town->BuildRematchList();
        EXPECT_EQ(town->listLast, c.last);
        EXPECT_EQ(Listed(), c.battles);
        EXPECT_EQ(town->listKinds[7] + town->listLevels[7] + town->listItems[7], 0);
    }
    EXPECT_EQ(std::vector<int>(town->listKinds, town->listKinds + 5), (std::vector<int>{7001, 7003, 7005, 7008, 7015}));
    EXPECT_EQ(std::vector<int>(town->listLevels, town->listLevels + 5), (std::vector<int>{1, 4, 8, 11, 22}));
    EXPECT_EQ(CTown::GetRematchCooldown(30), 1500);
}

TEST_F(GuildTest, RematchFightsAndComesBackWithItsCooldown) {
    party->joined[10] = 1;
    party->formation[0] = 1;
    party->formation[5] = 3;
    for (int f : {143, 1037, 2111})
        em->flags[f] = EVENT_FLAG_DONE;
    town->rematchCooldown = 0;
    town->menuCursor = 0;
    EXPECT_EQ(Step(BUTTON_UP), SE_SELECT);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    ASSERT_EQ(town->guildState, 40);
    // Row 0 is not offered: nothing on show, OK refused.
    EXPECT_EQ(PreviewKind(), 0);
    EXPECT_EQ(Step(BUTTON_OK), SE_ERROR);
    EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
    EXPECT_EQ(PreviewKind(), 7003);
    EXPECT_EQ(Step(BUTTON_DOWN), SE_SELECT);
    EXPECT_EQ(Step(BUTTON_UP), SE_SELECT);
    EXPECT_EQ(Step(BUTTON_UP), SE_SELECT);
    EXPECT_EQ(Step(BUTTON_UP), SE_SELECT);
    EXPECT_EQ(town->listCursor, 4);
    EXPECT_EQ(PreviewKind(), 7015);

    // The cap choice: back returns to the list; Cancel too.
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->guildState, 41);
    EXPECT_EQ(sys->choiceCursor, 0);
    EXPECT_EQ(Step(BUTTON_UP), SE_SELECT);
    EXPECT_EQ(sys->choiceCursor, 3);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->guildState, 40);
    Step(BUTTON_OK);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(town->guildState, 40);

    // Choice 1 caps only the level.
    Step(BUTTON_OK);
    Step(BUTTON_DOWN);
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(town->guildState, 42);
    EXPECT_EQ(battle->levelCap, 22);
    EXPECT_EQ(battle->boostCap + battle->growthLevelCap, 0);

    // Choice 2 caps all three; the battle begins after 60 frames of its intro.
    town->guildState = 41;
    sys->choiceCursor = 2;
    battle->levelCap = 0;
    EXPECT_EQ(Step(BUTTON_OK), SE_DECISION);
    EXPECT_EQ(sys->frameCounter, 0);
    EXPECT_EQ(battle->levelCap, 22);
    EXPECT_EQ(battle->boostCap, 22);
    EXPECT_EQ(battle->growthLevelCap, 22);
    for (int f = 1; f < 60; ++f)
        Step(BUTTON_CANCEL);
    EXPECT_EQ(sys->scene, SCENE_TOWN);
    Step();
    EXPECT_EQ(sys->scene, SCENE_TOWN_BATTLE);
    EXPECT_EQ(battle->battleId, 2111);
    EXPECT_EQ(town->rematchPays, 1);
    EXPECT_TRUE(
        std::equal(std::begin(party->formation), std::end(party->formation), std::begin(battle->savedFormation)));
    ASSERT_TRUE(battle->units[14]);
    EXPECT_EQ(battle->units[14]->unitId, 7015);
    const int level = battle->units[14]->level;

    // Won: the battle hands back to the rematch list and starts the cooldown, which the clock counts down.
    auto win = [&] {
        battle->state = BATTLE_VICTORY;
        battle->stepFrames = 200;
        sys->transitionCounter = TRANSITION_COVERED;
        battle->UpdateVictory();
    };
    win();
    EXPECT_EQ(sys->scene, SCENE_TOWN);
    EXPECT_EQ(town->guildState, 40);
    EXPECT_EQ(PreviewKind(), 7015);
    EXPECT_EQ(battle->levelCap + battle->boostCap + battle->growthLevelCap, 0);
    EXPECT_EQ(town->rematchCooldown, level * level + 600);
    sys->frameInSecond = 0;
    for (int f = 0; f < 120; ++f)
        sys->UpdateClock();
    EXPECT_EQ(town->rematchCooldown, level * level + 598);

    // A rematch with cooldown left pays nothing and leaves the cooldown running.
    town->guildState = 41;
    sys->choiceCursor = 0;
    sys->transitionCounter = 0;
    Step(BUTTON_OK);
    for (int f = 1; f <= 60; ++f)
        Step();
    ASSERT_EQ(sys->scene, SCENE_TOWN_BATTLE);
    EXPECT_EQ(town->rematchPays, 0);
    EXPECT_EQ(battle->levelCap, 0);
    win();
    EXPECT_EQ(town->rematchCooldown, level * level + 598);
    EXPECT_EQ(Step(BUTTON_CANCEL), SE_CANCEL);
    EXPECT_EQ(town->guildState, 0);
}

TEST_F(GuildTest, WonRematchHandsBackToTheGuildUnderTheTownMusic) {
    struct Case {
        int pays;
        int musicBefore;
    };
    // The victory's own fanfare, and a kept battle music, both give way to the town's.
    const Case cases[] = {{1, BGM_VICTORY}, {0, BGM_VICTORY}, {1, 311}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pays * 1000 + c.musicBefore);
        sys->scene = SCENE_TOWN_BATTLE;
        town->guildState = 42;
        town->rematchPays = c.pays;
        sys->PlayBgm(c.musicBefore);
        battle->battleId = 2111;
        battle->state = BATTLE_VICTORY;
        battle->stepFrames = 200;
        sys->transitionCounter = TRANSITION_COVERED;
        battle->UpdateVictory();
        ASSERT_EQ(sys->scene, SCENE_TOWN);
        EXPECT_EQ(town->guildState, 40);
        EXPECT_EQ(sys->bgmId, BGM_TOWN);
        // The guild's own frames keep it.
        for (int f = 0; f < 3; ++f)
            Step();
        EXPECT_EQ(sys->bgmId, BGM_TOWN);
        sys->PlayBgm(BGM_NONE);
    }
}

} // namespace guild_test
