// Test scenarios of the driver: a default party and a battle started the way the game starts one, so the real
// battle loop runs from its first frame.
#pragma once

namespace app {
struct World;
}

namespace headless {

// Characters 1..12 joined with some levels, in formation slots 0..11 (also the backup and the battle's saved one).
void PrepareDefaultParty(app::World& world);
// Event battle `battleId` with the default party; its set-up runs on the first battle frame.
void StartEventBattle(app::World& world, int battleId);
// A random encounter of dungeon d, floor f at cell (x, y), as the dungeon starts one.
void StartEncounter(app::World& world, int d, int f, int x, int y);

} // namespace headless
