// The soak's watch counts what a player moves in a battle as change: the cursors and sub-modes of the command step,
// the game-over menu and its formation editor, and the formation itself; a timer running alone does not. It samples
// the resident memory at the run's half.
#include "app/World.h"
#include "battle/CBattle.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "tests/support/GameTestSupport.h"
#include "tools/headless/Monkey.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

long long StateValue(const headless::Monkey& monkey, const std::string& name) {
    const std::string json = monkey.StateJson();
    const std::string key = "\"" + name + "\": ";
    const size_t at = json.find(key);
    return at == std::string::npos ? -2 : std::stoll(json.substr(at + key.size()));
}

int LongestUnchanged(const headless::Monkey& monkey) {
    return static_cast<int>(StateValue(monkey, "longestUnchanged"));
}

using MonkeyWatch = testsupport::WorldTest;

TEST_F(MonkeyWatch, BattleCursorsAndTheFormationCountAsChange) {
    CBattle& b = *world.battle;
    world.system->scene = SCENE_BATTLE;
    b.state = BATTLE_GAME_OVER;
    struct Row {
        const char* name;
        std::function<void(int)> set; // the field's value on frame k
        bool counts;
    };
    const Row rows[] = {
        {"command mode", [&](int k) { b.commandMode = k % 3; }, true},
        {"menu cursor", [&](int k) { b.menuCursor = k % 3; }, true},
        {"list cursor", [&](int k) { b.listCursor = k % 4; }, true},
        {"formation editor's step", [&](int k) { b.targetCursor = k % 2; }, true},
        {"formation cursor", [&](int k) { b.formationCursor = k % 12; }, true},
        {"roster cursor", [&](int k) { b.rosterCursor = k % 24; }, true},
        {"formation", [&](int k) { world.party->formation[0] = k % 2 ? 15 : 0; }, true},
        {"a timer alone", [&](int k) { b.swapTimer = k; }, false},
    };
    constexpr int kFrames = 50;
    for (const Row& row : rows) {
        headless::Monkey monkey(1, 0);
        uint8_t keys[256] = {};
        for (int frame = 1; frame <= kFrames; ++frame) {
            row.set(frame);
            monkey.Decide(world, frame, keys);
        }
        EXPECT_EQ(LongestUnchanged(monkey), row.counts ? 0 : kFrames - 1) << row.name;
    }
}

// The sample at the half is taken once the run gets there, and is missing (-1) before it or without a length.
TEST_F(MonkeyWatch, ResidentMemoryIsSampledAtTheRunsHalf) {
    const struct {
        int runFrames, framesPlayed;
        bool sampled;
    } cases[] = {{20, 9, false}, {20, 10, true}, {21, 10, true}, {0, 20, false}};
    for (const auto& c : cases) {
        headless::Monkey monkey(1, c.runFrames);
        uint8_t keys[256] = {};
        for (int frame = 1; frame <= c.framesPlayed; ++frame)
            monkey.Decide(world, frame, keys);
        const long long rss = StateValue(monkey, "rssAtHalf");
        if (c.sampled)
            EXPECT_GT(rss, 0) << c.runFrames << " " << c.framesPlayed;
        else
            EXPECT_EQ(rss, -1) << c.runFrames << " " << c.framesPlayed;
    }
}

} // namespace
