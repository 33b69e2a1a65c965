// Target marking by range code, actor side and slot parity.
#include "tests/battle/ActionFixture.h"

#include <string>
#include <vector>

namespace {

using actiontest::ActionTest;

class TargetsTest : public ActionTest {
protected:
    // Occupies every listed slot (all 17 when the list is empty).
    void Fill(std::vector<int> slots) {
        Clear();
        if (slots.empty())
            for (int s = 0; s < UNIT_SLOT_COUNT; ++s)
                slots.push_back(s);
        for (int s : slots)
            Unit(s, s < SLOT_ENEMY_FIRST ? 1 : 101);
    }
    std::vector<int> Marked() const {
        std::vector<int> slots;
        for (int s = 0; s < UNIT_SLOT_COUNT; ++s) {
            if (battle->targetFlags[s] == 100) slots.push_back(s);
            EXPECT_TRUE(battle->targetFlags[s] == 0 || battle->targetFlags[s] == 100) << s;
        }
        return slots;
    }
};

TEST_F(TargetsTest, RangeCodesMarkBySideRowAndSpan) {
    struct Case {
        int actor, range, target;
        std::vector<int> occupied; // empty: every slot
        std::vector<int> marked;
    };
    const Case cases[] = {
        {0, 0, 13, {}, {13}},
        {0, 100, 5, {}, {5}},
        {0, 200, 14, {}, {14}}, // the caller aims it; the actor's own slot is not implied
        {12, 200, 3, {}, {3}},
        // Rows follow the parity of the target alone, even a party slot.
        {0, 10, 2, {}, {12, 14, 16}},
        {1, 11, 13, {}, {13, 15}},
        {0, 12, 12, {13, 15}, {}},
        {14, 11, 13, {}, {0, 1, 2, 3}},
        {2, 30, 12, {}, {12, 13, 14, 15, 16}},
        {12, 31, 0, {}, {0, 1, 2, 3}},
        {3, 110, 0, {}, {0, 1, 2, 3}},
        {15, 112, 13, {}, {13, 15}},
        {7, 130, 4, {}, {0, 1, 2, 3}},
        {16, 131, 12, {}, {12, 13, 14, 15, 16}},
        // Spans go by slot number and stop at the edges of the front row and the enemy side.
        {0, 20, 0, {}, {0, 1}},
        {0, 21, 3, {}, {2, 3}},
        {12, 120, 12, {}, {12, 13}},
        {0, 221, 16, {}, {15, 16}},
        {0, 22, 14, {}, {13, 14, 15}},
        {0, 20, 13, {}, {12, 13, 14}},
        {0, 20, 4, {}, {3, 4, 5}},
        {0, 222, 11, {}, {10, 11, 12}},
        {0, 300, 5, {}, {0, 1, 2, 3, 12, 13, 14, 15, 16}},
        // Codes outside the table mark nothing.
        {0, 210, 12, {}, {}},
        {0, 140, 0, {}, {}},
        {0, -10, 12, {}, {}},
        // Empty slots are never marked.
        {0, 30, 12, {0, 12, 16}, {12, 16}},
        {0, 20, 2, {0, 1, 3}, {1, 3}},
        {0, 0, 13, {0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("actor " + std::to_string(c.actor) + " range " + std::to_string(c.range) + " target " +
                     std::to_string(c.target));
        Fill(c.occupied);
        battle->actorSlot = c.actor;
        battle->MarkTargets(c.range, c.target);
        EXPECT_EQ(Marked(), c.marked);
    }
}

TEST_F(TargetsTest, EachCallReplacesTheWholeMarking) {
    Fill({});
    battle->actorSlot = 0;
    battle->targetFlags[7] = -1;
    battle->MarkTargets(30, 12);
    battle->MarkTargets(0, 2);
    EXPECT_EQ(Marked(), std::vector<int>{2});
    // A target outside the slots reaches nothing and indexes nothing.
    for (int target : {-1, 17, 1000}) {
        battle->MarkTargets(0, target);
        EXPECT_TRUE(Marked().empty()) << target;
    }
}

} // namespace
