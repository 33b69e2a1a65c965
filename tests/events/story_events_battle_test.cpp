// The prologue (1025) and the first floor's battle scenes (1026, 1028), played whole on the real objects with OK on
// every frame and each battle won at once: where they hand over, what the battle is given, where they resume, which
// lines they show, the music after the battle and the flags they leave. A lost battle that sends the party home
// discards the event with its flag still armed.
#include "app/World.h"
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "platform/plat.h"
#include "system/CGameSystem.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kOkSlot = 0;

struct Battle {
    int handOverStep;
    int battleId;
};

struct StoryCase {
    int number;
    int param;
    std::vector<Battle> battles;
    int musicAfter;
    std::set<int> shownLines;
    int finalStep;
};

const StoryCase kCases[] = {
    {1025, 0, {{0, 1025}, {112, 1025}}, 502, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17}, 10170},
    {1026, 30, {{42, 1026}}, 502, {1, 2, 3, 4, 7, 8, 9}, 10090},
    {1028, 1, {{22, 1028}}, 201, {1, 2, 6}, 10060},
};

// Every flag the prologue's ending arms.
const std::vector<int> kArmedByPrologue = [] {
    std::vector<int> v = {1026, 1027, 1028, 1029, 1039};
    for (int n = 0; n <= 99; ++n)
        v.push_back(n);
    for (int n = 901; n <= 929; ++n)
        v.push_back(n);
    return v;
}();

int Mask(const CEvent& e) {
    int mask = 0;
    for (int i = 0; i < EVENT_PORTRAIT_SLOTS; ++i)
        if (e.portraits[i].enabled != 0) mask |= 1 << i;
    return mask;
}

void PrintTo(const StoryCase& c, std::ostream* os) {
    *os << "event " << c.number;
}

std::string Utf16(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c;
        out += '\0';
    }
    return out;
}

class StoryEventsBattleTest : public ::testing::TestWithParam<StoryCase> {
protected:
    void SetUp() override {
        testsupport::EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        sys = world.system.get();
        events = world.eventManager.get();
        plat::SetNoRaster(true);
        sys->scene = SCENE_DUNGEON;
        world.dungeon->dungeonNo = 1;
        world.dungeon->floorNo = 1;
        world.party->formation[0] = 15;
    }
    void TearDown() override { plat::SetNoRaster(false); }

    // Twenty narration lines, none of them a terminator.
    void WriteText(int number) {
        std::string text;
        for (int i = 1; i <= 20; ++i)
            text += "Line " + std::to_string(i) + "\t0\t\r\n";
        char path[64];
        std::snprintf(path, sizeof path, "Content/txt1/JP/Event/%05d.tsv", number);
        testsupport::WriteBytes(path, Utf16(text));
    }

    int Update(CEvent& e) {
        sys->triggered[kOkSlot] = 1;
        ++sys->frameCounter;
        return e.Update();
    }

    testsupport::ScopedWorkDir dir{"story_events_battle"};
    app::World world;
    CGameSystem* sys = nullptr;
    CEventManager* events = nullptr;
};

TEST_P(StoryEventsBattleTest, PlaysThroughItsBattlesAndEndsWithItsFlags) {
    const StoryCase& c = GetParam();
    WriteText(c.number);
    // Locked first, so that the prologue's arming shows.
    for (int n : kArmedByPrologue)
        events->flags[n] = EVENT_FLAG_LOCKED;
    events->flags[c.number] = EVENT_FLAG_ARMED;
    std::vector<int> before(std::begin(events->flags), std::end(events->flags));
    std::unique_ptr<CEvent> e = events->CreateEvent(74, 135, c.number, c.param, -1);
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(e->battle, world.battle.get());

    std::set<int> shown;
    size_t battles = 0;
    int result = EVENT_CONTINUE;
    int lastStep = 0;
    for (int frame = 0; frame < 20000 && result == EVENT_CONTINUE; ++frame) {
        const int before = e->step;
        result = Update(*e);
        if (e->currentLine != 0) shown.insert(e->currentLine);
        if (e->step != before) lastStep = before;
        if (sys->scene != SCENE_BATTLE) continue;

        ASSERT_LT(battles, c.battles.size());
        const Battle& b = c.battles[battles];
        SCOPED_TRACE(b.handOverStep);
        EXPECT_EQ(lastStep, b.handOverStep);
        EXPECT_EQ(e->step, b.handOverStep + 1);
        EXPECT_EQ(sys->frameCounter, 60);
        EXPECT_EQ(world.battle->battleId, b.battleId);
        EXPECT_EQ(world.battle->eventBattleLevel, c.param);
        EXPECT_EQ(world.battle->savedFormation[0], 15);
        ++battles;

        // The main loop leaves the event alone during the battle; a won battle returns to the dungeon.
        sys->scene = SCENE_DUNGEON;
        ASSERT_EQ(Update(*e), EVENT_CONTINUE);
        EXPECT_EQ(e->step, b.handOverStep + 1);
        EXPECT_EQ(e->frame, 1);
    }
    ASSERT_EQ(result, EVENT_FINISHED);
    EXPECT_EQ(battles, c.battles.size());
    EXPECT_EQ(e->step, c.finalStep);
    EXPECT_EQ(shown, c.shownLines);
    EXPECT_EQ(sys->bgmId, c.musicAfter);
    EXPECT_EQ(events->flags[c.number], EVENT_FLAG_DONE);
    // Only the prologue writes other flags.
    before[c.number] = EVENT_FLAG_DONE;
    if (c.number == 1025)
        for (int n : kArmedByPrologue)
            before[n] = EVENT_FLAG_ARMED;
    for (int n = 0; n < CEventManager::FLAG_COUNT; ++n)
        EXPECT_EQ(events->flags[n], before[n]) << n;
}

INSTANTIATE_TEST_SUITE_P(Events, StoryEventsBattleTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.param.number); });

using StoryDefeatTest = StoryEventsBattleTest;

TEST_F(StoryDefeatTest, LeavingAfterADefeatDiscardsTheEventWithItsFlagStillArmed) {
    WriteText(1026);
    events->flags[1026] = EVENT_FLAG_ARMED;
    events->current = events->CreateEvent(74, 135, 1026, 30, -1);
    for (int frame = 0; frame < 5000 && sys->scene != SCENE_BATTLE; ++frame)
        Update(*events->current);
    ASSERT_EQ(sys->scene, SCENE_BATTLE);

    // The defeat screen's leave, at the transition frame where it takes the party home.
    CBattle& b = *world.battle;
    b.menuCursor = GAME_OVER_CHOSEN;
    b.listCursor = GAME_OVER_LEAVE;
    sys->transitionCounter = 32;
    b.UpdateGameOver();
    EXPECT_EQ(events->current, nullptr);
    EXPECT_EQ(sys->scene, SCENE_TOWN);
    EXPECT_EQ(events->flags[1026], EVENT_FLAG_ARMED);

    // Triggered again, the scene plays from its opening.
    const std::unique_ptr<CEvent> again = events->CreateEvent(74, 135, 1026, 30, -1);
    Update(*again);
    EXPECT_EQ(again->step, 0);
    EXPECT_EQ(again->frame, 1);
}

TEST_F(StoryDefeatTest, PrologueSwapsThePartySpriteSilencesTheFirstIntroAndRefillsTp) {
    WriteText(1025);
    CCharacter* hero = world.party->characters[15].get();
    ASSERT_NE(hero, nullptr);
    hero->stats[STAT_MAX_TP] = 80;
    hero->tp = 3;
    // A live handle in the sheet shows that the usual sheet is released before the prologue's is loaded.
    const int sheetBefore = plat::MakeScreen(8, 8, false);
    world.dungeon->partySprite[0] = sheetBefore;
    std::unique_ptr<CEvent> e = events->CreateEvent(100, 100, 1025, 0, -1);
    Update(*e);
    // The screen copy of the first frame shows under the first hand-over.
    EXPECT_NE(e->images[EVENT_IMAGE_CAPTURE], 0);
    int w = 0, h = 0;
    EXPECT_NE(plat::GetImageSize(sheetBefore, &w, &h), 0);
    EXPECT_NE(world.dungeon->partySprite[0], sheetBefore);
    EXPECT_EQ(sys->seHandles[SE_ENCOUNT], 0);
    for (int frame = 0; frame < 20000 && e->step < 113; ++frame) {
        Update(*e);
        if (sys->scene == SCENE_BATTLE) sys->scene = SCENE_DUNGEON;
    }
    // Reloaded in step 2, so the second battle's intro is heard.
    EXPECT_NE(sys->seHandles[SE_ENCOUNT], 0);
    Update(*e);
    EXPECT_EQ(hero->tp, 80);
}

using FloorOneSceneTest = StoryEventsBattleTest;

// 1025, 1026 and 1028 step by step: the portrait places on their frames, how long each fixed step lasts, and the
// encounter colour of the build-up's flash and of the hand-over's.
TEST_F(FloorOneSceneTest, PortraitsTimingsAndEncounterColoursOfTheFloorOneBattleScenes) {
    struct Place {
        int step, frame, slot, id;
    };
    struct Scene {
        int number, param, slotMask;
        std::vector<Place> places;
        std::map<int, int> fixedSteps; // step -> the frame on which it moves on
        int buildUp, handOver;
        uint32_t colour;
    };
    const Scene scenes[] = {
        {1025,
         0,
         (1 << 9) | (1 << 10),
         {{2, 1, 11, 200},
          {31, 1, 0, 202},
          {41, 1, 9, 227},
          {41, 9, 8, 0},
          {41, 10, 8, 227},
          {113, 59, 10, 0},
          {114, 1, 10, 200}},
         {{0, 60}, {1, 90}, {2, 60}, {31, 75}, {41, 50}, {111, 20}, {112, 60}, {113, 60}, {114, 60}},
         111,
         112,
         plat::GetColour(150, 0, 255)},
        {1026,
         30,
         (1 << 9) | (1 << 10),
         {{1, 1, 11, 200},
          {11, 1, 1, 227},
          {11, 14, 2, 0},
          {11, 15, 2, 227},
          {31, 1, 11, 0},
          {31, 1, 0, 200},
          {43, 59, 0, 0},
          {43, 59, 11, 0},
          {44, 1, 11, 200}},
         {{0, 90}, {1, 60}, {11, 75}, {31, 20}, {41, 20}, {42, 60}, {43, 60}, {44, 90}},
         41,
         42,
         plat::GetColour(170, 85, 255)},
        {1028,
         1,
         (1 << 9) | (1 << 10) | (1 << 11),
         {{1, 1, 11, 1}, {23, 59, 11, 0}, {24, 1, 11, 1}},
         {{0, 90}, {1, 60}, {21, 20}, {22, 60}, {23, 60}, {24, 50}},
         21,
         22,
         plat::GetColour(0, 255, 150)},
    };
    plat::EnableDrawLog(true);
    for (const Scene& c : scenes) {
        SCOPED_TRACE(c.number);
        WriteText(c.number);
        events->flags[c.number] = EVENT_FLAG_ARMED;
        std::unique_ptr<CEvent> e = events->CreateEvent(74, 135, c.number, c.param, -1);
        ASSERT_NE(e, nullptr);
        std::vector<bool> seen(c.places.size(), false);
        std::map<int, int> left;
        std::vector<std::pair<int, int>> flashes; // (step, strength) of the additive full-screen boxes of frame 1
        int result = EVENT_CONTINUE;
        for (int frame = 0; frame < 20000 && result == EVENT_CONTINUE; ++frame) {
            const int step = e->step, stepFrame = e->frame;
            plat::ClearDrawLog();
            result = Update(*e);
            if (frame == 0) EXPECT_EQ(Mask(*e), c.slotMask);
            if (e->step != step && c.fixedSteps.count(step)) left[step] = stepFrame + 1;
            if (stepFrame == 0 && (step == c.buildUp || step == c.handOver))
                for (const plat::DrawLogEntry& d : plat::GetDrawLog())
                    if (d.op == "DrawBox" && d.blendMode == plat::kBlendAdd && d.ints.size() >= 5 &&
                        d.ints[2] == 1920 && d.ints[3] == 1080 && static_cast<uint32_t>(d.ints[4]) == c.colour)
                        flashes.emplace_back(step, d.blendParam);
            for (size_t i = 0; i < c.places.size(); ++i) {
                const Place& k = c.places[i];
                if (e->step != k.step || e->frame != k.frame) continue;
                seen[i] = true;
                EXPECT_EQ(e->portraits[k.slot].id, k.id)
                    << "step " << k.step << " frame " << k.frame << " slot " << k.slot;
            }
            if (sys->scene == SCENE_BATTLE) sys->scene = SCENE_DUNGEON;
        }
        ASSERT_EQ(result, EVENT_FINISHED);
        for (size_t i = 0; i < c.places.size(); ++i)
            EXPECT_TRUE(seen[i]) << "step " << c.places[i].step << " frame " << c.places[i].frame;
        EXPECT_EQ(left, c.fixedSteps);
        const std::vector<std::pair<int, int>> expected = {{c.buildUp, 12}, {c.handOver, 230}};
        EXPECT_EQ(flashes, expected);
    }
    plat::EnableDrawLog(false);
}

} // namespace
