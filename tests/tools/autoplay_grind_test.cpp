// The driver's autoplay before the scene that stops random battles (2112): while the achievements, with those that
// come on the way anyway (3016's, id 3, and five hours of play, id 11), are short of the milestone that pays the third
// dungeon's recruit (15), the party wins random battles and keeps off the scene's marker; once they are not, it walks
// to the marker.
#include "tests/support/SampleGameTest.h"
#include "tests/tools/AutoplayHooks.h"

#include "app/Game.h"
#include "app/World.h"
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "title/SampleBattle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kStoppingEvent = 2112;
constexpr int kMarkerX = 80, kMarkerY = 52;
constexpr int kLevel = 60;
constexpr int kWinsToSee = 2;

struct GrindCase {
    std::vector<int> achievements; // held from the start
    bool grinds;                   // whether the party is to win battles and keep off the marker
};

class GrindHooks : public testsupport::AutoplayHooks {
public:
    explicit GrindHooks(const GrindCase& c) : c_(c) {}

    void AfterSetup(app::World& world) override {
        world.eventManager->flags[kStoppingEvent] = EVENT_FLAG_ARMED;
        for (const int id : c_.achievements)
            world.party->achievements[id] = ACHIEVEMENT_SEEN;
        // Strong enough that the floor's random battles are won (the default party's own levels come on top).
        for (int id = 1; id <= 12; ++id) {
            CCharacter& member = *world.party->Character(id);
            member.level = kLevel;
            member.RecalcStats(1, 0, 0, 0, 0);
        }
        // Dungeon 2, floor 2: the scene's marker east of a turn tile, the party west of it.
        sample::StartDungeon(*world.system, 2, 2, true, 60, 52);
        world.dungeon->automap[kMarkerX][kMarkerY] = AUTOMAP_SEEN;
        wonAtStart_ = world.party->battlesWon;
    }
    bool StopAfter(int frame) override {
        constexpr int kFrameBudget = 40000;
        const app::World* world = app::CurrentWorld();
        if (!world) return true;
        lastFrame = frame;
        const CDungeon& d = *world->dungeon;
        if (d.dungeonNo != 2 || d.floorNo != 2) leftFloor = true;
        if (world->system->scene == SCENE_DUNGEON && d.x == kMarkerX && d.y == kMarkerY) steppedOnMarker = true;
        if (world->eventManager->current && world->eventManager->current->number == kStoppingEvent) started = true;
        won = world->party->battlesWon - wonAtStart_;
        return started || leftFloor || won >= kWinsToSee || frame >= kFrameBudget;
    }

    int lastFrame = 0, won = 0;
    bool started = false, leftFloor = false, steppedOnMarker = false;

private:
    GrindCase c_;
    int wonAtStart_ = 0;
};

class AutoplayGrindTest : public testsupport::SampleGameTest {};

TEST_F(AutoplayGrindTest, WinsBattlesForAchievementsBeforeTheSceneThatStopsThem) {
    const GrindCase cases[] = {
        // 12, and the two that come on the way (3016's and five hours of play): short.
        {{1, 2, 14, 18, 29, 35, 50, 73, 78, 85, 86, 99}, true},
        // 13 and the two make the milestone.
        {{1, 2, 14, 18, 23, 29, 35, 50, 73, 78, 85, 86, 99}, false},
        // 14 with those two already held: short.
        {{1, 2, 3, 11, 14, 18, 29, 35, 50, 73, 78, 85, 86, 99}, true},
        // 14 with the play time's held: the story's one makes the milestone.
        {{1, 2, 11, 14, 18, 23, 29, 35, 50, 73, 78, 85, 86, 99}, false},
    };
    for (const GrindCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << &c - cases << ", " << c.achievements.size() << " achievements");
        GrindHooks hooks(c);
        ASSERT_EQ(app::RunGame(&hooks), 0);
        EXPECT_FALSE(hooks.leftFloor) << "left the floor after " << hooks.lastFrame << " frames";
        EXPECT_EQ(hooks.started, !c.grinds) << "after " << hooks.lastFrame << " frames, " << hooks.won << " won";
        if (c.grinds) {
            EXPECT_GE(hooks.won, kWinsToSee) << "after " << hooks.lastFrame << " frames";
            EXPECT_FALSE(hooks.steppedOnMarker);
        }
    }
}

} // namespace
