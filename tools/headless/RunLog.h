// What a run did, for the story-run script: the events finished in order, the dungeon floors in the order of their
// first entry and the number of floor entries, the battles that ended in victory or in the game-over screen, and the
// last event that ran, the ids of the achievements unlocked at the last change of scene, and how many times each
// event battle was lost.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace app {
struct World;
}

namespace headless {

class RunLog {
public:
    // Called before every frame with the state the last frame left.
    void Watch(const app::World& world);
    // Whether event `number` has run and finished (its flag done or beyond after it stopped being the current event).
    bool Finished(int number) const;
    // The "run" object of the state dump (without the key).
    std::string StateJson() const;

private:
    std::vector<int> events_;
    std::vector<std::pair<int, int>> floors_;
    std::pair<int, int> lastFloor_{0, 0};
    int floorEntries_ = 0;
    int running_ = 0;
    int lastEvent_ = 0;
    int lastScene_ = -1;
    int lastBattleState_ = -1;
    int victories_ = 0;
    int defeats_ = 0;
    std::vector<int> achievements_;
    // Game-over screens of event battles, by battle id.
    std::map<int, int> eventBattlesLost_;
};

} // namespace headless
