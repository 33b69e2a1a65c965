/*
 * Builds a run's history by comparing each frame's game state with what the previous call
 * remembered: a change of event, floor, battle state or scene is what gets counted. Watch is the
 * sole writer, while Finished and StateJson only read what it has gathered. The calls have to come
 * on every frame, since a change that begins and ends between two of them leaves no trace.
 */
#include "tools/headless/RunLog.h"

#include "app/World.h"
#include "battle/CBattle.h"
#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"

#include <algorithm>
#include <iterator>

namespace headless {

void RunLog::Watch(const app::World& world) {
    const CGameSystem& system = *world.system;
    if (world.eventManager) {
        const CEventManager& events = *world.eventManager;
        const int now = events.current ? events.current->number : 0;
        // Some scenes close their flag with a value beyond done (100), which ends them for good just the same.
        if (now != running_ && running_ > 0 && running_ < CEventManager::FLAG_COUNT &&
            events.flags[running_] >= EVENT_FLAG_DONE)
            events_.push_back(running_);
        // Zero stands for no event and is kept out, so the dump still names an event that has
        // already ended.
        if (now != 0) lastEvent_ = now;
        running_ = now;
    }
    if (system.scene == SCENE_DUNGEON && world.dungeon) {
        const std::pair<int, int> floor{world.dungeon->dungeonNo, world.dungeon->floorNo};
        // Back from a battle or the menu is no new entry; from the town or the title it is.
        const bool fromOutside = lastScene_ == SCENE_TOWN || lastScene_ == SCENE_TITLE;
        // Going from floor 1 to 2 and back to 1 adds three entries but only two floors, as the
        // list takes each pair once.
        if (floor != lastFloor_ || fromOutside) {
            ++floorEntries_;
            if (std::find(floors_.begin(), floors_.end(), floor) == floors_.end()) floors_.push_back(floor);
        }
        lastFloor_ = floor;
    }
    // A battle counts once, on the frame its victory or game-over screen begins.
    const bool inBattle = system.scene == SCENE_BATTLE || system.scene == SCENE_TOWN_BATTLE;
    // Outside battle this reads -1, so the victory of the next battle is a change again and
    // counts.
    const int battleState = inBattle && world.battle ? world.battle->state : -1;
    if (battleState != lastBattleState_) {
        if (battleState == BATTLE_VICTORY) ++victories_;
        if (battleState == BATTLE_GAME_OVER) {
            ++defeats_;
            if (world.battle->battleId != 0) ++eventBattlesLost_[world.battle->battleId];
        }
    }
    lastBattleState_ = battleState;
    // The list is rebuilt whole at a scene change; an unlock within a scene shows up only after
    // the next one.
    if (system.scene != lastScene_ && world.party) {
        achievements_.clear();
        for (int id = 1; id < static_cast<int>(std::size(world.party->achievements)); ++id)
            if (world.party->achievements[id] != ACHIEVEMENT_LOCKED) achievements_.push_back(id);
    }
    // Must stay last: the floor and achievement checks above need the scene of the previous call.
    lastScene_ = system.scene;
}

// A running event is not found yet; Watch adds it once another number, or none, is current.
bool RunLog::Finished(int number) const {
    return std::find(events_.begin(), events_.end(), number) != events_.end();
}

std::string RunLog::StateJson() const {
    std::string events, floors, achievements, lost;
    // JSON object keys are strings, so two losses of battle 7 become "7": 2.
    for (const auto& [id, count] : eventBattlesLost_)
        lost += (lost.empty() ? "\"" : ", \"") + std::to_string(id) + "\": " + std::to_string(count);
    for (int id : achievements_)
        achievements += (achievements.empty() ? "" : ", ") + std::to_string(id);
    for (int n : events_)
        events += (events.empty() ? "" : ", ") + std::to_string(n);
    for (const auto& [d, f] : floors_)
        floors += (floors.empty() ? "[" : ", [") + std::to_string(d) + ", " + std::to_string(f) + "]";
    return "{\"events\": [" + events + "], \"floors\": [" + floors +
           "], \"floorEntries\": " + std::to_string(floorEntries_) + ", \"victories\": " + std::to_string(victories_) +
           ", \"defeats\": " + std::to_string(defeats_) + ", \"lastEvent\": " + std::to_string(lastEvent_) +
           ", \"achievements\": [" + achievements + "], \"eventBattlesLost\": {" + lost + "}}";
}

} // namespace headless
