#include "app/MainLoop.h"
#include "app/World.h"
#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "system/CGameSystem.h"
#include "tests/support/GameTestSupport.h"

#include <gtest/gtest.h>

namespace {

// An event that returns a fixed result and counts its frames.
class FixedEvent : public CEvent {
public:
    FixedEvent(int result, int* updates, bool* destroyed) : result_(result), updates_(updates), destroyed_(destroyed) {}
    ~FixedEvent() override {
        if (destroyed_) *destroyed_ = true;
    }
    int Update() override {
        ++*updates_;
        return result_;
    }

private:
    int result_;
    int* updates_;
    bool* destroyed_;
};

using EventStep = testsupport::WorldTest;

TEST_F(EventStep, ResultsAndScenes) {
    CGameSystem& s = *world.system;
    CEventManager& em = *world.eventManager;
    int updates = 0;
    bool destroyed = false, markerDestroyed = false;

    // Continue: the event stays.
    s.scene = SCENE_DUNGEON;
    em.current = std::make_unique<FixedEvent>(EVENT_CONTINUE, &updates, &destroyed);
    app::UpdateEvent(world);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(em.current);

    // A battle started from the town and the menu of a lost battle neither update nor remove it; SCENE_BATTLE too.
    for (int scene : {SCENE_BATTLE, SCENE_TOWN_BATTLE, SCENE_BATTLE_MENU, SCENE_QUIT}) {
        s.scene = scene;
        app::UpdateEvent(world);
    }
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(em.current);

    // Remove-marker with slot -1 removes no marker.
    int markerUpdates = 0;
    em.markers[0] = std::make_unique<FixedEvent>(EVENT_CONTINUE, &markerUpdates, &markerDestroyed);
    em.current = std::make_unique<FixedEvent>(EVENT_FINISHED_REMOVE_MARKER, &updates, &destroyed);
    em.current->markerSlot = -1;
    s.scene = SCENE_DUNGEON;
    app::UpdateEvent(world);
    EXPECT_FALSE(em.current);
    EXPECT_TRUE(em.markers[0]);

    // Remove-marker with its slot removes that marker.
    em.current = std::make_unique<FixedEvent>(EVENT_FINISHED_REMOVE_MARKER, &updates, &destroyed);
    em.current->markerSlot = 0;
    app::UpdateEvent(world);
    EXPECT_FALSE(em.current);
    EXPECT_FALSE(em.markers[0]);
    EXPECT_TRUE(markerDestroyed);

    // A table placed anew while the event ran holds another marker in that slot: it stays.
    em.current = std::make_unique<FixedEvent>(EVENT_FINISHED_REMOVE_MARKER, &updates, &destroyed);
    em.current->markerSlot = 0;
    em.current->placement = em.placement;
    em.PlaceFloorEvents(0, 0);
    em.markers[0] = std::make_unique<FixedEvent>(EVENT_CONTINUE, &markerUpdates, &markerDestroyed);
    app::UpdateEvent(world);
    EXPECT_FALSE(em.current);
    EXPECT_TRUE(em.markers[0]);
    em.markers[0].reset();

    // Leave-dungeon returns to town with only the revealing half of the wipe.
    destroyed = false;
    em.current = std::make_unique<FixedEvent>(EVENT_FINISHED_LEAVE_DUNGEON, &updates, &destroyed);
    app::UpdateEvent(world);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(s.scene, SCENE_TOWN);
    EXPECT_EQ(s.transitionCounter, TRANSITION_COVERED);
    EXPECT_FALSE(em.current); // no town event is due

    // An unknown result ends the event instead of leaving it running.
    destroyed = false;
    em.current = std::make_unique<FixedEvent>(7, &updates, &destroyed);
    app::UpdateEvent(world);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(em.current);
}

TEST_F(EventStep, QuitSceneLeavesTheLoop) {
    world.system->scene = SCENE_QUIT;
    EXPECT_FALSE(app::UpdateScene(world));
    world.system->scene = 42;
    EXPECT_TRUE(app::UpdateScene(world));
}

} // namespace
