// The driver's dungeon walk through the real frame loop on the sample content: a story marker behind the stairs down
// is reached around them (the floor is not left on the way), one on the stairs' own cell is stepped on, and the cell
// whose scene ends the game on the title is never entered, though its armed marker lies in plain sight; a turn tile
// that sends the party back where it came from is walked around, and so is a push tile that carries the party off the
// way it walks toward its goal.
#include "tests/support/SampleGameTest.h"
#include "tests/tools/AutoplayHooks.h"

#include "app/Game.h"
#include "app/World.h"
#include "dungeon/CDungeon.h"
#include "events/CEvent.h"
#include "events/CEventManager.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "title/SampleBattle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

struct WalkCase {
    int dungeon, floor, x, y;
    int armed;            // the story event armed for the walk
    int markerX, markerY; // its marker's cell, shown on the map from the start
    bool reached;         // whether the walk is to start it (else never to stand on its cell)
    int frames;           // the budget
    int opened = 0;       // a hidden passage opened before the walk (its push tiles placed), if any
    bool moved = false;   // the armed marker is moved to (markerX, markerY) from its listed cell
};

class WalkHooks : public testsupport::AutoplayHooks {
public:
    explicit WalkHooks(const WalkCase& c) : c_(c) {}

    void AfterSetup(app::World& world) override {
        // Armed before the floor is entered, which places the markers of armed events.
        world.eventManager->flags[c_.armed] = EVENT_FLAG_ARMED;
        // Every achievement held: no grind for them comes before the scene that stops random battles.
        std::fill(std::begin(world.party->achievements), std::end(world.party->achievements), ACHIEVEMENT_SEEN);
        if (c_.opened != 0) world.eventManager->flags[c_.opened] = EVENT_FLAG_DONE;
        sample::StartDungeon(*world.system, c_.dungeon, c_.floor, true, c_.x, c_.y);
        if (c_.moved)
            for (auto& marker : world.eventManager->markers)
                if (marker && marker->number == c_.armed) {
                    marker->x = c_.markerX;
                    marker->y = c_.markerY;
                }
        world.dungeon->automap[c_.markerX][c_.markerY] = AUTOMAP_SEEN;
    }
    bool StopAfter(int frame) override {
        const app::World* world = app::CurrentWorld();
        if (!world) return true;
        lastFrame = frame;
        const CDungeon& d = *world->dungeon;
        if (d.dungeonNo != c_.dungeon || d.floorNo != c_.floor) leftFloor = true;
        if (!c_.reached && d.x == c_.markerX && d.y == c_.markerY) steppedOnAvoided = true;
        if (world->eventManager->current && world->eventManager->current->number == c_.armed) started = true;
        return started || leftFloor || frame >= c_.frames;
    }

    int lastFrame = 0;
    bool started = false, leftFloor = false, steppedOnAvoided = false;

private:
    WalkCase c_;
};

class DungeonWalkerTest : public testsupport::SampleGameTest {};

TEST_F(DungeonWalkerTest, ReachesTheMarkersAtTheStairsAndNeverTheForbiddenCell) {
    const WalkCase cases[] = {
        // Dungeon 1, floor 1: the boss marker two cells south of the stairs down, the party north of the stairs.
        {1, 1, 76, 77, 1037, 76, 82, true, 6000},
        // Dungeon 3, floor 1: the scene that ends the game on the title, two cells from the party.
        {3, 1, 75, 66, 3011, 75, 64, false, 3000},
        // Dungeon 4, floor 1: the talk that stands on the stairs down, the party where the stairs up arrive.
        {4, 1, 70, 59, 4010, 70, 60, true, 3000},
        // Dungeon 2, floor 2: the talk east of the turn tile that sends the party back west, the party west of it.
        {2, 2, 60, 52, 2112, 80, 52, true, 20000},
        // Dungeon 1, floor 1: a talk moved west along the row of the opened passage's push tile at (70, 62), the
        // party north of that tile: the way straight down onto it and on west is carried two cells south instead.
        {1, 1, 70, 60, 1031, 61, 62, true, 3000, 1011, true},
    };
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "event " << c.armed);
        WalkHooks hooks(c);
        ASSERT_EQ(app::RunGame(&hooks), 0);
        EXPECT_FALSE(hooks.leftFloor) << "left the floor after " << hooks.lastFrame << " frames";
        EXPECT_EQ(hooks.started, c.reached) << "after " << hooks.lastFrame << " frames";
        EXPECT_FALSE(hooks.steppedOnAvoided);
    }
}

} // namespace
