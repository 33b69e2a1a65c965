// The driver's autoplay in the town, through the real frame loop on the sample content: a facility whose scene is due
// is opened first, then stored exp that pays for levels takes the party to the training's "level up all", and
// then the gate leads into the dungeon.
#include "tests/support/SampleGameTest.h"
#include "tests/tools/AutoplayHooks.h"

#include "app/Game.h"
#include "app/World.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "title/SampleBattle.h"
#include "town/CTown.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr int kFrameBudget = 6000;

class TownHooks : public testsupport::AutoplayHooks {
public:
    TownHooks(int levelsPaid, int dueScene) : levelsPaid_(levelsPaid), dueScene_(dueScene) {}

    void AfterSetup(app::World& world) override {
        sample::StartTown(*world.system);
        // No town scene due (counters past their range), but the one asked for.
        for (int n = 101; n <= 159; ++n)
            world.eventManager->flags[n] = 100;
        if (dueScene_ != 0) world.eventManager->flags[dueScene_] = EVENT_FLAG_ARMED;
        CCharacter& first = *world.party->Character(1);
        levelBefore = first.level;
        otherLevelBefore = world.party->Character(2)->level;
        first.exp = levelsPaid_ > 0 ? world.party->GetExpForLevels(first.level, levelsPaid_, first.expRate) : 0;
    }
    bool StopAfter(int frame) override {
        const app::World* world = app::CurrentWorld();
        if (!world) return true;
        lastFrame = frame;
        if (world->town && world->town->facility == FACILITY_TRAINING) trainingSeen = true;
        levelAfter = world->party->Character(1)->level;
        expAfter = world->party->Character(1)->exp;
        otherLevelAfter = world->party->Character(2)->level;
        if (dueScene_ != 0) sceneFlagAfter = world->eventManager->flags[dueScene_];
        inDungeon = world->system->scene == SCENE_DUNGEON;
        return inDungeon || frame >= kFrameBudget;
    }

    int levelBefore = 0, levelAfter = 0, otherLevelBefore = 0, otherLevelAfter = 0, lastFrame = 0;
    int64_t expAfter = -1;
    int sceneFlagAfter = 0;
    bool trainingSeen = false, inDungeon = false;

private:
    int levelsPaid_;
    int dueScene_;
};

class AutoplayTownTest : public testsupport::SampleGameTest {};

TEST_F(AutoplayTownTest, PlaysTheDueSceneTrainsWhileStoredExpPaysThenTakesTheGate) {
    struct Case {
        int levelsPaid;
        int dueScene; // armed at its facility (103: the guild), 0 none
        bool trains;
    };
    for (const Case c : {Case{3, 0, true}, Case{0, 0, false}, Case{0, 103, false}, Case{2, 103, true}}) {
        SCOPED_TRACE(testing::Message() << c.levelsPaid << " levels paid, scene " << c.dueScene);
        TownHooks hooks(c.levelsPaid, c.dueScene);
        ASSERT_EQ(app::RunGame(&hooks), 0);
        EXPECT_TRUE(hooks.inDungeon) << "still in the town after " << hooks.lastFrame << " frames";
        EXPECT_EQ(hooks.trainingSeen, c.trains);
        EXPECT_EQ(hooks.levelAfter, hooks.levelBefore + c.levelsPaid);
        EXPECT_EQ(hooks.expAfter, 0);
        EXPECT_EQ(hooks.otherLevelAfter, hooks.otherLevelBefore);
        if (c.dueScene != 0) {
            EXPECT_EQ(hooks.sceneFlagAfter, EVENT_FLAG_DONE) << "the due scene was not played";
        }
    }
}

} // namespace
