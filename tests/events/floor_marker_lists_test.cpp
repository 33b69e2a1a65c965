// The floor marker lists: their sizes, the kinds of entries, and the rules that tie them together (stairs pairs,
// chest numbering, flag ranges, passages, lights, warps and the cells several entries share).
#include "events/FloorMarkerLists.h"

#include "events/CEvent.h"
#include "events/EventRegistry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace markers;

// Expected totals for one floor. The loops over kCounts also take their floors from these rows, so
// a floor without a row gets none of those checks. A row adds up: entries is stairs + chests + 3
// per passage + 2 per light + the other kinds once each, with sealed already inside chests. Floor
// 5.2: 2 + 20 + 21 + 4 + 3 + 3 + 36 + 6 + 18 = 113.
struct FloorCounts {
    int dungeon, floor;
    int entries;
    // Entries left after the guards are applied, first with flags at 0, then with flags at 2.
    // Fresh drops the two push tiles of a passage and the spent light: 113 - 14 - 2 = 97 on floor
    // 5.2. All done drops the passage, the light and the lever instead: 113 - 7 - 2 - 6 = 98.
    int placedFresh, placedAllDone;
    int stairsDown, stairsUp;
    int chests, sealed;
    // The rows of kCounts are filled by position, so moving or inserting a field here shifts the
    // meaning of the numbers in every row.
    int passages, lights, warps, hiddenWarps, pushAlways, barriers, turns, movables, levers, story;
};

// Story counts include the obstacle and seal entries of sealed-story cells.
constexpr FloorCounts kCounts[] = {
    {1, 1, 60, 52, 56, 1, 0, 27, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 20},
    {1, 2, 40, 38, 38, 1, 1, 21, 1, 0, 2, 0, 2, 0, 0, 0, 0, 0, 11},
    {1, 3, 40, 39, 39, 0, 1, 22, 2, 0, 1, 0, 0, 0, 6, 0, 0, 0, 9},
    {2, 1, 25, 24, 24, 1, 0, 16, 2, 0, 1, 4, 0, 0, 0, 0, 0, 0, 2},
    {2, 2, 60, 58, 58, 0, 1, 16, 2, 0, 2, 2, 0, 0, 1, 33, 0, 0, 3},
    {3, 1, 50, 50, 50, 0, 0, 26, 0, 0, 0, 12, 0, 0, 4, 0, 0, 0, 8},
    {4, 1, 29, 29, 29, 1, 0, 16, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 2},
    {4, 2, 39, 37, 37, 1, 1, 30, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 2},
    {4, 3, 40, 30, 34, 0, 1, 18, 0, 4, 2, 2, 0, 2, 0, 1, 0, 0, 0},
    {5, 1, 26, 26, 26, 1, 0, 15, 0, 0, 0, 0, 0, 0, 0, 2, 8, 0, 0},
    {5, 2, 113, 97, 98, 1, 1, 20, 0, 7, 2, 0, 0, 0, 3, 3, 36, 6, 18},
    {5, 3, 106, 102, 102, 0, 1, 23, 0, 0, 4, 0, 0, 0, 0, 0, 74, 0, 0},
    {6, 1, 19, 17, 18, 1, 0, 14, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0},
    {6, 2, 34, 30, 31, 1, 1, 25, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0},
    {6, 3, 29, 27, 27, 0, 1, 17, 0, 0, 2, 0, 0, 0, 0, 7, 0, 0, 0},
    {7, 1, 13, 13, 13, 1, 0, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {7, 2, 26, 26, 26, 1, 1, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {7, 3, 16, 16, 16, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {8, 1, 11, 11, 11, 1, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {8, 2, 16, 16, 16, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {8, 3, 16, 16, 16, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

// Start of the floor's block of one hundred numbers, which flags, chests and floor-specific story
// events share: floor 5.2 gives 5 * 1000 + 1 * 100 = 5100.
int Block(int dungeon, int floor) {
    return dungeon * 1000 + (floor - 1) * 100;
}

// Counts the entries whose guard lets them through when every guard flag holds the same flagValue.
// It models the two extremes of a floor and no mixture of finished and unfinished objects.
int Placed(std::span<const FloorMarkerEntry> list, int flagValue) {
    int n = 0;
    for (const FloorMarkerEntry& e : list) {
        // Only the value 2 means done; 0, 1 or anything else counts as not done. An entry with a
        // guard outside these three is never counted.
        if (e.guard == GUARD_ALWAYS || (e.guard == GUARD_NOT_DONE && flagValue != 2) ||
            (e.guard == GUARD_DONE && flagValue == 2))
            ++n;
    }
    return n;
}

// Returns the first entry with the number, or null when there is none. The pointer refers to the
// element itself and not to a copy, so it is usable only while the storage behind the span lives.
// Later duplicates are not seen, which suits stairs because the counts allow at most one of each
// direction per floor.
const FloorMarkerEntry* Find(std::span<const FloorMarkerEntry> list, int number) {
    for (const FloorMarkerEntry& e : list)
        if (e.number == number) return &e;
    return nullptr;
}

// Tallies each list by number and compares it with its row. The size check is fatal, so a list of
// the wrong length ends the whole test at that floor and later rows are not looked at.
TEST(FloorMarkerLists, SizesKindsAndPlacedCountsPerFloor) {
    for (const FloorCounts& c : kCounts) {
        SCOPED_TRACE(testing::Message() << "floor " << c.dungeon << "." << c.floor);
        const auto list = FloorMarkerList(c.dungeon, c.floor);
        ASSERT_EQ(static_cast<int>(list.size()), c.entries);
        EXPECT_EQ(Placed(list, 0), c.placedFresh);
        EXPECT_EQ(Placed(list, 2), c.placedAllDone);
        std::map<int, int> n;
        int story = 0, turns = 0, pushAlways = 0;
        for (const FloorMarkerEntry& e : list) {
            ++n[e.number];
            // Generic kinds use the numbers up to 27; everything above is a story number,
            // including 902 and 921.
            if (e.number > 27) ++story;
            // This range test needs the four turn numbers to lie together between up and left,
            // with no other kind among them.
            if (e.number >= MARKER_TURN_UP && e.number <= MARKER_TURN_LEFT) ++turns;
            if (e.number == MARKER_PUSH && e.guard == GUARD_ALWAYS) ++pushAlways;
        }
        EXPECT_EQ(n[MARKER_STAIRS_DOWN], c.stairsDown);
        EXPECT_EQ(n[MARKER_STAIRS_UP], c.stairsUp);
        // A sealed chest is a number of its own but counts as a chest too, so the chests column
        // covers both and the sealed column is a part of it.
        EXPECT_EQ(n[MARKER_CHEST] + n[MARKER_SEALED_CHEST], c.chests);
        EXPECT_EQ(n[MARKER_SEALED_CHEST], c.sealed);
        EXPECT_EQ(n[MARKER_HIDDEN_PASSAGE], c.passages);
        EXPECT_EQ(n[MARKER_LIGHT], c.lights);
        // Each light is listed twice, once lit and once spent, so both numbers must reach the same
        // total.
        EXPECT_EQ(n[MARKER_LIGHT_SPENT], c.lights);
        EXPECT_EQ(n[MARKER_WARP], c.warps);
        EXPECT_EQ(n[MARKER_HIDDEN_WARP], c.hiddenWarps);
        EXPECT_EQ(pushAlways, c.pushAlways);
        // What remains after the unguarded push tiles are taken off belongs to passages, two tiles
        // for each: 12 - 4 * 2 = 4 unguarded-free places on no floor, so for 4.3 the sum is 10 - 2
        // = 2 * 4.
        EXPECT_EQ(n[MARKER_PUSH] - pushAlways, 2 * c.passages);
        EXPECT_EQ(n[MARKER_BARRIER], c.barriers);
        EXPECT_EQ(turns, c.turns);
        EXPECT_EQ(n[MARKER_MOVABLE_OBJECT], c.movables);
        EXPECT_EQ(n[MARKER_LEVER], c.levers);
        EXPECT_EQ(story, c.story);
        // No generic number outside the kinds above, none without an event class.
        for (const auto& [number, count] : n) {
            // The map also holds keys with a count of zero, because each n[...] lookup above
            // inserts the number it asks for. Looking up one of the kinds refused here in the same
            // way would make this check fail on every floor, even with no such entry in the list.
            EXPECT_TRUE(number != MARKER_CHEST_OPENED && number != MARKER_SEALED_CHEST_OPENED &&
                        number != MARKER_GATHER_POINT && number != 26 && number > 0)
                << number;
        }
        for (const FloorMarkerEntry& e : list) {
            EXPECT_TRUE(e.x >= 0 && e.x < 150 && e.y >= 0 && e.y < 150) << e.x << "," << e.y;
            // An entry without a guard must leave its flag at 0, so a flag number left behind
            // after a guard was removed is noticed.
            if (e.guard == GUARD_ALWAYS) {
                EXPECT_EQ(e.guardFlag, 0);
            }
        }
    }
}

// Asks for floors well outside the real range, including zero and negative numbers, so a lookup
// with a bad floor has to answer with an empty list. The 21 matches the number of rows in kCounts.
TEST(FloorMarkerLists, OnlyTheTwentyOneFloorsHaveLists) {
    int floors = 0;
    for (int d = -1; d <= 12; ++d)
        for (int f = -1; f <= 6; ++f)
            if (!FloorMarkerList(d, f).empty()) ++floors;
    EXPECT_EQ(floors, 21);
    EXPECT_TRUE(FloorMarkerList(3, 2).empty());
    EXPECT_TRUE(FloorMarkerList(9, 1).empty());
    EXPECT_TRUE(FloorMarkerList(2, 3).empty());
}

// Follows each staircase down and back up again. The player must arrive on the cell beside the
// matching stairs, on the side he faces, so that he looks away from them and does not stand on
// them.
TEST(FloorMarkerLists, StairsLeadNextToEachOtherFacingAway) {
    struct Offset {
        int facing, dx, dy;
    };
    // Looks up the one-cell step for the destination's facing and adds it to the stairs' cell.
    // Facings are single bits: 1 is y - 1, 2 is x + 1, 4 is y + 1 and 8 is x - 1. Any other value,
    // such as 0 or 3, finds no row and counts as wrong.
    const auto away = [](int fromX, int fromY, const StairsDestination& to) {
        const Offset offsets[] = {{1, 0, -1}, {2, 1, 0}, {4, 0, 1}, {8, -1, 0}};
        for (const Offset& o : offsets)
            if (o.facing == to.facing) return to.x == fromX + o.dx && to.y == fromY + o.dy;
        return false;
    };
    for (const FloorCounts& c : kCounts) {
        SCOPED_TRACE(testing::Message() << "floor " << c.dungeon << "." << c.floor);
        const auto list = FloorMarkerList(c.dungeon, c.floor);
        if (c.floor == 1) {
            EXPECT_EQ(Find(list, MARKER_STAIRS_UP), nullptr);
        }
        if (c.dungeon == 3) {
            EXPECT_EQ(Find(list, MARKER_STAIRS_DOWN), nullptr);
        }
        const FloorMarkerEntry* down = Find(list, MARKER_STAIRS_DOWN);
        // A floor without stairs down has no pair to follow. Stairs up are checked from the floor
        // above, as the second half of that floor's pair.
        if (!down) continue;
        const FloorMarkerEntry* up = Find(FloorMarkerList(c.dungeon, c.floor + 1), MARKER_STAIRS_UP);
        const StairsDestination there = DecodeStairs(down->param);
        // An empty list for the next floor also ends up here, since Find then returns null, so
        // stairs that lead to a floor without a list fail the check below.
        if (!up) {
            // Only these lead to floors without stairs up.
            EXPECT_TRUE((c.dungeon == 7 && c.floor == 2) || (c.dungeon == 8 && c.floor == 1));
            continue;
        }
        EXPECT_TRUE(away(up->x, up->y, there)) << there.x << "," << there.y << " facing " << there.facing;
        // The way back is held to the same rule. Floor 1.2's stairs up carry 760814, which is cell
        // 76,81 facing 4, one step in y from the stairs down at 76,80 on floor 1.1.
        const StairsDestination back = DecodeStairs(up->param);
        EXPECT_TRUE(away(down->x, down->y, back)) << back.x << "," << back.y << " facing " << back.facing;
    }
    // Pins the packing of the param as x * 10000 + y * 10 + facing: 500942 splits into 50, 094 and
    // 2. That is one step in x from the stairs up at 49,94 on floor 1.2.
    const StairsDestination first = DecodeStairs(Find(FloorMarkerList(1, 1), MARKER_STAIRS_DOWN)->param);
    EXPECT_EQ(first.x, 50);
    EXPECT_EQ(first.y, 94);
    EXPECT_EQ(first.facing, 2);
}

// Collects the chest numbers in list order and compares the whole sequence, so a gap, a duplicate
// or two swapped chests fails. It also requires the chests to stand together in one run.
TEST(FloorMarkerLists, ChestsAreNumberedConsecutivelyUpToTheFloorsLastNumber) {
    for (const FloorCounts& c : kCounts) {
        SCOPED_TRACE(testing::Message() << "floor " << c.dungeon << "." << c.floor);
        std::vector<int> numbers;
        // inRun turns on at the first chest of the run, and runEnded at the first other entry
        // after it. A chest seen once runEnded is set stands apart from the rest.
        bool runEnded = false, inRun = false;
        for (const FloorMarkerEntry& e : FloorMarkerList(c.dungeon, c.floor)) {
            const bool chest = e.number == MARKER_CHEST || e.number == MARKER_SEALED_CHEST;
            if (chest) {
                // A plain chest's param is its number; a sealed chest's param is its number * 100
                // + 1, so 107301 stands for chest 1073. Dividing brings both to the same scale.
                numbers.push_back(e.number == MARKER_CHEST ? e.param : e.param / 100);
                if (e.number == MARKER_SEALED_CHEST) {
                    EXPECT_EQ(e.param % 100, 1);
                }
                // Dungeon 3's first chest stands among the story events.
                if (!(c.dungeon == 3 && numbers.size() == 1)) {
                    // The number has already been added above, so a size of 1 marks the first
                    // chest. Leaving inRun off for it in dungeon 3 keeps the story entries that
                    // follow from ending a run that has not begun.
                    EXPECT_FALSE(runEnded);
                    inRun = true;
                }
            } else if (inRun) {
                runEnded = true;
            }
        }
        // The numbers count up to the last one of the block, so the number of chests fixes the
        // first. Floor 1.1 has 27 chests and runs from 1099 - 27 + 1 = 1073 to 1099.
        const int last = Block(c.dungeon, c.floor) + 99;
        std::vector<int> expected;
        // Dungeon 3 counts downwards: 3050 on its own, then 3099 to 3075, which makes 1 + 25 = 26
        // chests.
        if (c.dungeon == 3) {
            expected.push_back(3050);
            for (int n = 3099; n >= 3075; --n)
                expected.push_back(n);
        } else {
            // Floor 6.2 leaves out 6186, so its range starts one number earlier to keep the total.
            // With 25 chests it begins at 6199 - 25 + 1 - 1 = 6174, and 6174 to 6199 without 6186
            // is again 25.
            for (int n = last - c.chests + 1 - (c.dungeon == 6 && c.floor == 2); n <= last; ++n)
                if (!(c.dungeon == 6 && n == 6186)) expected.push_back(n);
        }
        EXPECT_EQ(numbers, expected);
    }
    // The sealed chests.
    const std::pair<std::pair<int, int>, std::vector<int>> sealed[] = {
        {{1, 1}, {1073}}, {{1, 2}, {1192}}, {{1, 3}, {1285, 1299}}, {{2, 1}, {2086, 2096}}, {{2, 2}, {2185, 2193}},
    };
    for (const auto& [floor, numbers] : sealed) {
        std::vector<int> got;
        for (const FloorMarkerEntry& e : FloorMarkerList(floor.first, floor.second))
            if (e.number == MARKER_SEALED_CHEST) got.push_back(e.param / 100);
        EXPECT_EQ(got, numbers) << floor.first << "." << floor.second;
    }
    const auto d3 = FloorMarkerList(3, 1);
    EXPECT_EQ(d3[3].number, MARKER_CHEST);
    EXPECT_EQ(d3[3].param, 3050);
    EXPECT_EQ(d3[3].x, 90);
    EXPECT_EQ(d3[3].y, 75);
}

// Objects that change once used are listed as neighbouring entries guarded by the same flag, one
// for not done and one or two for done. The switch checks that layout from both sides, so entries
// that belong together cannot be separated or reordered without a failure.
TEST(FloorMarkerLists, GuardedObjectsPairWithTheirAlternatives) {
    for (const FloorCounts& c : kCounts) {
        SCOPED_TRACE(testing::Message() << "floor " << c.dungeon << "." << c.floor);
        const auto list = FloorMarkerList(c.dungeon, c.floor);
        const int block = Block(c.dungeon, c.floor);
        for (size_t i = 0; i < list.size(); ++i) {
            const FloorMarkerEntry& e = list[i];
            if (e.guard != GUARD_ALWAYS) {
                // Whole-number division drops the last two digits, so this compares blocks: flag
                // 5109 and block 5100 both give 51.
                EXPECT_EQ(e.guardFlag / 100, block / 100) << e.guardFlag;
            }
            switch (e.number) {
            case MARKER_HIDDEN_PASSAGE: {
                EXPECT_EQ(e.guard, GUARD_NOT_DONE);
                // The param repeats the guard flag, so the flag an object carries is the one that
                // decides whether it is placed.
                EXPECT_EQ(e.param, e.guardFlag);
                if (c.dungeon == 1 && c.floor == 1)
                    EXPECT_TRUE(e.param >= 1010 && e.param <= 1013) << e.param;
                else
                    EXPECT_TRUE(e.param >= block + 3 && e.param <= block + 9) << e.param;
                // Fatal, because the two entries after the passage are read next and would lie
                // past the end of a list that was cut short.
                ASSERT_LT(i + 2, list.size());
                const FloorMarkerEntry& a = list[i + 1];
                const FloorMarkerEntry& b = list[i + 2];
                for (const FloorMarkerEntry* p : {&a, &b}) {
                    EXPECT_EQ(p->number, MARKER_PUSH);
                    EXPECT_EQ(p->param, 2);
                    EXPECT_EQ(p->guard, GUARD_DONE);
                    EXPECT_EQ(p->guardFlag, e.param);
                }
                // The first push tile takes over the passage's own cell, the second lies two cells
                // away in a straight line. On floor 1.1 the passage at 109,62 has its tiles at
                // 109,62 and 107,62.
                EXPECT_TRUE(a.x == e.x && a.y == e.y);
                const int dx = std::abs(b.x - e.x), dy = std::abs(b.y - e.y);
                EXPECT_TRUE((dx == 2 && dy == 0) || (dx == 0 && dy == 2)) << b.x << "," << b.y;
                break;
            }
            case MARKER_LIGHT: {
                EXPECT_EQ(e.guard, GUARD_NOT_DONE);
                EXPECT_EQ(e.param, e.guardFlag);
                // Lights take the first flags of the block. The limits for lights and passages
                // meet at block + 3: 5203 is a light on floor 5.3, while 5103 is a passage on
                // floor 5.2.
                EXPECT_TRUE(e.param >= block && e.param <= block + 3) << e.param;
                ASSERT_LT(i + 1, list.size());
                const FloorMarkerEntry& s = list[i + 1];
                EXPECT_EQ(s.number, MARKER_LIGHT_SPENT);
                EXPECT_TRUE(s.x == e.x && s.y == e.y && s.param == e.param && s.guard == GUARD_DONE &&
                            s.guardFlag == e.param);
                break;
            }
            // The reverse of the check above: a spent light that does not directly follow a lit
            // one would otherwise go unnoticed.
            case MARKER_LIGHT_SPENT:
                ASSERT_GT(i, 0u);
                EXPECT_EQ(list[i - 1].number, MARKER_LIGHT);
                break;
            case MARKER_PUSH:
                // Push tiles without a guard stand alone and are passed over. A guarded one is
                // either the first after its passage, one place back, or the second, two places
                // back.
                if (e.guard == GUARD_DONE) {
                    const FloorMarkerEntry& before =
                        list[i - 1].number == MARKER_HIDDEN_PASSAGE ? list[i - 1] : list[i - 2];
                    EXPECT_EQ(before.number, MARKER_HIDDEN_PASSAGE);
                }
                break;
            // A lever has no entry for its done state, so nothing takes its place once its flag
            // reaches 2.
            case MARKER_LEVER:
                EXPECT_EQ(e.guard, GUARD_NOT_DONE);
                EXPECT_EQ(e.param, e.guardFlag);
                EXPECT_TRUE(e.param >= 5150 && e.param <= 5155) << e.param;
                break;
            // Every kind not named above has to be unguarded. A new guarded kind therefore needs a
            // case of its own here.
            default:
                EXPECT_EQ(e.guard, GUARD_ALWAYS) << "number " << e.number;
            }
            // Story events, chests and flags stay in the floor's block.
            if (e.number > 27 && e.number != 902 && e.number != 921) {
                EXPECT_EQ(e.number / 100, block / 100);
            }
        }
    }
}

// A warp's param is its target cell as x * 1000 + y. Each warp must point at another warp entry on
// the same floor that points back, as on floor 2.1, where 88,72 carries 72088 and 72,88 carries
// 88072.
TEST(FloorMarkerLists, WarpsLeadOntoEachOther) {
    for (const FloorCounts& c : kCounts) {
        const auto list = FloorMarkerList(c.dungeon, c.floor);
        for (const FloorMarkerEntry& e : list) {
            if (e.number != MARKER_WARP) continue;
            int partners = 0;
            for (const FloorMarkerEntry& o : list) {
                if (o.number == MARKER_WARP && o.x == e.param / 1000 && o.y == e.param % 1000) {
                    ++partners;
                    EXPECT_EQ(o.param, e.x * 1000 + e.y);
                }
            }
            // Zero partners means the target cell has no warp, and two or more means several warps
            // lie on that cell.
            EXPECT_EQ(partners, 1) << "warp at " << e.x << "," << e.y << " on " << c.dungeon << "." << c.floor;
        }
    }
    // Hidden warps lead one way: 82,72 goes to 71,71 and 71,73 goes to 85,72, and neither target
    // is the other's cell. They are therefore compared as fixed pairs of cell and param, in list
    // order.
    std::vector<std::pair<int, int>> hidden;
    for (const FloorMarkerEntry& e : FloorMarkerList(1, 2))
        if (e.number == MARKER_HIDDEN_WARP) hidden.push_back({e.x * 1000 + e.y, e.param});
    EXPECT_EQ(hidden, (std::vector<std::pair<int, int>>{{82072, 71071}, {71073, 85072}}));
}

// Groups the entries of each floor by cell and requires the crowded cells to be exactly the
// expected ones. An entry put on an occupied cell by mistake shows up as an extra group.
TEST(FloorMarkerLists, CellsAreSharedOnlyWhereTheListsIntendIt) {
    // Cells that hold more than one entry apart from the guarded alternatives, with their numbers in list order.
    struct Shared {
        int dungeon, floor, x, y;
        std::vector<int> numbers;
    };
    const std::vector<Shared> expected = {
        {1, 2, 52, 91, {MARKER_LIGHT, 1113}}, {1, 3, 65, 65, {MARKER_LIGHT, 1211}},
        {1, 3, 96, 96, {1216, 902, 921}},     {4, 1, 70, 60, {4010, MARKER_STAIRS_DOWN}},
        {4, 2, 75, 77, {4111, 4111}},         {5, 2, 93, 70, {5114, 902, 921}},
        {5, 2, 66, 88, {5115, 902, 921}},     {5, 2, 94, 80, {5116, 902, 921}},
        {5, 2, 68, 97, {5117, 902, 921}},     {5, 2, 111, 94, {5118, 902, 921}},
        {5, 2, 83, 91, {5119, 902, 921}},
    };
    std::vector<Shared> found;
    for (const FloorCounts& c : kCounts) {
        std::map<std::pair<int, int>, std::vector<const FloorMarkerEntry*>> cells;
        // Entries guarded by done are left out, since a spent light or a push tile shares its cell
        // with the object it replaces. The pointers are read after this loop has ended, so the
        // entries must live in storage that outlasts the call.
        for (const FloorMarkerEntry& e : FloorMarkerList(c.dungeon, c.floor))
            if (e.guard != GUARD_DONE) cells[{e.y, e.x}].push_back(&e);
        for (const auto& [cell, entries] : cells) {
            if (entries.size() < 2) continue;
            // The map's key is y first and then x, so the two are swapped back here.
            Shared s{c.dungeon, c.floor, cell.second, cell.first, {}};
            for (const FloorMarkerEntry* e : entries)
                s.numbers.push_back(e->number);
            found.push_back(s);
        }
    }
    // Equal sizes together with a match for each expected cell rule out extra cells, because no
    // cell is found twice. The order in which they are found does not matter, but the order of the
    // numbers within a cell does.
    ASSERT_EQ(found.size(), expected.size());
    for (const Shared& e : expected) {
        bool match = false;
        for (const Shared& f : found)
            match |= f.dungeon == e.dungeon && f.floor == e.floor && f.x == e.x && f.y == e.y && f.numbers == e.numbers;
        EXPECT_TRUE(match) << e.dungeon << "." << e.floor << " (" << e.x << "," << e.y << ")";
    }
    // The seals name the story event on their cell.
    for (const FloorCounts& c : kCounts) {
        const auto list = FloorMarkerList(c.dungeon, c.floor);
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].number != 921) continue;
            // The two entries before the seal are read below, so a seal at the very start of a
            // list has to stop the test.
            ASSERT_GE(i, 2u);
            EXPECT_EQ(list[i - 1].number, 902);
            EXPECT_EQ(list[i - 1].param, 0);
            // The seal's param is the story number * 10 + 1: story event 1216, two places before
            // it, gives 12161. Inserting an entry between the event, 902 and 921 breaks this link.
            EXPECT_EQ(list[i].param, list[i - 2].number * 10 + 1);
        }
    }
}

// Ties places in the full list to places among the markers of a fresh floor. The eight guarded
// push tiles all stand in the first twelve entries, so from there on a placed index is the list
// index minus 8.
TEST(FloorMarkerLists, FirstFloorPlacesItsFiftyTwoMarkersInListOrder) {
    const auto list = FloorMarkerList(1, 1);
    std::vector<const FloorMarkerEntry*> placed;
    for (const FloorMarkerEntry& e : list)
        if (e.guard != GUARD_DONE) placed.push_back(&e);
    ASSERT_EQ(placed.size(), 52u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(placed[static_cast<size_t>(i)]->number, MARKER_HIDDEN_PASSAGE);
    EXPECT_EQ(placed[4]->number, 1031);
    EXPECT_EQ(placed[5]->number, MARKER_STAIRS_DOWN);
    // The same entry as placed[5], since 13 - 8 = 5.
    EXPECT_EQ(list[13].number, MARKER_STAIRS_DOWN);
    EXPECT_EQ(list[32].number, 1039);
    // The chests begin right after the last story entry at list[32]: the first is list[33], or
    // placed[25], and the last is list[59], or placed[51].
    EXPECT_EQ(placed[25]->number, MARKER_SEALED_CHEST);
    EXPECT_EQ(placed[51]->param, 1099);
    // The floor-2 light's cell keeps the light ahead of the story event there.
    const auto second = FloorMarkerList(1, 2);
    EXPECT_EQ(second[0].number, MARKER_LIGHT);
    EXPECT_EQ(second[0].x, 52);
    EXPECT_EQ(second[0].y, 91);
}

// Checks a second list kept apart from the floor's own. Its markers fill a separate area, each on
// its own cell with its own number, and they all start their events by being stepped on.
TEST(FloorMarkerLists, TheRowOfStoryMarkersStandsApartOnTheFirstFloor) {
    const std::span<const FloorMarkerEntry> row = ExtraMarkerList(1, 1);
    ASSERT_EQ(row.size(), 76u);
    // Takes in every entry of the floor whatever its guard, so the row also keeps clear of cells
    // that are used only after a passage is done.
    std::set<std::pair<int, int>> floorCells;
    for (const FloorMarkerEntry& e : FloorMarkerList(1, 1))
        floorCells.insert({e.x, e.y});
    std::set<std::pair<int, int>> cells;
    std::set<int> numbers;
    for (const FloorMarkerEntry& e : row) {
        SCOPED_TRACE(e.number);
        EXPECT_TRUE(e.x >= 100 && e.x <= 114 && e.y >= 100 && e.y <= 120 && e.y % 2 == 0);
        // insert reports false in second when the value is already in the set, so this catches a
        // repeated cell, and the next line a repeated event number.
        EXPECT_TRUE(cells.insert({e.x, e.y}).second);
        EXPECT_TRUE(numbers.insert(e.number).second);
        EXPECT_EQ(floorCells.count({e.x, e.y}), 0u);
        EXPECT_EQ(e.param, 0);
        EXPECT_EQ(e.guard, GUARD_ALWAYS);
        const EventClassRow* cls = FindEventClass(e.number);
        // Fatal, because the trigger is read through this pointer on the next line.
        ASSERT_NE(cls, nullptr);
        EXPECT_EQ(cls->trigger, TRIGGER_STEP_ON);
    }
    // Every story event of dungeons 5 to 10 has its marker here, and so has every town scene the town never plays.
    for (int n : {144, 145, 150, 152, 153, 154})
        EXPECT_EQ(numbers.count(n), 1u) << n;
    // Works from the registry towards the row: numbers without a class or with another trigger are
    // passed over. A new step-on event between 5000 and 10999 therefore needs a marker in the row,
    // and the expected size of 76 has to grow with it.
    for (int n = 5000; n < 11000; ++n) {
        const EventClassRow* cls = FindEventClass(n);
        if (cls && cls->trigger == TRIGGER_STEP_ON) {
            EXPECT_EQ(numbers.count(n), 1u) << n;
        }
    }
    for (int d = 2; d <= 10; ++d)
        for (int f = 1; f <= 3; ++f)
            EXPECT_TRUE(ExtraMarkerList(d, f).empty());
}

// The groups of each list in their order (P a passage with its push tiles, S a story entry, D and U stairs down and
// up, C a chest, L a light or its spent form, H a hidden warp, W a warp, B a barrier, T a turn tile, A a push tile
// without guard, M a movable object, V a lever), and the entries whose cell and param the lists name, by their
// place in the list (from 1). Floor 1 of dungeon 4 puts its first talk ahead of the stairs it shares a cell with.
TEST(FloorMarkerLists, GroupsAndNamedEntriesStandWhereTheListsPutThem) {
    // Reduces an entry to the letter of its group. Several numbers share a letter, so a passage
    // and its push tiles, or a light and its spent form, join into one run: the four passages of
    // floor 1.1 become P12.
    const auto kind = [](const FloorMarkerEntry& e) {
        switch (e.number) {
        case MARKER_STAIRS_DOWN:
            return 'D';
        case MARKER_STAIRS_UP:
            return 'U';
        case MARKER_CHEST:
        case MARKER_SEALED_CHEST:
            return 'C';
        case MARKER_HIDDEN_PASSAGE:
            return 'P';
        case MARKER_PUSH:
            // The guard is what separates the two uses of a push tile. On floor 4.3 it keeps the
            // two free tiles, A2, apart from the P12 of the passages.
            return e.guard == GUARD_ALWAYS ? 'A' : 'P';
        case MARKER_LIGHT:
        case MARKER_LIGHT_SPENT:
            return 'L';
        case MARKER_WARP:
            return 'W';
        case MARKER_HIDDEN_WARP:
            return 'H';
        case MARKER_BARRIER:
            return 'B';
        case MARKER_TURN_UP:
        case MARKER_TURN_RIGHT:
        case MARKER_TURN_DOWN:
        case MARKER_TURN_LEFT:
            return 'T';
        case MARKER_MOVABLE_OBJECT:
            return 'M';
        case MARKER_LEVER:
            return 'V';
        // Any number not listed falls in here, so 902 and 921 count as story entries. Floor 5.2's
        // S18 is six story events with two such entries each.
        default:
            return 'S';
        }
    };
    struct Groups {
        int dungeon, floor;
        const char* runs;
    };
    const Groups groups[] = {
        {1, 1, "P12 S1 D1 S19 C27"},
        {1, 2, "L4 U1 D1 S11 H2 C21"},
        {1, 3, "L2 U1 B2 S2 B2 S1 B1 S5 B1 S1 C22"},
        {2, 1, "L2 D1 S2 W4 C16"},
        {2, 2, "L4 U1 S1 B1 S2 W2 T33 C16"},
        {3, 1, "S3 C1 S5 B4 W12 C25"},
        {4, 1, "S1 D1 S1 W10 C16"},
        {4, 2, "L4 D1 U1 T1 S2 C30"},
        {4, 3, "L4 P12 U1 A2 W2 T1 C18"},
        {5, 1, "D1 T2 M8 C15"},
        {5, 2, "L4 P21 D1 U1 T3 B3 V6 S18 M36 C20"},
        {5, 3, "U1 L8 M74 C23"},
        {6, 1, "P3 D1 A1 C14"},
        {6, 2, "L4 P3 U1 D1 C25"},
        {6, 3, "L4 U1 T7 C17"},
        {7, 1, "D1 C12"},
        {7, 2, "U1 D1 C24"},
        {7, 3, "C16"},
        {8, 1, "D1 C10"},
        {8, 2, "C16"},
        {8, 3, "C16"},
    };
    for (const Groups& g : groups) {
        // Builds the same text as the table, a letter and a length for each run. Kinds may come
        // back later in a list, as barriers and story entries do on floor 1.3, so totals per kind
        // would not show the order.
        std::string runs;
        char last = 0;
        int n = 0;
        for (const FloorMarkerEntry& e : FloorMarkerList(g.dungeon, g.floor)) {
            // A finished run is written before last takes the new letter. The test on n keeps the
            // first entry from writing an empty run.
            if (kind(e) != last && n > 0) {
                runs += last + std::to_string(n) + " ";
                n = 0;
            }
            last = kind(e);
            ++n;
        }
        // The last run has no change of kind after it to write it out, so it is added here,
        // without the trailing space the table does not have either.
        runs += last + std::to_string(n);
        EXPECT_EQ(runs, g.runs) << g.dungeon << "." << g.floor;
    }

    // entry counts from 1 through the full list, guarded entries included, so adding an entry to a
    // floor moves the later rows of that floor. The first push tile and the spent light are not
    // named, as the pairing test already ties their cells to the entry before them.
    struct Named {
        int dungeon, floor, entry, number, x, y, param;
    };
    const Named named[] = {
        {1, 1, 1, MARKER_HIDDEN_PASSAGE, 109, 62, 1010},
        {1, 1, 3, MARKER_PUSH, 107, 62, 2},
        {1, 1, 4, MARKER_HIDDEN_PASSAGE, 70, 62, 1011},
        {1, 1, 6, MARKER_PUSH, 72, 62, 2},
        {1, 1, 7, MARKER_HIDDEN_PASSAGE, 82, 76, 1012},
        {1, 1, 9, MARKER_PUSH, 82, 74, 2},
        {1, 1, 10, MARKER_HIDDEN_PASSAGE, 79, 73, 1013},
        {1, 1, 12, MARKER_PUSH, 77, 73, 2},
        {1, 1, 14, MARKER_STAIRS_DOWN, 76, 80, 500942},
        {1, 2, 1, MARKER_LIGHT, 52, 91, 1100},
        {1, 2, 3, MARKER_LIGHT, 61, 82, 1101},
        {1, 2, 5, MARKER_STAIRS_UP, 49, 94, 760814},
        {1, 2, 6, MARKER_STAIRS_DOWN, 93, 50, 680671},
        {1, 2, 18, MARKER_HIDDEN_WARP, 82, 72, 71071},
        {1, 2, 19, MARKER_HIDDEN_WARP, 71, 73, 85072},
        {1, 3, 1, MARKER_LIGHT, 65, 65, 1200},
        {1, 3, 3, MARKER_STAIRS_UP, 68, 68, 930514},
        {1, 3, 4, MARKER_BARRIER, 65, 69, 1},
        {1, 3, 5, MARKER_BARRIER, 69, 65, 1},
        {1, 3, 8, MARKER_BARRIER, 65, 71, 3},
        {1, 3, 9, MARKER_BARRIER, 71, 65, 3},
        {1, 3, 11, MARKER_BARRIER, 56, 56, 2},
        {1, 3, 17, MARKER_BARRIER, 72, 72, 4},
        {2, 1, 1, MARKER_LIGHT, 56, 56, 2000},
        {2, 1, 3, MARKER_STAIRS_DOWN, 50, 50, 490482},
        {2, 1, 6, MARKER_WARP, 88, 72, 72088},
        {2, 1, 7, MARKER_WARP, 72, 88, 88072},
        {2, 1, 8, MARKER_WARP, 72, 56, 56072},
        {2, 1, 9, MARKER_WARP, 56, 72, 72056},
        {2, 2, 1, MARKER_LIGHT, 52, 52, 2100},
        {2, 2, 3, MARKER_LIGHT, 87, 52, 2101},
        {2, 2, 5, MARKER_STAIRS_UP, 48, 48, 510502},
        {2, 2, 7, MARKER_BARRIER, 85, 52, 11},
        {2, 2, 10, MARKER_WARP, 52, 109, 109052},
        {2, 2, 11, MARKER_WARP, 109, 52, 52109},
        {2, 2, 12, MARKER_TURN_RIGHT, 61, 48, 0},
        {2, 2, 13, MARKER_TURN_LEFT, 61, 52, 0},
        {2, 2, 14, MARKER_TURN_RIGHT, 61, 56, 0},
        {3, 1, 10, MARKER_BARRIER, 59, 59, 1},
        {3, 1, 11, MARKER_BARRIER, 56, 56, 1},
        {3, 1, 12, MARKER_BARRIER, 53, 53, 1},
        {3, 1, 13, MARKER_BARRIER, 50, 50, 1},
        {3, 1, 14, MARKER_WARP, 75, 71, 75079},
        {3, 1, 15, MARKER_WARP, 75, 79, 75071},
        {3, 1, 16, MARKER_WARP, 75, 109, 41075},
        {3, 1, 17, MARKER_WARP, 41, 75, 75109},
        {3, 1, 18, MARKER_WARP, 71, 75, 79075},
        {3, 1, 19, MARKER_WARP, 79, 75, 71075},
        {3, 1, 20, MARKER_WARP, 109, 75, 77077},
        {3, 1, 21, MARKER_WARP, 77, 77, 109075},
        {3, 1, 22, MARKER_WARP, 75, 75, 67067},
        {3, 1, 23, MARKER_WARP, 67, 67, 75075},
        {3, 1, 24, MARKER_WARP, 64, 64, 83083},
        {3, 1, 25, MARKER_WARP, 83, 83, 64064},
        {4, 1, 2, MARKER_STAIRS_DOWN, 70, 60, 740894},
        {4, 1, 4, MARKER_WARP, 66, 85, 74085},
        {4, 1, 5, MARKER_WARP, 74, 85, 66085},
        {4, 1, 6, MARKER_WARP, 66, 83, 74083},
        {4, 1, 7, MARKER_WARP, 74, 83, 66083},
        {4, 1, 8, MARKER_WARP, 66, 57, 74057},
        {4, 1, 9, MARKER_WARP, 74, 57, 66057},
        {4, 1, 10, MARKER_WARP, 66, 55, 74055},
        {4, 1, 11, MARKER_WARP, 74, 55, 66055},
        {4, 1, 12, MARKER_WARP, 70, 97, 70046},
        {4, 1, 13, MARKER_WARP, 70, 46, 70097},
        {4, 2, 1, MARKER_LIGHT, 76, 90, 4100},
        {4, 2, 3, MARKER_LIGHT, 75, 61, 4101},
        {4, 2, 5, MARKER_STAIRS_DOWN, 75, 48, 830824},
        {4, 2, 6, MARKER_STAIRS_UP, 74, 88, 700591},
        {4, 2, 7, MARKER_TURN_UP, 75, 92, 0},
        {4, 3, 1, MARKER_LIGHT, 83, 83, 4200},
        {4, 3, 3, MARKER_LIGHT, 57, 57, 4201},
        {4, 3, 5, MARKER_HIDDEN_PASSAGE, 78, 79, 4209},
        {4, 3, 7, MARKER_PUSH, 80, 79, 2},
        {4, 3, 8, MARKER_HIDDEN_PASSAGE, 79, 78, 4208},
        {4, 3, 10, MARKER_PUSH, 79, 80, 2},
        {4, 3, 11, MARKER_HIDDEN_PASSAGE, 70, 71, 4207},
        {4, 3, 13, MARKER_PUSH, 72, 71, 2},
        {4, 3, 14, MARKER_HIDDEN_PASSAGE, 71, 70, 4206},
        {4, 3, 16, MARKER_PUSH, 71, 72, 2},
        {4, 3, 17, MARKER_STAIRS_UP, 83, 81, 750494},
        {4, 3, 18, MARKER_PUSH, 71, 77, 2},
        {4, 3, 19, MARKER_PUSH, 79, 73, 2},
        {4, 3, 20, MARKER_WARP, 90, 88, 56067},
        {4, 3, 21, MARKER_WARP, 56, 67, 90088},
        {4, 3, 22, MARKER_TURN_RIGHT, 63, 67, 0},
        {5, 1, 1, MARKER_STAIRS_DOWN, 75, 61, 390372},
        {5, 1, 2, MARKER_TURN_DOWN, 48, 84, 0},
        {5, 1, 3, MARKER_TURN_UP, 46, 84, 0},
        {5, 2, 1, MARKER_LIGHT, 40, 39, 5100},
        {5, 2, 3, MARKER_LIGHT, 73, 72, 5101},
        {5, 2, 5, MARKER_HIDDEN_PASSAGE, 42, 44, 5109},
        {5, 2, 7, MARKER_PUSH, 42, 42, 2},
        {5, 2, 8, MARKER_HIDDEN_PASSAGE, 89, 72, 5108},
        {5, 2, 10, MARKER_PUSH, 89, 74, 2},
        {5, 2, 11, MARKER_HIDDEN_PASSAGE, 73, 88, 5107},
        {5, 2, 13, MARKER_PUSH, 75, 88, 2},
        {5, 2, 14, MARKER_HIDDEN_PASSAGE, 93, 76, 5106},
        {5, 2, 16, MARKER_PUSH, 91, 76, 2},
        {5, 2, 17, MARKER_HIDDEN_PASSAGE, 77, 92, 5105},
        {5, 2, 19, MARKER_PUSH, 77, 90, 2},
        {5, 2, 20, MARKER_HIDDEN_PASSAGE, 93, 88, 5104},
        {5, 2, 22, MARKER_PUSH, 91, 88, 2},
        {5, 2, 23, MARKER_HIDDEN_PASSAGE, 89, 92, 5103},
        {5, 2, 25, MARKER_PUSH, 89, 90, 2},
        {5, 2, 26, MARKER_STAIRS_DOWN, 85, 84, 1041048},
        {5, 2, 27, MARKER_STAIRS_UP, 38, 37, 750624},
        {5, 2, 28, MARKER_TURN_LEFT, 58, 99, 0},
        {5, 2, 29, MARKER_TURN_DOWN, 109, 59, 0},
        {5, 2, 30, MARKER_TURN_DOWN, 111, 61, 0},
        {5, 2, 31, MARKER_BARRIER, 80, 79, 1},
        {5, 2, 32, MARKER_BARRIER, 85, 80, 1},
        {5, 2, 33, MARKER_BARRIER, 81, 84, 1},
        {5, 2, 34, MARKER_LEVER, 87, 70, 5150},
        {5, 2, 35, MARKER_LEVER, 71, 86, 5151},
        {5, 2, 36, MARKER_LEVER, 95, 74, 5152},
        {5, 2, 37, MARKER_LEVER, 76, 95, 5153},
        {5, 2, 38, MARKER_LEVER, 101, 91, 5154},
        {5, 2, 39, MARKER_LEVER, 87, 101, 5155},
        {5, 3, 1, MARKER_STAIRS_UP, 105, 104, 850831},
        {5, 3, 2, MARKER_LIGHT, 102, 102, 5200},
        {5, 3, 4, MARKER_LIGHT, 95, 56, 5201},
        {5, 3, 6, MARKER_LIGHT, 54, 88, 5202},
        {5, 3, 8, MARKER_LIGHT, 44, 43, 5203},
        {6, 1, 1, MARKER_HIDDEN_PASSAGE, 59, 104, 6009},
        {6, 1, 3, MARKER_PUSH, 59, 102, 2},
        {6, 1, 4, MARKER_STAIRS_DOWN, 63, 72, 1111121},
        {6, 1, 5, MARKER_PUSH, 56, 48, 2},
        {6, 2, 1, MARKER_LIGHT, 107, 109, 6100},
        {6, 2, 3, MARKER_LIGHT, 73, 75, 6101},
        {6, 2, 5, MARKER_HIDDEN_PASSAGE, 102, 105, 6109},
        {6, 2, 7, MARKER_PUSH, 102, 107, 2},
        {6, 2, 8, MARKER_STAIRS_UP, 111, 113, 640722},
        {6, 2, 9, MARKER_STAIRS_DOWN, 33, 35, 701011},
        {6, 3, 1, MARKER_LIGHT, 70, 96, 6200},
        {6, 3, 3, MARKER_LIGHT, 76, 73, 6201},
        {6, 3, 5, MARKER_STAIRS_UP, 70, 102, 340352},
        {6, 3, 6, MARKER_TURN_UP, 70, 77, 0},
        {6, 3, 7, MARKER_TURN_RIGHT, 100, 47, 0},
        {6, 3, 8, MARKER_TURN_LEFT, 92, 47, 0},
        {6, 3, 9, MARKER_TURN_RIGHT, 75, 47, 0},
        {6, 3, 10, MARKER_TURN_LEFT, 65, 47, 0},
        {6, 3, 11, MARKER_TURN_RIGHT, 48, 47, 0},
        {6, 3, 12, MARKER_TURN_LEFT, 40, 47, 0},
        {7, 1, 1, MARKER_STAIRS_DOWN, 54, 54, 1171161},
        {7, 2, 1, MARKER_STAIRS_UP, 117, 117, 550542},
        {7, 2, 2, MARKER_STAIRS_DOWN, 44, 40, 510502},
        {8, 1, 1, MARKER_STAIRS_DOWN, 38, 69, 810802},
    };
    for (const Named& n : named) {
        SCOPED_TRACE(testing::Message() << n.dungeon << "." << n.floor << " entry " << n.entry);
        const auto list = FloorMarkerList(n.dungeon, n.floor);
        // Fatal, so a list that is too short is reported before it is indexed. Since entry starts
        // at 1, the last allowed value equals the size, and entry 14 reads list[13].
        ASSERT_LE(static_cast<size_t>(n.entry), list.size());
        const FloorMarkerEntry& e = list[static_cast<size_t>(n.entry - 1)];
        EXPECT_EQ(e.number, n.number);
        EXPECT_EQ(e.x, n.x);
        EXPECT_EQ(e.y, n.y);
        EXPECT_EQ(e.param, n.param);
    }
}

} // namespace
