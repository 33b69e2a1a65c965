// The driver's autoplay: whenever the battle waits for input it picks the first usable command (in a spell list the
// strongest usable strike, else the last usable entry) and target, leaves a lost event battle when it may, it
// confirms every screen that waits for a button (every line and the first choice of an event), and in the dungeon it
// walks the floor; on the title it loads the autosave (or the lowest used slot) or, without a save, starts a new game.
// Buttons are pressed on every other frame so each press is a new one.
#pragma once

#include "tools/headless/DungeonWalker.h"

#include <cstdint>

class CGameSystem;
class CTitle;
class CTown;

namespace app {
struct World;
}

namespace headless {

class Autoplay {
public:
    // Marks the keys to hold this frame in keys (256 entries, 1 = held), from the game state before the frame.
    void Decide(const app::World& world, uint8_t keys[256]);

private:
    enum class Button { None, Up, Down, Right, Ok, Cancel };
    Button Choose(const app::World& world);
    Button ChooseInTown(const CTown& town, const CGameSystem& system);
    Button ChooseInTitle(const CTitle& title, const CGameSystem& system);

    DungeonWalker walker_;
    bool pressedLast_ = false;
    // The turn being commanded (actor slot) and what was learned about it.
    int turnActor_ = -1;
    int turnFrames_ = 0;
    bool spellsRefused_ = false;
    bool triedSpells_ = false;
    int targetTries_ = 0;
    // The choice cursor value at which Up was last pressed in an event, -1 none.
    int choiceUpAt_ = -1;
    // The gate's dungeon row confirmed last (-1 none), and the lowest row the gate refused to enter (no entries).
    int gateOkAt_ = -1;
    int gateRefusedAt_ = 1000;
    // Set once the title's load list showed no used slot: the menu then starts a new game.
    bool noSavedGame_ = false;
};

} // namespace headless
