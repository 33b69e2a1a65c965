#include "app/MainLoop.h"
#include "app/World.h"
#include "dungeon/CDungeon.h"
#include "events/CEventManager.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "tests/support/GameTestSupport.h"
#include "town/CTown.h"

#include <algorithm>
#include <iterator>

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

// A town scene at `facility` ends with the frame counter at 900 and the first story achievement's flag at `flag`,
// nothing else met; the clock then starts the next frame, which the caller runs.
void EndTownSceneAt(app::World& world, int facility, int flag) {
    constexpr int kFirstStoryAchievementFlag = 1030;
    CGameSystem& s = *world.system;
    CEventManager& em = *world.eventManager;
    CParty& party = *world.party;
    std::fill(std::begin(em.flags), std::end(em.flags), 0);
    std::fill(std::begin(party.achievements), std::end(party.achievements), 0);
    std::fill(std::begin(party.joined), std::end(party.joined), 0);
    em.flags[kFirstStoryAchievementFlag] = flag;
    s.scene = SCENE_TOWN;
    world.town->facility = facility;
    world.town->hubState = 0;
    s.frameCounter = 900;
    int updates = 0;
    em.current = std::make_unique<FixedEvent>(EVENT_FINISHED, &updates, nullptr);
    app::UpdateEvent(world);
    ASSERT_FALSE(em.current);
    s.UpdateClock();
}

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

// An event that takes the party home itself, as the stairs up from a first floor do, and then ends.
class HomeboundEvent : public CEvent {
public:
    explicit HomeboundEvent(CDungeon* dungeon_) : home(dungeon_) {}
    int Update() override {
        home->ReturnToTown();
        return EVENT_FINISHED;
    }

private:
    CDungeon* home;
};

// A town scene due on the way home waits for the hub's arrival, which first plays the town's music and counts the
// rewards it tags; a scene started straight from the dungeon's event left both to an arrival that never came, so
// the hub played on in the dungeon's music under stale tags until the next visit to a facility.
TEST_F(EventStep, ReturnHomeLeavesTheDueSceneToTheHubsArrival) {
    CGameSystem& s = *world.system;
    CEventManager& em = *world.eventManager;
    CParty& party = *world.party;
    constexpr int kDungeonMusic = 201;
    constexpr int kDueScene = 110;
    struct Row {
        const char* name;
        int result;
    };
    const Row rows[] = {{"leave-dungeon result", EVENT_FINISHED_LEAVE_DUNGEON}, {"event's own return", EVENT_FINISHED}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::fill(std::begin(em.flags), std::end(em.flags), 0);
        em.flags[kDueScene] = EVENT_FLAG_ARMED;
        // Five achievements unlocked since the last arrival make the first milestone claimable.
        std::fill(std::begin(party.achievements), std::end(party.achievements), 0);
        std::fill(std::begin(party.milestoneClaimed), std::end(party.milestoneClaimed), 0);
        for (int id = 1; id <= 5; ++id)
            party.achievements[id] = ACHIEVEMENT_SEEN;
        world.town->milestonesReady = 0;
        s.scene = SCENE_DUNGEON;
        s.PlayBgm(kDungeonMusic);
        int updates = 0;
        if (row.result == EVENT_FINISHED)
            em.current = std::make_unique<HomeboundEvent>(world.dungeon.get());
        else
            em.current = std::make_unique<FixedEvent>(row.result, &updates, nullptr);
        app::UpdateEvent(world);
        EXPECT_EQ(s.scene, SCENE_TOWN);
        EXPECT_FALSE(em.current);

        s.UpdateClock();
        ASSERT_TRUE(app::UpdateScene(world));
        ASSERT_TRUE(em.current);
        EXPECT_EQ(em.current->number, kDueScene);
        EXPECT_EQ(s.bgmId, BGM_TOWN);
        EXPECT_EQ(world.town->milestonesReady, 1);
        em.current.reset();
    }
}

// A town scene that ends in the town hands over to the next due one at once, as before.
TEST_F(EventStep, TownSceneEndingStartsTheNextDueScene) {
    CGameSystem& s = *world.system;
    CEventManager& em = *world.eventManager;
    std::fill(std::begin(em.flags), std::end(em.flags), 0);
    em.flags[109] = EVENT_FLAG_ARMED;
    s.scene = SCENE_TOWN;
    world.town->facility = FACILITY_HUB;
    int updates = 0;
    em.current = std::make_unique<FixedEvent>(EVENT_FINISHED, &updates, nullptr);
    app::UpdateEvent(world);
    ASSERT_TRUE(em.current);
    EXPECT_EQ(em.current->number, 109);
    em.current.reset();
}

// A scene started by the hub's arrival runs over the frame on which the hub looks for newly met achievements: once
// the last due scene is over the hub still announces them, whatever the frame counter had reached meanwhile.
TEST_F(EventStep, HubSceneEndingStillAnnouncesNewAchievements) {
    CParty& party = *world.party;
    CTown& town = *world.town;
    struct Row {
        const char* name;
        int facility;
        int flag;
        int hubState;
    };
    const Row rows[] = {
        {"hub, an achievement met", FACILITY_HUB, EVENT_FLAG_DONE, 1000},
        {"hub, nothing met", FACILITY_HUB, 0, 0},
        {"a facility's scene: the hub is not involved", FACILITY_GUILD, EVENT_FLAG_DONE, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EndTownSceneAt(world, row.facility, row.flag);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(app::UpdateScene(world));
        EXPECT_EQ(town.hubState, row.hubState);
        EXPECT_EQ(party.achievements[1], ACHIEVEMENT_LOCKED);
        town.hubState = 0;
        town.facility = FACILITY_HUB;
    }
}

// The look that follows a hub scene is the hub's own frame-2 look and nothing more: with nothing met the hub takes
// input on the very next frame, and its frame count, which paces its sparks, goes on from where the scene left it.
TEST_F(EventStep, HubSceneEndingLeavesTheHubsFramesAlone) {
    CGameSystem& s = *world.system;
    CTown& town = *world.town;
    struct Row {
        const char* name;
        int flag;
        int cursorAfter;
        int hubState;
    };
    const Row rows[] = {
        {"nothing met: Down on the next frame moves the cursor", 0, 1, 0},
        {"an achievement met: the announcement takes the frame", EVENT_FLAG_DONE, 0, 1000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        town.hubCursor = 0;
        EndTownSceneAt(world, FACILITY_HUB, row.flag);
        if (HasFatalFailure()) return;
        std::fill(std::begin(s.triggered), std::end(s.triggered), 0);
        for (int& slot : s.triggered) {
            slot = 1;
            if (s.IsTriggered(BUTTON_DOWN)) break;
            slot = 0;
        }
        ASSERT_TRUE(s.IsTriggered(BUTTON_DOWN));
        ASSERT_TRUE(app::UpdateScene(world));
        std::fill(std::begin(s.triggered), std::end(s.triggered), 0);
        EXPECT_EQ(town.hubCursor, row.cursorAfter);
        EXPECT_EQ(town.hubState, row.hubState);
        EXPECT_EQ(s.frameCounter, 901);
        town.hubState = 0;
        town.hubCursor = 0;
    }
}

TEST_F(EventStep, QuitSceneLeavesTheLoop) {
    world.system->scene = SCENE_QUIT;
    EXPECT_FALSE(app::UpdateScene(world));
    world.system->scene = 42;
    EXPECT_TRUE(app::UpdateScene(world));
}

} // namespace
