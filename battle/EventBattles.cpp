// Scripted battles: a battle id names a fixed set of enemies, a colour and a music number.
#include "battle/CBattle.h"

#include "party/CParty.h"
#include "party/CUnit.h"
#include "system/CGameSystem.h"

#include <cstddef>

namespace {

// Compared before PlayBgm is called, so rows 301101 to 301103 start no music of their own.
constexpr int kNoMusic = -1;
// Row 4211 fills all four entries. Shorter rows leave the rest at their defaults, with slot 0.
constexpr int kMaxEventEnemies = 4;

// Slot 0 can mark an unused entry because the rows place enemies only in slots 12 to 16. The spawn
// loop skips such entries.
struct EventEnemy {
    int slot = 0; // 0 ends the list
    int enemyId = 0;
    int variant = 0;
};

// Rows are initialised by position, so a change in member order must be carried through the whole
// table.
struct EventBattle {
    int battleId;
    int color[4]; // red, green, blue, hue
    int music;    // kNoMusic keeps the music the event plays
    EventEnemy enemies[kMaxEventEnemies];
    bool noDrops;
};

// The last row serves every id not listed.
constexpr EventBattle kEventBattles[] = {
    {1025, {95, 88, 255, 243}, 502, {{12, 206, 1}, {14, 206, 1}, {16, 206, 1}}, true},
    {1026, {95, 88, 255, 243}, 502, {{13, 112, 1}, {14, 206, 1}, {15, 112, 1}}, true},
    {1027, {95, 88, 255, 243}, 502, {{12, 112, 1}, {14, 206, 3}, {16, 112, 1}}, true},
    {1028, {0, 255, 150, 155}, 301, {{14, 101, 1}}, false},
    {1036, {100, 200, 255, 200}, 311, {{14, 7001, 1}}, false},
    {1037, {200, 100, 255, 279}, 311, {{14, 7003, 1}}, false},
    {1114, {200, 100, 255, 279}, 311, {{14, 7005, 1}}, false},
    {121501, {64, 128, 255, 220}, 311, {{14, 7008, 1}}, false},
    {121502, {64, 128, 255, 220}, 311, {{14, 7008, 2}}, false},
    {2011, {200, 100, 255, 279}, 311, {{14, 6021, 1}}, false},
    {2111, {200, 100, 255, 279}, 311, {{14, 7015, 1}}, false},
    {301101, {128, 85, 255, 254}, kNoMusic, {{14, 7003, 2}}, false},
    {301102, {128, 85, 255, 254}, kNoMusic, {{12, 7003, 2}, {16, 7003, 2}}, false},
    {301103, {128, 85, 255, 254}, kNoMusic, {{12, 7003, 2}, {14, 7003, 2}, {16, 7003, 2}}, false},
    {4111, {150, 50, 255, 269}, 312, {{14, 7021, 1}}, false},
    {4211, {255, 50, 75, 353}, 311, {{14, 701, 1}, {12, 701, 1}, {13, 701, 1}, {15, 701, 1}}, false},
    {5111, {50, 170, 205, 200}, 311, {{14, 701, 1}}, false},
    {5211, {255, 0, 140, 327}, 312, {{14, 718, 1}}, false},
    {6111, {255, 100, 160, 337}, 311, {{14, 701, 1}}, false},
    {6211, {255, 80, 50, 9}, 311, {{14, 701, 1}}, false},
    {7111, {40, 56, 220, 235}, 312, {{14, 726, 1}}, false},
    {7211, {48, 64, 210, 234}, 311, {{14, 701, 1}}, false},
    {8011, {150, 0, 255, 275}, 311, {{14, 701, 1}}, false},
    {8113, {212, 160, 0, 45}, 311, {{14, 731, 1}}, false},
    {8213, {128, 64, 128, 300}, 311, {{14, 701, 1}}, false},
    {9012, {255, 64, 24, 10}, 311, {{14, 701, 1}}, false},
    {9111, {255, 236, 0, 56}, 311, {{14, 701, 1}}, false},
    {9211, {0, 192, 255, 195}, 311, {{14, 701, 1}}, false},
    {9311, {150, 0, 255, 275}, 311, {{14, 701, 1}}, false},
    {10011, {255, 128, 227, 313}, 311, {{14, 701, 1}}, false},
    {10111, {178, 255, 0, 78}, 311, {{14, 701, 1}}, false},
    {10211, {100, 0, 255, 264}, 311, {{14, 701, 1}}, false},
    {10312, {128, 255, 232, 169}, 311, {{14, 701, 1}}, false},
    {0, {100, 200, 255, 200}, 311, {{12, 701, 1}, {14, 701, 1}, {16, 701, 1}}, false},
};

// The search stops short of the last row, so that row's battleId of 0 is never compared. An
// unlisted id such as 5112 falls through to it and gets enemy 701 in slots 12, 14 and 16. The
// result always refers to a table row.
const EventBattle& FindEventBattle(int battleId) {
    constexpr size_t last = std::size(kEventBattles) - 1;
    for (size_t i = 0; i < last; ++i)
        if (kEventBattles[i].battleId == battleId) return kEventBattles[i];
    return kEventBattles[last];
}

} // namespace

void CBattle::SetupEventBattle(int battleId_) {
    // SpawnEnemy resets only the slot it is given. Without this pass, a row such as 1028, which
    // fills slot 14 alone, would leave earlier enemies standing in the others.
    for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot)
        units[slot].reset();
    // Puts the saved formation back, overwriting all 12 entries; skipped when there is no party.
    if (party)
        for (int i = 0; i < 12; ++i)
            party->formation[i] = savedFormation[i];

    const EventBattle& battle = FindEventBattle(battleId_);
    for (int i = 0; i < 4; ++i)
        tintColor[i] = battle.color[i];
    if (battle.music != kNoMusic && system) system->PlayBgm(battle.music);
    // Enemies are built in row order, so 4211 starts with slot 14. A slot stays empty if its id is
    // out of range or has no factory. Unlike SummonEnemy, this path leaves the gauges alone.
    for (const EventEnemy& enemy : battle.enemies)
        if (enemy.slot != 0) SpawnEnemy(enemy.slot, enemy.enemyId, enemy.variant);

    // Must follow the spawning, since the drops belong to the units just built. Row 1025 fills
    // only three slots, hence the null check.
    if (battle.noDrops) {
        for (int slot = SLOT_ENEMY_FIRST; slot < UNIT_SLOT_COUNT; ++slot) {
            if (!units[slot]) continue;
            for (UnitDrop& drop : units[slot]->drops)
                drop = {};
        }
    }
}
