/*
 * Checks which event scene is due at each place in town, mostly by setting flags and party data by
 * hand and asking PickTownEvent. An ordinary scene's flag is 1 when armed and 2 when done, while
 * 114, 115 and 127 are counters that come due at 2, 3 and 2 and rest at 100. A place has its own
 * ordered list, the first due scene in it wins, and 0 means none. Some scenes also need story
 * flags, joined characters or party counts. The last test follows picks through the town's Update
 * and app::UpdateEvent.
 */
#include "app/MainLoop.h"
#include "app/World.h"
#include "events/CEventManager.h"
#include "party/CCharacter.h"
#include "party/CParty.h"
#include "system/CGameSystem.h"
#include "tests/support/GameTestSupport.h"
#include "town/CTown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace town_schedule_test {

class TownSchedule : public ::testing::Test {
protected:
    // The system is built before the objects, and the party has to exist before its characters are
    // created. Flags are cleared so that a test depends only on what it sets, and the scene must
    // be the town because other scenes give no pick at all.
    void SetUp() override {
        testsupport::EnsurePlatform();
        world.BuildSystem();
        world.BuildObjects();
        world.party->CreateCharacters();
        em = world.eventManager.get();
        for (int& f : em->flags)
            f = 0;
        world.system->scene = SCENE_TOWN;
        world.town->facility = FACILITY_HUB;
    }

    // Leaves the town at this facility, so later code has to set its own place. Asking twice
    // guards the rule that a pick changes nothing: if picking marked a scene as done, the second
    // answer would differ.
    int PickAt(int facility) {
        world.town->facility = facility;
        const int first = em->PickTownEvent();
        EXPECT_EQ(em->PickTownEvent(), first) << "asking twice changed the answer";
        return first;
    }

    // Sets the joined mark alone; boosts and other character data stay as they were.
    void Join(int id) { world.party->joined[id] = 1; }

    app::World world;
    // Borrowed from world, which owns the manager.
    CEventManager* em = nullptr;
};

TEST_F(TownSchedule, HubOrderAndCounters) {
    struct Case {
        std::string name;
        // Runs on flags that were just cleared, so a case names only the ones that matter to it.
        std::function<void(CEventManager&)> flags;
        int expected;
    };
    const Case cases[] = {
        {"nothing armed", [](CEventManager&) {}, 0},
        {"110 before 109", [](CEventManager& m) { m.flags[109] = m.flags[110] = 1; }, 110},
        {"109 once 110 is done",
         [](CEventManager& m) {
             // The case above arms both and gets 110; only with 110 done does 109 get its turn.
             m.flags[109] = 1;
             m.flags[110] = 2;
         },
         109},
        {"counter 115 at 2", [](CEventManager& m) { m.flags[115] = 2; }, 0},
        {"counter 115 at 3", [](CEventManager& m) { m.flags[115] = 3; }, 115},
        {"counter 115 at 100", [](CEventManager& m) { m.flags[115] = 100; }, 0},
        {"112 before counter 115",
         [](CEventManager& m) {
             m.flags[115] = 3;
             m.flags[112] = 1;
         },
         112},
        {"114 before 127 at 2", [](CEventManager& m) { m.flags[114] = m.flags[127] = 2; }, 114},
        {"armed 117 before both counters",
         [](CEventManager& m) {
             // Both counters stand at the value that makes them due, so 117 wins by its place in
             // the list and not because the others are waiting.
             m.flags[114] = m.flags[127] = 2;
             m.flags[117] = 1;
         },
         117},
        {"127 alone at 2", [](CEventManager& m) { m.flags[127] = 2; }, 127},
        {"counters 114 and 127 at 1", [](CEventManager& m) { m.flags[114] = m.flags[127] = 1; }, 0},
        {"131 follows light 1100 without its own flag", [](CEventManager& m) { m.flags[1100] = 2; }, 131},
        {"131 done", [](CEventManager& m) { m.flags[1100] = m.flags[131] = 2; }, 0},
        {"148 needs three story events",
         [](CEventManager& m) {
             // 7211 is left at 0: two of the three story events done are not enough, even with 148
             // armed.
             m.flags[148] = 1;
             m.flags[5211] = m.flags[6211] = 2;
         },
         0},
        {"148 with all three",
         [](CEventManager& m) {
             m.flags[148] = 1;
             m.flags[5211] = m.flags[6211] = m.flags[7211] = 2;
         },
         148},
        {"157 and 158 never", [](CEventManager& m) { m.flags[157] = m.flags[158] = 1; }, 0},
        {"100 is no scene", [](CEventManager& m) { m.flags[100] = 1; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int& f : em->flags)
            f = 0;
        c.flags(*em);
        EXPECT_EQ(PickAt(FACILITY_HUB), c.expected);
    }
}

TEST_F(TownSchedule, FacilityLists) {
    // Flags and joined characters pile up through this test, as nothing is cleared between the
    // steps. That works because a pick looks only at the list of the place asked for.
    em->flags[101] = em->flags[120] = 1;
    EXPECT_EQ(PickAt(FACILITY_TRAINING), 101);
    em->flags[101] = 2;
    EXPECT_EQ(PickAt(FACILITY_TRAINING), 120);

    // 143 needs no armed flag: 0 counts, done does not.
    em->flags[2112] = 2;
    // 2112 is done, but character 10 has not joined yet.
    EXPECT_EQ(PickAt(FACILITY_GUILD), 0);
    Join(10);
    EXPECT_EQ(PickAt(FACILITY_GUILD), 143);
    em->flags[143] = 2;
    EXPECT_EQ(PickAt(FACILITY_GUILD), 0);

    // 113 follows hub scene 109 once that is merely armed, and needs character 9.
    em->flags[109] = 1;
    EXPECT_EQ(PickAt(FACILITY_WORKSHOP), 0);
    Join(9);
    EXPECT_EQ(PickAt(FACILITY_WORKSHOP), 113);
    // 113 is still due here; 104 comes first because it stands earlier in the workshop's list.
    em->flags[104] = 1;
    EXPECT_EQ(PickAt(FACILITY_WORKSHOP), 104);

    em->flags[138] = 1;
    EXPECT_EQ(PickAt(FACILITY_BASE), 0);
    Join(4);
    EXPECT_EQ(PickAt(FACILITY_BASE), 138);
    em->flags[105] = 1;
    EXPECT_EQ(PickAt(FACILITY_BASE), 105);

    em->flags[141] = 1;
    EXPECT_EQ(PickAt(FACILITY_ARCHIVE), 141);
    em->flags[118] = 1;
    // An armed 118 still waits for 1101 to be done.
    EXPECT_EQ(PickAt(FACILITY_GATE), 0);
    em->flags[1101] = 2;
    EXPECT_EQ(PickAt(FACILITY_GATE), 118);
}

// With every scene of a place due at once, the place takes them one by one in its list's order, each as the one
// before it is finished (its flag done, a counter at the 100 its scene leaves).
TEST_F(TownSchedule, EachPlaceTakesItsDueScenesInListOrder) {
    struct Case {
        int place;
        std::vector<int> order;
    };
    const Case cases[] = {
        {FACILITY_HUB,
         {110, 109, 112, 115, 131, 117, 114, 119, 127, 122, 132, 133, 142, 135, 136, 139, 148, 149, 155, 157, 158}},
        {FACILITY_TRAINING, {101, 120, 126}},
        {FACILITY_ENHANCE, {102, 130, 140}},
        {FACILITY_GUILD, {103, 107, 129, 121, 143}},
        {FACILITY_WORKSHOP, {104, 108, 113, 128}},
        {FACILITY_BASE, {105, 111, 116, 123, 137, 138, 151, 156}},
        {FACILITY_ARCHIVE, {106, 141}},
        {FACILITY_GATE, {118, 125, 134, 159}},
    };
    // What the conditions beyond an armed flag ask for.
    for (int id : {3, 4, 9, 10}) {
        // As the other tests show, 113 needs character 9, 138 needs 4, 143 needs 10, and 130 needs
        // a joined character with high enough boosts.
        Join(id);
        std::fill(std::begin(world.party->Character(id)->boosts), std::end(world.party->Character(id)->boosts), 8);
    }
    for (int kind = 1; kind <= 12; ++kind)
        world.party->killCounts[kind] = 1;
    world.party->subEquipCrafted = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place);
        for (int& f : em->flags)
            f = 0;
        // Story flags that scenes wait for, such as 1100 for 131 and 1101 for 118. Under this
        // setup 157 and 158 get their turn at the end of the hub's list, although their own armed
        // flags alone give no pick in HubOrderAndCounters.
        for (int n : {1100, 1101, 2112, 5211, 6211, 7211, 10100, 10300})
            em->flags[n] = 2;
        for (int scene : c.order)
            em->flags[scene] = 1;
        // The loop above armed the whole list with 1, which is too low for a counter. Those in
        // this place's list are raised to the value that makes them due; the others stay 0.
        em->flags[115] = em->flags[115] ? 3 : 0;
        em->flags[114] = em->flags[114] ? 2 : 0;
        em->flags[127] = em->flags[127] ? 2 : 0;
        // 113 waits for hub scene 109 to be armed, and 109 is not in the workshop's own list.
        if (c.place == FACILITY_WORKSHOP) em->flags[109] = 1;
        for (int scene : c.order) {
            // Stops at the first wrong pick, since later ones depend on the earlier scenes being
            // finished in order.
            ASSERT_EQ(PickAt(c.place), scene);
            // Counters need the 100: 114 and 127 are due at 2, so the ordinary done value would
            // have them picked again.
            em->flags[scene] = scene == 114 || scene == 115 || scene == 127 ? 100 : 2;
        }
        EXPECT_EQ(PickAt(c.place), 0);
    }
}

// The counted conditions hold from their thresholds on: 12 kinds of enemy killed, 3 pieces of sub-equipment made.
TEST_F(TownSchedule, CountedConditionsHoldFromTheirThresholds) {
    em->flags[129] = em->flags[128] = 1;
    for (int kind = 1; kind <= 11; ++kind)
        world.party->killCounts[kind] = 1;
    // Eleven kinds and two pieces leave both conditions one short, although both scenes are armed.
    world.party->killCounts[12] = 0;
    world.party->subEquipCrafted = 2;
    EXPECT_EQ(PickAt(FACILITY_GUILD), 0);
    EXPECT_EQ(PickAt(FACILITY_WORKSHOP), 0);
    world.party->killCounts[12] = 5;
    world.party->subEquipCrafted = 3;
    EXPECT_EQ(PickAt(FACILITY_GUILD), 129);
    EXPECT_EQ(PickAt(FACILITY_WORKSHOP), 128);
}

TEST_F(TownSchedule, EnhancementBoostsOfTheBestCharacter) {
    em->flags[130] = 1;
    Join(3);
    // A reference into the party, so the changes to boosts below are seen by the next pick.
    CCharacter& c = *world.party->Character(3);
    const int almost[6] = {8, 8, 8, 8, 8, 7};
    std::copy(std::begin(almost), std::end(almost), std::begin(c.boosts));
    EXPECT_EQ(PickAt(FACILITY_ENHANCE), 0);
    // Raises the last boost from 7 to 9 while the other five stay at 8, which takes the total from
    // 47 to 49.
    c.boosts[5] = 9;
    EXPECT_EQ(PickAt(FACILITY_ENHANCE), 130);
    // Not joined: its boosts do not count.
    world.party->joined[3] = 0;
    EXPECT_EQ(PickAt(FACILITY_ENHANCE), 0);
}

TEST_F(TownSchedule, OnlyInTheTownAndItsPlaces) {
    // Scenes are armed at four places, so a 0 below comes from the scene or place and not from a
    // lack of armed flags.
    em->flags[110] = em->flags[101] = em->flags[102] = em->flags[103] = 1;
    for (int scene : {SCENE_TITLE, SCENE_DUNGEON, SCENE_BATTLE, SCENE_TOWN_BATTLE, SCENE_MENU}) {
        world.system->scene = scene;
        EXPECT_EQ(PickAt(FACILITY_HUB), 0) << scene;
    }
    world.system->scene = SCENE_TOWN;
    // -1 and 8 lie just outside the eight places, 100 far outside.
    for (int place : {-1, 8, 100})
        EXPECT_EQ(PickAt(place), 0) << place;
}

// An ending town scene hands over to the next one due at the same place within the same frame.
TEST_F(TownSchedule, EndedSceneStartsTheNextDueOne) {
    em->flags[101] = em->flags[120] = 1;
    world.town->facility = FACILITY_TRAINING;
    world.system->frameCounter = 1;
    // With no scene running, the town's update makes the pick and starts 101, the first of the two
    // armed.
    world.town->Update();
    ASSERT_TRUE(em->current);
    EXPECT_EQ(em->current->number, 101);

    em->flags[101] = 2; // what the scene's ending leaves
    // Stands in for the running scene and finishes on its first update, so 101 need not be played
    // through.
    struct Ending : CEvent {
        int Update() override { return EVENT_FINISHED; }
    };
    em->current = std::make_unique<Ending>();
    // A single call has to drop the finished scene and start the next. Flag 101 was set to done
    // beforehand; still armed, it would come up again ahead of 120.
    app::UpdateEvent(world);
    ASSERT_TRUE(em->current);
    EXPECT_EQ(em->current->number, 120);
}

} // namespace town_schedule_test
