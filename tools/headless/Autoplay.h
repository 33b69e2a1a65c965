// The driver's autoplay: from the game state before each frame, the buttons a player would press. What it does in
// each scene is the "Autoplay" part of the driver's --help text (Driver.cpp); the rules here follow it.
#pragma once

#include "tools/headless/DungeonWalker.h"

#include <cstdint>

class CGameSystem;
class CTitle;
class CMenu;
class CTown;
class CParty;

namespace app {
struct World;
}

namespace headless {

class Autoplay {
public:
    // Marks the keys to hold this frame in keys (256 entries, 1 = held), from the game state before the frame.
    void Decide(const app::World& world, uint8_t keys[256]);

private:
    enum class Button { None, Up, Down, Right, Left, Ok, Cancel };
    Button Choose(const app::World& world);
    Button ChooseInTown(const CTown& town, const CGameSystem& system, const app::World& world);
    bool Grinding(const app::World& world) const;
    // The button of a cursor move toward a target (see RowStep in the source).
    static Button Step(int step);
    Button ChooseInBase(const CTown& town, const CGameSystem& system, const app::World& world);
    Button ChooseInEnhancement(const CTown& town, const CGameSystem& system, const app::World& world);
    Button ChooseInArchive(const CTown& town, const CGameSystem& system, const app::World& world);
    Button ChooseInTitle(const CTitle& title, const CGameSystem& system);
    Button ChooseInMenu(const CMenu& menu, const CGameSystem& system, const app::World& world);
    Button ChooseInTownMenu(const CMenu& menu, const CGameSystem& system, const app::World& world);
    // Notes the town scenes due at each place while in the town; in the dungeon, whether a scene has become due
    // since (the party then goes back through the menu's return).
    void TrackDueScenes(const app::World& world);
    // Whether a front-row member is about to drop out for want of TP, or already has since the party left the town.
    static bool FrontRowTired(const CParty& party);

    DungeonWalker walker_;
    bool pressedLast_ = false;
    // The turn being commanded (actor slot) and what was learned about it.
    int turnActor_ = -1;
    int turnFrames_ = 0;
    bool spellsRefused_ = false;
    bool triedSpells_ = false;
    int targetTries_ = 0;
    int aimTries_ = 0;
    // The choice cursor value at which Up was last pressed in an event, -1 none.
    int choiceUpAt_ = -1;
    // The event and step seen last, and the frames it has kept that step.
    int stallEvent_ = 0;
    int stallStep_ = 0;
    int stallFrames_ = 0;
    // The gate's dungeon row confirmed last (-1 none), and the lowest row the gate refused to enter (no entries).
    int gateOkAt_ = -1;
    int gateRefusedAt_ = 1000;
    // Set once the title's load list showed no used slot: the menu then starts a new game.
    bool noSavedGame_ = false;
    // Event battles lost so far (each counted once, on its defeat screen): every loss makes the party win more random
    // battles after leaving the town before it walks into a story marker again.
    int eventLosses_ = 0;
    bool defeatCounted_ = false;
    // Random battles won since the last lost event battle.
    int grindWins_ = 0;
    bool victoryCounted_ = false;
    // The town scene due at each place when last in the town (or on the first frame), and whether one has become due
    // since; the places whose due scene the autoplay went to on this visit of the town.
    int dueAtTown_[8] = {};
    bool dueSeen_ = false;
    bool returnWanted_ = false;
    bool resnapshot_ = false;
    // The return was wanted for a tired front row; the menu refused it on this trip.
    bool staminaReturn_ = false;
    bool staminaReturnRefused_ = false;
    unsigned visitedPlaces_ = 0;
    // Frames in the dungeon since the last story scene or battle (see TrackDueScenes).
    int quietFrames_ = 0;
    // Dungeons (bit n) the walk left for want of anything to meet since the last scene finished.
    unsigned fruitlessDungeons_ = 0;
    // The town chores done (or given up) on this visit of the town, and the buttons pressed on them so far.
    static constexpr unsigned kChoreBase = 1, kChoreEnhance = 2, kChoreSkills = 4, kChoreArchive = 8;
    unsigned townChores_ = 0;
    int chorePresses_ = 0;
    int treeNodesLearned_ = 0;
    // The number of the event running on the last frame, 0 none.
    int runningEvent_ = 0;
    int lossesAtEventStart_ = 0;
};

} // namespace headless
