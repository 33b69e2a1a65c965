// The driver's walk through a dungeon floor: breadth-first toward the nearest reachable cell not yet explored (only
// known walls block the search), then toward the stairs down; an armed story marker or a light goes first once the
// map shows it. The stairs down are walked around on the way to anything else and the stairs up are left alone until
// the floor has been walked through a few times, so the walk never goes back and forth between two floors; a cell
// whose scene ends the game without saving is never entered. When nothing is left it walks the floor again. While
// grinding, story markers and the stairs are left alone and walked around, so the party keeps meeting random battles
// on the cells it knows. A cell that twice sends the party straight back where it came from (a turn tile), or carries
// it off the way it was walking (a push tile), is walked around like a wall until the floor is walked again. A warp,
// once taken, counts as a way to where it sent the party.
#pragma once

#include <vector>

class CDungeon;
class CEventManager;

namespace headless {

class DungeonWalker {
public:
    // The facing to hold this frame (1, 2, 4 or 8), 0 for none. Call while the dungeon is idle.
    int NextFacing(const CDungeon& dungeon, const CEventManager* events, bool grinding = false);
    // A story event that ended with its flag still armed plays again on every visit (a barrier that pushes the
    // party back): its marker is no goal from then on and is walked around.
    void EventEnded(int number, const CEventManager& events);
    // Whether story event `number` was found to repeat (see EventEnded).
    bool Repeating(int number) const;
    // A story event put off for now (a battle lost more than once, tried again once the party is stronger): its
    // marker is walked around as a repeating one's until it is taken up again.
    void Defer(int number, bool deferred);
    // Whether the walk keeps off the marker of story event `number` (repeating or put off).
    bool Avoided(int number) const;
    // Whether the walk never enters that cell (its scene ends the game without saving).
    static bool Forbidden(int dungeon, int floor, int x, int y);

private:
    void ResetFloor(const CDungeon& dungeon);
    bool KnownWall(const CDungeon& dungeon, int x, int y) const;
    // Marks (or clears) as walls the cells of armed story markers (only the repeating ones when asked), of the
    // stairs up (until the floor has been walked through a few times) and of the stairs down when they are closed.
    void MarkStoryCells(const CEventManager* events, unsigned char value, bool repeatingOnly, bool downClosed);
    bool IsTarget(const CDungeon& dungeon, int x, int y, bool exploring) const;
    enum class Goal { SeenStory, Unexplored, Story, Stairs };
    // The first step toward the nearest cell of that kind, 0 when none is reachable.
    int Search(const CDungeon& dungeon, const CEventManager* events, Goal goal);
    // The breadth-first search toward the cells of `goal_` (or unexplored cells when exploring).
    int SearchFrom(const CDungeon& dungeon, bool exploring);

    int dungeonNo_ = -1, floorNo_ = -1;
    int lastX_ = -1, lastY_ = -1, lastFacing_ = 0;
    // The cell the party stood on before the last one.
    int prevX_ = -1, prevY_ = -1;
    int stillFrames_ = 0;
    std::vector<unsigned char> visited_;
    // Cells the party tried to enter and could not: planned around from then on.
    std::vector<unsigned char> refused_;
    // Times each cell sent the party straight back or carried it off (see NextFacing).
    std::vector<unsigned char> bounced_;
    // Where each warp the party has taken on this floor sends it (cell index), -1 where none is known.
    std::vector<int> warpTo_;
    std::vector<int> queue_, from_;
    // Story events that ended armed (see EventEnded), by number.
    std::vector<unsigned char> repeating_;
    // Story events put off (see Defer), by number.
    std::vector<unsigned char> deferred_;
    // Cells of armed story markers, walls while grinding (and those of repeating ones always).
    std::vector<unsigned char> story_;
    // Cells of the stairs down.
    std::vector<unsigned char> goal_;
    // Walking the floor again: every unvisited cell is a target, mapped or not.
    bool rewalk_ = false;
    // The walks of the floor begun since everything reachable was first explored (capped).
    int rewalks_ = 0;
};

} // namespace headless
