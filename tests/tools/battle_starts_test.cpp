// The driver names a battle's enemies once at each start: on entering the battle scene or the guild's rematch scene
// with the enemies in place, and on a retry; never for enemies left standing outside a battle.
#include "app/World.h"
#include "battle/CBattle.h"
#include "system/CGameSystem.h"
#include "tests/support/GameTestSupport.h"
#include "tools/headless/BattleStarts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One frame as the watcher is shown it: the loop writes these values into the world before it asks
// for a start.
struct Frame {
    int scene, state;
    bool enemy; // one in slot 14
};

using BattleStartsTest = testsupport::WorldTest;

// The whole string of marks is compared, so a missed start, a repeated one and one on the wrong
// frame all fail.
TEST_F(BattleStartsTest, OneStartPerBattle) {
    struct Row {
        const char* name;
        std::vector<Frame> frames;
        std::string starts; // x on the frames that start a battle
    };
    // In both retry rows the second x falls where BATTLE_GAME_OVER turns to BATTLE_INTRO inside
    // the battle scene; coming back from the menu with the state still BATTLE_GAME_OVER gives a
    // dot. The lost encounter is marked on its first frame although its state is BATTLE_GAME_OVER,
    // so an entry does not need BATTLE_INTRO.
    const Row rows[] = {
        {"event battle", {{SCENE_BATTLE, BATTLE_INTRO, true}, {SCENE_BATTLE, BATTLE_WAIT, true}}, "x."},
        {"scene entered before the enemies stand",
         {{SCENE_BATTLE, BATTLE_INTRO, false}, {SCENE_BATTLE, BATTLE_INTRO, true}, {SCENE_BATTLE, BATTLE_WAIT, true}},
         ".x."},
        {"stale enemies on the floor and in the town", {{SCENE_DUNGEON, 0, true}, {SCENE_TOWN, 0, true}}, ".."},
        {"guild preview, then its rematch",
         {{SCENE_TOWN, BATTLE_INTRO, true}, {SCENE_TOWN_BATTLE, BATTLE_INTRO, true}, {SCENE_TOWN_BATTLE, 1, true}},
         ".x."},
        {"rematch lost, through the menu and retried",
         {{SCENE_TOWN_BATTLE, BATTLE_WAIT, true},
          {SCENE_TOWN_BATTLE, BATTLE_GAME_OVER, true},
          {SCENE_BATTLE_MENU, BATTLE_GAME_OVER, true},
          {SCENE_TOWN_BATTLE, BATTLE_GAME_OVER, true},
          {SCENE_TOWN_BATTLE, BATTLE_INTRO, true}},
         "x...x"},
        {"event battle lost, through the menu and retried",
         {{SCENE_BATTLE, BATTLE_WAIT, true},
          {SCENE_BATTLE, BATTLE_GAME_OVER, true},
          {SCENE_BATTLE_MENU, BATTLE_GAME_OVER, true},
          {SCENE_BATTLE, BATTLE_GAME_OVER, true},
          {SCENE_BATTLE, BATTLE_INTRO, true}},
         "x...x"},
        {"lost encounter leaves for the town",
         {{SCENE_BATTLE, BATTLE_GAME_OVER, true}, {SCENE_TOWN, BATTLE_INTRO, true}, {SCENE_TOWN, BATTLE_INTRO, true}},
         "x.."},
        {"two battles with the floor between",
         {{SCENE_BATTLE, BATTLE_WAIT, true}, {SCENE_DUNGEON, BATTLE_INTRO, true}, {SCENE_BATTLE, BATTLE_INTRO, true}},
         "x.x"},
    };
    CBattle& battle = *world.battle;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The watcher's answer depends on the frames before, so each row needs a new one; the
        // world is shared by all rows.
        headless::BattleStarts starts;
        std::string got;
        for (const Frame& f : row.frames) {
            world.system->scene = f.scene;
            battle.state = f.state;
            // Filled only when empty, so the same unit stands through consecutive frames, and a
            // unit left by the previous row is kept or removed as the frame asks.
            if (f.enemy && !battle.units[14]) battle.SpawnEnemy(14, 101, 1);
            if (!f.enemy) battle.units[14].reset();
            got += starts.Watch(world) ? 'x' : '.';
        }
        EXPECT_EQ(got, row.starts);
    }
}

} // namespace
