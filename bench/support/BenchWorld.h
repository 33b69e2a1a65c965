// What the benchmark programs share: the platform started as they run it, the game objects, a full battle with a spell
// on its way, one game frame as the loop runs it, and the wait for the GPU.
#pragma once

#include <memory>

namespace app {
struct World;
}

namespace bench {

// No window, the virtual clock, seed 1, the content's font registered. Run in a game folder (build/game) so the
// content loads. False when the platform cannot start.
bool StartPlatform();

// The game objects as the game builds them at start, characters created.
std::unique_ptr<app::World> MakeWorld();

// A battle with all 17 slots filled (the default party in formation slots 0..11, an enemy in each enemy slot) on the
// first dungeon's images, past its intro and waiting for a command; every unit's HP raised so nobody falls.
void StartFullBattle(app::World& world);

// The magic attack of the middle enemy on front slot 0 from its first frame; the action never closes by itself.
void StartSpellAction(app::World& world);

// True while the action started by StartSpellAction is between its cast and its impact.
bool SpellActionRunning(const app::World& world);

// One frame of the game loop without presenting and waiting: clear, clock, input, scene, event and overlays.
void RunFrame(app::World& world);

// Waits for the GPU when rasterising (reads one pixel), so its work is timed where it happens.
void Sync();

} // namespace bench
