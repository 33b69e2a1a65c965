// The stairs, treasure chests and sealed chests as the player meets them: a question that takes the party to
// another floor, chests that pay once and stay opened, and the four choices of a sealed chest.
#include "app/World.h"
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "events/markers/ChestContents.h"
#include "events/markers/StairsMarker.h"
#include "items/CItemData.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/platform/audio_test_util.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace markers_stairs_chests_test {

constexpr int kCounterOk = 0, kCounterCancel = 1, kCounterDown = 5;
constexpr int kRewardMoneyBase = 100000000;
constexpr int kStairsDown = 1, kStairsUp = 2, kChest = 3, kChestOpened = 4, kSealed = 5, kSealedOpened = 6;
constexpr int kGatherPoint = 10;

class MarkerEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
        sys = world.system.get();
        d = world.dungeon.get();
        party = world.party.get();
        events = world.eventManager.get();
        party->CreateCharacters();
        std::filesystem::create_directories("Content/data1/Dungeon/OD");
        std::fill(std::begin(itemCount), std::end(itemCount), 0);
        d->dungeonNo = 2;
        d->floorNo = 1;
        // The events draw every frame; only their logic is under test here.
        plat::SetNoRaster(true);
    }
    void TearDown() override {
        plat::SetNoRaster(false);
        std::fill(std::begin(itemCount), std::end(itemCount), 0);
    }

    // A marker in `slot` and the running event that it starts, as the dungeon builds it.
    void Start(int slot, int x, int y, int number, int param) {
        events->markers[slot] = events->CreateEvent(x, y, number, param, slot);
        running = events->CreateEvent(x, y, number, param, slot);
        ASSERT_NE(running, nullptr);
    }
    // One frame of the running event with the given button counter firing (-1 none).
    int Frame(int counter = -1) {
        std::fill(std::begin(sys->triggered), std::end(sys->triggered), 0);
        if (counter >= 0) sys->triggered[counter] = 1;
        ++sys->frameCounter;
        return running->Update();
    }
    // Frames without input until the event reaches `step`; fails when it does not within `limit` frames.
    void RunUntilStep(int step, int limit = 200) {
        for (int i = 0; i < limit && running->step != step; ++i)
            ASSERT_EQ(Frame(), EVENT_CONTINUE);
        ASSERT_EQ(running->step, step);
    }
    int Finish(int limit = 100) {
        for (int i = 0; i < limit; ++i)
            if (const int result = Frame(); result != EVENT_CONTINUE) return result;
        return EVENT_CONTINUE;
    }
    // A sealed chest started (as `Start`) and run through the frames before its choice takes a button.
    void ToSealedChoice(int slot, int x, int y, int param) {
        Start(slot, x, y, kSealed, param);
        RunUntilStep(10);
        for (int i = 1; i < 9; ++i)
            Frame();
    }

    testsupport::ScopedWorkDir dir{"markers_stairs_chests"};
    app::World world;
    CGameSystem* sys = nullptr;
    CDungeon* d = nullptr;
    CParty* party = nullptr;
    CEventManager* events = nullptr;
    std::unique_ptr<CEvent> running;
};

TEST(ChestContents, TableAndDefault) {
    struct Case {
        int chest, item, count;
    };
    const Case cases[] = {
        {1195, 0, 120}, {2087, 0, 880}, {1074, 64, 2},  {2192, 549, 3}, {1078, 801, 1}, {2199, 47, 1},
        {3050, 0, 100}, {1192, 0, 100}, {1073, 0, 100}, {0, 0, 100},    {-5, 0, 100},   {99999, 0, 100},
    };
    for (const Case& c : cases) {
        const chestcontents::ChestContent got = chestcontents::LookupChest(c.chest);
        EXPECT_EQ(got.item, c.item) << c.chest;
        EXPECT_EQ(got.count, c.count) << c.chest;
    }
}

// Every chest of dungeons 1 and 2 with its contents (item 0: money), and the numbers between them that hold sealed
// chests giving the default.
TEST(ChestContents, EveryChestOfTheFirstTwoDungeons) {
    struct Row {
        int chest, item, count;
    };
    const Row rows[] = {
        {1074, 64, 2},  {1075, 807, 1}, {1076, 57, 1},  {1077, 533, 2}, {1078, 801, 1}, {1079, 511, 1}, {1080, 514, 1},
        {1081, 1, 1},   {1082, 45, 1},  {1083, 58, 1},  {1084, 49, 1},  {1085, 817, 1}, {1086, 61, 2},  {1087, 514, 1},
        {1088, 39, 1},  {1089, 519, 2}, {1090, 519, 2}, {1091, 39, 1},  {1092, 17, 1},  {1093, 54, 1},  {1094, 523, 2},
        {1095, 541, 2}, {1096, 21, 1},  {1097, 13, 1},  {1098, 29, 1},  {1099, 18, 1},  {1179, 813, 1}, {1180, 511, 1},
        {1181, 45, 1},  {1182, 62, 1},  {1183, 817, 1}, {1184, 557, 2}, {1185, 9, 1},   {1186, 49, 1},  {1187, 58, 1},
        {1188, 57, 1},  {1189, 5, 1},   {1190, 514, 1}, {1191, 545, 2}, {1193, 511, 1}, {1194, 801, 1}, {1195, 0, 120},
        {1196, 819, 1}, {1197, 812, 1}, {1198, 514, 1}, {1199, 63, 1},  {1278, 514, 1}, {1279, 817, 1}, {1280, 810, 1},
        {1281, 26, 1},  {1282, 511, 1}, {1283, 69, 1},  {1284, 45, 1},  {1286, 65, 1},  {1287, 25, 1},  {1288, 511, 1},
        {1289, 49, 1},  {1290, 76, 1},  {1291, 64, 1},  {1292, 514, 1}, {1293, 25, 1},  {1294, 66, 1},  {1295, 801, 1},
        {1296, 61, 1},  {1297, 821, 1}, {1298, 811, 1}, {2084, 514, 2}, {2085, 562, 2}, {2087, 0, 880}, {2088, 2, 1},
        {2089, 65, 1},  {2090, 814, 1}, {2091, 67, 1},  {2092, 9, 1},   {2093, 35, 1},  {2094, 511, 2}, {2095, 30, 1},
        {2097, 78, 1},  {2098, 801, 1}, {2099, 817, 1}, {2184, 817, 1}, {2186, 33, 1},  {2187, 22, 1},  {2188, 80, 1},
        {2189, 808, 1}, {2190, 72, 1},  {2191, 801, 1}, {2192, 549, 3}, {2194, 14, 1},  {2195, 511, 2}, {2196, 514, 2},
        {2197, 77, 1},  {2198, 5, 1},   {2199, 47, 1}};
    ASSERT_EQ(std::size(rows), 94u);
    for (const Row& r : rows) {
        const chestcontents::ChestContent got = chestcontents::LookupChest(r.chest);
        EXPECT_EQ(std::make_pair(got.item, got.count), std::make_pair(r.item, r.count)) << r.chest;
    }
    for (int sealed : {1073, 1192, 1285, 1299, 2086, 2096, 2185, 2193}) {
        const chestcontents::ChestContent got = chestcontents::LookupChest(sealed);
        EXPECT_EQ(std::make_pair(got.item, got.count), std::make_pair(0, 100)) << sealed;
    }
}

TEST(StairsDestination, FacingDigit) {
    const int expected[10] = {2, 1, 2, 2, 4, 2, 2, 2, 8, 2};
    for (int digit = 0; digit < 10; ++digit)
        EXPECT_EQ(markerstairs::DestinationFacing(1041040 + digit), expected[digit]) << digit;
}

TEST_F(MarkerEventTest, ChestPaysAtTheNoticeAndSettlesAtTheEnd) {
    Start(0, 40, 41, kChest, 1074);
    const int opened = party->chestsOpened;
    RunUntilStep(10);
    // Paid on the frame the notice starts; the flag and the counter wait for the end.
    EXPECT_EQ(itemCount[64], 2);
    EXPECT_NE(events->flags[1074], EVENT_FLAG_DONE);
    EXPECT_EQ(party->chestsOpened, opened);
    for (int i = 0; i < 59; ++i)
        ASSERT_EQ(Frame(i % 2 ? kCounterOk : kCounterCancel), EVENT_CONTINUE);
    EXPECT_EQ(running->step, 10) << "buttons before notice frame 60 are ignored";
    Frame(kCounterCancel);
    EXPECT_EQ(running->frame, 0);
    EXPECT_EQ(running->step, EVENT_STEP_ENDING);
    EXPECT_EQ(Finish(), EVENT_FINISHED_REMOVE_MARKER);
    EXPECT_EQ(events->flags[1074], EVENT_FLAG_DONE);
    EXPECT_EQ(party->chestsOpened, opened + 1);
    EXPECT_EQ(itemCount[64], 2);
    // The chest still held slot 0, so the opened chest went to the next one.
    ASSERT_NE(events->markers[1], nullptr);
    EXPECT_EQ(events->markers[1]->number, kChestOpened);
    EXPECT_EQ(events->markers[1]->symbol, 6);
    EXPECT_EQ(events->markers[1]->x, 40);
    EXPECT_EQ(events->markers[1]->y, 41);
    // Placed again later, the chest is an opened one and starts nothing.
    auto again = events->CreateEvent(40, 41, kChest, 1074, 5);
    EXPECT_EQ(again->symbol, 6);
    EXPECT_EQ(again->trigger, TRIGGER_NONE);
}

// The notice's sounds: the chest's second sound on notice frame 20, its first and then the item sound on frame 54,
// and no other frame plays any of them.
// The chest's and the gathering point's notices sound alike.
TEST_F(MarkerEventTest, ChestNoticeSoundsOnFrames20And54) {
    testsupport::WriteBytes("se.wav", audiotest::MakeDcWav(48000, 1000));
    for (const auto& [number, param] : {std::pair{kChest, 1074}, std::pair{kGatherPoint, 201}}) {
        SCOPED_TRACE(number);
        Start(0, 40, 41, number, param);
        RunUntilStep(10);
        // Stand-ins for the content's sounds, which the test folder lacks.
        for (int slot : {0, 1}) {
            plat::DeleteSound(running->sounds[slot]);
            running->sounds[slot] = plat::LoadSound("se.wav", 1);
        }
        sys->seHandles[SE_ITEM_GET] = plat::LoadSound("se.wav", 1);
        const int sounds[] = {running->sounds[0], running->sounds[1], sys->seHandles[SE_ITEM_GET]};
        std::vector<std::pair<int, int>> heard; // notice frame, index into `sounds`
        for (int i = 0; i < 60; ++i) {
            for (int h : sounds)
                plat::StopSound(h);
            Frame();
            for (int k = 0; k < 3; ++k)
                if (plat::IsSoundPlaying(sounds[k])) heard.emplace_back(running->frame, k);
        }
        EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{20, 1}, {54, 0}, {54, 2}}));
        plat::DeleteSound(sys->seHandles[SE_ITEM_GET]);
        sys->seHandles[SE_ITEM_GET] = 0;
        running.reset();
    }
}

// The chest's notice stands at y 400 (its circles centred 75 lower, at x 200) in the dungeon's theme colour, with the
// treasure-chest picture; the gathering point's the same way with the provisions picture.
TEST_F(MarkerEventTest, ChestNoticeStandsAt400WithTheChestPictureInTheThemeColour) {
    for (int k : {IMG_TRESURE, IMG_LOCK_TRESURE, IMG_LOCK_TRESURE_OPEN, IMG_FOOD})
        sys->systemImages[k] = plat::MakeScreen(8, 8, true);
    sys->versatileImages[10] = plat::MakeScreen(8, 8, true);
    const int theme[4] = {10, 20, 30, 40};
    std::copy(std::begin(theme), std::end(theme), d->themeColor);
    const struct { int number, param, picture; } cases[] = {{kChest, 1074, IMG_TRESURE}, {kGatherPoint, 201, IMG_FOOD}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        Start(0, 40, 41, c.number, c.param);
        RunUntilStep(10);
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        Frame();
        std::vector<plat::DrawLogEntry> circles;
        std::vector<int> pictures;
        for (const plat::DrawLogEntry& e : plat::GetDrawLog()) {
            if (e.op == "DrawRotaGraph" && e.image == sys->versatileImages[10]) circles.push_back(e);
            for (int k : {IMG_TRESURE, IMG_LOCK_TRESURE, IMG_LOCK_TRESURE_OPEN, IMG_FOOD})
                if (e.image == sys->systemImages[k]) pictures.push_back(k);
        }
        plat::EnableDrawLog(false);
        plat::ClearDrawLog();
        ASSERT_EQ(circles.size(), 2u);
        for (const plat::DrawLogEntry& e : circles) {
            EXPECT_EQ(std::vector<int>(e.ints.begin(), e.ints.begin() + 2), (std::vector<int>{200, 475}));
            EXPECT_EQ(std::vector<int>({e.r, e.g, e.b}), (std::vector<int>{10, 20, 30}));
        }
        ASSERT_FALSE(pictures.empty());
        EXPECT_TRUE(std::all_of(pictures.begin(), pictures.end(), [&](int k) { return k == c.picture; }));
        running.reset();
    }
    for (int k : {IMG_TRESURE, IMG_LOCK_TRESURE, IMG_LOCK_TRESURE_OPEN, IMG_FOOD}) {
        plat::DeleteImage(sys->systemImages[k]);
        sys->systemImages[k] = 0;
    }
    plat::DeleteImage(sys->versatileImages[10]);
    sys->versatileImages[10] = 0;
}

// From frame 60 the notice closes with the sound of the button that closed it: OK the decision, Cancel the cancel.
TEST_F(MarkerEventTest, ChestNoticeClosesWithTheSoundOfItsButton) {
    testsupport::WriteBytes("se.wav", audiotest::MakeDcWav(48000, 1000));
    const int watched[] = {SE_DECISION, SE_CANCEL, SE_SELECT};
    for (int id : watched)
        sys->seHandles[id] = plat::LoadSound("se.wav", 1);
    const struct { int counter, sound; } cases[] = {{kCounterOk, SE_DECISION}, {kCounterCancel, SE_CANCEL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        Start(0, 40, 41, kChest, 1074);
        RunUntilStep(10);
        for (int i = 0; i < 59; ++i)
            Frame();
        for (int id : watched)
            plat::StopSound(sys->seHandles[id]);
        Frame(c.counter);
        ASSERT_EQ(running->step, EVENT_STEP_ENDING);
        for (int id : watched)
            EXPECT_EQ(plat::IsSoundPlaying(sys->seHandles[id]) == 1, id == c.sound) << "sound " << id;
    }
    for (int id : watched) {
        plat::DeleteSound(sys->seHandles[id]);
        sys->seHandles[id] = 0;
    }
}

// A saved game may hold the counters at INT_MAX; opening one more chest keeps them there.
TEST_F(MarkerEventTest, ChestCountersStayAtTheirMaximum) {
    party->chestsOpened = INT_MAX;
    Start(0, 40, 41, kChest, 1074);
    RunUntilStep(10);
    for (int i = 0; i < 60 && running->step != EVENT_STEP_ENDING; ++i)
        Frame(kCounterCancel);
    ASSERT_EQ(running->step, EVENT_STEP_ENDING);
    Finish();
    EXPECT_EQ(party->chestsOpened, INT_MAX);

    // A sealed chest opened with its key, then one taken home.
    party->sealedChests = INT_MAX;
    itemCount[ITEM_KEY] = 1;
    ToSealedChoice(0, 20, 20, 119201);
    Frame(kCounterDown);
    Frame(kCounterOk);
    ASSERT_EQ(running->step, 100);
    for (int t = 0; t < 3 * 60 && running->step != EVENT_STEP_ENDING; ++t)
        Frame(kCounterOk);
    ASSERT_EQ(running->step, EVENT_STEP_ENDING);
    EXPECT_EQ(party->sealedChests, INT_MAX);
    ToSealedChoice(0, 20, 20, 119201);
    Frame(kCounterDown);
    Frame(kCounterDown);
    Frame(kCounterOk);
    ASSERT_EQ(running->step, 200);
    for (int t = 0; t < 60; ++t)
        Frame(kCounterOk);
    ASSERT_EQ(running->step, EVENT_STEP_ENDING);
    EXPECT_EQ(party->sealedChests, INT_MAX);
}

TEST_F(MarkerEventTest, MoneyChestsAndAFullTable) {
    for (int slot = 0; slot < CEventManager::MARKER_COUNT; ++slot)
        events->markers[slot] = events->CreateEvent(1, 1, kChestOpened, 0, slot);
    events->markers[7] = events->CreateEvent(9, 9, kChest, 2087, 7);
    running = events->CreateEvent(9, 9, kChest, 2087, 7);
    const int64_t before = party->money;
    RunUntilStep(10);
    EXPECT_EQ(party->money, before + 880);
    for (int i = 0; i < 60; ++i)
        Frame();
    Frame(kCounterOk);
    EXPECT_EQ(Finish(), EVENT_FINISHED_REMOVE_MARKER);
    // No room for the opened chest: the flag is set all the same.
    EXPECT_EQ(events->flags[2087], EVENT_FLAG_DONE);
    EXPECT_EQ(events->markers[7]->number, kChest);
}

TEST_F(MarkerEventTest, StairsQuestionIgnoresEarlyOkAndCancel) {
    Start(0, 10, 10, kStairsDown, 390372);
    sys->choiceCursor = 1;
    RunUntilStep(10);
    EXPECT_EQ(sys->choiceCursor, 0) << "the question opens on the first entry";
    for (int i = 1; i <= 9; ++i)
        ASSERT_EQ(Frame(kCounterOk), EVENT_CONTINUE);
    EXPECT_EQ(running->step, 10);
    for (int i = 0; i < 5; ++i)
        Frame(kCounterCancel);
    EXPECT_EQ(running->step, 10);
    Frame(kCounterDown);
    EXPECT_EQ(sys->choiceCursor, 1);
    Frame(kCounterOk);
    EXPECT_EQ(running->step, EVENT_STEP_ENDING);
    for (int i = 1; i < 20; ++i)
        ASSERT_EQ(Frame(), EVENT_CONTINUE) << i;
    EXPECT_EQ(Frame(), EVENT_FINISHED);
    EXPECT_EQ(d->floorNo, 1);
    EXPECT_NE(events->markers[0], nullptr) << "a declined stairs marker stays";
}

TEST_F(MarkerEventTest, StairsChangeFloorWhenTheTransitionCovers) {
    struct Case {
        int number, param, fromFloor, toFloor, x, y, facing;
    };
    const Case cases[] = {
        {kStairsDown, 390372, 1, 2, 39, 37, FACING_RIGHT},
        {kStairsDown, 760814, 1, 2, 76, 81, FACING_DOWN},
        {kStairsUp, 1041048, 2, 1, 104, 104, FACING_LEFT},
        {kStairsUp, 500949, 3, 2, 50, 94, FACING_RIGHT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        d->dungeonNo = 2;
        d->floorNo = c.fromFloor;
        Start(0, 10, 10, c.number, c.param);
        d->automap[3][3] = 200;
        RunUntilStep(10);
        for (int i = 0; i < 9; ++i)
            Frame();
        Frame(kCounterOk);
        ASSERT_EQ(running->step, 20);
        EXPECT_EQ(sys->transitionCounter, TRANSITION_START);
        EXPECT_EQ(sys->transitionStyle, 0);
        sys->transitionCounter = TRANSITION_COVERED + 1;
        EXPECT_EQ(Frame(), EVENT_CONTINUE);
        EXPECT_EQ(d->floorNo, c.fromFloor);
        sys->transitionCounter = TRANSITION_COVERED;
        EXPECT_EQ(Frame(), EVENT_FINISHED);
        EXPECT_EQ(d->dungeonNo, 2);
        EXPECT_EQ(d->floorNo, c.toFloor);
        EXPECT_EQ(d->x, c.x);
        EXPECT_EQ(d->y, c.y);
        EXPECT_EQ(d->facing, c.facing);
        // The floor left has its automap written, with the cell mapped before the change.
        EXPECT_GE(d->CountMappedCells(2, c.fromFloor), 1);
        running.reset();
    }
}

// The way up from a first floor asks its own question and leads out to the town instead of to a floor 0.
TEST_F(MarkerEventTest, StairsUpFromTheFirstFloorAskAboutLeavingAndLeadToTheTown) {
    struct Case {
        int number, fromFloor;
        int questionLine;
        int toFloor, scene;
    };
    const Case cases[] = {
        {kStairsDown, 1, 1, 2, SCENE_DUNGEON},
        {kStairsUp, 2, 1, 1, SCENE_DUNGEON},
        {kStairsUp, 1, 2, 1, SCENE_TOWN},
    };
    const std::u16string questions[] = {u"", u"Down or up a floor?", u"Leave the dungeon?"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stairs " << c.number << " from floor " << c.fromFloor);
        sys->scene = SCENE_DUNGEON;
        d->dungeonNo = 2;
        d->floorNo = c.fromFloor;
        Start(0, 10, 10, c.number, 500942);
        ASSERT_EQ(Frame(), EVENT_CONTINUE); // the first frame reads the event's text
        running->lines[1] = questions[1];
        running->lines[2] = questions[2];
        RunUntilStep(10);
        plat::EnableDrawLog(true);
        plat::ClearDrawLog();
        Frame();
        std::u16string asked;
        for (const plat::DrawLogEntry& e : testsupport::LoggedOps("DrawString"))
            if (e.text == questions[1] || e.text == questions[2]) asked = e.text;
        plat::EnableDrawLog(false);
        EXPECT_EQ(asked, questions[c.questionLine]);
        for (int i = 0; i < 8; ++i)
            Frame();
        Frame(kCounterOk);
        ASSERT_EQ(running->step, 20);
        sys->transitionCounter = TRANSITION_COVERED;
        EXPECT_EQ(Frame(), EVENT_FINISHED);
        EXPECT_EQ(sys->scene, c.scene);
        EXPECT_EQ(d->floorNo, c.toFloor);
        running.reset();
    }
}

TEST_F(MarkerEventTest, SealedChestOpensWithAKeyPayingEachReward) {
    itemCount[ITEM_KEY] = 1;
    const int sealed = party->sealedChests;
    Start(0, 20, 20, kSealed, 119201);
    RunUntilStep(10);
    EXPECT_EQ(sys->choiceCursor, 0);
    EXPECT_EQ(party->openingChestKeys, 1);
    ASSERT_EQ(party->GetRewardQueueLength(), 3);
    for (int i = 1; i < 9; ++i)
        Frame();
    Frame(kCounterDown);
    ASSERT_EQ(sys->choiceCursor, 1);
    Frame(kCounterOk);
    ASSERT_EQ(running->step, 100);
    EXPECT_EQ(itemCount[ITEM_KEY], 0);
    const int items[] = {807, 808, 809};
    for (int item : items) {
        SCOPED_TRACE(item);
        for (int t = 1; t < 60; ++t)
            ASSERT_EQ(Frame(t % 2 ? kCounterOk : kCounterCancel), EVENT_CONTINUE);
        EXPECT_EQ(itemCount[item], 0) << "OK before notice frame 60 is ignored";
        Frame(kCounterOk);
        EXPECT_EQ(itemCount[item], 2);
    }
    EXPECT_EQ(running->step, EVENT_STEP_ENDING);
    EXPECT_EQ(party->sealedChests, sealed + 1);
    EXPECT_EQ(Finish(), EVENT_FINISHED_REMOVE_MARKER);
    EXPECT_EQ(events->flags[1192], EVENT_FLAG_DONE);
    ASSERT_NE(events->markers[1], nullptr);
    EXPECT_EQ(events->markers[1]->number, kSealedOpened);
    EXPECT_EQ(events->markers[1]->symbol, 8);
    EXPECT_EQ(events->CreateEvent(20, 20, kSealed, 119201, 3)->symbol, 8);
}

TEST_F(MarkerEventTest, SealedChestWithoutKeyTakenHomeOrLeft) {
    // No key: the error sound only, the choice stays.
    ToSealedChoice(0, 20, 20, 119201);
    Frame(kCounterDown);
    Frame(kCounterOk);
    EXPECT_EQ(running->step, 10);
    EXPECT_EQ(itemCount[ITEM_KEY], 0);
    // The fourth entry leaves silently, keeping the marker and the flag.
    Frame(kCounterDown);
    Frame(kCounterDown);
    ASSERT_EQ(sys->choiceCursor, 3);
    EXPECT_EQ(Frame(kCounterOk), EVENT_FINISHED);
    EXPECT_NE(events->flags[1192], EVENT_FLAG_DONE);

    // Cancel leaves too; a new start opens on the first entry again.
    Start(0, 20, 20, kSealed, 119201);
    RunUntilStep(10);
    EXPECT_EQ(sys->choiceCursor, 0);
    for (int i = 1; i < 9; ++i)
        Frame();
    EXPECT_EQ(Frame(kCounterCancel), EVENT_CONTINUE) << "Cancel before frame 10";
    EXPECT_EQ(Frame(kCounterCancel), EVENT_FINISHED);

    // Viewing moves the contents cursor with wrap-around and returns on Cancel.
    Start(0, 20, 20, kSealed, 119201);
    RunUntilStep(10);
    for (int i = 1; i < 10; ++i)
        Frame();
    Frame(kCounterOk);
    ASSERT_EQ(running->step, 20);
    Frame(4);
    EXPECT_EQ(running->work[0], 2) << "up from the first entry wraps to the last";
    Frame(kCounterCancel);
    EXPECT_EQ(running->step, 10);

    // Taking it home: the whole code joins the held chests, nothing is paid.
    const int sealed = party->sealedChests;
    Frame(kCounterDown);
    Frame(kCounterDown);
    ASSERT_EQ(sys->choiceCursor, 2);
    Frame(kCounterOk);
    ASSERT_EQ(running->step, 200);
    EXPECT_EQ(sys->frameCounter, 0);
    for (int i = 0; i < 59; ++i)
        Frame(kCounterOk);
    EXPECT_EQ(running->step, 200);
    Frame(kCounterOk);
    EXPECT_EQ(running->step, EVENT_STEP_ENDING);
    EXPECT_EQ(party->sealedChests, sealed + 1);
    EXPECT_NE(std::find(std::begin(party->chests), std::end(party->chests), 119201), std::end(party->chests));
    EXPECT_EQ(itemCount[807], 0);
    EXPECT_EQ(Finish(), EVENT_FINISHED_REMOVE_MARKER);
    EXPECT_EQ(events->flags[1192], EVENT_FLAG_DONE);
}

// The contents view and a reward's notice wait for a button without end: their counters stop at the top instead of
// overflowing, and the screen still answers.
TEST_F(MarkerEventTest, SealedChestScreensWaitingForAButtonStopTheirCountersAtTheTop) {
    constexpr int kTop = INT_MAX;
    struct Case {
        const char* name;
        int choice, waitingStep, counter, start;
    };
    const Case cases[] = {
        {"contents view", 0, 20, 1, kTop - 1},
        {"contents view at the top", 0, 20, 1, kTop},
        {"reward notice", 1, 100, 2, kTop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        itemCount[ITEM_KEY] = 1;
        ToSealedChoice(0, 20, 20, 119201);
        Frame();
        for (int i = 0; i < c.choice; ++i)
            Frame(kCounterDown);
        Frame(kCounterOk);
        ASSERT_EQ(running->step, c.waitingStep);
        running->work[c.counter] = c.start;
        EXPECT_EQ(Frame(), EVENT_CONTINUE);
        EXPECT_EQ(running->step, c.waitingStep);
        EXPECT_EQ(running->work[c.counter], kTop);
        // The view goes back to the choice on Cancel; the notice takes its reward on OK.
        const int queued = party->GetRewardQueueLength();
        Frame(c.waitingStep == 20 ? kCounterCancel : kCounterOk);
        if (c.waitingStep == 20)
            EXPECT_EQ(running->step, 10);
        else
            EXPECT_EQ(party->GetRewardQueueLength(), queued - 1);
    }
}

// The sealed chest's panel in the theme colour, its frame's last draws: the banner at (200, 270) on the event's frame,
// the four choices at y 355, the reward list at (0, 355), the held keys at y 760 and the item band at y 826. While
// choosing the list has no cursor and timer 100 and the band shows item 0 at opacity 64; in the contents view they
// take the view's cursor and timer and the entry under the cursor at 255.
TEST_F(MarkerEventTest, SealedChestPanelAndNoticesDrawTheirPartsWhereTheyBelong) {
    const int theme[4] = {10, 20, 30, 40};
    std::copy(std::begin(theme), std::end(theme), d->themeColor);
    itemCount[ITEM_KEY] = 7;
    const auto panel = [&](int cursor, int timer, int item, int bandAlpha) {
        testsupport::DrawLogSession::Start();
        const CEvent& e = *running;
        sys->DrawBanner(200, 270, e.frame + 1, 10, 20, 30, 255, e.Line(1)); // the coming frame's panel
        sys->DrawChoiceMenu(355, 4, 10, 20, 30, {e.Line(10).c_str(), e.Line(11).c_str(), e.Line(12).c_str(),
                                                e.Line(13).c_str()});
        party->DrawRewardQueue(0, 355, cursor, timer, 10, 20, 30, 255);
        party->DrawKeyCount(760, itemCount[ITEM_KEY], 10, 20, 30);
        world.itemData->DrawItemInfo(826, item, 10, 20, 30, 0, bandAlpha);
        std::vector<plat::DrawLogEntry> log = plat::GetDrawLog();
        plat::EnableDrawLog(false);
        plat::ClearDrawLog();
        return log;
    };
    const auto same = [](const plat::DrawLogEntry& a, const plat::DrawLogEntry& b) {
        return a.op == b.op && a.target == b.target && a.image == b.image && a.blendMode == b.blendMode &&
               a.blendParam == b.blendParam && a.r == b.r && a.g == b.g && a.b == b.b && a.ints == b.ints &&
               a.reals == b.reals && a.text == b.text;
    };
    const auto frameEndsWith = [&](int counter, const std::vector<plat::DrawLogEntry>& want) {
        testsupport::DrawLogSession::Start();
        Frame(counter);
        const std::vector<plat::DrawLogEntry> got = plat::GetDrawLog();
        plat::EnableDrawLog(false);
        plat::ClearDrawLog();
        ASSERT_FALSE(want.empty());
        ASSERT_GE(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_TRUE(same(got[got.size() - want.size() + i], want[i])) << "draw " << i << " " << want[i].op;
    };
    ToSealedChoice(0, 20, 20, 119201);
    {
        SCOPED_TRACE("choosing");
        frameEndsWith(-1, panel(-1, 100, 0, 64));
    }
    Frame(kCounterOk);
    ASSERT_EQ(running->step, 20);
    Frame(kCounterDown);
    ASSERT_EQ(running->work[0], 1);
    {
        SCOPED_TRACE("viewing");
        frameEndsWith(-1, panel(1, running->work[1] + 1, 808, 255));
    }
    // Over the panel, the notice at y 400 in the four theme values: of the head reward with the opened chest's
    // picture (an item and its count, or money and its amount) while opening, of the taken chest (item 10000) with
    // the sealed chest's picture while taking it home.
    const auto withNotice = [&](int cursor, int timer, int item, int noticeItem, int count, int t, int kind) {
        std::vector<plat::DrawLogEntry> want = panel(cursor, timer, item, 255);
        testsupport::DrawLogSession::Start();
        sys->DrawItemGetNotice(400, noticeItem, count, 0, t, 10, 20, 30, 40, 255, kind);
        want.insert(want.end(), plat::GetDrawLog().begin(), plat::GetDrawLog().end());
        plat::EnableDrawLog(false);
        plat::ClearDrawLog();
        return want;
    };
    // Pictures of their own, and notice time 60, when the notice shows its count or amount.
    const int pictures[] = {IMG_TRESURE, IMG_LOCK_TRESURE, IMG_LOCK_TRESURE_OPEN};
    for (int k : pictures)
        sys->systemImages[k] = plat::MakeScreen(8, 8, true);
    Frame(kCounterCancel);
    Frame(kCounterDown);
    Frame(kCounterOk);
    ASSERT_EQ(running->step, 100);
    {
        SCOPED_TRACE("opening");
        running->work[2] = 59;
        frameEndsWith(-1, withNotice(1, running->work[1], 808, 807, 2, 60, 2));
        party->rewardQueue[0] = kRewardMoneyBase + 500;
        running->work[2] = 59;
        frameEndsWith(-1, withNotice(1, running->work[1], 808, 0, 500, 60, 2));
    }
    ToSealedChoice(0, 20, 20, 119201);
    Frame(kCounterDown);
    Frame(kCounterDown);
    Frame(kCounterOk);
    ASSERT_EQ(running->step, 200);
    {
        SCOPED_TRACE("taking home");
        sys->frameCounter = 59;
        frameEndsWith(-1, withNotice(0, 0, 807, 10000, 1, 60, 1));
    }
    for (int k : pictures) {
        plat::DeleteImage(sys->systemImages[k]);
        sys->systemImages[k] = 0;
    }
}

TEST_F(MarkerEventTest, SealedChestViewBandTakesEveryEntryCodeOver100) {
    testsupport::DrawLogSession log;
    const int strip = log.MakeImage(16, 16);
    sys->systemImages[IMG_GRADATION_W_RIGHT] = strip;
    ToSealedChoice(0, 20, 20, 119201);
    Frame();
    Frame(kCounterOk);
    ASSERT_EQ(running->step, 20);
    // The band's category strip stands for any id of 1 or more, so it tells which id the band was given.
    const auto stripDrawn = [&] {
        for (const auto& e : plat::GetDrawLog())
            if (e.op == "DrawExtendGraph" && e.image == strip && e.ints.size() >= 4 && e.ints[0] == 124 &&
                e.ints[1] == 826 - 12 && e.ints[2] == 288 && e.ints[3] == 826 + 9)
                return true;
        return false;
    };
    // An item, and money entries whose code / 100 lies past the item tables: the band stays empty but has its strip.
    for (const int code : {80701, kRewardMoneyBase + 500, kRewardMoneyBase + 1}) {
        SCOPED_TRACE(code);
        party->rewardQueue[0] = code;
        running->work[0] = 0;
        testsupport::DrawLogSession::Start();
        Frame();
        ASSERT_EQ(running->step, 20);
        EXPECT_TRUE(stripDrawn());
    }
    // The choice shows item 0: no strip.
    Frame(kCounterCancel);
    ASSERT_EQ(running->step, 10);
    testsupport::DrawLogSession::Start();
    Frame();
    EXPECT_FALSE(stripDrawn());
}

} // namespace markers_stairs_chests_test
