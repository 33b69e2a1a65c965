// The driver's scenario starts: a battle, a floor, a scene, the town, the menu or a save slot, each begun the way the
// game begins it (with a default party where the scenario needs one), so the real loop runs from its first frame.
#pragma once

class CGameSystem;

namespace sample {

// Characters 1..12 joined with some levels, in formation slots 0..11 (also the backup and the battle's saved one).
void PrepareDefaultParty(CGameSystem& system);
// Event battle `battleId` with the default party; its set-up runs on the first battle frame.
void StartEventBattle(CGameSystem& system, int battleId);
// The random encounter the dungeon would start at cell (x, y) of dungeon d, floor f, begun past its intro (the
// dungeon's own start also adds bond and counts provision effects down), with the default party on that floor entered
// as StartDungeon enters it, so the battle hands back to a loaded floor.
void StartEncounter(CGameSystem& system, int d, int f, int x, int y);
// Dungeon d, floor f entered as the game enters a floor, with the default party and a new game's automaps, the map
// and random battles open. The party stands at (x, y) when `atCell`, else where the floor is first reached: the
// gate's entry of floor 1, the arrival of the stairs from the floor above, or the first enterable cell.
void StartDungeon(CGameSystem& system, int d, int f, bool atCell, int x, int y);
// Town scene or story event `number` from its start, with the default party and its own flag armed: a town scene
// over the town's hub, a story event in the dungeon and floor its number names (DDFNN), at the floor's start cell as
// StartDungeon picks it. False, and nothing changed, for a number that is neither or has no class.
bool StartEvent(CGameSystem& system, int number);
// The town's hub as a new game reaches it after the prologue: a new game's flags with the prologue's scenes done and
// the first town scenes armed, and the default party.
void StartTown(CGameSystem& system);
// The town's in-game menu opened from the hub, over StartTown's state.
void StartMenu(CGameSystem& system);
// Save slot `slot` (1..6) loaded as the title loads one: the town's hub with the town music. False, and nothing
// changed, when the slot is empty or damaged.
bool StartLoadedGame(CGameSystem& system, int slot);

} // namespace sample
