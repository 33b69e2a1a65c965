// The driver's autoplay: from the game state before each frame, the buttons a player would press. What it does in
// each scene is the "Autoplay" part of the driver's --help text (Driver.cpp); the rules here follow it.
#pragma once

#include "tools/headless/DungeonWalker.h"

#include <cstdint>
#include <vector>

class CGameSystem;
class CTitle;
class CMenu;
class CTown;
class CParty;
class CBattle;

namespace app {
struct World;
}

namespace headless {

// What the party learned of an event battle it lost: the story event it belongs to, how often it was lost, the
// party's mean level at the last loss, and the guard of its strongest enemy (the one with the most HP).
struct LostBattle {
    int event = 0;
    int losses = 0;
    int levelAtLoss = 0;
    int64_t def = 0, mnd = 0;
};

// The stat modifiers a spell's own class adds (percent): raises of the party's ATK and MAG, cuts of the target's DEF
// and MND, and the chance in percent that they take hold.
struct ModifierEffect {
    int atkUp = 0, magUp = 0, defDown = 0, mndDown = 0, chance = 0;
};

class Autoplay {
public:
    // Marks the keys to hold this frame in keys (256 entries, 1 = held), from the game state before the frame.
    void Decide(const app::World& world, uint8_t keys[256]);

private:
    enum class Button { None, Up, Down, Right, Left, Ok, Cancel };
    Button Choose(const app::World& world);
    Button ChooseInTown(const CTown& town, const CGameSystem& system, const app::World& world);
    bool Grinding(const app::World& world) const;
    // Whether the party is to win random battles for achievements before they stop (see the source).
    bool AchievementGrind(const app::World& world) const;
    // The button of a cursor move toward a target (see RowStep in the source).
    static Button Step(int step);
    Button ChooseInBase(const CTown& town, const CGameSystem& system, const app::World& world);
    Button ChooseInEnhancement(const CTown& town, const CGameSystem& system, const app::World& world);
    Button ChooseInArchive(const CTown& town, const CGameSystem& system, const app::World& world);
    Button ChooseInWorkshop(const CTown& town, const CGameSystem& system, const app::World& world);
    Button ChooseInTitle(const CTitle& title, const CGameSystem& system);
    Button ChooseInMenu(const CMenu& menu, const CGameSystem& system, const app::World& world);
    Button ChooseInTownMenu(const CMenu& menu, const CGameSystem& system, const app::World& world);
    // Notes the town scenes due at each place while in the town; in the dungeon, whether a scene has become due
    // since (the party then goes back through the menu's return).
    void TrackDueScenes(const app::World& world);
    // Counts a lost event battle against its event and notes its strongest enemy's guard.
    void NoteLoss(const app::World& world, const CBattle& battle);
    // Puts off (or takes up again) the lost battles by the party's strength since (see the source).
    void UpdateDeferrals(const app::World& world);
    // The lost battle the party is to fight next (armed and not put off), null for none: the formation is picked
    // against its enemy.
    const LostBattle* ComingFight(const app::World& world) const;
    // The modifier effects of every spell id, built on the first battle decision that needs them.
    void LoadModifierEffects();
    int64_t ModifierGain(const app::World& world, const CBattle& battle, int spellId);
    // Judges on each new turn whether the random battle is worth fighting on (see the source).
    void WatchProgress(const CBattle& battle);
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
    // Random battles won while the achievement grind was on, and that count at its last return for the training.
    int achievementGrindWins_ = 0;
    int achievementTrainedAt_ = 0;
    // The grind wins at the last return for the training.
    int trainedAtWins_ = 0;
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
    static constexpr unsigned kChoreBase = 1, kChoreEnhance = 2, kChoreSkills = 4, kChoreArchive = 8,
                              kChoreWorkshop = 16;
    unsigned townChores_ = 0;
    int chorePresses_ = 0;
    int treeNodesLearned_ = 0;
    // OK presses on the workshop's grade-up entry on this visit.
    int workshopTries_ = 0;
    // The number of the event running on the last frame, 0 none.
    int runningEvent_ = 0;
    int lossesAtEventStart_ = 0;
    // The party turns of this battle (-1 before its first), its enemies' HP at the first, and whether it is to be
    // left by escaping.
    int progressTurns_ = -1;
    // The event battles lost so far (a handful at most), and whether the walk found nothing else to do while they
    // were put off (they are then taken up again at once).
    std::vector<LostBattle> lost_;
    std::vector<ModifierEffect> modifierEffects_;
    bool deferralLapsed_ = false;
    int64_t enemyHpAtStart_ = 0;
    bool hopeless_ = false;
};

} // namespace headless
